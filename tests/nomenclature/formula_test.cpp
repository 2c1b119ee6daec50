#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

struct TFormulaCase {
    std::string PositiveIon;
    int32_t PositiveIonCharge;
    std::string NegativeIon;
    int32_t NegativeIonCharge;
    int32_t Hydrogens;
    std::string Expected;
};

void PrintTo(const TFormulaCase& c, std::ostream* out) {
    *out << "(" << c.PositiveIon << ", " << c.PositiveIonCharge << ", " << c.NegativeIon << ", "
         << c.NegativeIonCharge << ", " << c.Hydrogens << ") -> " << c.Expected;
}

class FormulaTest : public testing::TestWithParam<TFormulaCase> {};

TEST_P(FormulaTest, BuildsTheFormula) {
    const TFormulaCase& c = GetParam();
    EXPECT_EQ(CompoundFormula(c.PositiveIon, c.PositiveIonCharge, c.NegativeIon,
                              c.NegativeIonCharge, c.Hydrogens),
              c.Expected);
}

TEST(FormulaHydrogenPrefix, IsHForOneAndH2ForTwo) {
    EXPECT_EQ(FormulaHydrogenPrefix(1), "H");
    EXPECT_EQ(FormulaHydrogenPrefix(2), "H2");
    for (const int32_t none : {0, 3, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(FormulaHydrogenPrefix(none), "") << none;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FormulaTest,
    testing::Values(
        TFormulaCase{"Na", 1, "Cl", -1, 0, "NaCl"}, TFormulaCase{"Ca", 2, "Cl", -1, 0, "CaCl2"},
        TFormulaCase{"Ca", 2, "OH", -1, 0, "Ca(OH)2"},
        TFormulaCase{"Al", 3, "SO4", -2, 0, "Al2(SO4)3"},
        TFormulaCase{"NH4", 1, "PO4", -3, 0, "(NH4)3PO4"},
        TFormulaCase{"NH4", 1, "NO3", -1, 0, "NH4NO3"}, TFormulaCase{"Fe", 3, "O", -2, 0, "Fe2O3"},
        TFormulaCase{"Fe", 2, "O", -2, 0, "FeO"}, TFormulaCase{"Pb", 4, "O", -2, 0, "PbO2"},
        TFormulaCase{"Al", 3, "O2", -2, 0, "Al2(O2)3"},
        TFormulaCase{"Hg2", 2, "PO4", -3, 0, "(Hg2)3(PO4)2"},
        TFormulaCase{"Ca", 2, "PO4", -3, 1, "CaHPO4"},
        TFormulaCase{"Ca", 2, "PO4", -3, 2, "Ca(H2PO4)2"},
        TFormulaCase{"Na", 1, "PO4", -3, 1, "Na2HPO4"},
        TFormulaCase{"Na", 1, "SO4", -2, 1, "NaHSO4"}, TFormulaCase{"Ca", 2, "S", -2, 1, "Ca(HS)2"},
        TFormulaCase{"H", 1, "OH", -1, 0, "H2O"}, TFormulaCase{"H", 1, "O", -2, 0, "H2O"},
        TFormulaCase{"H", 1, "N", -3, 0, "NH3"}, TFormulaCase{"H", 1, "HPO3", -2, 0, "H3PO3"},
        TFormulaCase{"H", 1, "SO4", -2, 0, "H2SO4"}));

INSTANTIATE_TEST_SUITE_P(
    Parentheses, FormulaTest,
    testing::Values(
        // Equal magnitudes: bare concatenation, whatever the lengths.
        TFormulaCase{"Ca", 2, "SO4", -2, 0, "CaSO4"},
        // Reduced counts.
        TFormulaCase{"Sn", 4, "SO4", -2, 0, "Sn(SO4)2"},
        // Negative symbol of two characters: only a lower-case second one stays bare.
        TFormulaCase{"Mg", 2, "Br", -1, 0, "MgBr2"}, TFormulaCase{"Ca", 2, "CN", -1, 0, "Ca(CN)2"},
        TFormulaCase{"Mg", 3, "N", -2, 0, "Mg2N3"}, TFormulaCase{"Mg", 2, "N", -3, 0, "Mg3N2"},
        TFormulaCase{"Al", 3, "O", -2, 0, "Al2O3"},
        // The symbol is tested with its hydrogen prefix: HF has an upper-case second one.
        TFormulaCase{"Ca", 2, "F", -2, 1, "Ca(HF)2"},
        // Positive symbol: length alone decides, and a count of 1 leaves it bare.
        TFormulaCase{"Al", 3, "SO4", -2, 0, "Al2(SO4)3"},
        TFormulaCase{"NH4", 1, "S", -2, 0, "(NH4)2S"},
        TFormulaCase{"Hg2", 2, "Cl", -1, 0, "Hg2Cl2"},
        TFormulaCase{"NH4", 1, "SO4", -2, 0, "(NH4)2SO4"},
        // Counts of two or more digits are written whole.
        TFormulaCase{"Na", 1, "X", -10, 0, "Na10X"}, TFormulaCase{"Ab", 12, "Cd", -5, 0, "Ab5Cd12"},
        TFormulaCase{"NH4", 1, "ABC", -13, 0, "(NH4)13ABC"}));

INSTANTIATE_TEST_SUITE_P(
    FixUps, FormulaTest,
    testing::Values(
        // Only the first occurrence of each pattern is fixed.
        TFormulaCase{"HOH", 1, "HOH", -1, 0, "H2OHOH"},
        TFormulaCase{"H3N", 1, "H3N", -1, 0, "NH3H3N"},
        TFormulaCase{"H2HPO3", 1, "H2HPO3", -1, 0, "H3PO3H2HPO3"},
        // Matching is case-sensitive.
        TFormulaCase{"h", 1, "OH", -1, 0, "hOH"}, TFormulaCase{"H", 1, "oh", -1, 0, "Hoh"},
        // The fix-ups run on the counted path as well, and on every positive ion.
        TFormulaCase{"KHOH", 2, "Cl", -1, 0, "KH2OCl2"},
        TFormulaCase{"H3N", 2, "Cl", -1, 0, "NH3Cl2"},
        // Each fix-up works on the text the one before left: HOH3N loses its H3N.
        TFormulaCase{"HO", 1, "H3N", -1, 0, "H2O3N"}));

INSTANTIATE_TEST_SUITE_P(
    ExtremeCharges, FormulaTest,
    testing::Values(
        // A zero magnitude balances nothing: the symbols are joined, fix-ups included.
        TFormulaCase{"Na", 0, "Cl", -1, 0, "NaCl"}, TFormulaCase{"Na", 1, "Cl", 0, 0, "NaCl"},
        TFormulaCase{"NH4", 0, "SO4", 0, 0, "NH4SO4"}, TFormulaCase{"Fe", 3, "O", -2, 2, "FeH2O"},
        TFormulaCase{"H", 0, "OH", -1, 0, "H2O"},
        // Signs do not matter, only magnitudes.
        TFormulaCase{"Ca", -2, "Cl", 1, 0, "CaCl2"},
        // 2147483648 and 2147483647 are coprime.
        TFormulaCase{"Na", INT_MIN, "Cl", -1, 0, "NaCl2147483648"},
        TFormulaCase{"Al", INT_MIN, "PO4", -3, 0, "Al3(PO4)2147483648"},
        TFormulaCase{"Ca", 2, "O", INT_MIN, 0, "Ca1073741824O"},
        TFormulaCase{"Ca", INT_MIN, "OH", INT_MAX, 0, "Ca2147483647(OH)2147483648"},
        TFormulaCase{"NH4", INT_MIN, "SO4", INT_MIN, 0, "NH4SO4"},
        TFormulaCase{"Ca", INT_MIN, "O", INT_MIN, 0, "CaO"},
        TFormulaCase{"Ca", INT_MAX, "O", INT_MAX, 0, "CaO"},
        // The hydrogen step does not overflow: INT_MAX + 1 and INT_MAX + 2.
        TFormulaCase{"Na", INT_MIN, "Cl", INT_MAX, 1, "NaHCl"},
        TFormulaCase{"K", 1, "X", INT_MAX, 2, "K2147483649H2X"},
        // Hydrogen counts other than 1 and 2 change nothing.
        TFormulaCase{"Ca", 2, "PO4", -3, 3, "Ca3(PO4)2"},
        TFormulaCase{"Ca", 2, "PO4", -3, -1, "Ca3(PO4)2"},
        TFormulaCase{"Ca", 2, "PO4", -3, INT_MIN, "Ca3(PO4)2"}));

INSTANTIATE_TEST_SUITE_P(
    EmptySymbols, FormulaTest,
    testing::Values(TFormulaCase{"", 1, "", -1, 0, ""}, TFormulaCase{"", 2, "", -1, 0, "2"},
                    TFormulaCase{"", 1, "", -2, 1, "H"}, TFormulaCase{"", 1, "", -3, 1, "2H"},
                    TFormulaCase{"", 2, "", -3, 2, "(H2)2"}, TFormulaCase{"", 1, "", -2, 0, "2"}));

}  // namespace
}  // namespace saltwise
