// Ions that give the same compounds: positive ions with the same Symbol,
// charges and block, negative ions with the same Symbol, charge, hydrogen
// count and block. Every pair of ions from one pair of groups builds the same
// formulas and asks the same of them, so a question about the formulas of
// many pairs is answered once for each pair of groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/askable_pairs.h"

namespace saltwise {

class TFormulaGroups {
public:
    TFormulaGroups(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                   const TAskablePairs& pairs);

    // The group of a positive ion (-1 for one without charges), of a negative ion.
    int32_t PositiveIonGroup(int32_t positiveIon) const {
        return positiveIonGroupOf_[static_cast<std::size_t>(positiveIon)];
    }
    int32_t NegativeIonGroup(int32_t negativeIon) const {
        return negativeIonGroupOf_[static_cast<std::size_t>(negativeIon)];
    }
    std::size_t PositiveIonGroupCount() const { return positiveIonMembers_.size(); }
    std::size_t NegativeIonGroupCount() const { return negativeIonMembers_.size(); }
    // The ions of a group, in catalogue order.
    const std::vector<int32_t>& PositiveIonMembers(int32_t group) const {
        return positiveIonMembers_[static_cast<std::size_t>(group)];
    }
    const std::vector<int32_t>& NegativeIonMembers(int32_t group) const {
        return negativeIonMembers_[static_cast<std::size_t>(group)];
    }

private:
    std::vector<int32_t> positiveIonGroupOf_;
    std::vector<int32_t> negativeIonGroupOf_;
    std::vector<std::vector<int32_t>> positiveIonMembers_;
    std::vector<std::vector<int32_t>> negativeIonMembers_;
};

}  // namespace saltwise
