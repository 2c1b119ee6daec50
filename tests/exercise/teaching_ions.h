// Catalogues of real ions, as a teacher's files list them, for the tests of
// judging answers: the asked compound is picked from them by symbol.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue.h"
#include "exercise/hints.h"
#include "fixtures.h"
#include "nomenclature/nomenclature.h"

namespace saltwise::test {

inline const TAnions& TeachingAnions() {
    static const TAnions anions = {
        Anion("H", "hydrogen", {1}),     Anion("Na", "sodium", {1}),
        Anion("K", "potassium", {1}),    Anion("Cs", "caesium", {1}),
        Anion("Ca", "calcium", {2}),     Anion("Al", "aluminium", {3}),
        Anion("Zn", "zinc", {2}),        Anion("Hg", "mercury", {2}),
        Anion("Fe", "iron", {2, 3}),     Anion("Cu", "copper", {1, 2}),
        Anion("Co", "cobalt", {2, 3}),   Anion("Ni", "nickel", {2, 3}),
        Anion("Cr", "chromium", {2, 3}), Anion("Pb", "lead", {2, 4}),
        Anion("NH4", "ammonium", {1}),   Anion("Hg2", "mercury(I)", {2}),
    };
    return anions;
}

inline const TCations& TeachingCations() {
    static const TCations cations = {
        Cation('A', "Cl", "chlor_ine", -1),     Cation('A', "Br", "brom_ine", -1),
        Cation('A', "I", "iod_ine", -1),        Cation('A', "O", "ox_ygen", -2),
        Cation('A', "S", "sulf_ur", -2),        Cation('A', "N", "nitr_ogen", -3),
        Cation('B', "OH", "hydroxide", -1),     Cation('B', "O2", "peroxide", -2),
        Cation('B', "NO3", "nitrate", -1),      Cation('B', "NO2", "nitrite", -1),
        Cation('B', "SO4", "sulfate", -2),      Cation('B', "SO4", "sulfate", -2, 1),
        Cation('B', "SO3", "sulfite", -2),      Cation('B', "S2O3", "thiosulfate", -2),
        Cation('B', "CO3", "carbonate", -2),    Cation('B', "CO3", "carbonate", -2, 1),
        Cation('B', "PO4", "phosphate", -3),    Cation('B', "PO4", "phosphate", -3, 2),
        Cation('B', "HPO3", "phosphonate", -2), Cation('B', "P2O7", "diphosphate", -4),
        Cation('B', "ClO3", "chlorate", -1),    Cation('B', "ClO4", "perchlorate", -1),
        Cation('B', "CrO4", "chromate", -2),
    };
    return cations;
}

// A compound of the teaching ions: the positive ion by symbol with a charge,
// the negative ion by symbol with a hydrogen count (the entry with hydrogens
// when the count is above 0).
struct TTeachingCompound {
    TTeachingCompound(const std::string& anion, int32_t charge, const std::string& cation,
                      int32_t hydrogens)
        : Anion(Find(TeachingAnions(), anion, [](const TAnion&) { return true; })),
          Cation(Find(TeachingCations(), cation,
                      [&](const TCation& c) { return (c.MaxH > 0) == (hydrogens > 0); })),
          Charge(charge),
          Hydrogens(hydrogens),
          Formula(CompoundFormula(Anion.Symbol, charge, Cation.Symbol, Cation.Charge, hydrogens)),
          Name(CompoundName(Anion, Cation, charge, hydrogens)) {}

    TJudgedCompound Asked() const { return {Anion, Cation, Charge, Hydrogens, Formula, Name}; }

    const TAnion& Anion;
    const TCation& Cation;
    int32_t Charge;
    int32_t Hydrogens;
    std::string Formula;
    std::string Name;

private:
    template <typename TList, typename TFits>
    static const typename TList::value_type& Find(const TList& list, const std::string& symbol,
                                                  TFits fits) {
        for (const auto& ion : list) {
            if (ion.Symbol == symbol && fits(ion)) {
                return ion;
            }
        }
        throw std::invalid_argument("no teaching ion " + symbol);
    }
};

}  // namespace saltwise::test
