/*
 * Looks up the two ions of a compound by its indexes and passes them to the nomenclature functions
 * for its formula and its name.
 */
#include "exercise/compound_texts.h"

#include <cstddef>

#include "nomenclature/nomenclature.h"

namespace saltwise {

std::string FormulaOf(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                      const TCompound& compound) {
    const TPositiveIon& positiveIon =
        positiveIons[static_cast<std::size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        negativeIons[static_cast<std::size_t>(compound.NegativeIonIndex)];
    // ChargeIndex picks one of the ion's Charges: with {2, 3}, index 1 passes 3. None of the
    // indexes is checked, so the compound must come from these same two lists.
    return CompoundFormula(positiveIon.Symbol,
                           positiveIon.Charges[static_cast<std::size_t>(compound.ChargeIndex)],
                           negativeIon.Symbol, negativeIon.Charge, compound.Hydrogens);
}

std::string NameOf(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                   const TCompound& compound) {
    const TPositiveIon& positiveIon =
        positiveIons[static_cast<std::size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        negativeIons[static_cast<std::size_t>(compound.NegativeIonIndex)];
    // The name needs the whole ions, where the formula takes only symbols and charges.
    return CompoundName(positiveIon, negativeIon,
                        positiveIon.Charges[static_cast<std::size_t>(compound.ChargeIndex)],
                        compound.Hydrogens);
}

}  // namespace saltwise
