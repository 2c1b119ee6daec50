// The kind of mistake of learners' false answers, as the real judge reads
// them on the teaching and the shipped catalogues, and the kinds a question
// gives room for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/judge.h"
#include "exercise/mistake_kind.h"
#include "exercise/question_type.h"
#include "exercise/review.h"
#include "exercise/tally.h"
#include "nomenclature/nomenclature.h"
#include "tests/exercise/shipped_ions.h"
#include "tests/exercise/teaching_ions.h"

namespace saltwise {
namespace {

// Picks which pair of ion catalogues a case is read against. The judge gets both lists of that
// choice, so one answer could be read differently under the other value.
enum class TCatalogues { Teaching, Shipped };

// Returns a reference rather than a copy, so the test and its judge work on the fixtures' own
// lists. Both sides of the choice must stay alive for the whole test.
const TPositiveIons& PositiveIonsOf(TCatalogues catalogues) {
    return catalogues == TCatalogues::Teaching ? test::TeachingPositiveIons()
                                               : test::ShippedIons().PositiveIons;
}

// Call this with the same value as PositiveIonsOf. A compound built from one catalogue's metals
// and the other's anions would not be the question the row describes.
const TNegativeIons& NegativeIonsOf(TCatalogues catalogues) {
    return catalogues == TCatalogues::Teaching ? test::TeachingNegativeIons()
                                               : test::ShippedIons().NegativeIons;
}

// One question, a false answer to it and the kind expected. The rows fill the members by position,
// so this order must match the table: swapping two strings would still compile and ask something
// else.
struct TKindCase {
    TCatalogues Catalogues;
    TQuestionType Mode;
    std::string PositiveIon;
    // Written without a sign. For a metal with several charges it settles the compound: Fe with 3
    // and Cl is iron(III) chloride, so "iron(II) chloride" is false.
    int32_t Charge;
    std::string NegativeIon;
    // Hydrogens joined to the negative ion. CO3 with 1 is the hydrogen carbonate, which makes
    // "sodium carbonate" a false answer; with 0 it is the carbonate itself.
    int32_t Hydrogens;
    std::string Answer;
    TMistakeKind Kind;
};

// googletest finds this overload through the namespace of TKindCase, so it has to stay beside the
// type. The first row prints as: name of Fe3 Cl+0H: "iron chloride".
void PrintTo(const TKindCase& c, std::ostream* os) {
    *os << (c.Mode == TQuestionType::FindName ? "name of " : "formula of ") << c.PositiveIon
        << c.Charge << " " << c.NegativeIon << "+" << c.Hydrogens << "H: \"" << c.Answer << '"';
}

class MistakeKindTest : public ::testing::TestWithParam<TKindCase> {};

// Builds the compound from the row, has the judge read the answer in the row's mode, and turns the
// hint class of the verdict into a kind. No hint class is written in the table, so the judge and
// the mapping are tested together.
TEST_P(MistakeKindTest, TheJudgeGivesTheKindATeacherWould) {
    const TKindCase& c = GetParam();
    const TPositiveIons& positiveIons = PositiveIonsOf(c.Catalogues);
    const TNegativeIons& negativeIons = NegativeIonsOf(c.Catalogues);
    // The accepted answers and the compound asked about are both taken from this one object, so
    // they cannot disagree.
    const test::TTeachingCompound compound(positiveIons, negativeIons, c.PositiveIon, c.Charge,
                                           c.NegativeIon, c.Hydrogens);
    TJudge judge(positiveIons, negativeIons);
    // A name question accepts two spellings, the compound's name and its alternate, while a
    // formula question accepts one formula. A row's answer must match none of them.
    const TVerdict verdict =
        c.Mode == TQuestionType::FindName
            ? judge.JudgeName(c.Answer, {compound.Name, AlternateName(compound.Name)},
                              compound.Asked())
            : judge.JudgeFormula(c.Answer, {compound.Formula}, compound.Asked());
    // Stops the case here if the answer was accepted: the kind of a right answer would tell
    // nothing about the mistake the row is meant to show.
    ASSERT_FALSE(verdict.Correct());
    // Compares the names of the kinds, so that a failure can be read without looking up
    // enumerators, and adds the judge's own line to explain its reading.
    EXPECT_EQ(MistakeKindName(MistakeKindOf(verdict.HintClass)), MistakeKindName(c.Kind))
        << verdict.Line;
}

// Short names that keep each row of the tables on one line. They share this namespace with the
// enumerators brought in below, so a new kind must not be called Teaching, Shipped, Name or
// Formula.
constexpr TCatalogues Teaching = TCatalogues::Teaching;
constexpr TCatalogues Shipped = TCatalogues::Shipped;
constexpr TQuestionType Name = TQuestionType::FindName;
constexpr TQuestionType Formula = TQuestionType::FindFormula;
using enum TMistakeKind;

// The formula rows differ in what is wrong. Fe with charge 3 needs three Cl, so FeCl2 fails on
// balance. Ca2(SO4)2 is balanced, 4 against 4, but reduces to CaSO4. CaOH2 takes OH twice without
// parentheses. KN03 has a zero where the letter O belongs. An empty answer and an unreadable word
// both end as Other.
INSTANTIATE_TEST_SUITE_P(
    LearnersAnswers, MistakeKindTest,
    ::testing::Values(
        TKindCase{Shipped, Name, "Fe", 3, "Cl", 0, "iron chloride", RomanNumeral},
        TKindCase{Shipped, Name, "Fe", 3, "Cl", 0, "iron(II) chloride", RomanNumeral},
        TKindCase{Shipped, Name, "Cu", 2, "O", 0, "copper(2) oxide", RomanNumeral},
        TKindCase{Shipped, Name, "Na", 1, "Cl", 0, "sodium(I) chloride", NumeralNotWanted},
        TKindCase{Teaching, Name, "Pb", 4, "O", 0, "lead(IV) dioxide", GreekPrefixes},
        TKindCase{Shipped, Name, "K", 1, "I", 0, "potassium iodine", Ending},
        TKindCase{Shipped, Name, "Na", 1, "SO4", 0, "sodium sulfite", Ending},
        // The ion named is in no catalogue: still the ending, or the prefix.
        TKindCase{Shipped, Name, "Na", 1, "BrO3", 0, "sodium bromite", Ending},
        TKindCase{Shipped, Formula, "Na", 1, "BrO3", 0, "NaBrO2", Ending},
        TKindCase{Shipped, Name, "K", 1, "ClO4", 0, "potassium chlorate", Prefix},
        TKindCase{Shipped, Name, "K", 1, "MnO4", 0, "potassium manganate", Prefix},
        TKindCase{Shipped, Name, "Na", 1, "CO3", 1, "sodium carbonate", HydrogenPrefix},
        TKindCase{Shipped, Name, "H", 1, "SO4", 0, "hydrogen sulfate", AcidName},
        TKindCase{Shipped, Name, "Na", 1, "SO4", 0, "sulfuric acid", AcidName},
        TKindCase{Shipped, Name, "Na", 1, "Cl", 0, "potassium chloride", IonMixedUp},
        TKindCase{Shipped, Name, "Na", 1, "ClO", 0, "sodium hypobromite", IonMixedUp},
        TKindCase{Shipped, Formula, "Fe", 3, "Cl", 0, "FeCl2", Balance},
        TKindCase{Shipped, Formula, "Ca", 2, "SO4", 0, "Ca2(SO4)2", LowestTerms},
        TKindCase{Shipped, Formula, "Ca", 2, "OH", 0, "CaOH2", Parentheses},
        TKindCase{Shipped, Formula, "Ca", 2, "Cl", 0, "cacl2", Symbols},
        TKindCase{Shipped, Formula, "K", 1, "NO3", 0, "KN03", Symbols},
        TKindCase{Shipped, Formula, "Na", 1, "Cl", 0, "Na1Cl1", Symbols},
        TKindCase{Shipped, Name, "Li", 1, "F", 0, "lithium flouride", Spelling},
        TKindCase{Shipped, Name, "Fe", 3, "Cl", 0, "iron(III)chloride", Spelling},
        TKindCase{Shipped, Name, "Li", 1, "F", 0, "fluoride lithium", WordOrder},
        TKindCase{Shipped, Name, "Na", 1, "Cl", 0, "sodium xqzzyv", Other},
        TKindCase{Shipped, Name, "Na", 1, "Cl", 0, "", Other}));

// What a question on a compound gives room for.
struct TExercisedCase {
    // The same compound can give different results in the two modes: CaCl2 exercises Balance when
    // its formula is asked, not when its name is.
    TQuestionType Mode;
    std::string PositiveIon;
    int32_t Charge;
    std::string NegativeIon;
    // Changes the ion's charge as well as its name: CO3 with one hydrogen goes from -2 to -1, so
    // Ca with charge 2 takes it twice, as Ca(HCO3)2, and parentheses come into play.
    int32_t Hydrogens;
    TMistakeKind Kind;
    // The false rows matter as much as the true ones: without them, a KindsExercised that listed
    // every kind would pass.
    bool Exercised;
};

void PrintTo(const TExercisedCase& c, std::ostream* os) {
    *os << (c.Mode == TQuestionType::FindName ? "name of " : "formula of ") << c.PositiveIon
        << c.Charge << " " << c.NegativeIon << "+" << c.Hydrogens
        << "H: " << MistakeKindName(c.Kind) << (c.Exercised ? "" : " not") << " exercised";
}

class KindsExercisedTest : public ::testing::TestWithParam<TExercisedCase> {};

// No answer and no judge are involved: the kinds follow from the ions, the charge, the hydrogens
// and the mode. The shipped catalogues serve all rows, so the case has no catalogue member.
TEST_P(KindsExercisedTest, AsATeacherSeesTheQuestion) {
    const TExercisedCase& c = GetParam();
    const TPositiveIons& positiveIons = test::ShippedIons().PositiveIons;
    const TNegativeIons& negativeIons = test::ShippedIons().NegativeIons;
    const test::TTeachingCompound compound(positiveIons, negativeIons, c.PositiveIon, c.Charge,
                                           c.NegativeIon, c.Hydrogens);
    // The ions are passed directly, and the braces add the row's charge and hydrogens. The two
    // leading zeros are the same for every row, so no expectation here depends on them.
    const std::vector<TMistakeKind> kinds = KindsExercised(
        compound.PositiveIon, compound.NegativeIon, {0, 0, c.Charge, c.Hydrogens}, c.Mode);
    // Looks for the row's kind only. The order of the list and any other kinds in it go unchecked,
    // so each kind of interest needs a row of its own.
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), c.Kind) != kinds.end(), c.Exercised);
}

// Balance and LowestTerms follow from the charges. Na 1 with Cl 1 is one to one, with nothing to
// balance. Ca 2 with Cl 1 needs two Cl but has no common factor. Ca 2 with SO4 2 could be written
// Ca2(SO4)2, which can be halved, so LowestTerms is exercised there.
INSTANTIATE_TEST_SUITE_P(Questions, KindsExercisedTest,
                         ::testing::Values(
                             // A numeral where the metal has several charges, and only there.
                             TExercisedCase{Name, "Fe", 3, "Cl", 0, RomanNumeral, true},
                             TExercisedCase{Name, "Na", 1, "Cl", 0, RomanNumeral, false},
                             TExercisedCase{Name, "Na", 1, "Cl", 0, NumeralNotWanted, true},
                             TExercisedCase{Name, "H", 1, "Cl", 0, NumeralNotWanted, false},
                             // Charges are balanced in writing a formula, not in reading one.
                             TExercisedCase{Formula, "Ca", 2, "Cl", 0, Balance, true},
                             TExercisedCase{Name, "Ca", 2, "Cl", 0, Balance, false},
                             TExercisedCase{Formula, "Na", 1, "Cl", 0, Balance, false},
                             TExercisedCase{Formula, "Ca", 2, "SO4", 0, LowestTerms, true},
                             TExercisedCase{Formula, "Ca", 2, "Cl", 0, LowestTerms, false},
                             // Parentheses around a polyatomic ion taken more than once; a
                             // hydrogen makes one of the ion it joins.
                             TExercisedCase{Formula, "Ca", 2, "OH", 0, Parentheses, true},
                             TExercisedCase{Formula, "Ca", 2, "Cl", 0, Parentheses, false},
                             TExercisedCase{Formula, "Ca", 2, "CO3", 1, Parentheses, true},
                             TExercisedCase{Formula, "Na", 1, "SO4", 0, Parentheses, false},
                             // hypo- and per- tell the halogens' oxoanions and permanganate apart,
                             // not sulfate, nitrate or peroxide.
                             TExercisedCase{Name, "K", 1, "ClO3", 0, Prefix, true},
                             TExercisedCase{Name, "K", 1, "ClO", 0, Prefix, true},
                             TExercisedCase{Name, "K", 1, "MnO4", 0, Prefix, true},
                             TExercisedCase{Name, "Na", 1, "SO4", 0, Prefix, false},
                             TExercisedCase{Name, "Na", 1, "O2", 0, Prefix, false},
                             TExercisedCase{Name, "Na", 1, "CO3", 1, HydrogenPrefix, true},
                             TExercisedCase{Name, "H", 1, "SO4", 0, AcidName, true},
                             TExercisedCase{Name, "Na", 1, "SO4", 0, AcidName, false},
                             TExercisedCase{Name, "Al", 3, "Cl", 0, GreekPrefixes, true},
                             TExercisedCase{Formula, "Al", 3, "Cl", 0, GreekPrefixes, false},
                             TExercisedCase{Name, "Na", 1, "Cl", 0, Spelling, true},
                             TExercisedCase{Formula, "Na", 1, "Cl", 0, Symbols, true},
                             TExercisedCase{Name, "Na", 1, "Cl", 0, Symbols, false}));

}  // namespace
}  // namespace saltwise
