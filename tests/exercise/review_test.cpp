// The texts made at the end of an exercise: the score in words, the review of
// the false answers for the end message and for the drill, and the status bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/review.h"
#include "exercise/status_text.h"

namespace saltwise {
namespace {

struct TWordsCase {
    int32_t Correct;
    int32_t Asked;
    std::string Words;
};

// Names a failing case by its two counts, such as "1 of 8".
void PrintTo(const TWordsCase& c, std::ostream* os) {
    *os << c.Correct << " of " << c.Asked;
}

class ScoreInWordsTest : public ::testing::TestWithParam<TWordsCase> {};

TEST_P(ScoreInWordsTest, RoundsAsTheSuccessCellDoes) {
    EXPECT_EQ(ScoreInWords(GetParam().Correct, GetParam().Asked), GetParam().Words);
}

// Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
// With nothing asked the text says 0%, so the zero divisor has to be handled before dividing.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreInWordsTest,
                         ::testing::Values(TWordsCase{17, 20, "17 of 20 correct (85%)"},
                                           TWordsCase{1, 8, "1 of 8 correct (12%)"},
                                           TWordsCase{3, 8, "3 of 8 correct (38%)"},
                                           TWordsCase{2, 3, "2 of 3 correct (67%)"},
                                           TWordsCase{20, 20, "20 of 20 correct (100%)"},
                                           TWordsCase{0, 10, "0 of 10 correct (0%)"},
                                           TWordsCase{0, 0, "0 of 0 correct (0%)"}));

TEST(EndMessage, TheScoreInWordsFollowsOnTheNextLine) {
    EXPECT_EQ(EndMessageText(17, 20), "Exercise terminated...\n17 of 20 correct (85%)");
}

// Label also becomes part of the test's name through the function at the end of the instantiation,
// so it must be unique in the list and hold only letters, digits and underscores.
struct TTypedCase {
    const char* Label;
    std::string Typed;
    std::string Shown;
};

// Prints the label instead of the typed text, which in some cases holds control characters or
// bytes that are not valid UTF-8.
void PrintTo(const TTypedCase& c, std::ostream* os) {
    *os << c.Label;
}

class ReviewedAnswerTest : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(ReviewedAnswerTest, ShowsTheAnswerOnOneLine) {
    EXPECT_EQ(ReviewedAnswer(GetParam().Typed), GetParam().Shown);
}

// An answer of nothing but blanks and tabs counts as none, but otherwise blanks at either end are
// kept. Tabs, carriage returns and the delete character each become one blank. The right-to-left
// override, which would reverse the display of the text after it, and a byte that is not UTF-8
// become the replacement character U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReviewedAnswerTest,
    ::testing::Values(TTypedCase{"Empty", "", "(no answer)"},
                      TTypedCase{"Blanks", "   ", "(no answer)"},
                      TTypedCase{"BlanksAndTabs", " \t ", "(no answer)"},
                      TTypedCase{"AsTyped", "sodium Chloride ", "sodium Chloride "},
                      TTypedCase{"LeadingBlankKept", " NaCl", " NaCl"},
                      TTypedCase{"TabAsBlank", "Na\tCl", "Na Cl"},
                      TTypedCase{"CarriageReturnAsBlank", "Na\rCl\x7f", "Na Cl "},
                      TTypedCase{"SubscriptsKept", "Na\u2082SO\u2084", "Na\u2082SO\u2084"},
                      TTypedCase{"RightToLeftOverrideNeutralised", "\u202EClaN", "\uFFFDClaN"},
                      TTypedCase{"ByteNotInUtf8Neutralised", "caf\xE9", "caf\uFFFD"}),
    [](const ::testing::TestParamInfo<TTypedCase>& testInfo) { return testInfo.param.Label; });

// The review of an exercise whose second and fourth answers were false.
const std::vector<TReviewLine> TwoFalse = {
    {"Fe\u2082O\u2083", "", "iron(III) oxide"},
    {"NaHSO\u2084", "sodium sulphate\t", "sodium hydrogen sulfate"},
};

TEST(Review, TheDetailLineShowsQuestionAnswerAndCorrection) {
    EXPECT_EQ(DetailLine(TwoFalse[0]),
              "Fe\u2082O\u2083 \u2014 your answer: (no answer) \u2014 correct: iron(III) oxide");
    // The tab typed after "sulphate" has become a blank, which is why two blanks stand before the
    // dash.
    EXPECT_EQ(DetailLine(TwoFalse[1]),
              "NaHSO\u2084 \u2014 your answer: sodium sulphate  \u2014 correct: sodium hydrogen "
              "sulfate");
}

TEST(Review, TheDrillLinesAreTabSeparated) {
    // Each false answer gives three fields and a line break, the last line included. The tab
    // inside the second answer is turned into a blank, as otherwise that line would have a fourth
    // field.
    EXPECT_EQ(ReviewTabLines(TwoFalse),
              "Fe\u2082O\u2083\t(no answer)\tiron(III) oxide\n"
              "NaHSO\u2084\tsodium sulphate \tsodium hydrogen sulfate\n");
    // Without false answers there is no text at all, not even a line break.
    EXPECT_EQ(ReviewTabLines({}), "");
}

TEST(Review, ACatalogueTextWithALineBreakStaysOnItsLine) {
    // The question and the correction are treated like the typed answer. Left alone, the line
    // break would split this row in two and the tab would add a field.
    const std::vector<TReviewLine> review = {{"Na\nCl", "x", "sodium\tchloride"}};
    EXPECT_EQ(ReviewTabLines(review), "Na Cl\tx\tsodium chloride\n");
    EXPECT_EQ(DetailLine(review[0]), "Na Cl \u2014 your answer: x \u2014 correct: sodium chloride");
}

TEST(Review, TheMissedCompoundsKeepTheirChargeAndHydrogensInTheOrderAsked) {
    // The second of the two flags marks a correct answer. It is set in the first, third and fifth
    // entries, so three are correct and the entries at index 1 and 3 are the missed ones.
    const std::vector<TAnsweredQuestion> answered = {
        {{0, 0, 1, 0}, TQuestionType::FindName, false, true, ""},
        {{3, 1, 3, 0}, TQuestionType::FindName, false, false, ""},
        {{1, 0, 1, 0}, TQuestionType::FindName, false, true, ""},
        {{0, 2, 1, 1}, TQuestionType::FindName, false, false, "sodium sulphate"},
        {{2, 3, 2, 0}, TQuestionType::FindName, false, true, ""},
    };
    // The compounds are compared whole, so losing the last number of {0, 2, 1, 1} or swapping the
    // two entries would fail here.
    EXPECT_EQ(FalseCompounds(answered), (std::vector<TAskedCompound>{{3, 1, 3, 0}, {0, 2, 1, 1}}));
    EXPECT_EQ(CountCorrect(answered), 3);
    // Both of these entries were answered correctly, so nothing is left to practise.
    EXPECT_TRUE(FalseCompounds({answered[0], answered[2]}).empty());
}

TEST(StatusText, CountsTheQuestionOnShow) {
    EXPECT_EQ(QuestionOfText(10, 20), "Question 10 of 20");
    EXPECT_EQ(QuestionOfText(1, 2), "Question 1 of 2");
}

// The flag decides whether the text also offers Practise mistakes. Without it, only the two kinds
// of exercise are named.
TEST(StatusText, SaysWhatToDoNextAfterTheEnd) {
    EXPECT_EQ(AfterEndText(false),
              "Choose Find compound name or Find compound formula in the File menu to start "
              "again.");
    EXPECT_EQ(AfterEndText(true),
              "Start again from the File menu: Find compound name or formula, or Practise "
              "mistakes.");
}

}  // namespace
}  // namespace saltwise
