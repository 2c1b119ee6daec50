// The formula and the name of a compound drawn from the catalogues.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"

namespace saltwise {

// CompoundFormula of the compound's ions, charge and hydrogens.
std::string FormulaOf(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                      const TCompound& compound);
// CompoundName of the compound's ions, charge and hydrogens.
std::string NameOf(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                   const TCompound& compound);

}  // namespace saltwise
