// The end of an exercise and what follows it: the review in the end message,
// the status bar, the answer boxes, and the round that practises the compounds
// answered false.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercise/exercise.h"
#include "exercise/review.h"
#include "fixtures.h"
#include "nomenclature/nomenclature.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::Answer;
using test::CorrectAnswer;
using test::TMessage;
using test::TRecordingView;

// The status expected after an exercise without a false answer, when there is nothing to practise.
const std::string StartAgain =
    "Choose Find compound name or Find compound formula in the File menu to start again.";
// The status expected when at least one answer was false. It goes together with PractiseEnabled
// being true.
const std::string StartAgainOrPractise =
    "Start again from the File menu: Find compound name or formula, or Practise mistakes.";

using TPair = std::pair<int32_t, int32_t>;

// Identifies a question by its two catalogue indexes. The pair alone does not tell which charge of
// iron, or how many hydrogens on sulfate, was drawn, so the tests keep the formula beside it.
TPair PairOnShow(const TExercise& exercise) {
    return {exercise.State().PositiveIonIndex, exercise.State().NegativeIonIndex};
}

// The question as shown in the running mode.
std::string Shown(const TExercise& exercise, const TRecordingView& view) {
    // Reads the name from the view and not from the state, because the view may show the alternate
    // name, and the review has to repeat what the learner saw.
    return exercise.State().QuestionType == TQuestionType::FindName ? view.Formula : view.Name;
}

// What a learner did in one exercise: the review lines expected, and the
// formula (which tells the charge and the hydrogens) of each pair missed.
struct TPlayed {
    std::vector<std::string> Review;
    // Looked up by pair in later rounds. The map sorts by index, so the order of asking is kept
    // separately in MissedInOrder.
    std::map<TPair, std::string> Missed;
    std::vector<TPair> MissedInOrder;
};

// Answers every question of the running exercise until it ends: right, except
// at the questions given, where the given text is typed.
TPlayed PlayToTheEnd(TExercise& exercise, TRecordingView& view,
                     const std::map<int32_t, std::string>& wrongAt) {
    TPlayed played;
    // The first question must already be on show, through Press or PractiseMistakes. The loop
    // follows QuestionEnabled and not a count, so it also ends properly if the exercise stops
    // early; question counts from 1, like the keys of wrongAt.
    for (int32_t question = 1; exercise.QuestionEnabled(); ++question) {
        // Checked before answering, since the last answer replaces this line with the advice on
        // starting again.
        EXPECT_EQ(view.Status, "Question " + std::to_string(question) + " of " +
                                   std::to_string(exercise.State().QuestionsTotal));
        // In an ordinary exercise practice must not be on offer while questions are still running.
        // In a practice round either value is accepted.
        EXPECT_FALSE(view.PractiseEnabled && !exercise.Practising()) << "question " << question;
        const auto wrong = wrongAt.find(question);
        if (wrong == wrongAt.end()) {
            Answer(exercise, view, CorrectAnswer(exercise));
        } else {
            // The question, its pair and its formula are recorded before the answer is given,
            // while they still describe the question on show.
            const std::string shown = Shown(exercise, view);
            played.Missed[PairOnShow(exercise)] = exercise.State().Formula;
            played.MissedInOrder.push_back(PairOnShow(exercise));
            Answer(exercise, view, wrong->second);
            // Finding the prefix at position 0 means that the evaluation starts with it. What
            // follows is the right answer as the view writes it, subscripts included, and goes
            // into the expected review line.
            const std::string prefix = "False! Correct is: ";
            EXPECT_EQ(view.Eval.rfind(prefix, 0), 0u) << view.Eval;
            // ReviewedAnswer supplies the form in which the answer appears, so a blank answer is
            // expected in whatever form that function gives it.
            played.Review.push_back(shown +
                                    " \u2014 your answer: " + ReviewedAnswer(wrong->second) +
                                    " \u2014 correct: " + view.Eval.substr(prefix.size()));
        }
        // Press moves on to the next question. The last answer ends the exercise by itself, so
        // pressing again is only right while a question is enabled.
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
    return played;
}

// Joins with a line break between lines and none at the end, to match the false answers taken from
// the end message. An empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// The parameter is the mode, so every test of this suite must hold both for names and for
// formulas.
class ReviewTest : public ::testing::TestWithParam<TQuestionType> {};

TEST_P(ReviewTest, TheEndMessageListsTheFalseAnswersInTheOrderAsked) {
    TRecordingView view;
    TExercise exercise(view, 17);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.SetQuestionsOption(10);
    exercise.ChooseMode(GetParam());
    // Choosing a mode unlocks the answer box, but the status stays empty until Press puts the
    // first question.
    EXPECT_FALSE(view.AnswerReadOnly);
    EXPECT_EQ(view.Status, "");
    exercise.Press();
    // A wrong word, an empty answer and one of blanks only all count as false: 10 questions less 3
    // give the 7 of 10 and 70% below.
    const TPlayed played = PlayToTheEnd(exercise, view, {{2, "wrong"}, {5, ""}, {9, " \t"}});

    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Title, "Ionic compounds");
    EXPECT_EQ(view.Messages[0].Text, "Exercise terminated...\n7 of 10 correct (70%)");
    EXPECT_EQ(test::FalseAnswerLines(view.Messages[0].Detail), Lines(played.Review));
    // Answered keeps right and false answers alike, counted from 0, so index 1 is question 2.
    // Mistakes holds just the false ones.
    ASSERT_EQ(exercise.Answered().size(), 10u);
    EXPECT_EQ(exercise.Answered()[1].Typed, "wrong");
    std::vector<TPair> missed;
    // Only the indexes are compared, in order: the mistakes must come in the order asked, not
    // sorted by catalogue line.
    for (const TAskedCompound& compound : exercise.Mistakes()) {
        missed.emplace_back(compound.PositiveIonIndex, compound.NegativeIonIndex);
    }
    EXPECT_EQ(missed, played.MissedInOrder);

    // The ended state: no question enabled, the answer box locked and practice on offer.
    EXPECT_FALSE(view.Enabled);
    EXPECT_TRUE(view.AnswerReadOnly);
    EXPECT_TRUE(view.PractiseEnabled);
    EXPECT_EQ(view.Status, StartAgainOrPractise);

    // Choosing the same mode unlocks the answer box and keeps the mistakes.
    exercise.ChooseMode(GetParam());
    EXPECT_FALSE(view.AnswerReadOnly);
    EXPECT_EQ(view.Status, "");
    EXPECT_TRUE(view.PractiseEnabled);
    EXPECT_EQ(exercise.Mistakes().size(), 3u);
}

TEST_P(ReviewTest, NoFalseAnswerNoReviewAndNoPractice) {
    TRecordingView view;
    TExercise exercise(view, 4);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.SetQuestionsOption(10);
    exercise.ChooseMode(GetParam());
    exercise.Press();
    PlayToTheEnd(exercise, view, {});
    // Comparing the whole list checks three things at once: there is one message, its score is
    // right, and its detail is empty because there is nothing to review.
    EXPECT_EQ(view.Messages, (std::vector<TMessage>{{"Ionic compounds",
                                                     "Exercise terminated...\n10 of 10 correct "
                                                     "(100%)",
                                                     ""}}));
    EXPECT_FALSE(view.PractiseEnabled);
    EXPECT_EQ(view.Status, StartAgain);

    // Nothing to practise: the call changes nothing.
    exercise.PractiseMistakes();
    // Still one message, no question and ten asked: a round of zero questions must neither start
    // nor end with a second message.
    EXPECT_EQ(view.Messages.size(), 1u);
    EXPECT_FALSE(view.Enabled);
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(exercise.State().QuestionsAsked, 10);
}

// Follows the mistakes through shrinking rounds: 25 missed, then 13, then 1, then none. Each round
// is built from the false answers of the one before, not from the first exercise.
TEST_P(ReviewTest, ThePracticeRoundAsksExactlyTheMissedCompoundsUntilNoneIsLeft) {
    const TQuestionType mode = GetParam();
    TRecordingView view;
    TExercise exercise(view, 23);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    // Five positive and five negative ions make 25 pairs, so this exercise asks every one of them.
    exercise.SetQuestionsOption(25);
    exercise.ChooseMode(mode);
    exercise.Press();
    // All 25 missed, iron (two charges) and sulfate (hydrogen or not) among
    // them: each must come back with the charge and hydrogens it was missed with.
    std::map<int32_t, std::string> wrongAt;
    for (int32_t question = 1; question <= 25; ++question) {
        wrongAt[question] = "wrong";
    }
    TPlayed played = PlayToTheEnd(exercise, view, wrongAt);
    // Also proves that the 25 pairs are distinct, since a repeated pair would overwrite its entry
    // in the map.
    ASSERT_EQ(played.Missed.size(), 25u);

    // First round: all 25, each once, in a new order, with the same formulas.
    exercise.PractiseMistakes();
    EXPECT_TRUE(exercise.Practising());
    EXPECT_EQ(exercise.State().QuestionsTotal, 25);
    std::vector<TPair> order;
    std::map<int32_t, std::string> halfWrong;
    // The odd numbers from 1 to 25 are 13 questions. Answering them with nothing leaves 12 right,
    // which is 48% of 25, and 13 for the next round.
    for (int32_t question = 1; question <= 25; question += 2) {
        halfWrong[question] = "";
    }
    std::set<TPair> asked;
    // A copy, because played is overwritten by the second round while the last round still needs
    // these formulas.
    const std::map<TPair, std::string> missed = played.Missed;
    std::size_t roundMessages = view.Messages.size();
    for (int32_t question = 1; exercise.QuestionEnabled(); ++question) {
        // Ends the test if the round runs past its 25 questions, instead of looping on without
        // end.
        ASSERT_LE(question, 25);
        order.push_back(PairOnShow(exercise));
        EXPECT_TRUE(asked.insert(PairOnShow(exercise)).second) << "asked twice";
        // The lookup throws for a pair that was not missed, so a stray question fails here too.
        // Equal formulas show that the charge and the hydrogens came back with the pair.
        EXPECT_EQ(missed.at(PairOnShow(exercise)), exercise.State().Formula);
        Answer(exercise, view, halfWrong.count(question) != 0 ? "" : CorrectAnswer(exercise));
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
    EXPECT_EQ(asked.size(), 25u);
    // The round must be shuffled. The seed is fixed, so this does not pass on one run and fail on
    // the next.
    EXPECT_NE(order, played.MissedInOrder);
    ASSERT_EQ(view.Messages.size(), roundMessages + 1);
    EXPECT_EQ(view.Messages.back().Text, "Exercise terminated...\n12 of 25 correct (48%)");
    EXPECT_TRUE(view.PractiseEnabled);
    EXPECT_EQ(exercise.Mistakes().size(), 13u);

    // Second round: the 13 missed; one more miss leaves a round of one.
    exercise.PractiseMistakes();
    // A new round starts from a clean view: the score of the last one is cleared and the answer
    // box, locked at its end, is open again.
    EXPECT_EQ(view.Score, (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(view.Status, "Question 1 of 13");
    EXPECT_FALSE(view.AnswerReadOnly);
    EXPECT_TRUE(view.Enabled);
    // Only the last question is missed, so the mistake must be recorded before the round ends. 12
    // of 13 is 92.3%, shown as 92%.
    played = PlayToTheEnd(exercise, view, {{13, "still wrong"}});
    EXPECT_EQ(view.Messages.back().Text, "Exercise terminated...\n12 of 13 correct (92%)");
    EXPECT_EQ(test::FalseAnswerLines(view.Messages.back().Detail), Lines(played.Review));
    EXPECT_EQ(view.Status, StartAgainOrPractise);

    exercise.PractiseMistakes();
    EXPECT_EQ(exercise.State().QuestionsTotal, 1);
    // The round of one has to bring back the very pair just missed, with the formula it had in the
    // first exercise, two rounds earlier.
    EXPECT_EQ(PairOnShow(exercise), played.MissedInOrder.at(0));
    EXPECT_EQ(exercise.State().Formula, missed.at(played.MissedInOrder.at(0)));
    if (mode == TQuestionType::FindFormula) {
        const std::string& name = exercise.State().Name;
        // A name may be shown in either of its two forms, so both are allowed. In the other mode
        // the name is the answer and is not checked here.
        EXPECT_TRUE(view.Name == name || view.Name == AlternateName(name)) << view.Name;
    }
    Answer(exercise, view, CorrectAnswer(exercise));
    EXPECT_EQ(view.Score[0], "    1");
    EXPECT_EQ(view.Messages.back(),
              (TMessage{"Ionic compounds", "Exercise terminated...\n1 of 1 correct (100%)", ""}));
    // With the last mistake answered right, practice is no longer offered and the status goes back
    // to the shorter advice.
    EXPECT_FALSE(view.PractiseEnabled);
    EXPECT_FALSE(exercise.Practising());
    EXPECT_EQ(view.Status, StartAgain);
    EXPECT_TRUE(view.AnswerReadOnly);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ReviewTest,
                         ::testing::Values(TQuestionType::FindName, TQuestionType::FindFormula));

// What happens to the compounds missed after an exercise has ended.
enum class TAfterEnd {
    OtherMode,            // the other mode is chosen
    SameModeThenStart,    // the same mode, then Start
    SameMode,             // the same mode only
    RoundAbandoned,       // a practice round, abandoned by choosing the same mode
    RoundAbandonedOther,  // a practice round, abandoned by choosing the other mode
    NewCatalogues,        // the catalogues are replaced
};

struct TForgetCase {
    // Serves as the name of the test as well, so it must be unique and made of letters, digits or
    // underscores only.
    const char* Label;
    TAfterEnd Step;
    // Whether the mistakes, and with them the offer to practise, are still there after the step.
    bool Kept;
};

void PrintTo(const TForgetCase& c, std::ostream* os) {
    *os << c.Label;
}

class ForgetTest : public ::testing::TestWithParam<TForgetCase> {};

// Every case starts alike, with a name exercise ended with questions 3 and 4 missed, then takes
// one step. What is left of the mistakes shows the effect of that step alone.
TEST_P(ForgetTest, ASwitchOfModeOrANewExerciseForgetsTheMistakes) {
    TRecordingView view;
    TExercise exercise(view, 31);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.SetQuestionsOption(10);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    PlayToTheEnd(exercise, view, {{3, "x"}, {4, "y"}});
    // Without this the cases that expect nothing to be kept would pass even if no mistake had been
    // recorded.
    ASSERT_TRUE(view.PractiseEnabled);
    // Copied before the step, so that a kept list can be compared with what it was, item by item.
    const std::vector<TAskedCompound> mistakes = exercise.Mistakes();

    switch (GetParam().Step) {
        case TAfterEnd::OtherMode:
            exercise.ChooseMode(TQuestionType::FindFormula);
            break;
        case TAfterEnd::SameModeThenStart:
            exercise.ChooseMode(TQuestionType::FindName);
            exercise.Press();
            break;
        case TAfterEnd::SameMode:
            exercise.ChooseMode(TQuestionType::FindName);
            break;
        // The round is left before any of its questions is answered. Choosing the same mode must
        // then give back the full list, not what the round had begun to collect.
        case TAfterEnd::RoundAbandoned:
            exercise.PractiseMistakes();
            exercise.ChooseMode(TQuestionType::FindName);
            break;
        case TAfterEnd::RoundAbandonedOther:
            exercise.PractiseMistakes();
            exercise.ChooseMode(TQuestionType::FindFormula);
            break;
        case TAfterEnd::NewCatalogues:
            exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
            break;
    }
    EXPECT_EQ(view.PractiseEnabled, GetParam().Kept);
    EXPECT_EQ(exercise.Mistakes(), GetParam().Kept ? mistakes : std::vector<TAskedCompound>{});
    // Holds for every step, also for the two that start a practice round: choosing a mode ends it.
    EXPECT_FALSE(exercise.Practising());
}

// SameMode and SameModeThenStart differ by one Press: choosing the mode again keeps the mistakes,
// starting the new exercise drops them.
INSTANTIATE_TEST_SUITE_P(
    Steps, ForgetTest,
    ::testing::Values(TForgetCase{"OtherMode", TAfterEnd::OtherMode, false},
                      TForgetCase{"SameModeThenStart", TAfterEnd::SameModeThenStart, false},
                      TForgetCase{"SameMode", TAfterEnd::SameMode, true},
                      TForgetCase{"RoundAbandoned", TAfterEnd::RoundAbandoned, true},
                      TForgetCase{"RoundAbandonedOther", TAfterEnd::RoundAbandonedOther, false},
                      TForgetCase{"NewCatalogues", TAfterEnd::NewCatalogues, false}),
    [](const ::testing::TestParamInfo<TForgetCase>& testInfo) { return testInfo.param.Label; });

// Sodium hydrogen sulfate is shown as its alternate about every second time:
// the review names it as it was shown, and so does its practice round.
TEST(ReviewOfNames, NamesTheCompoundAsItWasShown) {
    // Collects the names over all seeds. The check after the loop makes sure that both forms were
    // really shown, so that neither goes untested.
    std::set<std::string> shownNames;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        TRecordingView view;
        TExercise exercise(view, seed);
        // One pair only, so the first answer ends the exercise. SO4 with one hydrogen has the
        // charge -1 and takes one Na: NaHSO4.
        exercise.SetCatalogues({test::PositiveIon("Na", "sodium", {1})},
                               {test::NegativeIon('B', "SO4", "sulfate", -2, 1)});
        exercise.ChooseMode(TQuestionType::FindFormula);
        exercise.Press();
        const std::string shown = view.Name;
        shownNames.insert(shown);
        // A real compound, but the sulfate and not the hydrogen sulfate asked for, so it is judged
        // false.
        Answer(exercise, view, "Na2SO4");
        ASSERT_EQ(view.Messages.size(), 1u);
        EXPECT_EQ(test::FalseAnswerLines(view.Messages[0].Detail),
                  shown + " \u2014 your answer: Na2SO4 \u2014 correct: NaHSO\u2084");
        // The same line as separate parts. The typed answer keeps its plain digits, while the
        // correct formula is given with a subscript.
        EXPECT_EQ(exercise.Review(), (std::vector<TReviewLine>{{shown, "Na2SO4", "NaHSO\u2084"}}));
    }
    EXPECT_EQ(shownNames, (std::set<std::string>{"sodium bisulfate", "sodium hydrogen sulfate"}));
}

TEST(PracticeRound, StartsAtOnceInTheModeOfTheMistakes) {
    TRecordingView view;
    TExercise exercise(view, 8);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    exercise.SetQuestionsOption(10);
    exercise.ChooseMode(TQuestionType::FindFormula);
    exercise.Press();
    // The miss is on the tenth and last question. NaCl2 is no balanced formula, so it is false
    // whichever compound is drawn there.
    PlayToTheEnd(exercise, view, {{10, "NaCl2"}});
    // Marks the view with text the exercise never writes, so the checks below show that starting
    // the round puts a new name and clears the evaluation.
    view.Name = "left over";
    view.Eval = "left over";

    exercise.PractiseMistakes();
    EXPECT_EQ(exercise.State().QuestionType, TQuestionType::FindFormula);
    EXPECT_EQ(exercise.State().QuestionsTotal, 1);
    // Already 1, because PractiseMistakes puts the first question itself, without a Press.
    EXPECT_EQ(exercise.State().QuestionsAsked, 1);
    EXPECT_EQ(exercise.State().CorrectAnswers, 0);
    EXPECT_EQ(exercise.State().AskedPairs.size(), 1u);
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(view.Focus, test::TFocus::UFormula);
    EXPECT_NE(view.Name, "left over");
    EXPECT_EQ(view.Eval, "");
    EXPECT_EQ(view.Status, "Question 1 of 1");
    // The ten answers of the exercise before are gone, so the review of the round will list only
    // its own.
    ASSERT_EQ(exercise.Answered().size(), 0u);
}

}  // namespace
}  // namespace saltwise
