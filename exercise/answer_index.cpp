#include "exercise/answer_index.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "exercise/compound_texts.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

uint64_t HashOf(const std::string& text) {
    return std::hash<std::string>{}(text);
}

void AddMissing(std::vector<std::string>& texts, std::string text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        texts.push_back(std::move(text));
    }
}

}  // namespace

TAnswerIndex::TAnswerIndex(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                           const TAskablePairs& pairs)
    : positiveIons_(&positiveIons), negativeIons_(&negativeIons) {
    pairs.ForEachPair([&](int32_t a, int32_t c) {
        pairs.ForEachAsked(a, c, [&](int32_t k, int32_t h) {
            const TCompound compound{a, k, c, h};
            byFormula_.push_back(
                {HashOf(FormulaOf(positiveIons, negativeIons, compound)), compound});
            const std::string name = NameOf(positiveIons, negativeIons, compound);
            byName_.push_back({HashOf(name), compound});
            if (const std::optional<std::string> alternate = AlternateOf(name)) {
                byName_.push_back({HashOf(*alternate), compound});
            }
        });
    });
    const auto byHash = [](const TEntry& a, const TEntry& b) { return a.Hash < b.Hash; };
    std::sort(byFormula_.begin(), byFormula_.end(), byHash);
    std::sort(byName_.begin(), byName_.end(), byHash);
}

std::vector<TCompound> TAnswerIndex::Under(const std::vector<TEntry>& entries,
                                           const std::string& text) const {
    const uint64_t hash = HashOf(text);
    const auto first = std::lower_bound(entries.begin(), entries.end(), hash,
                                        [](const TEntry& e, uint64_t h) { return e.Hash < h; });
    std::vector<TCompound> compounds;
    for (auto it = first; it != entries.end() && it->Hash == hash; ++it) {
        compounds.push_back(it->Compound);
    }
    return compounds;
}

void TAnswerIndex::AddNamesOf(const std::string& formula, std::vector<std::string>& names) const {
    for (const TCompound& compound : Under(byFormula_, formula)) {
        if (FormulaOf(*positiveIons_, *negativeIons_, compound) != formula) {
            continue;  // another formula with the same hash
        }
        std::string name = NameOf(*positiveIons_, *negativeIons_, compound);
        std::optional<std::string> alternate = AlternateOf(name);
        AddMissing(names, std::move(name));
        if (alternate) {
            AddMissing(names, std::move(*alternate));
        }
    }
}

void TAnswerIndex::AddFormulasOf(const std::string& name,
                                 std::vector<std::string>& formulas) const {
    for (const TCompound& compound : Under(byName_, name)) {
        const std::string own = NameOf(*positiveIons_, *negativeIons_, compound);
        if (own == name || AlternateOf(own) == name) {
            AddMissing(formulas, FormulaOf(*positiveIons_, *negativeIons_, compound));
        }
    }
}

}  // namespace saltwise
