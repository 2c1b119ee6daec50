// One right answer per question: a formula that two compounds share accepts
// the names of both, a name that two compounds share accepts both formulas,
// and no formula is asked twice in one exercise, even from two catalogue lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/review.h"
#include "fixtures.h"
#include "nomenclature/nomenclature.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::Answer;
using test::CorrectAnswer;
using test::NegativeIon;
using test::PositiveIon;
using test::TMessage;
using test::TRecordingView;

// The titles and texts of the messages shown, without the review beside them.
std::vector<std::string> MessageTexts(const TRecordingView& view) {
    std::vector<std::string> texts;
    for (const TMessage& message : view.Messages) {
        texts.push_back(message.Title + ": " + message.Text);
    }
    return texts;
}

// The same for the end message alone, after `asked` questions and `correct` right answers.
std::vector<std::string> Ended(int32_t correct, int32_t asked) {
    return {"Ionic compounds: " + EndMessageText(correct, asked)};
}

// Lead with oxide and peroxide: PbO2 is lead(IV) oxide and, from the other
// pair, "lead(II) peroxide". The rules leave PbO2 as the only compound of
// either pair.
const TPositiveIons Lead = {PositiveIon("Pb", "lead", {2, 4})};
const TNegativeIons OxideAndPeroxide = {NegativeIon('A', "O", "ox_ygen", -2),
                                        NegativeIon('B', "O2", "peroxide", -2)};
const std::string OnlyPbO2 = "never Pb+2 with O\nnever Pb+4 with O2\n";

// An answer, and the note it is judged correct with (none when it is exact).
struct TTypedName {
    std::string Typed;
    std::string Note;
};

void PrintTo(const TTypedName& c, std::ostream* os) {
    *os << '"' << c.Typed << '"';
}

class SharedFormula : public ::testing::TestWithParam<TTypedName> {};

// Whichever pair is drawn, both names are right, also as the judge reads a
// near miss; the correction is the drawn one's.
TEST_P(SharedFormula, AcceptsTheNameOfEitherCompound) {
    std::set<std::string> drawnNames;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        for (const bool answerRight : {true, false}) {
            TRecordingView view;
            TExercise exercise(view, seed);
            exercise.SetCatalogues(Lead, OxideAndPeroxide,
                                   ParseExclusions(OnlyPbO2, Lead, OxideAndPeroxide));
            exercise.ChooseMode(TQuestionType::FindName);
            exercise.Press();
            ASSERT_EQ(view.Formula, "PbO₂");
            const std::string drawn = exercise.State().Name;
            drawnNames.insert(drawn);
            EXPECT_EQ(
                exercise.State().Accepted,
                (std::vector<std::string>{
                    drawn, drawn == "lead(IV) oxide" ? "lead(II) peroxide" : "lead(IV) oxide"}));
            Answer(exercise, view, answerRight ? GetParam().Typed : "lead oxide");
            EXPECT_EQ(view.Eval, answerRight ? "This is correct." : "False! Correct is: " + drawn);
            if (answerRight) {
                EXPECT_EQ(view.Hint, GetParam().Note);
            }
            // The other pair can only give PbO2 again: the exercise ends here.
            EXPECT_EQ(MessageTexts(view), Ended(answerRight ? 1 : 0, 1));
            EXPECT_EQ(exercise.State().QuestionsTotal, 2);
            EXPECT_EQ(view.Score[0], "    1");
        }
    }
    EXPECT_EQ(drawnNames, (std::set<std::string>{"lead(IV) oxide", "lead(II) peroxide"}));
}

INSTANTIATE_TEST_SUITE_P(
    OneAnswer, SharedFormula,
    ::testing::Values(TTypedName{"lead(IV) oxide", ""}, TTypedName{"lead(II) peroxide", ""},
                      TTypedName{"Lead (II) Peroxide", "Written as: lead(II) peroxide"},
                      TTypedName{"plumbic oxide", "Systematic name: lead(IV) oxide"}));

// An excluded compound's name is no answer: with the peroxide kept out,
// PbO2 is lead(IV) oxide only.
TEST(SharedFormula, TheNameOfAnExcludedCompoundIsFalse) {
    const std::string rules = OnlyPbO2 + "never Pb with O2\n";
    TRecordingView view;
    TExercise exercise(view, 5);
    exercise.SetCatalogues(Lead, OxideAndPeroxide, ParseExclusions(rules, Lead, OxideAndPeroxide));
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    EXPECT_EQ(exercise.State().Accepted, std::vector<std::string>{"lead(IV) oxide"});
    Answer(exercise, view, "lead(II) peroxide");
    EXPECT_EQ(view.Eval, "False! Correct is: lead(IV) oxide");
}

// mercury(I) chloride names Hg2Cl2 (the ion Hg2) and HgCl (mercury with the
// charges 1 and 2): in find-the-formula mode either formula is right.
TEST(SharedName, AcceptsTheFormulaOfEitherCompound) {
    const TPositiveIons positiveIons = {PositiveIon("Hg", "mercury", {1, 2}),
                                        PositiveIon("Hg2", "mercury(I)", {2})};
    const TNegativeIons negativeIons = {NegativeIon('A', "Cl", "chlor_ine", -1)};
    const TExclusionRules rules =
        ParseExclusions("never Hg+2 with Cl\n", positiveIons, negativeIons);
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        TRecordingView view;
        TExercise exercise(view, seed);
        exercise.SetCatalogues(positiveIons, negativeIons, rules);
        exercise.SetQuestionsOption(10);
        exercise.ChooseMode(TQuestionType::FindFormula);
        exercise.Press();
        ASSERT_EQ(view.Name, "mercury(I) chloride");
        const std::string own = exercise.State().Formula;
        drawn.insert(own);
        const std::string other = own == "HgCl" ? "Hg2Cl2" : "HgCl";
        EXPECT_EQ(exercise.State().Accepted, (std::vector<std::string>{own, other}));
        Answer(exercise, view, other);
        EXPECT_EQ(view.Eval, "This is correct.");
        // Both pairs have different formulas: the second is asked too.
        exercise.Press();
        EXPECT_EQ(exercise.State().Formula, other);
        Answer(exercise, view, "HgCl2");
        EXPECT_EQ(view.Eval, "False! Correct is: " + SubscriptFormula(other));
        EXPECT_EQ(MessageTexts(view), Ended(1, 2));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"HgCl", "Hg2Cl2"}));
}

// H2SO4 comes from both SO4 lines: one exercise asks it once, and ends when
// nothing new is left, at the evaluation of its last question.
TEST(FormulaTwice, IsNeverAskedInOneExerciseAndTheExerciseEndsEarly) {
    const TPositiveIons positiveIons = {PositiveIon("H", "hydrogen", {1}),
                                        PositiveIon("Na", "sodium", {1})};
    const TNegativeIons negativeIons = {NegativeIon('B', "SO4", "sulfate", -2),
                                        NegativeIon('B', "SO4", "sulfate", -2, 1)};
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        for (const TQuestionType mode : {TQuestionType::FindName, TQuestionType::FindFormula}) {
            TRecordingView view;
            TExercise exercise(view, seed);
            exercise.SetCatalogues(positiveIons, negativeIons);
            exercise.ChooseMode(mode);
            exercise.Press();
            EXPECT_EQ(exercise.State().QuestionsTotal, 4);
            std::vector<std::string> formulas;
            while (exercise.QuestionEnabled()) {
                formulas.push_back(exercise.State().Formula);
                Answer(exercise, view, CorrectAnswer(exercise));
                if (exercise.QuestionEnabled()) {
                    EXPECT_TRUE(view.Messages.empty());
                    exercise.Press();
                }
            }
            EXPECT_EQ(std::multiset<std::string>(formulas.begin(), formulas.end()),
                      (std::multiset<std::string>{"H2SO4", "Na2SO4", "NaHSO4"}))
                << "seed " << seed;
            EXPECT_EQ(MessageTexts(view), Ended(3, 3));
            EXPECT_EQ(view.Score[0], "    3");
            EXPECT_EQ(view.Score[3], " 100%");
        }
    }
}

// Many catalogue lines with the same ion: once every formula has been asked,
// the draw stops looking among the pairs that repeat them.
TEST(FormulaTwice, EndsAfterEveryFormulaOfARepetitiveCatalogue) {
    TPositiveIons positiveIons;
    TNegativeIons negativeIons;
    for (int32_t copy = 0; copy < 60; ++copy) {
        positiveIons.push_back(PositiveIon("Na", "sodium", {1}));
        positiveIons.push_back(PositiveIon("Fe", "iron", {2, 3}));
        negativeIons.push_back(NegativeIon('A', "Cl", "chlor_ine", -1));
        negativeIons.push_back(NegativeIon('B', "SO4", "sulfate", -2, copy % 2));
    }
    TRecordingView view;
    TExercise exercise(view, 12);
    exercise.SetCatalogues(positiveIons, negativeIons);
    exercise.SetQuestionsOption(1000000);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    EXPECT_EQ(exercise.State().QuestionsTotal, 120 * 120);
    std::set<std::string> formulas;
    while (exercise.QuestionEnabled()) {
        EXPECT_TRUE(formulas.insert(exercise.State().Formula).second)
            << exercise.State().Formula << " twice";
        Answer(exercise, view, "");
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
    EXPECT_EQ(formulas, (std::set<std::string>{"NaCl", "Na2SO4", "NaHSO4", "FeCl2", "FeCl3",
                                               "FeSO4", "Fe2(SO4)3", "Fe(HSO4)2", "Fe(HSO4)3"}));
    EXPECT_EQ(MessageTexts(view), Ended(0, 9));
}

}  // namespace
}  // namespace saltwise
