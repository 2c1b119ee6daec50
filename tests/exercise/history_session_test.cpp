// The session records each exercise and practice round that ends, and an
// exercise left unfinished when asked, into the store a face sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/session.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

// Plays whole exercises through a TSession and looks at the records that reach TKeptRecords, a
// store held in memory. SetUp begins an exercise, loads the texts, sets the store and presses once
// to put the first question on show; Answer and AnswerToTheEnd go on from there through the same
// button. A record is expected when an exercise or practice round ends, or when RecordUnfinished
// is called after an answer. What Append returns comes back to the learner as a message in view_.
const std::string PositiveLines =
    test::Row("Na", "sodium", "+1") + "\n" + test::Row("Fe", "iron", "+2+3") + "\n";
const std::string NegativeLines = test::NegativeIonRow("Cl", "chlor_ine", "-1", "") + "\n" +
                                  test::NegativeIonRow("OH", "hydroxide", "-1", "") + "\n";

// A store that keeps what it is given and tells what it is told to.
class TKeptRecords : public THistoryStore {
public:
    THistoryLoad Load() override { return {History, ""}; }
    std::string Append(const TExerciseRecord& record) override {
        History.Records.push_back(record);
        return Notice;
    }
    std::string Forget() override {
        History = {};
        return {};
    }
    THistory History;
    std::string Notice;
};

class HistorySession : public testing::Test {
protected:
    void SetUp() override {
        session_.Begin(TExerciseSettings{TQuestionType::FindName, 10, 7u}, 0);
        ASSERT_EQ(session_.LoadTexts({"anions.txt", PositiveLines}, {"cations.txt", NegativeLines}),
                  std::nullopt);
        session_.SetHistory(&store_);
        session_.Press();
    }
    // Answers the question on show, right or "wrong".
    void Answer(bool right) {
        view_.UName = right ? session_.State().Name : "wrong";
        session_.Press();
    }
    // Answers until the exercise ends, the first `wrong` answers wrong.
    void AnswerToTheEnd(int wrong) {
        // With wrong = 2 the answers at i = 0 and 1 are false and the later ones right. The second
        // press moves on to the next question; it is left out after the last answer, which has
        // ended the exercise.
        for (int i = 0; session_.Exercise().QuestionEnabled(); ++i) {
            Answer(i >= wrong);
            if (session_.Exercise().QuestionEnabled()) {
                session_.Press();
            }
        }
    }

    test::TRecordingView view_;
    TSession session_{view_};
    TKeptRecords store_;
};

TEST_F(HistorySession, RecordsTheExerciseAndThePracticeRoundThatEnd) {
    AnswerToTheEnd(2);
    ASSERT_EQ(store_.History.Records.size(), 1u);
    const TExerciseRecord& exercise = store_.History.Records[0];
    EXPECT_FALSE(exercise.Practice);
    EXPECT_EQ(exercise.Kind, "name");
    // The catalogues give 6 compounds: Fe²⁺ and Fe³⁺ apart.
    EXPECT_EQ(exercise.Asked, session_.State().QuestionsAsked);
    // Na⁺, Fe²⁺ and Fe³⁺ times two negative ions make the 6 compounds; with 6 asked and 2 false, 4
    // are right.
    EXPECT_EQ(exercise.Right, exercise.Asked - 2);
    EXPECT_EQ(exercise.Tally,
              TallyOf(session_.Exercise().Answered(), session_.State().PositiveIons(),
                      session_.State().NegativeIons()));
    // What the session recorded must also pass the reader's own checks of time, kind and counts.
    EXPECT_EQ(ReadHistory(HistoryText({{exercise}})).Status, THistoryStatus::Read);

    session_.PractiseMistakes();
    AnswerToTheEnd(0);
    ASSERT_EQ(store_.History.Records.size(), 2u);
    EXPECT_TRUE(store_.History.Records[1].Practice);
    // The two false answers above make up the whole practice round.
    EXPECT_EQ(store_.History.Records[1].Asked, 2);
    EXPECT_EQ(store_.History.Records[1].Right, 2);
}

TEST_F(HistorySession, UnfinishedExerciseIsRecordedOnlyWhenAsked) {
    Answer(false);
    EXPECT_TRUE(store_.History.Records.empty());
    session_.RecordUnfinished();
    ASSERT_EQ(store_.History.Records.size(), 1u);
    EXPECT_EQ(store_.History.Records[0].Asked, 1);
    EXPECT_EQ(store_.History.Records[0].Right, 0);
}

TEST_F(HistorySession, NothingAnsweredOrNoStoreRecordsNothing) {
    session_.RecordUnfinished();
    EXPECT_TRUE(store_.History.Records.empty());
    // Taking the store away in mid-exercise must leave the rest of the exercise playable.
    session_.SetHistory(nullptr);
    AnswerToTheEnd(0);
    EXPECT_TRUE(store_.History.Records.empty());
}

TEST_F(HistorySession, WhatTheStoreTellsIsShownAfterTheEndBox) {
    store_.Notice = "Your progress could not be saved.";
    AnswerToTheEnd(0);
    // Guards the index size() - 2 below, which would wrap around with fewer than two messages.
    ASSERT_GE(view_.Messages.size(), 2u);
    EXPECT_EQ(view_.Messages.back().Text, store_.Notice);
    EXPECT_EQ(view_.Messages[view_.Messages.size() - 2].Text.rfind(ExerciseTerminatedText, 0), 0u);
}

}  // namespace
}  // namespace saltwise
