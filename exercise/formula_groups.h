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
    TFormulaGroups(const TAnions& anions, const TCations& cations, const TAskablePairs& pairs);

    // The group of a positive ion (-1 for one without charges), of a negative ion.
    int32_t AnionGroup(int32_t anion) const {
        return anionGroupOf_[static_cast<std::size_t>(anion)];
    }
    int32_t CationGroup(int32_t cation) const {
        return cationGroupOf_[static_cast<std::size_t>(cation)];
    }
    std::size_t AnionGroupCount() const { return anionMembers_.size(); }
    std::size_t CationGroupCount() const { return cationMembers_.size(); }
    // The ions of a group, in catalogue order.
    const std::vector<int32_t>& AnionMembers(int32_t group) const {
        return anionMembers_[static_cast<std::size_t>(group)];
    }
    const std::vector<int32_t>& CationMembers(int32_t group) const {
        return cationMembers_[static_cast<std::size_t>(group)];
    }

private:
    std::vector<int32_t> anionGroupOf_;
    std::vector<int32_t> cationGroupOf_;
    std::vector<std::vector<int32_t>> anionMembers_;
    std::vector<std::vector<int32_t>> cationMembers_;
};

}  // namespace saltwise
