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

// The static local is built on the first call and lives until the program ends, so a reference to
// one of its entries, such as the one a TTeachingCompound keeps, stays valid. Being inline, it
// gives the same object to every test file that includes this header.
inline const TPositiveIons& TeachingPositiveIons() {
    static const TPositiveIons positiveIons = {
        PositiveIon("H", "hydrogen", {1}),     PositiveIon("Na", "sodium", {1}),
        PositiveIon("K", "potassium", {1}),    PositiveIon("Cs", "caesium", {1}),
        PositiveIon("Ca", "calcium", {2}),     PositiveIon("Al", "aluminium", {3}),
        PositiveIon("Zn", "zinc", {2}),        PositiveIon("Hg", "mercury", {2}),
        PositiveIon("Fe", "iron", {2, 3}),     PositiveIon("Cu", "copper", {1, 2}),
        PositiveIon("Co", "cobalt", {2, 3}),   PositiveIon("Ni", "nickel", {2, 3}),
        PositiveIon("Cr", "chromium", {2, 3}), PositiveIon("Pb", "lead", {2, 4}),
        PositiveIon("NH4", "ammonium", {1}),   PositiveIon("Hg2", "mercury(I)", {2}),
    };
    return positiveIons;
}

// SO4, CO3 and PO4 are listed twice, once plain and once with a last argument above 0, so a symbol
// alone does not settle the entry. TTeachingCompound decides by hydrogen count: SO4 with 0
// hydrogens takes the plain entry, SO4 with 1 takes the other.
inline const TNegativeIons& TeachingNegativeIons() {
    static const TNegativeIons negativeIons = {
        NegativeIon('A', "Cl", "chlor_ine", -1),     NegativeIon('A', "Br", "brom_ine", -1),
        NegativeIon('A', "I", "iod_ine", -1),        NegativeIon('A', "O", "ox_ygen", -2),
        NegativeIon('A', "S", "sulf_ur", -2),        NegativeIon('A', "N", "nitr_ogen", -3),
        NegativeIon('B', "OH", "hydroxide", -1),     NegativeIon('B', "O2", "peroxide", -2),
        NegativeIon('B', "NO3", "nitrate", -1),      NegativeIon('B', "NO2", "nitrite", -1),
        NegativeIon('B', "SO4", "sulfate", -2),      NegativeIon('B', "SO4", "sulfate", -2, 1),
        NegativeIon('B', "SO3", "sulfite", -2),      NegativeIon('B', "S2O3", "thiosulfate", -2),
        NegativeIon('B', "CO3", "carbonate", -2),    NegativeIon('B', "CO3", "carbonate", -2, 1),
        NegativeIon('B', "PO4", "phosphate", -3),    NegativeIon('B', "PO4", "phosphate", -3, 2),
        NegativeIon('B', "HPO3", "phosphonate", -2), NegativeIon('B', "P2O7", "diphosphate", -4),
        NegativeIon('B', "ClO3", "chlorate", -1),    NegativeIon('B', "ClO4", "perchlorate", -1),
        NegativeIon('B', "CrO4", "chromate", -2),
    };
    return negativeIons;
}

// A compound of catalogue ions (the teaching ions unless others are given):
// the positive ion by symbol with a charge, the negative ion by symbol with a
// hydrogen count (the entry with hydrogens when the count is above 0).
struct TTeachingCompound {
    TTeachingCompound(const std::string& positiveIon, int32_t charge,
                      const std::string& negativeIon, int32_t hydrogens)
        : TTeachingCompound(TeachingPositiveIons(), TeachingNegativeIons(), positiveIon, charge,
                            negativeIon, hydrogens) {}
    // Both ions are looked up first, then the formula and the name are worked out from the entries
    // found. The catalogues given must outlive the compound, which keeps references into them. The
    // charge is not compared here with the charges the ion lists, and the lookup asks of the
    // hydrogen count just whether it is above 0.
    TTeachingCompound(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                      const std::string& positiveIon, int32_t charge,
                      const std::string& negativeIon, int32_t hydrogens)
        : PositiveIon(Find(positiveIons, positiveIon, [](const TPositiveIon&) { return true; })),
          NegativeIon(Find(negativeIons, negativeIon,
                           [&](const TNegativeIon& c) { return (c.MaxH > 0) == (hydrogens > 0); })),
          Charge(charge),
          Hydrogens(hydrogens),
          Formula(CompoundFormula(PositiveIon.Symbol, charge, NegativeIon.Symbol,
                                  NegativeIon.Charge, hydrogens)),
          Name(CompoundName(PositiveIon, NegativeIon, charge, hydrogens)) {}

    TJudgedCompound Asked() const {
        return {PositiveIon, NegativeIon, Charge, Hydrogens, Formula, Name};
    }

    // The two references stand before Formula and Name because members are initialised in the
    // order of declaration, and both texts are computed from the ions.
    const TPositiveIon& PositiveIon;
    const TNegativeIon& NegativeIon;
    int32_t Charge;
    int32_t Hydrogens;
    std::string Formula;
    std::string Name;

private:
    // Returns a reference into the list, to the first entry with this symbol that fits accepts;
    // list order decides if several would do.
    template <typename TList, typename TFits>
    static const typename TList::value_type& Find(const TList& list, const std::string& symbol,
                                                  TFits fits) {
        for (const auto& ion : list) {
            if (ion.Symbol == symbol && fits(ion)) {
                return ion;
            }
        }
        // A symbol that is listed but has no entry accepted by fits ends here too, with the same
        // message.
        throw std::invalid_argument("no catalogue ion " + symbol);
    }
};

}  // namespace saltwise::test
