// The exercise as a whole: its length, its end, the pairs it draws, the setting
// and the mode switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercise/exercise.h"
#include "fixtures.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::Answer;
using test::CorrectAnswer;
using test::NegativeIon;
using test::PositiveIon;
using test::TFocus;
using test::TMessage;
using test::TRecordingView;

// The end message with a score in words and no false answer to review.
TMessage Terminated(const std::string& score) {
    return TMessage{"Ionic compounds", "Exercise terminated...\n" + score, ""};
}
// The expected text speaks of empty catalogues, but the test below also expects it for a catalogue
// whose one positive ion has no charge: what counts is that no pair can be formed.
const TMessage NoIons{"Ionic compounds", "No ions to ask: the ion catalogues are empty.", ""};

// The set drops repeats, so its size equals that of the list exactly when no pair was asked twice.
// A pair is its two ion indices; the charge and the hydrogen count of the compound play no part.
std::set<std::pair<int32_t, int32_t>> DistinctPairs(const std::vector<TDonePair>& done) {
    std::set<std::pair<int32_t, int32_t>> pairs;
    for (const TDonePair& pair : done) {
        pairs.insert({pair.PositiveIonIndex, pair.NegativeIonIndex});
    }
    return pairs;
}

// Answers every question correctly until the exercise ends; returns the number
// of questions asked.
int32_t AnswerAllCorrectly(TExercise& exercise, TRecordingView& view) {
    // The caller must have pressed Start already, since the loop begins by answering a waiting
    // question. That question counts too, so after some answers the result is what was left and
    // not the length of the exercise.
    int32_t asked = 0;
    // The cap keeps a broken exercise that never ends from hanging the test; the caller's
    // comparison of the count then fails instead.
    while (exercise.QuestionEnabled() && asked < 1000000) {
        ++asked;
        Answer(exercise, view, CorrectAnswer(exercise));
        // The last answer disables the button within the same call, so the state is checked again
        // before asking for the next question.
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
    return asked;
}

class WholeExerciseTest : public ::testing::TestWithParam<TQuestionType> {};

// No length is set here, so the default of 20 applies. The catalogues give 5 x 5 = 25 pairs,
// enough that the length is not cut short by a lack of pairs.
TEST_P(WholeExerciseTest, EndsAfterTheTwentiethEvaluation) {
    const TQuestionType mode = GetParam();
    TRecordingView view;
    TExercise exercise(view, 11);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(mode);
    EXPECT_EQ(view.Caption, "Start");
    EXPECT_TRUE(view.Enabled);

    // The press at Start draws the first question; from then on one press evaluates and the next
    // one asks.
    exercise.Press();
    for (int32_t question = 1; question <= 20; ++question) {
        // An assertion that stops the test, because the checks below make no sense once the cycle
        // is out of step.
        ASSERT_EQ(view.Caption, "Answer") << "question " << question;
        EXPECT_EQ(exercise.State().State, TCycleState::Answer);
        EXPECT_EQ(exercise.State().QuestionsAsked, question);
        // The focus goes to the edit the user has to fill, which is the opposite of the text
        // shown: find-the-name shows a formula and waits for a name.
        EXPECT_EQ(view.Focus, mode == TQuestionType::FindName ? TFocus::UName : TFocus::UFormula);
        EXPECT_EQ(view.Eval, "");
        EXPECT_FALSE((mode == TQuestionType::FindName ? view.Formula : view.Name).empty());

        Answer(exercise, view, CorrectAnswer(exercise));
        EXPECT_EQ(view.Eval, "This is correct.");
        // The cells hold counts padded to five characters, such as "    7" or "   20". Asked and
        // correct are equal here because no answer is wrong, which also keeps the percentage at
        // 100.
        EXPECT_EQ(view.Score[0], FormatCount(question, ""));
        EXPECT_EQ(view.Score[1], FormatCount(question, ""));
        EXPECT_EQ(view.Score[2], "    0");
        EXPECT_EQ(view.Score[3], " 100%");
        // The twentieth evaluation ends the exercise itself, without a further press, so the
        // change to "Question" is checked for the first nineteen questions.
        if (question < 20) {
            ASSERT_TRUE(view.Messages.empty()) << "ended after question " << question;
            EXPECT_EQ(view.Caption, "Question");
            EXPECT_EQ(exercise.State().State, TCycleState::Question);
            EXPECT_EQ(view.Focus, TFocus::Question);
            EXPECT_TRUE(view.Enabled);
            exercise.Press();
        }
    }
    EXPECT_EQ(view.Messages, std::vector<TMessage>{Terminated("20 of 20 correct (100%)")});
    EXPECT_FALSE(view.Enabled);
    EXPECT_FALSE(exercise.QuestionEnabled());
    // The end leaves the cycle where the last answer was given: the caption stays "Answer" and the
    // button is merely disabled.
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(exercise.State().State, TCycleState::Answer);
    EXPECT_EQ(view.Score[0], "   20");

    // The disabled button takes no presses.
    exercise.Press();
    // A press that got through would show in a second end message or in a counter above 20.
    EXPECT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(exercise.State().QuestionsAsked, 20);
    EXPECT_EQ(exercise.State().CorrectAnswers, 20);
}

INSTANTIATE_TEST_SUITE_P(BothModes, WholeExerciseTest,
                         ::testing::Values(TQuestionType::FindName, TQuestionType::FindFormula));

TEST(Exercise, NeverAsksAPairTwiceAndMayAskItAgainNextTime) {
    TRecordingView view;
    TExercise exercise(view, 5);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    // As many questions as there are pairs: all 25 must be drawn, so a single repeat would leave
    // fewer than 25 distinct ones.
    exercise.SetQuestionsOption(25);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    EXPECT_EQ(AnswerAllCorrectly(exercise, view), 25);

    const std::vector<TDonePair>& done = exercise.State().AskedPairs;
    ASSERT_EQ(done.size(), 25u);
    EXPECT_EQ(DistinctPairs(done).size(), 25u);
    // A pair joins the list when it is drawn, so the last entry belongs to the question that was
    // asked last.
    EXPECT_EQ(done.back(),
              (TDonePair{exercise.State().PositiveIonIndex, exercise.State().NegativeIonIndex}));

    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    // Starting again empties the list before the first draw, leaving the one new pair out of the
    // former 25. The chosen length of 25 stays in force.
    ASSERT_EQ(exercise.State().AskedPairs.size(), 1u);
    EXPECT_EQ(exercise.State().QuestionsAsked, 1);
    EXPECT_EQ(exercise.State().QuestionsTotal, 25);
}

TEST(Exercise, EndsOnceEveryPairOfATwoByThreeCatalogueIsAsked) {
    TRecordingView view;
    TExercise exercise(view, 3);
    exercise.SetCatalogues(
        {PositiveIon("Na", "sodium", {1}), PositiveIon("K", "potassium", {1})},
        {NegativeIon('A', "Cl", "chlor_ine", -1), NegativeIon('A', "Br", "brom_ine", -1),
         NegativeIon('A', "I", "iod_ine", -1)});
    // Two positive ions with three negative ones, one charge each: 2 x 3 = 6. The default length
    // of 20 is capped at this number when the exercise starts.
    EXPECT_EQ(exercise.PairCount(), 6u);
    exercise.ChooseMode(TQuestionType::FindFormula);
    exercise.Press();
    EXPECT_EQ(exercise.State().QuestionsTotal, 6);
    EXPECT_EQ(AnswerAllCorrectly(exercise, view), 6);
    EXPECT_EQ(view.Messages, std::vector<TMessage>{Terminated("6 of 6 correct (100%)")});
    EXPECT_EQ(view.Score[0], "    6");
    EXPECT_EQ(DistinctPairs(exercise.State().AskedPairs).size(), 6u);
}

TEST(Exercise, ReadsTheSettingOnlyWhenAnExerciseStarts) {
    TRecordingView view;
    TExercise exercise(view, 8);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    // The change comes while the first question waits. The running exercise keeps its 20
    // questions, and the 12 apply from the next start.
    exercise.SetQuestionsOption(12);
    EXPECT_EQ(exercise.State().QuestionsTotal, 20);
    EXPECT_EQ(AnswerAllCorrectly(exercise, view), 20);

    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    EXPECT_EQ(AnswerAllCorrectly(exercise, view), 12);
}

TEST(Exercise, TheHintLineIsEmptiedWithTheEvaluationLine) {
    TRecordingView view;
    TExercise exercise(view, 21);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(TQuestionType::FindName);
    EXPECT_EQ(view.Hint, "");
    exercise.Press();
    // A wrong answer fills the hint line; further down an empty answer does so as well. The line
    // is then emptied in two ways, by the next question and by choosing a mode.
    Answer(exercise, view, "wrong");
    EXPECT_NE(view.Hint, "");
    EXPECT_EQ(view.HintKind, THintKind::Hint);

    exercise.Press();  // the next question
    EXPECT_EQ(view.Eval, "");
    EXPECT_EQ(view.Hint, "");
    Answer(exercise, view, "");
    EXPECT_NE(view.Hint, "");

    exercise.ChooseMode(TQuestionType::FindFormula);
    EXPECT_EQ(view.Eval, "");
    EXPECT_EQ(view.Hint, "");
}

TEST(Exercise, ChoosingAModeAbandonsTheExercise) {
    TRecordingView view;
    TExercise exercise(view, 21);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(TQuestionType::FindName);
    // Three questions are asked before the switch: the first is answered right, the second wrong,
    // and the third still waits with a half typed name.
    exercise.Press();
    Answer(exercise, view, CorrectAnswer(exercise));
    exercise.Press();
    Answer(exercise, view, "wrong");
    exercise.Press();
    view.UName = "half typed";
    const std::string shownFormula = view.Formula;

    exercise.ChooseMode(TQuestionType::FindFormula);
    EXPECT_EQ(view.ShownMode, TQuestionType::FindFormula);
    // The mode just chosen gets empty edits, and the score cells become empty texts, not zeros.
    EXPECT_EQ(view.Name, "");
    EXPECT_EQ(view.UFormula, "");
    EXPECT_EQ(view.Eval, "");
    EXPECT_EQ(view.Score, (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_EQ(view.Caption, "Start");
    EXPECT_EQ(exercise.State().State, TCycleState::Start);
    EXPECT_TRUE(view.Enabled);
    // The hidden edits of find-the-name keep their texts; the counters wait for the next start.
    EXPECT_EQ(view.Formula, shownFormula);
    EXPECT_EQ(view.UName, "half typed");
    // Choosing a mode sets the cycle back to Start but not the counters: the three questions asked
    // still stand here, and the press below resets them to a first question with no correct
    // answer.
    EXPECT_EQ(exercise.State().QuestionsAsked, 3);
    EXPECT_EQ(exercise.State().QuestionType, TQuestionType::FindFormula);

    exercise.Press();
    EXPECT_EQ(exercise.State().QuestionsAsked, 1);
    EXPECT_EQ(exercise.State().CorrectAnswers, 0);
    EXPECT_EQ(exercise.State().AskedPairs.size(), 1u);
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(view.Focus, TFocus::UFormula);
    EXPECT_FALSE(view.Name.empty());
    Answer(exercise, view, CorrectAnswer(exercise));
    EXPECT_EQ(view.Score[0], "    1");
}

TEST(Exercise, ChoosingAModeAfterTheEndEnablesTheButton) {
    TRecordingView view;
    TExercise exercise(view, 2);
    // One pair in all, so the first answer already ends the exercise and disables the button.
    exercise.SetCatalogues({PositiveIon("Na", "sodium", {1})},
                           {NegativeIon('A', "Cl", "chlor_ine", -1)});
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    Answer(exercise, view, "sodium chloride");
    ASSERT_FALSE(view.Enabled);

    exercise.ChooseMode(TQuestionType::FindName);
    EXPECT_TRUE(view.Enabled);
    EXPECT_EQ(view.Caption, "Start");
    // The same mode is chosen again, so its own edits are the ones emptied, unlike the hidden ones
    // in the test above.
    EXPECT_EQ(view.Formula, "");
    EXPECT_EQ(view.UName, "");
    exercise.Press();
    // The only pair comes again, which shows that a new start forgets the pairs asked before.
    EXPECT_EQ(view.Formula, "NaCl");
}

struct TEmptyCase {
    const char* Label;
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
};

// GoogleTest finds this overload by the type's namespace and prints the label in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TEmptyCase& c, std::ostream* os) {
    *os << c.Label;
}

class EmptyCatalogueTest : public ::testing::TestWithParam<TEmptyCase> {};

TEST_P(EmptyCatalogueTest, StartSaysSoAndStaysAtStart) {
    TRecordingView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues(GetParam().PositiveIons, GetParam().NegativeIons);
    exercise.ChooseMode(TQuestionType::FindName);
    // Pressed twice to show that the refusal changes nothing: the second press meets the same
    // Start state and adds a second copy of the message.
    for (size_t press = 1; press <= 2; ++press) {
        exercise.Press();
        EXPECT_EQ(view.Messages, std::vector<TMessage>(press, NoIons));
        EXPECT_EQ(view.Caption, "Start");
        EXPECT_EQ(exercise.State().State, TCycleState::Start);
        EXPECT_TRUE(view.Enabled);
        EXPECT_EQ(view.Formula, "");
        EXPECT_EQ(view.Focus, TFocus::None);
        EXPECT_EQ(exercise.State().QuestionsAsked, 0);
        EXPECT_TRUE(exercise.State().AskedPairs.empty());
    }
}

// The labels become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, EmptyCatalogueTest,
    ::testing::Values(TEmptyCase{"NoPositiveIons", {}, {NegativeIon('A', "Cl", "chlor_ine", -1)}},
                      TEmptyCase{"NoNegativeIons", {PositiveIon("Na", "sodium", {1})}, {}},
                      TEmptyCase{"Neither", {}, {}},
                      TEmptyCase{"OnlyChargelessPositiveIons",
                                 {PositiveIon("Xx", "nothing", {})},
                                 {NegativeIon('A', "Cl", "chlor_ine", -1)}}),
    [](const ::testing::TestParamInfo<TEmptyCase>& testInfo) { return testInfo.param.Label; });

TEST(Exercise, NeverDrawsAPositiveIonWithoutCharges) {
    TRecordingView view;
    TExercise exercise(view, 4);
    exercise.SetCatalogues(
        {PositiveIon("Xx", "nothing", {}), PositiveIon("Na", "sodium", {1})},
        {NegativeIon('A', "Cl", "chlor_ine", -1), NegativeIon('A', "Br", "brom_ine", -1)});
    // The ion without charges adds no pairs: 1 x 2 = 2, not 4. The indices still count it, which
    // is why each asked pair has positive ion 1.
    EXPECT_EQ(exercise.PairCount(), 2u);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    EXPECT_EQ(exercise.State().QuestionsTotal, 2);
    EXPECT_EQ(AnswerAllCorrectly(exercise, view), 2);
    for (const TDonePair& pair : exercise.State().AskedPairs) {
        EXPECT_EQ(pair.PositiveIonIndex, 1);
    }
}

TEST(Exercise, EndsWhenReplacedCataloguesLeaveNoNewPair) {
    TRecordingView view;
    TExercise exercise(view, 6);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    Answer(exercise, view, "wrong");
    // Replaced between an evaluation and the next question. The total of 20 was fixed at the
    // start, yet the exercise must end early, since the new catalogues hold a single pair.
    exercise.SetCatalogues({PositiveIon("Na", "sodium", {1})},
                           {NegativeIon('A', "Cl", "chlor_ine", -1)});
    exercise.Press();
    EXPECT_EQ(view.Formula, "NaCl");
    // The one pair of the new catalogues has been asked: the exercise ends
    // with this answer.
    Answer(exercise, view, "sodium chloride");
    // The score spans both catalogues: one false answer from the old ones and one right from the
    // new make 1 of 2. The expected detail is empty although an answer was false, so no review
    // line is expected for the old question.
    EXPECT_EQ(view.Messages, std::vector<TMessage>{Terminated("1 of 2 correct (50%)")});
    EXPECT_FALSE(view.Enabled);
    EXPECT_EQ(view.Caption, "Answer");
}

TEST(Exercise, CataloguesReplacedWhileAQuestionWaitsLeaveTheTextsToCompare) {
    TRecordingView view;
    TExercise exercise(view, 6);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    // Copied before the catalogues change, to compare with the name the evaluation shows. The
    // state keeps the question's texts, so it can still be judged, but the hint stays empty.
    const std::string name = exercise.State().Name;
    // The question's ions are gone from the new catalogues.
    exercise.SetCatalogues({PositiveIon("Na", "sodium", {1})},
                           {NegativeIon('A', "Cl", "chlor_ine", -1)});
    Answer(exercise, view, "wrong");
    EXPECT_EQ(view.Eval, "False! Correct is: " + name);
    EXPECT_EQ(view.Hint, "");
    EXPECT_EQ(view.Score[2], "    1");
}

TEST(Exercise, TheSameSeedAsksTheSamePairs) {
    std::array<std::vector<TDonePair>, 2> runs;
    // View and exercise are created anew for each run, so the seed is all that could make the runs
    // agree. The lists are compared in order, not just as sets.
    for (std::vector<TDonePair>& run : runs) {
        TRecordingView view;
        TExercise exercise(view, 1234);
        exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
        exercise.ChooseMode(TQuestionType::FindFormula);
        exercise.Press();
        AnswerAllCorrectly(exercise, view);
        run = exercise.State().AskedPairs;
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(Exercise, MixedKindsShowAndJudgeEachQuestionAsItsOwnKind) {
    TRecordingView view;
    TExercise exercise(view, 99);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.SetMixedKinds(true);
    exercise.Press();
    std::set<TQuestionType> kinds;
    while (exercise.QuestionEnabled()) {
        // Copied before answering, because the next press may change the kind in the state. Mode
        // shown, focus and correct answer must all follow this kind and not the one chosen above.
        const TQuestionType kind = exercise.State().QuestionType;
        kinds.insert(kind);
        EXPECT_EQ(view.ShownMode, kind);
        EXPECT_EQ(view.Focus, kind == TQuestionType::FindName ? TFocus::UName : TFocus::UFormula);
        Answer(exercise, view, CorrectAnswer(exercise));
        EXPECT_EQ(view.Eval, "This is correct.");
        // Pressed without a check: after the last answer the button is disabled and the press has
        // no effect, so the loop ends.
        exercise.Press();
    }
    // Both kinds must have come up among the 20 questions; the fixed seed makes the outcome
    // repeatable.
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(exercise.State().CorrectAnswers, 20);

    // Off again, the kind chosen in the menu holds for every question.
    exercise.SetMixedKinds(false);
    exercise.ChooseMode(TQuestionType::FindFormula);
    exercise.Press();
    while (exercise.QuestionEnabled()) {
        EXPECT_EQ(exercise.State().QuestionType, TQuestionType::FindFormula);
        Answer(exercise, view, CorrectAnswer(exercise));
        exercise.Press();
    }
}

// The score cells after an exercise of a given length with the first answers right.
struct TScoreCase {
    int32_t Questions;
    int32_t Correct;
    // In order: asked, correct, false and percentage, each padded to five characters.
    std::array<std::string, 4> Cells;
};

void PrintTo(const TScoreCase& c, std::ostream* os) {
    *os << c.Correct << " of " << c.Questions;
}

class ScoreGridTest : public ::testing::TestWithParam<TScoreCase> {};

TEST_P(ScoreGridTest, ShowsCountsAndRoundedPercentage) {
    const TScoreCase& c = GetParam();
    TRecordingView view;
    TExercise exercise(view, 9);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.SetQuestionsOption(c.Questions);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    for (int32_t question = 1; question <= c.Questions; ++question) {
        // The right answers come first and the rest are left empty, which counts as false. The
        // lengths used stay below the 25 pairs available, so none is capped.
        Answer(exercise, view, question <= c.Correct ? CorrectAnswer(exercise) : "");
        exercise.Press();
    }
    EXPECT_EQ(view.Score, c.Cells);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Text,
              "Exercise terminated...\n" + ScoreInWords(c.Correct, c.Questions));
    // One review line per false answer, each left empty.
    const std::string detail = test::FalseAnswerLines(view.Messages[0].Detail);
    // Lines are separated by newlines with none at the end, so there is one line more than
    // newlines; an empty text needs its own case or it would count as one line. With 3 of 8
    // correct, 4 newlines give 5 lines.
    EXPECT_EQ(detail.empty() ? 0 : std::count(detail.begin(), detail.end(), '\n') + 1,
              c.Questions - c.Correct);
    // The phrase must be missing exactly when no answer was false.
    EXPECT_EQ(detail.find("your answer: (no answer)") == std::string::npos,
              c.Correct == c.Questions);
}

// Halves go to the even neighbour: 1 of 8 is 12.5 and shows 12%, while 3 of 8 is 37.5 and shows
// 38%. Rounding halves up would give 13% for the first, cutting off would give 37% for the second.
// 2 of 3 is an ordinary case, 66.7 to 67%.
INSTANTIATE_TEST_SUITE_P(Rounding, ScoreGridTest,
                         ::testing::Values(TScoreCase{8, 1, {"    8", "    1", "    7", "  12%"}},
                                           TScoreCase{8, 3, {"    8", "    3", "    5", "  38%"}},
                                           TScoreCase{3, 2, {"    3", "    2", "    1", "  67%"}},
                                           TScoreCase{8, 8, {"    8", "    8", "    0", " 100%"}},
                                           TScoreCase{
                                               10, 0, {"   10", "    0", "   10", "   0%"}}));

}  // namespace
}  // namespace saltwise
