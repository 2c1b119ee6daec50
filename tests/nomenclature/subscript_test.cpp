/*
 * Checks that the digits of a formula become subscripts while its other characters stay as they
 * are. Each row of the table runs through two tests, one for the expected text and one for
 * applying the function again to its own result. A last test compares the digit table with UTF-8
 * bytes computed from the digit, independently of the literals in the rows.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

struct TFormulaTextCase {
    std::string Argument;
    std::string Expected;
};

void PrintTo(const TFormulaTextCase& c, std::ostream* out) {
    *out << "\"" << c.Argument << "\" -> \"" << c.Expected << "\"";
}

class SubscriptFormulaTest : public testing::TestWithParam<TFormulaTextCase> {};

TEST_P(SubscriptFormulaTest, SubscriptsEveryDigit) {
    const TFormulaTextCase& c = GetParam();
    EXPECT_EQ(SubscriptFormula(c.Argument), c.Expected);
}

TEST_P(SubscriptFormulaTest, ChangesNothingMoreOnItsOwnResult) {
    // A formula may already hold subscripts, so a second pass must find no ASCII digit left and
    // must not damage the multi-byte characters written by the first.
    const std::string once = SubscriptFormula(GetParam().Argument);
    EXPECT_EQ(SubscriptFormula(once), once);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, SubscriptFormulaTest,
    testing::Values(TFormulaTextCase{"H2SO4", "H₂SO₄"}, TFormulaTextCase{"Ca(OH)2", "Ca(OH)₂"},
                    TFormulaTextCase{"(NH4)3PO4", "(NH₄)₃PO₄"}, TFormulaTextCase{"NaCl", "NaCl"},
                    TFormulaTextCase{"C12", "C₁₂"},
                    TFormulaTextCase{"Na2147483648Cl", "Na₂₁₄₇₄₈₃₆₄₈Cl"},
                    TFormulaTextCase{"0123456789", "₀₁₂₃₄₅₆₇₈₉"},
                    // Typed answers keep their letters and blanks.
                    TFormulaTextCase{"h2so4", "h₂so₄"}, TFormulaTextCase{"H2 SO4", "H₂ SO₄"},
                    // Subscript digits and other UTF-8 already present stay as they are.
                    TFormulaTextCase{"H₂O2", "H₂O₂"}, TFormulaTextCase{"Ü3", "Ü₃"},
                    TFormulaTextCase{"", ""}));

TEST(SubscriptDigitsTest, AreTheUtf8OfU2080ToU2089) {
    for (std::size_t d = 0; d < SubscriptDigits.size(); ++d) {
        SCOPED_TRACE(d);
        // U+2080 is E2 82 80 in UTF-8 and the ten digits differ in the last byte alone: 7 gives
        // 0x80 + 7 = 0x87, which is U+2087.
        const std::string expected{'\xE2', '\x82', static_cast<char>(0x80 + d)};
        EXPECT_EQ(SubscriptDigits[d], expected);
    }
}

}  // namespace
}  // namespace saltwise
