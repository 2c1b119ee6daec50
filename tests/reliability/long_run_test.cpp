// An exercise over every pair of a 300 x 300 catalogue: 90,000 questions,
// answered right and wrong by turns, to its end message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "catalogue/catalogue.h"
#include "exercise/exercise.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

constexpr int32_t Ions = 300;
constexpr int32_t Pairs = Ions * Ions;

// Three lower-case letters for 0 to 17575: "aaa", "aab", ...
std::string Letters(int32_t index) {
    // Writes the index in base 26 from the last letter to the first: 27 leaves 1, then 1, then 0,
    // giving "abb". The highest index used here, 299, gives "aln".
    std::string letters(3, 'a');
    for (int i = 2; i >= 0; --i, index /= 26) {
        letters[static_cast<size_t>(i)] = static_cast<char>('a' + index % 26);
    }
    return letters;
}

// Positive ions with one or two charges; negative ions of charge -1 to -3,
// some with hydrogens, some named by stem.
std::string PositiveIonCatalogue() {
    std::string text = "* M Metals\n";
    for (int32_t i = 0; i < Ions; ++i) {
        text +=
            test::Row("M" + Letters(i), "metal" + Letters(i), i % 2 == 0 ? "+1" : "+2+3") + "\n";
    }
    return text;
}

std::string NegativeIonCatalogue() {
    std::string text;
    for (int32_t i = 0; i < Ions; ++i) {
        // Writes a header before ions 0, 100 and 200. The first hundred fall in group A, the other
        // two hundred in B.
        if (i % 100 == 0) {
            text += i == 0 ? "* A\n" : "* B\n";
        }
        // Charges cycle through 1, 2 and 3 and MaxH is one less. Ion 5 gets charge 3 and MaxH 2; a
        // MaxH of 0 is written as an empty column.
        const int32_t charge = 1 + i % 3;
        const int32_t maxH = charge - 1;
        text += test::NegativeIonRow("X" + Letters(i), "non_" + Letters(i),
                                     "-" + std::to_string(charge),
                                     maxH > 0 ? std::to_string(maxH) : "") +
                "\n";
    }
    return text;
}

class LongRun : public ::testing::TestWithParam<TQuestionType> {};

TEST_P(LongRun, EveryPairOnceThenTheEndMessage) {
    const TQuestionType mode = GetParam();
    TPositiveIons positiveIons = ParsePositiveIons(PositiveIonCatalogue());
    TNegativeIons negativeIons = ParseNegativeIons(NegativeIonCatalogue());
    // Checked before the lists are moved into the exercise, after which their sizes would tell
    // nothing.
    ASSERT_EQ(positiveIons.size(), static_cast<size_t>(Ions));
    ASSERT_EQ(negativeIons.size(), static_cast<size_t>(Ions));

    test::TRecordingView view;
    TExercise exercise(view, 20240601);
    exercise.SetCatalogues(std::move(positiveIons), std::move(negativeIons));
    // Asks for 100,000 questions, more than there are pairs, so the exercise must end because the
    // pairs run out.
    exercise.SetQuestionsOption(Pairs + 10'000);
    exercise.ChooseMode(mode);

    std::unordered_set<int64_t> asked;
    // Counting and checking once at the end avoids up to 90,000 failure messages from one fault.
    int32_t repeated = 0;
    int32_t misjudged = 0;
    int32_t endedEarly = 0;
    for (int32_t question = 1; question <= Pairs; ++question) {
        exercise.Press();  // Start, then Question
        const TExerciseState& state = exercise.State();
        repeated +=
            asked.insert(int64_t{state.PositiveIonIndex} * Ions + state.NegativeIonIndex).second
                ? 0
                : 1;
        const bool right = question % 2 == 1;
        // The answer comes from the exercise's own state, so this test covers judging and scoring,
        // not whether the names are right.
        const std::string answer = mode == TQuestionType::FindName ? state.Name : state.Formula;
        if (mode == TQuestionType::FindName) {
            view.UName = right ? answer : answer + "?";
        } else {
            view.UFormula = right ? answer : answer + "?";
        }
        exercise.Press();  // Answer
        // Counts errors both ways: a right answer refused and a wrong one accepted.
        misjudged += (view.Eval == "This is correct.") == right ? 0 : 1;
        // The last question is left out, because its answer is the one that brings up the end
        // message.
        endedEarly += question < Pairs && !view.Messages.empty() ? 1 : 0;
    }

    EXPECT_EQ(repeated, 0);
    EXPECT_EQ(misjudged, 0);
    EXPECT_EQ(endedEarly, 0);
    EXPECT_EQ(asked.size(), static_cast<size_t>(Pairs));
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Title, "Ionic compounds");
    EXPECT_EQ(view.Messages[0].Text, "Exercise terminated...\n45000 of 90000 correct (50%)");
    // The review lists every false answer, in the order asked, for a practice
    // round, under the weak spots and a blank line.
    const std::string& full = view.Messages[0].Detail;
    ASSERT_EQ(full.rfind("Weak spots:\n", 0), 0u);
    // Skips the weak spots by cutting just behind the first blank line.
    const std::string detail = full.substr(full.find("\n\n") + 2);
    // 45,000 entries are separated by line ends with none after the last, hence one fewer.
    EXPECT_EQ(std::count(detail.begin(), detail.end(), '\n'), 45000 - 1);
    EXPECT_EQ(exercise.Answered().size(), static_cast<size_t>(Pairs));
    EXPECT_EQ(exercise.Mistakes().size(), static_cast<size_t>(45000));
    // Odd questions are answered right, so the first mistake is question 2, at index 1.
    EXPECT_EQ(exercise.Mistakes()[0], exercise.Answered()[1].Compound);
    EXPECT_FALSE(view.Enabled);
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(view.Score[0], "90000");
    EXPECT_EQ(view.Score[1], "45000");
    EXPECT_EQ(view.Score[2], "45000");
    EXPECT_EQ(view.Score[3], "  50%");
    EXPECT_EQ(exercise.State().AskedPairs.size(), static_cast<size_t>(Pairs));
}

INSTANTIATE_TEST_SUITE_P(BothModes, LongRun,
                         ::testing::Values(TQuestionType::FindName, TQuestionType::FindFormula),
                         [](const auto& testInfo) {
                             return testInfo.param == TQuestionType::FindName ? "Name" : "Formula";
                         });

}  // namespace
}  // namespace saltwise
