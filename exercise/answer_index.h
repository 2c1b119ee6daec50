// The compounds behind a shown formula or a shown name: every compound the
// exercise can ask, found by the hash of its formula, of its name and of its
// alternate name. A question accepts the names of every compound of its
// formula, or the formulas of every compound of its name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "exercise/askable_pairs.h"

namespace saltwise {

class TAnswerIndex {
public:
    // Catalogues that can ask more compounds than this are not indexed (about
    // 6 MB at most): their questions accept the drawn compound's own texts.
    static constexpr uint64_t MostCompounds = uint64_t{1} << 18;

    // Indexes every compound pairs can ask; keeps references to the catalogues.
    TAnswerIndex(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                 const TAskablePairs& pairs);

    // Appends to names the name and the alternate name of every askable
    // compound whose formula is formula, leaving out those already there.
    void AddNamesOf(const std::string& formula, std::vector<std::string>& names) const;
    // Appends to formulas the formula of every askable compound whose name or
    // alternate name is name, leaving out those already there.
    void AddFormulasOf(const std::string& name, std::vector<std::string>& formulas) const;

private:
    struct TEntry {
        uint64_t Hash;
        TCompound Compound;
    };

    // The compounds filed under the hash of text.
    std::vector<TCompound> Under(const std::vector<TEntry>& entries, const std::string& text) const;

    const TPositiveIons* positiveIons_;
    const TNegativeIons* negativeIons_;
    std::vector<TEntry> byFormula_;  // sorted by hash
    std::vector<TEntry> byName_;     // names and alternates, sorted by hash
};

}  // namespace saltwise
