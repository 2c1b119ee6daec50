// The hints of false answers that show one mistake, as learners type them:
// the verdict, the kind of mistake the hint names and, for the key answers,
// its text; on the teaching catalogues and on the shipped ones.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/hint_class.h"
#include "exercise/hints.h"
#include "exercise/ion_text.h"
#include "exercise/judge.h"
#include "exercise/name_words.h"
#include "exercise/reading.h"
#include "nomenclature/nomenclature.h"
#include "tests/exercise/shipped_ions.h"
#include "tests/exercise/teaching_ions.h"

namespace saltwise {
namespace {

// Picks the pair of ion lists a case runs on. Judge hands the same pair to the compound and to the
// judge, so a row must name ions that its own catalogue holds.
enum class TCatalogues { Teaching, Shipped };
// Decides both which TJudge method gets the answer and which right answers go with it: two
// spellings for a name, one string for a formula.
enum class TMode { Name, Formula };

// One row of the tables below. Rows are filled by position, so a field added or moved here shifts
// the meaning of the values in them. The compound comes first, then what the learner typed, then
// the hint expected for it.
struct TMistakeCase {
    TCatalogues Catalogues;
    TMode Mode;
    std::string PositiveIon;
    // The size of the positive ion's charge, which chooses between the ions of one element: "Fe"
    // with 3 is iron(III). Rows give no charge for the negative ion.
    int32_t Charge;
    std::string NegativeIon;
    // Hydrogens added to the negative ion, not those it already holds: "CO3" with 1 is hydrogen
    // carbonate, while phosphonate, "HPO3", stands with 0.
    int32_t Hydrogens;
    std::string Answer;
    THintClass Class;
    std::string Hint;  // empty: the text is not checked
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TMistakeCase. A failed row then reads as text: shipped name of K1 I+0H: "potassium iodine". The
// charge follows the symbol without a sign.
void PrintTo(const TMistakeCase& c, std::ostream* os) {
    *os << (c.Catalogues == TCatalogues::Teaching ? "teaching " : "shipped ")
        << (c.Mode == TMode::Name ? "name of " : "formula of ") << c.PositiveIon << c.Charge << " "
        << c.NegativeIon << "+" << c.Hydrogens << "H: \"" << c.Answer << '"';
}

// Builds the compound of a row and has its answer judged. Class and Hint are not read here, so the
// tests that call this directly state their expectations in their own checks, whatever those two
// fields hold.
TVerdict Judge(const TMistakeCase& c) {
    const bool teaching = c.Catalogues == TCatalogues::Teaching;
    const TPositiveIons& positiveIons =
        teaching ? test::TeachingPositiveIons() : test::ShippedIons().PositiveIons;
    const TNegativeIons& negativeIons =
        teaching ? test::TeachingNegativeIons() : test::ShippedIons().NegativeIons;
    // Built from the very lists the judge gets below, so that the compound asked for and the ions
    // read from the answer come from one catalogue.
    const test::TTeachingCompound compound(positiveIons, negativeIons, c.PositiveIon, c.Charge,
                                           c.NegativeIon, c.Hydrogens);
    // A new judge for each call keeps one row from affecting another, whatever order or filter the
    // tests run with.
    TJudge judge(positiveIons, negativeIons);
    if (c.Mode == TMode::Name) {
        // The alternate spelling is passed as a right answer too, so a learner who writes it is
        // not corrected.
        return judge.JudgeName(c.Answer, {compound.Name, AlternateName(compound.Name)},
                               compound.Asked());
    }
    // A single formula counts as right. Another order of the same atoms, such as HOH for water, is
    // therefore expected to be false and to get the hint OtherForm.
    return judge.JudgeFormula(c.Answer, {compound.Formula}, compound.Asked());
}

// Holds no state of its own: the four tables below share this fixture, and all that a row needs is
// made in Judge.
class MistakeHintTest : public ::testing::TestWithParam<TMistakeCase> {};

TEST_P(MistakeHintTest, NamesTheMistake) {
    const TVerdict verdict = Judge(GetParam());
    // A row whose answer is accepted fails here, so right answers belong in the separate tests
    // further down. Near misses count as false too, such as "iron(III)chloride" without its blank.
    EXPECT_EQ(verdict.Kind, TVerdictKind::False);
    // The hint's text is printed on failure, since it shows what the judge took the answer for
    // when the class is not the expected one.
    EXPECT_EQ(verdict.HintClass, GetParam().Class) << verdict.Line;
    if (!GetParam().Hint.empty()) {
        EXPECT_EQ(verdict.Line, GetParam().Hint);
    }
    // No formula that cannot exist, such as HHPO₃⁻.
    EXPECT_EQ(verdict.Line.find("HH"), std::string::npos) << verdict.Line;
}

// Short names that keep each row of the tables to a line or two. They share this scope with the
// enumerators brought in by the using enum below, so a hint class with one of these four names
// would not compile.
constexpr TCatalogues Teaching = TCatalogues::Teaching;
constexpr TCatalogues Shipped_ = TCatalogues::Shipped;
constexpr TMode Name = TMode::Name;
constexpr TMode Formula = TMode::Formula;
using enum THintClass;

// Wrong words, order and counts. A misspelling is named first even if the word meant is also the
// wrong ion: for LiCl, "flouride" is Misspelt, and the text goes on to say that fluoride is not
// chloride. A word near nothing, "xqzzyv", is only Restated, and so is "nitrade", which is one
// letter from both nitrate and nitride. For "iron trichloride" the text also asks for the numeral,
// as dropping the count alone would leave "iron chloride", still a wrong name.
INSTANTIATE_TEST_SUITE_P(
    SlipsInNames, MistakeHintTest,
    ::testing::Values(
        TMistakeCase{Shipped_, Name, "K", 1, "I", 0, "potassium iodine", ElementForIon,
                     "iodine is the element; its ion is iodide, I⁻"},
        TMistakeCase{Teaching, Name, "Na", 1, "O", 0, "sodium oxygen", ElementForIon,
                     "oxygen is the element; its ion is oxide, O²⁻"},
        TMistakeCase{Shipped_, Name, "Fe", 3, "Br", 0, "iron(III) bromine", ElementForIon, ""},
        TMistakeCase{Shipped_, Name, "Li", 1, "F", 0, "lithium flouride", Misspelt,
                     "flouride is spelt fluoride"},
        TMistakeCase{Shipped_, Name, "Na", 1, "S", 0, "sodium sulfid", Misspelt,
                     "sulfid is spelt sulfide"},
        TMistakeCase{Shipped_, Name, "K", 1, "I", 0, "potasium iodide", Misspelt,
                     "potasium is spelt potassium"},
        TMistakeCase{Shipped_, Name, "Li", 1, "Cl", 0, "lithium flouride", Misspelt,
                     "flouride is spelt fluoride, and fluoride is F⁻, but this compound has "
                     "chloride, Cl⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "Cl", 0, "sodum nitrate", Misspelt,
                     "sodum is spelt sodium, and nitrate is NO₃⁻, but this compound has "
                     "chloride, Cl⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "Cl", 0, "sodium xqzzyv", Restated, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "NO3", 0, "sodium nitrade", Restated, ""},
        TMistakeCase{Shipped_, Name, "Li", 1, "F", 0, "fluoride lithium", IonsReversed,
                     "the positive ion comes first, the negative ion second: lithium fluoride"},
        TMistakeCase{Teaching, Name, "Fe", 3, "SO4", 0, "sulfate iron(III)", IonsReversed, ""},
        TMistakeCase{Shipped_, Name, "Rb", 1, "SO4", 0, "dirubidium sulfate", GreekCounts,
                     "the name of an ionic compound gives no counts: the charges fix them"},
        TMistakeCase{Shipped_, Name, "Fe", 3, "Cl", 0, "iron trichloride", GreekCounts,
                     "the name of an ionic compound gives no counts: the charges fix them, and "
                     "iron has several charges: write iron(III)"},
        TMistakeCase{Teaching, Name, "Pb", 4, "O", 0, "lead(IV) dioxide", GreekCounts, ""},
        TMistakeCase{Shipped_, Name, "NH4", 1, "I", 0, "ammonia iodide", AmmoniaForAmmonium,
                     "ammonia is the molecule NH₃; the ion is ammonium, NH₄⁺"}));

// Well-formed names of the wrong ion. Within one element the class tells what differs: bromite for
// bromate is Ending, perchlorate for chlorate is Prefix, and hypochlorite for chlorate, which
// differs in both, is Prefix. Hypobromite for hypochlorite changes the element, so it is
// IonNotInCatalogue. The text says "would be" of such an ion and "is" of one like bromate. With
// both ions wrong, as in "potassium bromite" for NaBrO₃, the answer is Restated, for no single
// mistake explains it.
INSTANTIATE_TEST_SUITE_P(
    IonsOfNames, MistakeHintTest,
    ::testing::Values(
        TMistakeCase{Shipped_, Name, "Na", 1, "BrO3", 0, "sodium bromite", Ending,
                     "bromite would be BrO₂⁻; this compound has bromate, BrO₃⁻"},
        TMistakeCase{Shipped_, Name, "K", 1, "MnO4", 0, "potassium manganate", Prefix,
                     "manganate would be MnO₄²⁻; this compound has permanganate, MnO₄⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "AsO4", 0, "sodium arsenite", Ending,
                     "arsenite would be AsO₃³⁻; this compound has arsenate, AsO₄³⁻"},
        TMistakeCase{Shipped_, Name, "K", 1, "CN", 0, "potassium cyanate", Ending,
                     "cyanate would be OCN⁻; this compound has cyanide, CN⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "ClO", 0, "sodium hypobromite", IonNotInCatalogue,
                     ""},
        TMistakeCase{Shipped_, Name, "K", 1, "IO3", 0, "potassium iodite", Ending,
                     "iodite would be IO₂⁻; this compound has iodate, IO₃⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "ClO", 0, "sodium hypoiodite", IonNotInCatalogue,
                     "hypoiodite would be IO⁻; this compound has hypochlorite, ClO⁻"},
        TMistakeCase{Shipped_, Name, "K", 1, "IO3", 0, "potassium periodate", Prefix,
                     "periodate would be IO₄⁻; this compound has iodate, IO₃⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "BrO3", 0, "potassium bromite", Restated, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "BrO3", 0, "sodum bromite", Misspelt,
                     "sodum is spelt sodium, and bromite would be BrO₂⁻; this compound has "
                     "bromate, BrO₃⁻"},
        TMistakeCase{Shipped_, Name, "Fe", 3, "ClO3", 0, "iron bromite", IonNotInCatalogue, ""},
        TMistakeCase{Shipped_, Name, "H", 1, "ClO4", 0, "perbromic acid", IonNotInCatalogue,
                     "perbromic acid would be HBrO₄, from perbromate, BrO₄⁻; this compound comes "
                     "from perchlorate, ClO₄⁻"},
        TMistakeCase{Shipped_, Name, "H", 1, "BrO3", 0, "bromous acid", IonNotInCatalogue, ""},
        TMistakeCase{Shipped_, Name, "Ba", 2, "ClO", 0, "magnesium dichloride", Restated, ""},
        TMistakeCase{Shipped_, Name, "Be", 2, "F", 0, "sodium iodine", Restated, ""},
        TMistakeCase{Teaching, Name, "Na", 1, "Br", 0, "sodium bromite", Ending,
                     "bromite would be BrO₂⁻; this compound has bromide, Br⁻"},
        TMistakeCase{Shipped_, Name, "Cs", 1, "HPO3", 0, "caesium hydrogen phosphite",
                     HydrogenPrefix,
                     "phosphonate, HPO₃²⁻, already holds its hydrogen; hydrogen phosphite would be "
                     "H₂PO₃⁻"},
        TMistakeCase{Shipped_, Name, "H", 1, "N", 0, "nitrogen trihydride", Molecule,
                     "NH₃ is a molecule, not made of ions; its name is ammonia"},
        TMistakeCase{Shipped_, Name, "H", 1, "N", 0, "hydrogen nitrate", Molecule, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "Br", 0, "sodium bromate", Ending,
                     "bromate is BrO₃⁻, but this compound has bromide, Br⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "SO4", 0, "sodium sulfite", Ending, ""},
        TMistakeCase{Shipped_, Name, "K", 1, "ClO3", 0, "potassium perchlorate", Prefix,
                     "perchlorate is ClO₄⁻, but this compound has chlorate, ClO₃⁻"},
        TMistakeCase{Shipped_, Name, "K", 1, "ClO3", 0, "potassium hypochlorite", Prefix, ""},
        TMistakeCase{Teaching, Name, "Na", 1, "O2", 0, "sodium oxide", OtherNegativeIon, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "NO3", 0, "sodium acetate", OtherNegativeIon, ""},
        TMistakeCase{Teaching, Name, "H", 1, "Cl", 0, "hydrogen bromide", OtherNegativeIon,
                     "bromide is Br⁻, but this compound has chloride, Cl⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "CO3", 1, "sodium carbonate", HydrogenPrefix, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "SO4", 0, "sodium bisulphate", HydrogenPrefix,
                     "bisulfate is HSO₄⁻, but this compound has sulfate, SO₄²⁻"},
        TMistakeCase{Shipped_, Name, "Na", 1, "Cl", 0, "potassium chloride", OtherPositiveIon, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "CO3", 1, "hydrogen carbonate", NegativeIonOnly,
                     ""}));

// Iron(III) chloride is spoilt in four ways, by a numeral that is missing, wrong, in Arabic digits
// or run into the next word, and each has its own class. The acid rows go both ways: a salt's name
// for H₂SO₄ and an acid's name for Na₂SO₄. In the last row both ions are wrong, so the hint spells
// out the whole name.
INSTANTIATE_TEST_SUITE_P(
    NumeralsAndAcids, MistakeHintTest,
    ::testing::Values(
        TMistakeCase{Shipped_, Name, "Fe", 3, "Cl", 0, "iron chloride", NumeralMissing, ""},
        TMistakeCase{Shipped_, Name, "Fe", 3, "Cl", 0, "iron(II) chloride", NumeralWrong, ""},
        TMistakeCase{Shipped_, Name, "Fe", 3, "Cl", 0, "iron(3) chloride", ArabicNumeral, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "Cl", 0, "sodium(I) chloride", NumeralNotWanted, ""},
        TMistakeCase{Shipped_, Name, "Fe", 3, "Cl", 0, "iron(III)chloride", BlankMissing, ""},
        TMistakeCase{Shipped_, Name, "H", 1, "SO4", 0, "hydrogen sulfate", AcidAsSalt, ""},
        TMistakeCase{Shipped_, Name, "Na", 1, "SO4", 0, "sulfuric acid", SaltAsAcid, ""},
        TMistakeCase{Shipped_, Name, "H", 1, "NO3", 0, "nitrous acid", OtherAcid, ""},
        TMistakeCase{Shipped_, Name, "Fe", 3, "SO4", 0, "potassium nitrate", Restated,
                     "Fe³⁺ is iron(III) and SO₄²⁻ is sulfate: iron(III) sulfate"}));

// Close answers that need different hints. Ni(O2CCH3)2 has the atoms of acetate, C₂H₃O₂, so it is
// OtherForm; CH3COOH has one hydrogen more and is OtherNegativeIon. Fl is a real symbol and So is
// not, so their texts differ though the class is the same. Al3O2 has the two counts swapped: 2 × 3
// and 3 × 2 both give 6, hence Al₂O₃. When both ions are wrong but the counts fit, as in
// Co(CH3COOH)2, the text still says that the counts are right.
INSTANTIATE_TEST_SUITE_P(
    Formulas, MistakeHintTest,
    ::testing::Values(
        TMistakeCase{Shipped_, Formula, "Rb", 1, "ClO3", 0, "RbClO4", Prefix,
                     "perchlorate is ClO₄⁻, but this compound has chlorate, ClO₃⁻"},
        TMistakeCase{Shipped_, Formula, "Ca", 2, "Cl", 0, "Ca2+Cl2", ChargeInFormula,
                     "a formula shows no charges: those of Ca²⁺ and Cl⁻ cancel in CaCl₂"},
        TMistakeCase{Shipped_, Formula, "Na", 1, "Cl", 0, "Na+Cl-", ChargeInFormula, ""},
        TMistakeCase{Shipped_, Formula, "Mg", 2, "O", 0, "Mg²⁺O²⁻", ChargeInFormula, ""},
        TMistakeCase{Shipped_, Formula, "Li", 1, "F", 0, "LiFl", NoSuchElement,
                     "Fl is the symbol of flerovium; fluorine is F: LiF"},
        TMistakeCase{Shipped_, Formula, "Na", 1, "Cl", 0, "SoCl", NoSuchElement,
                     "So is the symbol of no element; sodium is Na: NaCl"},
        TMistakeCase{Shipped_, Formula, "Ca", 2, "Cl", 0, "Cl2Ca", IonsReversed,
                     "the positive ion is written first: CaCl₂"},
        TMistakeCase{Teaching, Formula, "Al", 3, "SO4", 0, "(SO4)3Al2", IonsReversed, ""},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "S", 0, "SNi", IonsReversed,
                     "the positive ion is written first: NiS"},
        TMistakeCase{Shipped_, Formula, "Ca", 2, "Cl", 0, "Ca(Cl)2", Parentheses, ""},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "C2H3O2", 0, "Ni(O2CCH3)2", OtherForm,
                     "O₂CCH₃ has the atoms of acetate, C₂H₃O₂⁻, written in another order: "
                     "Ni(C₂H₃O₂)₂"},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "C2H3O2", 0, "Ni(CH3COOH)2", OtherNegativeIon,
                     "the counts are right, but this compound has acetate, C₂H₃O₂⁻: "
                     "Ni(C₂H₃O₂)₂"},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "C2H3O2", 0, "Ni(NO3)2", OtherNegativeIon,
                     "nitrate is NO₃⁻, but this compound has acetate, C₂H₃O₂⁻"},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "NO3", 0, "Pd(NO3)2", OtherPositiveIon,
                     "the counts are right, but this compound has nickel(II), Ni²⁺: Ni(NO₃)₂"},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "C2H3O2", 0, "Co(CH3COOH)2", Restated,
                     "the counts are right; the ions are Ni²⁺ and C₂H₃O₂⁻: Ni(C₂H₃O₂)₂"},
        TMistakeCase{Shipped_, Formula, "Ni", 2, "Cl", 0, "PdCl2", OtherPositiveIon, ""},
        TMistakeCase{Shipped_, Formula, "Au", 1, "S", 0, "F2Zn", Restated,
                     "Au⁺ and S²⁻: the lowest common multiple of 1 and 2 is 2, so 2 Au⁺ and 1 "
                     "S²⁻: Au₂S"},
        TMistakeCase{Shipped_, Formula, "Na", 1, "BrO3", 0, "NaBrO2", Ending,
                     "bromite would be BrO₂⁻; this compound has bromate, BrO₃⁻"},
        TMistakeCase{Shipped_, Formula, "K", 1, "IO3", 0, "KIO4", Prefix, ""},
        TMistakeCase{Shipped_, Formula, "H", 1, "N", 0, "H3N", Molecule,
                     "ammonia is a molecule, not made of ions; its formula is NH₃"},
        TMistakeCase{Shipped_, Formula, "Ca", 2, "Cl", 0, "cacl2", LetterCase, ""},
        TMistakeCase{Shipped_, Formula, "Fe", 3, "Cl", 0, "FeCl2", Balance, ""},
        TMistakeCase{Shipped_, Formula, "Al", 3, "O", 0, "Al3O2", Balance,
                     "Al³⁺ and O²⁻: the counts are the wrong way round; 2 × (+3) and 3 × (−2) "
                     "cancel: Al₂O₃"},
        TMistakeCase{Shipped_, Formula, "Ca", 2, "SO4", 0, "Ca2(SO4)2", LowestTerms, ""},
        TMistakeCase{Shipped_, Formula, "Na", 1, "Cl", 0, "Na1Cl1", CountOfOne, ""},
        TMistakeCase{Shipped_, Formula, "H", 1, "OH", 0, "HOH", OtherForm, ""},
        TMistakeCase{Shipped_, Formula, "K", 1, "NO3", 0, "KN03", ZeroForO, ""},
        TMistakeCase{Shipped_, Formula, "Na", 1, "SO4", 0, "K2SO4", OtherPositiveIon, ""},
        TMistakeCase{Shipped_, Formula, "Fe", 3, "Cl", 0, "KNO3", Restated, ""}));

// Right names are never called wrong: an accepted spelling has no hint, and
// a binary compound of hydrogen named as one is told only its acid name.
TEST(MistakeHintTest, CallsNoRightNameWrong) {
    // The British spelling must pass as fully right, with no hint class left on the verdict, not
    // merely as a misspelling that is forgiven.
    const TMistakeCase sulphide{Shipped_, Name, "Na", 1, "S", 0, "sodium sulphide", None, ""};
    const TVerdict spelt = Judge(sulphide);
    EXPECT_TRUE(spelt.Correct());
    EXPECT_EQ(spelt.HintClass, None);

    const TMistakeCase selenide{Shipped_, Name, "H", 1, "Se", 0, "hydrogen selenide", None, ""};
    const TVerdict verdict = Judge(selenide);
    // Either verdict passes. If the name is not accepted, the hint must be the acid name and must
    // say "in water", so that it does not read as though hydrogen selenide were wrong for the
    // compound itself.
    if (!verdict.Correct()) {
        EXPECT_EQ(verdict.HintClass, AcidAsSalt);
        EXPECT_EQ(verdict.Line, "as an acid in water, H₂Se is named hydroselenic acid");
    }
}

// A misspelt word is told only when it is letters and a numeral: the hint
// stays one line of text a learner typed.
TEST(MistakeHintTest, TellsNoSpellingOfControlCharacters) {
    // The newline stands where the numeral would. The misspelling hint quotes the learner's word,
    // so it could carry the break into the line shown; the checks below want a false verdict with
    // no newline in its text.
    const TMistakeCase broken{Shipped_, Name, "Hg", 2, "Cl", 0, "mercruy(\n) chloride",
                              Restated, ""};
    const TVerdict verdict = Judge(broken);
    EXPECT_EQ(verdict.Kind, TVerdictKind::False);
    EXPECT_EQ(verdict.Line.find('\n'), std::string::npos) << verdict.Line;
    // The counterpart with a proper numeral: the same misspelling must now be told, which shows
    // that the control character and not the word held the hint back. Swapping "ru" to "ur" is one
    // slip, and the text quotes the word without its numeral.
    const TMistakeCase misspelt{Shipped_, Name, "Hg", 2, "Cl", 0, "mercruy(II) chloride", None, ""};
    const TVerdict told = Judge(misspelt);
    EXPECT_EQ(told.HintClass, Misspelt);
    EXPECT_EQ(told.Line, "mercruy is spelt mercury");
}

// Over every salt the shipped catalogues give, the three slips a learner
// makes most: the ions turned round, a Greek count, the last letter left
// off (chlorid, not taken for chloric).
TEST(MistakeHintTest, NamesTheSlipsOfEveryShippedSalt) {
    const TPositiveIons& positiveIons = test::ShippedIons().PositiveIons;
    const TNegativeIons& negativeIons = test::ShippedIons().NegativeIons;
    // One judge serves the whole sweep, unlike in Judge, so the expected classes must also hold
    // after many other answers have been judged.
    TJudge judge(positiveIons, negativeIons);
    for (const TPositiveIon& positiveIon : positiveIons) {
        // Compounds of hydrogen are named as acids or molecules, such as sulfuric acid or ammonia,
        // not as a positive ion followed by a negative one, so the slips built below would not fit
        // them.
        if (positiveIon.Symbol == "H") {
            continue;
        }
        // Each charge makes a salt of its own: iron(II) and iron(III) differ in both name and
        // formula.
        for (const int32_t charge : positiveIon.Charges) {
            for (const TNegativeIon& negativeIon : negativeIons) {
                // One hydrogen is taken where the ion allows any, so that names of three words,
                // with hydrogen between the two ions, are swept as well.
                const int32_t hydrogens = negativeIon.MaxH > 0 ? 1 : 0;
                const std::string formula = CompoundFormula(
                    positiveIon.Symbol, charge, negativeIon.Symbol, negativeIon.Charge, hydrogens);
                const std::string name = CompoundName(positiveIon, negativeIon, charge, hydrogens);
                // Has to describe the same salt as the names passed to JudgeName, since the hint
                // is worded from the ions asked for.
                const TJudgedCompound asked{positiveIon, negativeIon, charge,
                                            hydrogens,   formula,     name};
                // The first blank ends the positive ion, which relies on that ion's name being one
                // word. What follows may be two: in "sodium hydrogen carbonate" all of "hydrogen
                // carbonate" moves to the front.
                const std::size_t blank = name.find(' ');
                // For "iron(III) chloride" these are "chloride iron(III)", "diiron(III) chloride"
                // and "iron(III) chlorid". The hint class beside each is what the judge must find
                // for it.
                const std::vector<std::pair<std::string, THintClass>> slips = {
                    {name.substr(blank + 1) + " " + name.substr(0, blank), IonsReversed},
                    {"di" + name, GreekCounts},
                    {name.substr(0, name.size() - 1), Misspelt},
                };
                for (const auto& [answer, mistake] : slips) {
                    const TVerdict verdict =
                        judge.JudgeName(answer, {name, AlternateName(name)}, asked);
                    // The typed answer is printed because a loop, unlike a parameterised test,
                    // does not say which salt failed. Only the class is compared, as the text
                    // changes with the salt.
                    EXPECT_EQ(verdict.HintClass, mistake) << answer << ": " << verdict.Line;
                    // The sweep includes ions that begin with a hydrogen of their own, such as
                    // HPO₃²⁻, where simply writing another H in front would give this.
                    EXPECT_EQ(verdict.Line.find("HH"), std::string::npos) << verdict.Line;
                }
            }
        }
    }
}

// Over every compound the shipped catalogues give that reads as its own ions,
// its formula turned round and with charges typed into it.
TEST(MistakeHintTest, NamesTheSlipsOfEveryShippedFormula) {
    const TPositiveIons& positiveIons = test::ShippedIons().PositiveIons;
    const TNegativeIons& negativeIons = test::ShippedIons().NegativeIons;
    TJudge judge(positiveIons, negativeIons);
    // Hydrogen is not skipped here: the formula of an acid can be turned round like that of a
    // salt, and those that do not read as two ions drop out at the split below.
    for (const TPositiveIon& positiveIon : positiveIons) {
        for (const int32_t charge : positiveIon.Charges) {
            for (const TNegativeIon& negativeIon : negativeIons) {
                // With hydrogen as the positive ion no further hydrogen is added, since the
                // formula already counts them all there: H₂SO₄ is two H⁺ and a sulfate.
                const int32_t hydrogens = negativeIon.MaxH > 0 && positiveIon.Symbol != "H" ? 1 : 0;
                const std::string formula = CompoundFormula(
                    positiveIon.Symbol, charge, negativeIon.Symbol, negativeIon.Charge, hydrogens);
                const std::string name = CompoundName(positiveIon, negativeIon, charge, hydrogens);
                const TJudgedCompound asked{positiveIon, negativeIon, charge,
                                            hydrogens,   formula,     name};
                // Where the negative ion begins, as the formula reads back.
                std::size_t split = 0;
                // A formula may have more than one reading. Only one with the very ions and
                // hydrogens it was built from may set the split; if none has them, the split stays
                // 0.
                for (const TFormulaReading& reading :
                     ReadFormula(formula, positiveIons, negativeIons)) {
                    if (SameIon(*reading.Positive, positiveIon) &&
                        SameIon(*reading.Negative, negativeIon) && reading.Hydrogens == hydrogens) {
                        // Typed points into the buffer of formula, so subtracting the two pointers
                        // gives an offset; this holds only while formula is the string that was
                        // read and stays unchanged. An opening parenthesis lies one place before
                        // the typed ion and must move with it: in Ca(NO3)2 the N is at 3, so the
                        // split is 2.
                        split = static_cast<std::size_t>(reading.NegativePart.Typed.data() -
                                                         formula.data()) -
                                (reading.NegativePart.Parenthesised ? 1 : 0);
                    }
                }
                // At 0 there is no positive part in front to move, and turning the formula round
                // would give back the right answer.
                if (split == 0) {
                    continue;  // NH3, H2O, H3PO3
                }
                // CaCl2 splits at 2 and gives "Cl2Ca" and "Ca+Cl2-". The signs are bare and need
                // not match the real charges: a typed sign alone must be enough for
                // ChargeInFormula.
                const std::vector<std::pair<std::string, THintClass>> slips = {
                    {formula.substr(split) + formula.substr(0, split), IonsReversed},
                    {formula.substr(0, split) + "+" + formula.substr(split) + "-", ChargeInFormula},
                };
                for (const auto& [answer, mistake] : slips) {
                    const TVerdict verdict = judge.JudgeFormula(answer, {formula}, asked);
                    // The verdict's class is compared but not its text, and the answer is printed
                    // to show which compound failed.
                    EXPECT_EQ(verdict.HintClass, mistake) << answer << ": " << verdict.Line;
                }
            }
        }
    }
}

// The distance that tells a misspelling: a swap of two neighbours is one
// slip, as a letter left out, added or changed is.
TEST(MistakeHintTest, CountsSlipsBetweenWords) {
    // The swap of "ou" to "uo" must cost 1. A distance that knew only added, dropped and changed
    // letters would count 2.
    EXPECT_EQ(EditDistance("flouride", "fluoride"), 1U);
    EXPECT_EQ(EditDistance("sulfid", "sulfide"), 1U);
    EXPECT_EQ(EditDistance("potasium", "potassium"), 1U);
    // Separate slips add up: k to s, e to i and a g added at the end.
    EXPECT_EQ(EditDistance("kitten", "sitting"), 3U);
    // With an empty word the distance is the length of the other, here five letters to add. It
    // must hold either for a word that is missing or for one not yet typed.
    EXPECT_EQ(EditDistance("", "oxide"), 5U);
    // Both are one changed letter away, d to t or a to i. This tie is why "sodium nitrade" is only
    // Restated in the table above: no single word is the nearest.
    EXPECT_EQ(EditDistance("nitrade", "nitrate"), EditDistance("nitrade", "nitride"));
}

// An ion that holds a hydrogen of its own counts a prefix's hydrogens with
// it: hydrogen phosphonate is H₂PO₃⁻, never HHPO₃⁻.
TEST(MistakeHintTest, CountsAnIonsOwnHydrogen) {
    // The leading H counts as 1, and the one added makes 2, written as a single count.
    EXPECT_EQ(HydrogenatedSymbol("HPO3", 1), "H2PO3");
    // A count already written is raised, not put beside the new one: 2 and 1 make 3.
    EXPECT_EQ(HydrogenatedSymbol("H2PO2", 1), "H3PO2");
    // With no hydrogens to add, the symbol comes back unchanged, its own H included.
    EXPECT_EQ(HydrogenatedSymbol("HPO3", 0), "HPO3");
    // An ion without hydrogen of its own gets a plain H in front, with no count, as a formula does
    // not write a count of one.
    EXPECT_EQ(HydrogenatedSymbol("CO3", 1), "HCO3");
}

}  // namespace
}  // namespace saltwise
