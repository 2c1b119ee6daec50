#include "exercise/compound_texts.h"

#include <cstddef>

#include "nomenclature/nomenclature.h"

namespace saltwise {

std::string FormulaOf(const TAnions& anions, const TCations& cations, const TCompound& compound) {
    const TAnion& anion = anions[static_cast<std::size_t>(compound.AnionIndex)];
    const TCation& cation = cations[static_cast<std::size_t>(compound.CationIndex)];
    return CompoundFormula(anion.Symbol,
                           anion.Charges[static_cast<std::size_t>(compound.ChargeIndex)],
                           cation.Symbol, cation.Charge, compound.Hydrogens);
}

std::string NameOf(const TAnions& anions, const TCations& cations, const TCompound& compound) {
    const TAnion& anion = anions[static_cast<std::size_t>(compound.AnionIndex)];
    const TCation& cation = cations[static_cast<std::size_t>(compound.CationIndex)];
    return CompoundName(anion, cation,
                        anion.Charges[static_cast<std::size_t>(compound.ChargeIndex)],
                        compound.Hydrogens);
}

}  // namespace saltwise
