// The formulas that two or more askable compounds give (H2SO4 of H with both
// SO4 lines, H2O of H with O and with OH), with the number of compounds that
// give each. The draw keeps such a formula with the chance 1 / that number,
// so that it comes no more often than a formula of one compound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "catalogue/catalogue.h"
#include "exercise/askable_pairs.h"
#include "exercise/formula_hashes.h"

namespace saltwise {

class TSharedFormulas {
public:
    TSharedFormulas() = default;
    // Counts the formulas of every compound pairs can ask. Catalogues that
    // can ask more compounds than the answer index takes are not counted:
    // every formula then counts as one.
    TSharedFormulas(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                    const TAskablePairs& pairs);

    // Every askable compound by the hash of its formula, which the counts
    // were made of; null when not counted.
    const std::shared_ptr<const TFormulaHashes>& Hashes() const { return hashes_; }
    // The number of askable compounds whose formula is formula; 1 for a
    // formula of one compound, and for any formula not counted.
    int32_t CompoundsOf(const std::string& formula) const;
    // True when no formula comes from two compounds.
    bool Empty() const { return shared_.empty(); }

private:
    std::shared_ptr<const TFormulaHashes> hashes_;
    std::unordered_map<std::string, int32_t> shared_;  // only those of two or more
};

}  // namespace saltwise
