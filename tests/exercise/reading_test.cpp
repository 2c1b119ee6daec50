// Reading answers back into ions of the catalogues: names (salts with their
// numerals and hydrogen prefixes, acids, a negative ion alone) and formulas
// (counts, parentheses, hydrogens, letter case); and the ion texts the hints
// are written with.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/answer_form.h"
#include "exercise/ion_text.h"
#include "exercise/reading.h"
#include "teaching_ions.h"

namespace saltwise {
namespace {

using test::TeachingNegativeIons;
using test::TeachingPositiveIons;

// A reading in a few words: "salt Fe(roman 3) Cl", "acid SO4", "ion CO3+1H".
std::string Describe(const TNameReading& reading) {
    std::string text;
    // An acid returns at once with its negative ion alone. The other two shapes only set the start
    // of the text and share the ending below the switch, where the negative ion and its hydrogens
    // are added.
    switch (reading.Shape) {
        case TNameShape::Acid:
            return "acid " + reading.Negative->Symbol;
        case TNameShape::NegativeOnly:
            text = "ion ";
            break;
        case TNameShape::Salt:
            text = "salt " + reading.Positive->Symbol;
            // The style is written as well as the value, so "iron(III)" and "iron(3)" give
            // different texts, "(roman 3)" and "(arabic 3)", and a test can tell which was typed.
            if (reading.Numeral != TNumeralStyle::None) {
                text += reading.Numeral == TNumeralStyle::Roman ? "(roman " : "(arabic ";
                text += std::to_string(reading.NumeralValue) + ")";
            }
            // A missing blank shows as a missing blank: "iron(III)chloride" becomes "salt Fe(roman
            // 3)Cl", while the spaced name gives "salt Fe(roman 3) Cl".
            text += reading.BlankMissing ? "" : " ";
            break;
    }
    text += reading.Negative->Symbol;
    // Salts and lone ions both get here, so "hydrogen carbonate" can show its hydrogen as "ion
    // CO3+1H".
    if (reading.Hydrogens > 0) {
        text += "+" + std::to_string(reading.Hydrogens) + "H";
    }
    return text;
}

// An answer and the descriptions of all its readings, in the order the reader gives them. An empty
// list means that the answer can't be read.
struct TNameReadCase {
    std::string Answer;
    std::vector<std::string> Readings;
};

void PrintTo(const TNameReadCase& c, std::ostream* os) {
    *os << '"' << c.Answer << '"';
}

class NameReadingTest : public ::testing::TestWithParam<TNameReadCase> {};

TEST_P(NameReadingTest, ReadsTheIonsTheNameNames) {
    const TNameReader reader(TeachingPositiveIons(), TeachingNegativeIons());
    std::vector<std::string> described;
    for (const TNameReading& reading : reader.Read(NameForm(GetParam().Answer))) {
        described.push_back(Describe(reading));
    }
    // Whole vectors are compared, so the order and the number of readings count too. Describe
    // writes only symbols, so two readings that differ in something else appear as the same text
    // twice, and both must be listed.
    EXPECT_EQ(described, GetParam().Readings);
}

// The numeral may be Roman or Arabic, with the plus sign on either side or absent. "ferric" gives
// a Roman 3 without one being typed, while plain "copper" gives no numeral at all. "hydrogen" and
// "bi" count as one hydrogen and "dihydrogen" as two. A numeral after the negative ion is part of
// that ion's name: sulfate(IV) is read as SO3 and leaves the salt's own numeral unset.
INSTANTIATE_TEST_SUITE_P(
    Salts, NameReadingTest,
    ::testing::Values(
        TNameReadCase{"sodium chloride", {"salt Na Cl"}},
        TNameReadCase{"Iron(II) sulphate", {"salt Fe(roman 2) SO4", "salt Fe(roman 2) SO4"}},
        TNameReadCase{"iron (3) chloride", {"salt Fe(arabic 3) Cl"}},
        TNameReadCase{"iron(3+) chloride", {"salt Fe(arabic 3) Cl"}},
        TNameReadCase{"iron(+3) chloride", {"salt Fe(arabic 3) Cl"}},
        TNameReadCase{"iron(III)chloride", {"salt Fe(roman 3)Cl"}},
        TNameReadCase{"ferric oxide", {"salt Fe(roman 3) O"}},
        TNameReadCase{"copper chloride", {"salt Cu Cl"}},
        // The longer name is read first: mercury(I) is Hg2 with no numeral.
        TNameReadCase{"mercury(I) chloride", {"salt Hg2 Cl", "salt Hg(roman 1) Cl"}},
        TNameReadCase{"sodium hydrogen carbonate", {"salt Na CO3+1H", "salt Na CO3+1H"}},
        TNameReadCase{"sodium bicarbonate", {"salt Na CO3+1H", "salt Na CO3+1H"}},
        TNameReadCase{"calcium dihydrogen phosphate", {"salt Ca PO4+2H", "salt Ca PO4+2H"}},
        TNameReadCase{"calcium monohydrogen phosphate", {"salt Ca PO4+1H", "salt Ca PO4+1H"}},
        TNameReadCase{"sodium pyrophosphate", {"salt Na P2O7"}},
        TNameReadCase{"sodium phosphite", {"salt Na HPO3"}},
        TNameReadCase{"zinc(II) chloride", {"salt Zn(roman 2) Cl"}},
        TNameReadCase{"hydrogen chloride", {"salt H Cl"}},
        // The other names of the ions that teachers use.
        TNameReadCase{"sodium sulfate(IV)", {"salt Na SO3"}},
        TNameReadCase{"potassium chlorate(VII)", {"salt K ClO4"}},
        TNameReadCase{"sodium hydrogensulfate(VI)", {"salt Na SO4+1H", "salt Na SO4+1H"}}));

// Where a name has several shapes, the acid comes first, then the salt, then the lone ion, as
// "hydrogen sulfide" shows. "hydrogen carbonate" has no acid reading: its hydrogen is either the
// positive ion of a salt or a hydrogen on the carbonate.
INSTANTIATE_TEST_SUITE_P(
    AcidsAndLoneIons, NameReadingTest,
    ::testing::Values(TNameReadCase{"sulfuric acid", {"acid SO4", "acid SO4"}},
                      TNameReadCase{"hydrochloric acid", {"acid Cl"}},
                      TNameReadCase{"hydrosulfuric acid", {"acid S"}},
                      TNameReadCase{"phosphorous acid", {"acid HPO3"}},
                      TNameReadCase{"pyrophosphoric acid", {"acid P2O7"}},
                      // Water is the compound of H with O and with OH.
                      TNameReadCase{"water", {"acid O", "acid OH"}},
                      TNameReadCase{"ammonia", {"acid N"}},
                      TNameReadCase{"sulfuric(VI) acid", {"acid SO4", "acid SO4"}},
                      TNameReadCase{"nitric(III) acid", {"acid NO2"}},
                      TNameReadCase{"hydrogen sulfide", {"acid S", "salt H S", "ion S+1H"}},
                      TNameReadCase{"hydrogen carbonate",
                                    {"salt H CO3", "salt H CO3", "ion CO3+1H", "ion CO3+1H"}},
                      TNameReadCase{"chlorate", {"ion ClO3"}}));

// An unreadable name gives an empty list, not an error. "sodium" and "iron(III)" lack a negative
// ion, "iron( oxide" never closes its parenthesis, and "iiii" is no proper Roman numeral. The
// numeral vii is well formed, yet it is not read either. A formula such as NaCl is not taken for a
// name.
INSTANTIATE_TEST_SUITE_P(
    Unread, NameReadingTest,
    ::testing::Values(TNameReadCase{"", {}}, TNameReadCase{"sodium", {}},
                      TNameReadCase{"sodium chlorine", {}}, TNameReadCase{"iron(vii) oxide", {}},
                      TNameReadCase{"iron(iiii) oxide", {}}, TNameReadCase{"iron( oxide", {}},
                      TNameReadCase{"iron(III)", {}}, TNameReadCase{"chromium(III) acid", {}},
                      TNameReadCase{"NaCl", {}}));

// A formula reading in a few words: "(NH4)3 PO4", "Ca (OH)2", "Na H CO3".
std::string Describe(const TFormulaReading& reading) {
    // Writes one ion as it was typed. A count of 1 is shown only if the answer spelled it out, so
    // "Na1Cl1" gives "Na1 Cl1" and "NaCl" gives "Na Cl". The typed letters are added only where
    // their case differs from the symbol.
    const auto part = [](const std::string& symbol, const TFormulaPart& typed) {
        std::string text = typed.Parenthesised ? "(" + symbol + ")" : symbol;
        if (typed.Count > 1 || typed.OneWritten) {
            text += std::to_string(typed.Count);
        }
        return typed.CaseDiffers ? text + " typed " + std::string(typed.Typed) : text;
    };
    // The hydrogens are written before the negative part even when they were typed inside its
    // parentheses: "Ca(H2PO4)2" becomes "Ca H2 (PO4)2".
    const std::string hydrogens = reading.Hydrogens == 0   ? ""
                                  : reading.Hydrogens == 1 ? "H "
                                                           : "H2 ";
    return part(reading.Positive->Symbol, reading.PositivePart) + " " + hydrogens +
           part(reading.Negative->Symbol, reading.NegativePart);
}

struct TFormulaReadCase {
    std::string Answer;
    std::vector<std::string> Readings;
};

void PrintTo(const TFormulaReadCase& c, std::ostream* os) {
    *os << '"' << c.Answer << '"';
}

class FormulaReadingTest : public ::testing::TestWithParam<TFormulaReadCase> {};

TEST_P(FormulaReadingTest, ReadsTheIonsAndCounts) {
    // The readings point into the form.
    const std::string form = FormulaForm(GetParam().Answer);
    std::vector<std::string> described;
    // The form has to be a named variable that outlives this loop, because Describe still copies
    // the typed letters out of it for each reading.
    for (const TFormulaReading& reading :
         ReadFormula(form, TeachingPositiveIons(), TeachingNegativeIons())) {
        described.push_back(Describe(reading));
    }
    EXPECT_EQ(described, GetParam().Readings);
}

// Counts are read as written, with no check that the charges balance: Fe2(SO4)2 is read like any
// other formula. Parentheses may be left out, so in NH42SO4 the 4 belongs to the symbol NH4 and
// the 2 is its count. Subscript digits read as plain ones. The two readings of Hg2Cl2 look alike
// here, since Hg with a count of 2 and Hg2 with a count of 1 are both written "Hg2".
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaReadingTest,
    ::testing::Values(TFormulaReadCase{"NaCl", {"Na Cl"}}, TFormulaReadCase{"Na Cl", {"Na Cl"}},
                      TFormulaReadCase{"Fe₂(SO₄)₃", {"Fe2 (SO4)3", "Fe2 (SO4)3"}},
                      TFormulaReadCase{"Fe2(SO4)2", {"Fe2 (SO4)2", "Fe2 (SO4)2"}},
                      TFormulaReadCase{"(NH4)3PO4", {"(NH4)3 PO4", "(NH4)3 PO4"}},
                      TFormulaReadCase{"NH42SO4", {"NH42 SO4", "NH42 SO4"}},
                      TFormulaReadCase{"CaOH2", {"Ca OH2"}},
                      TFormulaReadCase{"Ca(HPO4)", {"Ca H (PO4)", "Ca H (PO4)"}},
                      TFormulaReadCase{"NaHCO3", {"Na H CO3", "Na H CO3"}},
                      TFormulaReadCase{"Ca(H2PO4)2", {"Ca H2 (PO4)2", "Ca H2 (PO4)2"}},
                      // HPO3 is an ion of its own, not PO3 with a hydrogen.
                      TFormulaReadCase{"Na2HPO3", {"Na2 HPO3"}},
                      // Hg twice or Hg2 once; oxide twice or peroxide once.
                      TFormulaReadCase{"Hg2Cl2", {"Hg2 Cl2", "Hg2 Cl2"}},
                      TFormulaReadCase{"Na2O2", {"Na2 O2", "Na2 O2"}},
                      TFormulaReadCase{"Na1Cl1", {"Na1 Cl1"}},
                      TFormulaReadCase{"H2SO4", {"H2 SO4", "H2 SO4"}}));

// Wrong letter case still gives a reading, but one that is marked. In NiCo3 the typed text "Co3"
// includes the 3, because that digit belongs to the symbol CO3 and is not a count.
INSTANTIATE_TEST_SUITE_P(
    LetterCase, FormulaReadingTest,
    ::testing::Values(TFormulaReadCase{"NiCo3", {"Ni CO3 typed Co3", "Ni CO3 typed Co3"}},
                      TFormulaReadCase{"COCl2", {"Co typed CO Cl2"}},
                      TFormulaReadCase{"nacl", {"Na typed na Cl typed cl"}}));

// The positive ion must come first and both ions must be there. A count can't be zero or start
// with a zero, and 1234567890 is refused although it would fit in 32 bits. Parentheses need a
// partner and something inside them. KN03 fails because it has the digit 0 where the letter O
// belongs.
INSTANTIATE_TEST_SUITE_P(
    Unread, FormulaReadingTest,
    ::testing::Values(TFormulaReadCase{"", {}}, TFormulaReadCase{"Na", {}},
                      TFormulaReadCase{"ClNa", {}}, TFormulaReadCase{"Na0Cl", {}},
                      TFormulaReadCase{"Na02Cl", {}}, TFormulaReadCase{"NaCl1234567890", {}},
                      TFormulaReadCase{"Na(Cl", {}}, TFormulaReadCase{"Na()Cl", {}},
                      TFormulaReadCase{"KN03", {}}, TFormulaReadCase{"sodium chloride", {}}));

// A charge of one is written as the bare sign and a charge of zero adds nothing. Larger charges
// put the number before the sign, with every digit raised, as in ¹⁰⁻. Digits within the symbol are
// lowered, so the 2 of Hg2 and the 2 of its charge stay distinct.
TEST(IonText, WritesChargesAsSuperscriptsAfterTheSubscriptedSymbol) {
    EXPECT_EQ(IonText("Fe", 3), "Fe³⁺");
    EXPECT_EQ(IonText("Na", 1), "Na⁺");
    EXPECT_EQ(IonText("Cl", -1), "Cl⁻");
    EXPECT_EQ(IonText("SO4", -2), "SO₄²⁻");
    EXPECT_EQ(IonText("H2PO4", -1), "H₂PO₄⁻");
    EXPECT_EQ(IonText("Hg2", 2), "Hg₂²⁺");
    EXPECT_EQ(IonText("X", -10), "X¹⁰⁻");
    EXPECT_EQ(IonText("Cu", 0), "Cu");
}

// ChargeText puts the sign last and keeps the 1, whereas PrintedSignedNumber puts the sign first.
// Both use the typographic minus, not the hyphen, and neither gives zero a sign.
TEST(IonText, WritesChargesCountsAndSigns) {
    EXPECT_EQ(ChargeText(-1), "1−");
    EXPECT_EQ(ChargeText(3), "3+");
    EXPECT_EQ(ChargeText(0), "0");
    EXPECT_EQ(PrintedSignedNumber(3), "+3");
    EXPECT_EQ(PrintedSignedNumber(-2), "−2");
    EXPECT_EQ(PrintedSignedNumber(0), "0");
    // One below the lowest 32-bit number, so the parameter must be wider than 32 bits.
    EXPECT_EQ(PrintedSignedNumber(-2147483649LL), "−2147483649");
    EXPECT_EQ(CountWord(1), "one");
    EXPECT_EQ(CountWord(10), "ten");
    // Words stop at ten, and larger counts are written in digits.
    EXPECT_EQ(CountWord(11), "11");
    EXPECT_EQ(TimesWord(1), "once");
    EXPECT_EQ(TimesWord(2), "twice");
    EXPECT_EQ(TimesWord(3), "three times");
    EXPECT_EQ(HydrogenatedSymbol("CO3", 1), "HCO3");
    EXPECT_EQ(HydrogenatedSymbol("PO4", 2), "H2PO4");
    // Three hydrogens leave the symbol as it is, and HydrogenatedCharge likewise leaves the charge
    // at -3 for three, so symbol and charge stay in step.
    EXPECT_EQ(HydrogenatedSymbol("PO4", 3), "PO4");
    // Each hydrogen adds one positive charge: -3 + 2 = -1.
    EXPECT_EQ(HydrogenatedCharge(-3, 2), -1);
    EXPECT_EQ(HydrogenatedCharge(-2, 1), -1);
    EXPECT_EQ(HydrogenatedCharge(-3, 3), -3);
    // The sum, 2147483649, is too large for 32 bits. The expected value is widened before the
    // addition, because adding in 32 bits would overflow, which is undefined for signed integers.
    EXPECT_EQ(HydrogenatedCharge(INT32_MAX, 2), int64_t{INT32_MAX} + 2);
}

}  // namespace
}  // namespace saltwise
