// The compounds behind a shown formula or a shown name: every compound the
// exercise can ask, found by the hash of its formula, of its name and of its
// alternate name. A question accepts the names of every compound of its
// formula, or the formulas of every compound of its name. Each side is built
// at its first look-up, so that an exercise of one mode never builds the other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "exercise/askable_pairs.h"
#include "exercise/formula_hashes.h"

namespace saltwise {

class TAnswerIndex {
public:
    // Catalogues that can ask more compounds than this are not indexed (about
    // 6 MB at most): their questions accept the drawn compound's own texts.
    static constexpr uint64_t MostCompounds = uint64_t{1} << 18;

    // The index of every compound pairs can ask, built when first looked
    // into; keeps references to the catalogues and the pairs. formulas, when
    // not null, are the pairs' compounds by formula made already.
    TAnswerIndex(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                 const TAskablePairs& pairs,
                 std::shared_ptr<const TFormulaHashes> formulas = nullptr);

    // Appends to names the name and the alternate name of every askable
    // compound whose formula is formula, leaving out those already there.
    void AddNamesOf(const std::string& formula, std::vector<std::string>& names);
    // Appends to formulas the formula of every askable compound whose name or
    // alternate name is name, leaving out those already there.
    void AddFormulasOf(const std::string& name, std::vector<std::string>& formulas);

private:
    using TEntry = TFormulaEntry;

    // Sorts entries by hash.
    static void SortByHash(std::vector<TEntry>& entries);
    // The compounds filed under the hash of text.
    std::vector<TCompound> Under(const std::vector<TEntry>& entries, const std::string& text) const;
    // Files every askable compound under its name and alternate name, in the
    // order of the pairs, sorted by hash.
    void IndexNames();

    const TPositiveIons* positiveIons_;
    const TNegativeIons* negativeIons_;
    const TAskablePairs* pairs_;
    bool namesIndexed_ = false;
    std::shared_ptr<const TFormulaHashes> byFormula_;  // null until first looked into
    std::vector<TEntry> byName_;                       // names and alternates, sorted by hash
};

}  // namespace saltwise
