/*
 * Finds the compounds behind a formula or a name through two lists of hash and compound, each made
 * at its first look-up and then kept. A look-up takes the run of entries with the text's hash,
 * then rebuilds each compound's text and compares it, since two texts can share a hash. The
 * catalogues and the pairs are held by pointer and read again at look-ups, so they must outlive
 * the index.
 */
#include "exercise/answer_index.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "exercise/compound_texts.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

void AddMissing(std::vector<std::string>& texts, std::string text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        texts.push_back(std::move(text));
    }
}

}  // namespace

void TAnswerIndex::SortByHash(std::vector<TEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const TEntry& a, const TEntry& b) { return a.Hash < b.Hash; });
}

TAnswerIndex::TAnswerIndex(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                           const TAskablePairs& pairs,
                           std::shared_ptr<const TFormulaHashes> formulas)
    : positiveIons_(&positiveIons),
      negativeIons_(&negativeIons),
      pairs_(&pairs),
      byFormula_(std::move(formulas)) {}

// The flag, not an empty byName_, tells that the names are filed, so that a list that came out
// empty is not built again. A compound with an alternate name gets two entries.
void TAnswerIndex::IndexNames() {
    namesIndexed_ = true;
    pairs_->ForEachPair([&](int32_t a, int32_t c) {
        pairs_->ForEachAsked(a, c, [&](int32_t k, int32_t h) {
            const TCompound compound{a, k, c, h};
            const std::string name = NameOf(*positiveIons_, *negativeIons_, compound);
            byName_.push_back({TextHash(name), compound});
            if (const std::optional<std::string> alternate = AlternateOf(name)) {
                byName_.push_back({TextHash(*alternate), compound});
            }
        });
    });
    SortByHash(byName_);
}

// Needs entries sorted by hash. The result may hold compounds of other texts with the same hash,
// so the callers compare the texts themselves.
std::vector<TCompound> TAnswerIndex::Under(const std::vector<TEntry>& entries,
                                           const std::string& text) const {
    const uint64_t hash = TextHash(text);
    const auto first = std::lower_bound(entries.begin(), entries.end(), hash,
                                        [](const TEntry& e, uint64_t h) { return e.Hash < h; });
    std::vector<TCompound> compounds;
    for (auto it = first; it != entries.end() && it->Hash == hash; ++it) {
        compounds.push_back(it->Compound);
    }
    return compounds;
}

void TAnswerIndex::AddNamesOf(const std::string& formula, std::vector<std::string>& names) {
    if (!byFormula_) {
        byFormula_ = FormulaHashesOf(*positiveIons_, *negativeIons_, *pairs_);
    }
    for (const TCompound& compound : Under(*byFormula_, formula)) {
        if (FormulaOf(*positiveIons_, *negativeIons_, compound) != formula) {
            continue;  // another formula with the same hash
        }
        std::string name = NameOf(*positiveIons_, *negativeIons_, compound);
        // Made before name is moved from below.
        std::optional<std::string> alternate = AlternateOf(name);
        AddMissing(names, std::move(name));
        if (alternate) {
            AddMissing(names, std::move(*alternate));
        }
    }
}

void TAnswerIndex::AddFormulasOf(const std::string& name, std::vector<std::string>& formulas) {
    if (!namesIndexed_) {
        IndexNames();
    }
    for (const TCompound& compound : Under(byName_, name)) {
        const std::string own = NameOf(*positiveIons_, *negativeIons_, compound);
        // An empty alternate equals no string, so a compound without one is matched by its own
        // name alone.
        if (own == name || AlternateOf(own) == name) {
            AddMissing(formulas, FormulaOf(*positiveIons_, *negativeIons_, compound));
        }
    }
}

}  // namespace saltwise
