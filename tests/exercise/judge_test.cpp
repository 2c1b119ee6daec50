// Judging as a teacher would: real learners' answers to real compounds, the
// verdict and the one line under the evaluation (the note of an answer
// accepted once brought to form, the hint of a false one).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/hints.h"
#include "exercise/judge.h"
#include "nomenclature/nomenclature.h"
#include "teaching_ions.h"

namespace saltwise {
namespace {

using test::TeachingNegativeIons;
using test::TeachingPositiveIons;
using test::TTeachingCompound;

// Runs tables of answers through TJudge and compares the verdict and the whole line shown with it.
// Each TJudgeCase names a compound by its ions, the mode and the typed answer; Judge builds the
// compound and calls JudgeName or JudgeFormula, and JudgeTest compares the result. The tables are
// grouped by what the learner got wrong, from answers typed as built to those too far off for a
// hint, which get the full working. HostileAnswerTest puts each of its answers to one compound in
// both modes.
enum class TMode { Name, Formula };

// One answer to one question. For example Name, "Na", 1, "CO3", 1 asks for the name of NaHCO₃,
// sodium hydrogen carbonate.
struct TJudgeCase {
    TMode Mode;
    std::string PositiveIon;
    // Picks one charge of an ion that has several, as Fe with 2 or 3. It is the charge of the
    // whole ion: Hg2 with 2 is Hg₂²⁺.
    int32_t Charge;
    std::string NegativeIon;
    // Hydrogens taken up by the negative ion, each lowering its charge by one: PO₄³⁻ with 2 is
    // H₂PO₄⁻.
    int32_t Hydrogens;
    std::string Answer;
    TVerdictKind Kind;
    // The complete text expected, not a part of it; empty for an answer that is exact.
    std::string Line;
};

// The test library finds this by the argument's type and prints it when a case fails, as in: name
// of Fe3 Cl+0H: "ferric chloride". Without it the case would be shown as raw bytes.
void PrintTo(const TJudgeCase& c, std::ostream* os) {
    *os << (c.Mode == TMode::Name ? "name of " : "formula of ") << c.PositiveIon << c.Charge << " "
        << c.NegativeIon << "+" << c.Hydrogens << "H: \"" << c.Answer << '"';
}

// Builds a new judge for each case, so no case depends on another. A name is compared with two
// right answers, the compound's name and its alternate; this is how both zinc iodide and zinc(II)
// iodide can be exact. A formula has a single right answer.
TVerdict Judge(const TJudgeCase& c) {
    const TTeachingCompound compound(c.PositiveIon, c.Charge, c.NegativeIon, c.Hydrogens);
    TJudge judge(TeachingPositiveIons(), TeachingNegativeIons());
    if (c.Mode == TMode::Name) {
        return judge.JudgeName(c.Answer, {compound.Name, AlternateName(compound.Name)},
                               compound.Asked());
    }
    return judge.JudgeFormula(c.Answer, {compound.Formula}, compound.Asked());
}

class JudgeTest : public ::testing::TestWithParam<TJudgeCase> {};

TEST_P(JudgeTest, GivesTheVerdictAndItsLine) {
    const TVerdict verdict = Judge(GetParam());
    EXPECT_EQ(verdict.Kind, GetParam().Kind);
    EXPECT_EQ(verdict.Line, GetParam().Line);
}

// Short names for the tables below, so that a row reads as mode, compound, answer and verdict.
constexpr TMode Name = TMode::Name;
constexpr TMode Formula = TMode::Formula;
constexpr TVerdictKind Exact = TVerdictKind::Exact;
constexpr TVerdictKind Formed = TVerdictKind::Formed;
constexpr TVerdictKind False = TVerdictKind::False;

// Exact answers get no line at all. Zinc may be written with or without its numeral, whereas
// sodium(I) and calcium(II) are false further down.
INSTANTIATE_TEST_SUITE_P(
    TypedAsBuilt, JudgeTest,
    ::testing::Values(TJudgeCase{Name, "Zn", 2, "I", 0, "zinc iodide", Exact, ""},
                      TJudgeCase{Name, "Zn", 2, "I", 0, "zinc(II) iodide", Exact, ""},
                      TJudgeCase{Formula, "Fe", 3, "ClO4", 0, "Fe(ClO4)3", Exact, ""}));

// What is forgiven: blanks and tabs at the ends or doubled, capitals in names, small Roman
// numerals, a blank before the numeral, other spellings such as aluminum and sulphate, and
// subscript digits in formulas. The line then shows the answer in its proper form and keeps the
// learner's choice: Zinc(II) chloride becomes zinc(II) chloride, not zinc chloride. Old names such
// as ferric are accepted as well, but their line begins with "Systematic name:" to teach the other
// one.
INSTANTIATE_TEST_SUITE_P(
    AcceptedOnceBroughtToForm, JudgeTest,
    ::testing::Values(
        TJudgeCase{Name, "Zn", 2, "I", 0, "zinc iodide ", Formed, "Written as: zinc iodide"},
        TJudgeCase{Name, "Na", 1, "Br", 0, "sodium  bromide", Formed, "Written as: sodium bromide"},
        TJudgeCase{Name, "Na", 1, "Cl", 0, "\tsodium \t chloride", Formed,
                   "Written as: sodium chloride"},
        TJudgeCase{Name, "Ca", 2, "S2O3", 0, "Calcium thiosulfate", Formed,
                   "Written as: calcium thiosulfate"},
        TJudgeCase{Name, "Fe", 3, "Cl", 0, "Iron(III) Chloride", Formed,
                   "Written as: iron(III) chloride"},
        TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron(iii) chloride", Formed,
                   "Written as: iron(III) chloride"},
        TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron (III) chloride", Formed,
                   "Written as: iron(III) chloride"},
        TJudgeCase{Name, "Al", 3, "SO4", 0, "aluminum sulfate", Formed,
                   "Written as: aluminium sulfate"},
        TJudgeCase{Name, "Cs", 1, "Cl", 0, "cesium chloride", Formed,
                   "Written as: caesium chloride"},
        TJudgeCase{Name, "Na", 1, "SO4", 1, "sodium bisulphate", Formed,
                   "Written as: sodium bisulfate"},
        TJudgeCase{Name, "H", 1, "SO4", 0, "Sulphuric acid", Formed, "Written as: sulfuric acid"},
        TJudgeCase{Name, "Zn", 2, "Cl", 0, "Zinc(II) chloride", Formed,
                   "Written as: zinc(II) chloride"},
        TJudgeCase{Name, "Fe", 3, "Cl", 0, "ferric chloride", Formed,
                   "Systematic name: iron(III) chloride"},
        TJudgeCase{Name, "Cu", 2, "SO4", 0, "Cupric  sulphate", Formed,
                   "Systematic name: copper(II) sulfate"},
        TJudgeCase{Name, "Hg2", 2, "Cl", 0, "mercurous chloride", Formed,
                   "Systematic name: mercury(I) chloride"},
        TJudgeCase{Formula, "Fe", 3, "ClO4", 0, "Fe(ClO₄)₃", Formed, "Written as: Fe(ClO4)3"},
        TJudgeCase{Formula, "Ca", 2, "Cl", 0, " CaCl2\t", Formed, "Written as: CaCl2"}));

// A wrong numeral is answered with the balance of charges. For iron(III) oxide the common multiple
// of 3 and 2 is 6, hence three O²⁻ to two Fe³⁺. An old name counts as its numeral: ferric chloride
// is false for Fe²⁺, though accepted for Fe³⁺ above. A missing numeral, an Arabic one and a
// needless one each have a line of their own. A blank missing between the ions is false, while one
// too many is forgiven.
INSTANTIATE_TEST_SUITE_P(
    NumeralsOfNames, JudgeTest,
    ::testing::Values(TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron(II) chloride", False,
                                 "Cl⁻ has charge 1−, so three of them balance iron(III), Fe³⁺"},
                      TJudgeCase{Name, "Fe", 2, "Cl", 0, "iron(III) chloride", False,
                                 "Cl⁻ has charge 1−, so two of them balance iron(II), Fe²⁺"},
                      TJudgeCase{Name, "Fe", 2, "Cl", 0, "ferric chloride", False,
                                 "Cl⁻ has charge 1−, so two of them balance iron(II), Fe²⁺"},
                      TJudgeCase{
                          Name, "Fe", 3, "O", 0, "iron(II) oxide", False,
                          "O²⁻ has charge 2−, so three of them balance two iron(III) ions, Fe³⁺"},
                      TJudgeCase{Name, "Fe", 2, "SO4", 0, "iron(III) sulfate", False,
                                 "SO₄²⁻ has charge 2−, so one of them balances iron(II), Fe²⁺"},
                      TJudgeCase{Name, "Pb", 4, "O", 0, "plumbous oxide", False,
                                 "O²⁻ has charge 2−, so two of them balance lead(IV), Pb⁴⁺"},
                      TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron chloride", False,
                                 "iron has several charges: write iron(III)"},
                      TJudgeCase{Name, "Cu", 2, "O", 0, "copper oxide", False,
                                 "copper has several charges: write copper(II)"},
                      TJudgeCase{Name, "Hg", 2, "Cl", 0, "mercury chloride", False,
                                 "mercury has several charges: write mercury(II)"},
                      TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron(3) chloride", False,
                                 "the charge is written as a Roman numeral: iron(III)"},
                      TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron (+3) chloride", False,
                                 "the charge is written as a Roman numeral: iron(III)"},
                      TJudgeCase{Name, "Na", 1, "Cl", 0, "sodium(I) chloride", False,
                                 "sodium has only one charge: no numeral"},
                      TJudgeCase{Name, "Ca", 2, "Cl", 0, "calcium(II) chloride", False,
                                 "calcium has only one charge: no numeral"},
                      TJudgeCase{Name, "Fe", 3, "Cl", 0, "iron(III)chloride", False,
                                 "a blank stands between the two ions: iron(III) chloride"}));

// One ion is right and the other is not, so the line says what the answer's ion is and what the
// compound has. It repeats the learner's own word: bicarbonate stays bicarbonate. Hydrogens make a
// different ion, so carbonate and hydrogen carbonate are told apart in both directions, and so are
// HPO₄²⁻ and H₂PO₄⁻. In the last row the answer is the negative ion alone, and the line supplies
// the missing beginning.
INSTANTIATE_TEST_SUITE_P(
    IonsOfNames, JudgeTest,
    ::testing::Values(
        TJudgeCase{Name, "Na", 1, "SO4", 0, "sodium sulfite", False,
                   "sulfite is SO₃²⁻, but this compound has sulfate, SO₄²⁻"},
        TJudgeCase{Name, "Na", 1, "SO4", 0, "sodium sulfide", False,
                   "sulfide is S²⁻, but this compound has sulfate, SO₄²⁻"},
        TJudgeCase{Name, "K", 1, "ClO4", 0, "potassium chlorate", False,
                   "chlorate is ClO₃⁻, but this compound has perchlorate, ClO₄⁻"},
        TJudgeCase{Name, "Na", 1, "CO3", 1, "sodium carbonate", False,
                   "carbonate is CO₃²⁻, but this compound has hydrogen carbonate, HCO₃⁻"},
        TJudgeCase{Name, "Na", 1, "CO3", 0, "sodium bicarbonate", False,
                   "bicarbonate is HCO₃⁻, but this compound has carbonate, CO₃²⁻"},
        TJudgeCase{Name, "Ca", 2, "PO4", 2, "calcium hydrogen phosphate", False,
                   "hydrogen phosphate is HPO₄²⁻, but this compound has dihydrogen phosphate, "
                   "H₂PO₄⁻"},
        TJudgeCase{Name, "Ca", 2, "PO4", 1, "calcium dihydrogen phosphate", False,
                   "dihydrogen phosphate is H₂PO₄⁻, but this compound has hydrogen phosphate, "
                   "HPO₄²⁻"},
        TJudgeCase{Name, "Na", 1, "Cl", 0, "potassium chloride", False,
                   "potassium, K⁺, is not in this compound: it has sodium, Na⁺"},
        TJudgeCase{Name, "Hg2", 2, "Cl", 0, "mercury(II) chloride", False,
                   "mercury(II), Hg²⁺, is not in this compound: it has mercury(I), Hg₂²⁺"},
        TJudgeCase{Name, "Na", 1, "CO3", 1, "hydrogen carbonate", False,
                   "hydrogen carbonate is only the negative ion, HCO₃⁻; the name begins with "
                   "sodium, Na⁺: sodium hydrogen carbonate"}));

// With H⁺ as the positive ion the name follows the ending of the negative one: -ide gives
// hydro-...-ic, -ate gives -ic and -ite gives -ous acid. When the answer is another acid, the line
// traces both acids back to their ions. The same answer can need different lines: sulfuric acid is
// the wrong acid for H₂SO₃, but for Na₂SO₄ it is an acid in place of its salt. An answer that
// names no known acid, chromium(III) acid, gets the plain working, and water stands outside the
// rule.
INSTANTIATE_TEST_SUITE_P(
    Acids, JudgeTest,
    ::testing::Values(
        TJudgeCase{Name, "H", 1, "SO4", 0, "hydrogen sulfate", False,
                   "H₂SO₄ is an acid, and -ate gives -ic acid: sulfuric acid"},
        TJudgeCase{Name, "H", 1, "Cl", 0, "chloric acid", False,
                   "chloric acid is HClO₃, from chlorate, ClO₃⁻; HCl comes from chloride, Cl⁻, "
                   "and -ide gives hydro-...-ic acid: hydrochloric acid"},
        TJudgeCase{Name, "H", 1, "NO3", 0, "Nitrous acid", False,
                   "nitrous acid is HNO₂, from nitrite, NO₂⁻; HNO₃ comes from nitrate, NO₃⁻, "
                   "and -ate gives -ic acid: nitric acid"},
        TJudgeCase{Name, "H", 1, "SO3", 0, "sulfuric acid", False,
                   "sulfuric acid is H₂SO₄, from sulfate, SO₄²⁻; H₂SO₃ comes from sulfite, "
                   "SO₃²⁻, and -ite gives -ous acid: sulfurous acid"},
        TJudgeCase{Name, "H", 1, "SO4", 0, "hydrosulfuric acid", False,
                   "hydrosulfuric acid is H₂S, from sulfide, S²⁻; H₂SO₄ comes from sulfate, "
                   "SO₄²⁻, and -ate gives -ic acid: sulfuric acid"},
        TJudgeCase{Name, "Na", 1, "SO4", 0, "sulfuric acid", False,
                   "sulfuric acid is H₂SO₄; with sodium, Na⁺, in place of the hydrogen it is the "
                   "salt sodium sulfate"},
        TJudgeCase{Name, "H", 1, "CrO4", 0, "chromium(III) acid", False,
                   "H⁺ with CrO₄²⁻, chromate, is an acid, and -ate gives -ic acid: chromic acid"},
        TJudgeCase{Name, "H", 1, "OH", 0, "hydrogen hydroxide", False,
                   "H₂O has a name of its own: water"}));

// These answers give a hint nothing to hold on to: empty or blank, wrong in both ions, with a
// stray word, or a formula in place of a name. The line then derives the name from the ions, with
// an extra step when hydrogens join the negative ion. Compare potassium nitrate here, where both
// ions are wrong, with potassium chloride for NaCl above, where one is right and a hint is given.
INSTANTIATE_TEST_SUITE_P(
    NameWorkings, JudgeTest,
    ::testing::Values(
        TJudgeCase{Name, "Fe", 3, "SO4", 0, "", False,
                   "Fe³⁺ is iron(III) and SO₄²⁻ is sulfate: iron(III) sulfate"},
        TJudgeCase{Name, "Na", 1, "CO3", 1, "   ", False,
                   "Na⁺ is sodium, CO₃²⁻ is carbonate, and with one hydrogen it is hydrogen "
                   "carbonate, HCO₃⁻: sodium hydrogen carbonate"},
        TJudgeCase{Name, "Ca", 2, "PO4", 2, "calcium phosphate two", False,
                   "Ca²⁺ is calcium, PO₄³⁻ is phosphate, and with two hydrogens it is dihydrogen "
                   "phosphate, H₂PO₄⁻: calcium dihydrogen phosphate"},
        TJudgeCase{Name, "Fe", 3, "Cl", 0, "potassium nitrate", False,
                   "Fe³⁺ is iron(III) and Cl⁻ is chloride: iron(III) chloride"},
        TJudgeCase{Name, "Co", 2, "Cl", 0, "CoCl2", False,
                   "Co²⁺ is cobalt(II) and Cl⁻ is chloride: cobalt(II) chloride"},
        TJudgeCase{Name, "H", 1, "SO4", 0, "", False,
                   "H⁺ with SO₄²⁻, sulfate, is an acid, and -ate gives -ic acid: sulfuric acid"},
        TJudgeCase{Name, "H", 1, "Cl", 0, "", False,
                   "H⁺ with Cl⁻, chloride, is an acid, and -ide gives hydro-...-ic acid: "
                   "hydrochloric acid"},
        TJudgeCase{Name, "H", 1, "OH", 0, "", False, "H⁺ with OH⁻, hydroxide, is water"}));

// Letter case is forgiven in names but not here, since it changes the element: CO is carbon and
// oxygen, Co is cobalt. Wrong counts are answered with their sum: Fe2(SO4)2 gives 2 × 3 − 2 × 2 =
// +2. A sum of zero is not enough, for Ca2(SO4)2 balances but still divides by 2. Parentheses are
// needed just for a group of atoms taken more than once, so CaOH2, Na2(SO4) and Ca(Cl)2 are all
// false.
INSTANTIATE_TEST_SUITE_P(
    Formulas, JudgeTest,
    ::testing::Values(
        TJudgeCase{Formula, "Ca", 2, "Cl", 0, "cacl2", False,
                   "letter case counts: calcium is Ca, not ca"},
        TJudgeCase{Formula, "Co", 2, "Cl", 0, "COCl2", False,
                   "letter case counts: cobalt is Co, not CO"},
        TJudgeCase{Formula, "Ni", 2, "CO3", 0, "NiCo3", False,
                   "Co is cobalt; the carbonate ion is CO₃"},
        TJudgeCase{Formula, "Fe", 3, "SO4", 0, "Fe2(SO4)2", False,
                   "Fe³⁺ and SO₄²⁻: 2 × (+3) and 2 × (−2) leave +2, so the charges do not "
                   "cancel: Fe₂(SO₄)₃"},
        TJudgeCase{Formula, "Fe", 3, "Cl", 0, "FeCl2", False,
                   "Fe³⁺ and Cl⁻: 1 × (+3) and 2 × (−1) leave +1, so the charges do not cancel: "
                   "FeCl₃"},
        TJudgeCase{Formula, "Na", 1, "O", 0, "Na2O2", False,
                   "Na⁺ and O²⁻: 2 × (+1) and 2 × (−2) leave −2, so the charges do not cancel: "
                   "Na₂O"},
        TJudgeCase{Formula, "Ca", 2, "SO4", 0, "Ca2(SO4)2", False,
                   "the charges are balanced, but divide by 2: CaSO₄"},
        TJudgeCase{Formula, "Pb", 4, "O", 0, "Pb2O4", False,
                   "the charges are balanced, but divide by 2: PbO₂"},
        TJudgeCase{Formula, "Ca", 2, "OH", 0, "CaOH2", False,
                   "OH is taken twice, so it goes in parentheses: Ca(OH)₂"},
        TJudgeCase{Formula, "NH4", 1, "SO4", 0, "NH42SO4", False,
                   "NH₄ is taken twice, so it goes in parentheses: (NH₄)₂SO₄"},
        TJudgeCase{Formula, "Al", 3, "SO4", 0, "Al2SO43", False,
                   "SO₄ is taken three times, so it goes in parentheses: Al₂(SO₄)₃"},
        TJudgeCase{Formula, "Na", 1, "SO4", 0, "Na2(SO4)", False,
                   "SO₄ is taken once, so it needs no parentheses: Na₂SO₄"},
        TJudgeCase{Formula, "Ca", 2, "Cl", 0, "Ca(Cl)2", False,
                   "Cl is a single atom, so it needs no parentheses: CaCl₂"},
        TJudgeCase{Formula, "Na", 1, "SO4", 0, "K2SO4", False,
                   "potassium, K⁺, is not in this compound: it has sodium, Na⁺"},
        TJudgeCase{Formula, "Na", 1, "SO4", 0, "Na2SO3", False,
                   "sulfite is SO₃²⁻, but this compound has sulfate, SO₄²⁻"},
        TJudgeCase{Formula, "Na", 1, "CO3", 1, "Na2CO3", False,
                   "carbonate is CO₃²⁻, but this compound has hydrogen carbonate, HCO₃⁻"},
        TJudgeCase{Formula, "Na", 1, "Cl", 0, "Na1Cl1", False, "a count of 1 is not written: NaCl"},
        TJudgeCase{Formula, "H", 1, "OH", 0, "HOH", False,
                   "these are the right ions in the right numbers, but the formula is written H₂O"},
        TJudgeCase{Formula, "K", 1, "NO3", 0, "KN03", False,
                   "0 is the digit zero; oxygen is the letter O: KNO₃"}));

// The working goes from the charges to the counts: for 3 and 2 the lowest common multiple is 6, so
// 6 / 3 = 2 Fe³⁺ and 6 / 2 = 3 SO₄²⁻. Charges of equal size need no multiple and get the shorter
// text. Hydrogens count first: H₂PO₄⁻ has charge 1, not 3, so one Ca²⁺ takes two of them.
INSTANTIATE_TEST_SUITE_P(
    FormulaWorkings, JudgeTest,
    ::testing::Values(
        TJudgeCase{Formula, "Fe", 3, "SO4", 0, "", False,
                   "Fe³⁺ and SO₄²⁻: the lowest common multiple of 3 and 2 is 6, so 2 Fe³⁺ and 3 "
                   "SO₄²⁻: Fe₂(SO₄)₃"},
        TJudgeCase{Formula, "Na", 1, "Cl", 0, "", False,
                   "Na⁺ and Cl⁻: the charges cancel one to one: NaCl"},
        TJudgeCase{Formula, "Ca", 2, "PO4", 2, "calcium dihydrogen phosphate", False,
                   "Ca²⁺ and H₂PO₄⁻: the lowest common multiple of 2 and 1 is 2, so 1 Ca²⁺ and 2 "
                   "H₂PO₄⁻: Ca(H₂PO₄)₂"},
        TJudgeCase{Formula, "Fe", 3, "Cl", 0, "KNO3", False,
                   "Fe³⁺ and Cl⁻: the lowest common multiple of 3 and 1 is 3, so 1 Fe³⁺ and 3 "
                   "Cl⁻: FeCl₃"}));

// Answers no learner means: long, bracketed, markup, bytes that are no
// UTF-8. Each is false and gets the working, in one line.
class HostileAnswerTest : public ::testing::TestWithParam<std::string> {};

// Judges every answer both as a name and as a formula. The expected line comes from NameWorking
// and FormulaWorking, which are given the compound but not the answer, so a match also shows that
// nothing of the typed text gets into the line.
TEST_P(HostileAnswerTest, IsFalseWithTheWorking) {
    // The right answers are iron(III) sulfate and Fe2(SO4)3; several of the answers below are
    // close to one of them.
    const TTeachingCompound compound("Fe", 3, "SO4", 0);
    TJudge judge(TeachingPositiveIons(), TeachingNegativeIons());
    const std::string& answer = GetParam();
    const TVerdict name =
        judge.JudgeName(answer, {compound.Name, AlternateName(compound.Name)}, compound.Asked());
    EXPECT_EQ(name.Kind, TVerdictKind::False);
    EXPECT_EQ(name.Line, NameWorking(compound.Asked()));
    const TVerdict formula = judge.JudgeFormula(answer, {compound.Formula}, compound.Asked());
    EXPECT_EQ(formula.Kind, TVerdictKind::False);
    EXPECT_EQ(formula.Line, FormulaWorking(compound.Asked()));
}

// The long runs try length and deep nesting, and the rows of digits hold numbers too large for a
// 32-bit count. The right name with a line feed behind it is false, although blanks and tabs at
// the ends are forgiven. The answer with a zero byte is given its length, 9 + 1 + 8 = 18, because
// a string made from the literal alone would end at that byte. The last rows have doubled or empty
// parentheses, or a numeral with no ion before it.
INSTANTIATE_TEST_SUITE_P(Answers, HostileAnswerTest,
                         ::testing::Values(std::string(10000, 'a'), std::string(5000, '('),
                                           std::string(5000, ')'),
                                           "iron(" + std::string(3000, 'i') + ") sulfate",
                                           "Fe" + std::string(3000, '9') + "(SO4)3",
                                           "Fe2(SO4)99999999999", "<b>iron(III)</b> sulfate",
                                           "iron(III) sulfate\n", "\xFF\xFE\x80",
                                           std::string("iron(III)\0 sulfate", 18), "((Fe))2(SO4)3",
                                           "Fe2((SO4))3", "iron() sulfate", "(III) sulfate"));

}  // namespace
}  // namespace saltwise
