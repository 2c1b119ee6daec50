// One question at a time: what is shown, which answers count, what the
// evaluation line says, and the hydrogen count drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "exercise/exercise.h"
#include "fixtures.h"
#include "nomenclature/nomenclature.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::Answer;
using test::AskTheOnlyPair;
using test::NegativeIon;
using test::PositiveIon;
using test::TRecordingView;

// Runs one question at a time on a TExercise whose catalogues hold a single positive and a single
// negative ion, so the pair asked is known in advance. The tests set the catalogues, ask with
// AskTheOnlyPair, send text through Answer, then compare both the recording view and State(). What
// can still vary is the charge, the hydrogen count and which name is shown; those tests ask
// Exercises times on one object and tally the outcomes. With a fair two-way choice, sixty tries
// would miss one side with odds of 2 in 2^60.
constexpr int32_t Exercises = 60;

// Shared by the name and the formula suites. There is no separate flag for a correct answer: the
// tests derive it from Eval being exactly "This is correct."
struct TAnswerCase {
    std::string Typed;
    std::string Eval;
    std::string Hint;  // the hint line, a note after a correct answer
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The quotes make
// blanks visible, which tells "zinc chloride " from "zinc chloride".
void PrintTo(const TAnswerCase& c, std::ostream* os) {
    *os << '"' << c.Typed << '"';
}

// Find-the-name on zinc chloride, whose alternate zinc(II) chloride is accepted too.
class NameAnswerTest : public ::testing::TestWithParam<TAnswerCase> {};

TEST_P(NameAnswerTest, ComparesExactlyWithTheNameOrItsAlternate) {
    TRecordingView view;
    TExercise exercise(view, 1);
    // The part before the underscore is the stem that takes the ending: chlor_ine is named
    // chloride.
    exercise.SetCatalogues({PositiveIon("Zn", "zinc", {2})},
                           {NegativeIon('A', "Cl", "chlor_ine", -1)});
    AskTheOnlyPair(exercise, TQuestionType::FindName);
    // An ASSERT, because the evaluation lines expected below mean nothing if another compound was
    // asked.
    ASSERT_EQ(exercise.State().Name, "zinc chloride");
    EXPECT_EQ(view.Formula, "ZnCl\u2082");
    EXPECT_EQ(view.UName, "");

    Answer(exercise, view, GetParam().Typed);
    EXPECT_EQ(view.Eval, GetParam().Eval);
    EXPECT_EQ(view.Hint, GetParam().Hint);
    // An exact answer has an empty hint line but is still expected to be of kind Note; the kind
    // follows correctness, not whether there is text.
    const bool correct = GetParam().Eval == "This is correct.";
    EXPECT_EQ(view.HintKind, correct ? THintKind::Note : THintKind::Hint);
    // The state keeps the raw input, so " zinc  chloride" must come back with its leading and
    // doubled blanks even though it counts as correct.
    EXPECT_EQ(exercise.State().TypedName, GetParam().Typed);
    EXPECT_EQ(exercise.State().CorrectAnswers, correct ? 1 : 0);
}

const std::string ZincCorrection = "False! Correct is: zinc chloride";
const std::string ZincWorking = "Zn²⁺ is zinc and Cl⁻ is chloride: zinc chloride";

// Capitals and stray blanks are forgiven, with a note giving the exact spelling. That spelling is
// the one of the name matched: "zinc (II) chloride" is answered with zinc(II) chloride, not zinc
// chloride. A doubled numeral is false and gets the general working, as does an empty answer,
// while a wrong numeral gets a hint of its own.
INSTANTIATE_TEST_SUITE_P(
    Answers, NameAnswerTest,
    ::testing::Values(
        TAnswerCase{"zinc chloride", "This is correct.", ""},
        TAnswerCase{"zinc(II) chloride", "This is correct.", ""},
        TAnswerCase{"Zinc chloride", "This is correct.", "Written as: zinc chloride"},
        TAnswerCase{"zinc chloride ", "This is correct.", "Written as: zinc chloride"},
        TAnswerCase{" zinc  chloride", "This is correct.", "Written as: zinc chloride"},
        TAnswerCase{"zinc (II) chloride", "This is correct.", "Written as: zinc(II) chloride"},
        TAnswerCase{"zinc(II)(II) chloride", ZincCorrection, ZincWorking},
        TAnswerCase{"zinc(III) chloride", ZincCorrection, "zinc has only one charge: no numeral"},
        TAnswerCase{"", ZincCorrection, ZincWorking}));

// Find-the-formula on calcium chloride: the typed formula against CaCl2.
class FormulaAnswerTest : public ::testing::TestWithParam<TAnswerCase> {};

TEST_P(FormulaAnswerTest, ComparesAsTypedAndShowsItBackWithSubscripts) {
    TRecordingView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues({PositiveIon("Ca", "calcium", {2})},
                           {NegativeIon('A', "Cl", "chlor_ine", -1)});
    AskTheOnlyPair(exercise, TQuestionType::FindFormula);
    // The state holds the formula with plain digits; subscripts appear only in what the view is
    // given.
    ASSERT_EQ(exercise.State().Formula, "CaCl2");
    EXPECT_EQ(view.Name, "calcium chloride");

    Answer(exercise, view, GetParam().Typed);
    EXPECT_EQ(view.Eval, GetParam().Eval);
    EXPECT_EQ(view.Hint, GetParam().Hint);
    EXPECT_EQ(exercise.State().TypedFormula, GetParam().Typed);
    // This expectation uses SubscriptFormula itself, so it shows that the typed text passes
    // through it, not that its output is right. The test with Na2Cl10 below compares with literal
    // subscripts.
    EXPECT_EQ(view.UFormula, SubscriptFormula(GetParam().Typed));
    EXPECT_EQ(exercise.State().CorrectAnswers, GetParam().Eval == "This is correct." ? 1 : 0);
}

const std::string CalciumCorrection = "False! Correct is: CaCl\u2082";

// Unlike names, formulas are compared with letter case, so cacl2 is false. Ca2Cl4 is balanced, 2 x
// 2 against 4 x 1, but both counts divide by 2, which gives CaCl2. For the empty answer the
// working is spelled out: the common multiple 2 needs 2/2 = 1 calcium and 2/1 = 2 chloride.
INSTANTIATE_TEST_SUITE_P(
    Answers, FormulaAnswerTest,
    ::testing::Values(
        TAnswerCase{"CaCl2", "This is correct.", ""},
        TAnswerCase{"CaCl\u2082", "This is correct.", "Written as: CaCl2"},
        TAnswerCase{"CaCl2 ", "This is correct.", "Written as: CaCl2"},
        TAnswerCase{"cacl2", CalciumCorrection, "letter case counts: calcium is Ca, not ca"},
        TAnswerCase{"Ca2Cl4", CalciumCorrection,
                    "the charges are balanced, but divide by 2: CaCl\u2082"},
        TAnswerCase{"", CalciumCorrection,
                    "Ca\u00B2\u207A and Cl\u207B: the lowest common multiple of 2 and 1 is 2, "
                    "so 1 Ca\u00B2\u207A and 2 Cl\u207B: CaCl\u2082"}));

TEST(FormulaAnswer, TypedFormulaIsShownBackInSubscriptsEvenWhenFalse) {
    TRecordingView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues({PositiveIon("Na", "sodium", {1})},
                           {NegativeIon('A', "Cl", "chlor_ine", -1)});
    AskTheOnlyPair(exercise, TQuestionType::FindFormula);
    // A count of two digits, so that each digit of 10 has to become a subscript of its own.
    Answer(exercise, view, "Na2Cl10");
    EXPECT_EQ(view.UFormula, "Na\u2082Cl\u2081\u2080");
    EXPECT_EQ(view.Eval, "False! Correct is: NaCl");
}

// How often each text is shown in edName over many one-question exercises.
std::map<std::string, int> ShownNames(const TPositiveIons& positiveIons,
                                      const TNegativeIons& negativeIons) {
    TRecordingView view;
    TExercise exercise(view, 77);
    exercise.SetCatalogues(positiveIons, negativeIons);
    std::map<std::string, int> shown;
    for (int32_t run = 0; run < Exercises; ++run) {
        // The questions are left unanswered; asking for a formula is enough to put a name on view.
        AskTheOnlyPair(exercise, TQuestionType::FindFormula);
        ++shown[view.Name];
    }
    return shown;
}

TEST(ShownName, AlternateWithoutParenthesisIsShownSometimes) {
    const auto shown = ShownNames({PositiveIon("Na", "sodium", {1})},
                                  {NegativeIon('B', "CO3", "carbonate", -2, 1)});
    // Stops the test when a name is missing, since at() would throw for an absent key.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown.at("sodium hydrogen carbonate"), 0);
    EXPECT_GT(shown.at("sodium bicarbonate"), 0);
}

TEST(ShownName, AlternateWithParenthesisIsNeverShown) {
    const auto shown =
        ShownNames({PositiveIon("Zn", "zinc", {2})}, {NegativeIon('A', "Cl", "chlor_ine", -1)});
    // Comparing the whole map shows both that no other text appeared and that all the runs were
    // counted.
    EXPECT_EQ(shown, (std::map<std::string, int>{{"zinc chloride", Exercises}}));
}

TEST(ShownName, TheFormulaToTypeIsTheSameForEitherName) {
    TRecordingView view;
    TExercise exercise(view, 5);
    exercise.SetCatalogues({PositiveIon("Na", "sodium", {1})},
                           {NegativeIon('B', "CO3", "carbonate", -2, 1)});
    for (int32_t run = 0; run < Exercises; ++run) {
        AskTheOnlyPair(exercise, TQuestionType::FindFormula);
        // The state names the compound by its main name whichever of the two the view shows, so
        // this holds in every run.
        EXPECT_EQ(exercise.State().Name, "sodium hydrogen carbonate");
        Answer(exercise, view, "NaHCO3");
        EXPECT_EQ(view.Eval, "This is correct.") << "shown as " << view.Name;
    }
}

TEST(NameAnswer, FalseAnswerShowsTheNameNotItsAlternate) {
    TRecordingView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues({PositiveIon("Na", "sodium", {1})},
                           {NegativeIon('B', "CO3", "carbonate", -2, 1)});
    AskTheOnlyPair(exercise, TQuestionType::FindName);
    EXPECT_EQ(view.Formula, "NaHCO\u2083");
    // With MaxH 1 the compound asked carries one hydrogen, so sodium carbonate names a different
    // compound. The correction must quote the main name, although the alternate is accepted in the
    // second question.
    Answer(exercise, view, "sodium carbonate");
    EXPECT_EQ(view.Eval, "False! Correct is: sodium hydrogen carbonate");

    AskTheOnlyPair(exercise, TQuestionType::FindName);
    Answer(exercise, view, "sodium bicarbonate");
    EXPECT_EQ(view.Eval, "This is correct.");
}

// The formulas asked for one positive ion with phosphate (MaxH 2), over many exercises.
std::map<std::string, int> PhosphateFormulas(const TPositiveIon& positiveIon) {
    TRecordingView view;
    TExercise exercise(view, 31);
    exercise.SetCatalogues({positiveIon}, {NegativeIon('B', "PO4", "phosphate", -3, 2)});
    std::map<std::string, int> formulas;
    for (int32_t run = 0; run < Exercises; ++run) {
        AskTheOnlyPair(exercise, TQuestionType::FindName);
        // Read from the state, where the digits are plain, so the keys can be compared with
        // ordinary text.
        ++formulas[exercise.State().Formula];
    }
    return formulas;
}

TEST(HydrogenCount, IsZeroForThePositiveIonH) {
    // Three H balance the charge of -3, and no hydrogen is drawn into the negative ion, so H3PO4
    // is the only outcome.
    EXPECT_EQ(PhosphateFormulas(PositiveIon("H", "hydrogen", {1})),
              (std::map<std::string, int>{{"H3PO4", Exercises}}));
}

TEST(HydrogenCount, RunsFromOneToMaxHForOtherIons) {
    const auto formulas = PhosphateFormulas(PositiveIon("Na", "sodium", {1}));
    // Two entries and no more: one hydrogen leaves a charge of -2 and gives Na2HPO4, two leave -1
    // and give NaH2PO4. Na3PO4, with no hydrogen, must not turn up.
    ASSERT_EQ(formulas.size(), 2u);
    EXPECT_GT(formulas.at("Na2HPO4"), 0);
    EXPECT_GT(formulas.at("NaH2PO4"), 0);
}

TEST(Charge, EachListedChargeIsDrawn) {
    TRecordingView view;
    TExercise exercise(view, 13);
    exercise.SetCatalogues({PositiveIon("Fe", "iron", {2, 3})},
                           {NegativeIon('A', "O", "ox_ygen", -2)});
    std::map<std::string, std::string> asked;
    for (int32_t run = 0; run < Exercises; ++run) {
        AskTheOnlyPair(exercise, TQuestionType::FindFormula);
        // Repeated draws overwrite the same entry, so the map ends with one formula for each name
        // seen. Charge 2 against -2 gives FeO; charge 3 has the common multiple 6, hence 2 Fe and
        // 3 O.
        asked[exercise.State().Name] = exercise.State().Formula;
    }
    EXPECT_EQ(asked, (std::map<std::string, std::string>{{"iron(II) oxide", "FeO"},
                                                         {"iron(III) oxide", "Fe2O3"}}));
}

}  // namespace
}  // namespace saltwise
