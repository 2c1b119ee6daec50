// The settings of an exercise and a sheet read from their text, as every face
// reads them: the number of questions by the integer conversion, the seed in
// decimal, the kinds by their words.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "exercise/settings.h"

namespace saltwise {
namespace {

struct TQuestionsCase {
    std::string Text;
    std::optional<int32_t> Setting;  // none: the text is no whole number
};

void PrintTo(const TQuestionsCase& c, std::ostream* out) {
    *out << "'" << c.Text << "'";
}

class ExerciseQuestionsTest : public testing::TestWithParam<TQuestionsCase> {};

TEST_P(ExerciseQuestionsTest, GivesTheSettingOrTheConversionsMessage) {
    const TQuestionsCase& c = GetParam();
    const TSetting<int32_t> read = ReadExerciseQuestions(c.Text);
    EXPECT_EQ(read.Value, c.Setting);
    EXPECT_EQ(read.Problem, c.Setting ? "" : "\"" + c.Text + "\" is an invalid integer");
}

// A number below the minimum is raised, and says so.
TEST(ExerciseQuestions, ARaisedNumberHasItsNote) {
    for (const char* text : {"3", "0", "-1"}) {
        EXPECT_EQ(
            ReadExerciseQuestions(text).Note,
            std::string(text) + " is below the minimum of 10 questions: the minimum of 10 is used");
    }
    EXPECT_EQ(ReadExerciseQuestions("10").Note, "");
    EXPECT_EQ(ReadExerciseQuestions("x").Note, "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExerciseQuestionsTest,
    testing::Values(TQuestionsCase{"20", 20}, TQuestionsCase{"5", 10}, TQuestionsCase{"0", 10},
                    TQuestionsCase{"-3", 10}, TQuestionsCase{"9", 10}, TQuestionsCase{"10", 10},
                    TQuestionsCase{"11", 11}, TQuestionsCase{"2147483647", INT_MAX},
                    TQuestionsCase{"-2147483648", 10},
                    // The integer conversion's forms: leading blanks, a sign, a base mark.
                    TQuestionsCase{" \t12", 12}, TQuestionsCase{"+12", 12},
                    TQuestionsCase{"$10", 16}, TQuestionsCase{"0x1F", 31},
                    TQuestionsCase{"%1100", 12}, TQuestionsCase{"&20", 16},
                    // Not whole numbers, the empty text among them.
                    TQuestionsCase{"", std::nullopt}, TQuestionsCase{"twelve", std::nullopt},
                    TQuestionsCase{"12 ", std::nullopt}, TQuestionsCase{"+", std::nullopt},
                    TQuestionsCase{"1.5", std::nullopt},
                    TQuestionsCase{"2147483648", std::nullopt}));

struct TSeedCase {
    std::string Text;
    std::optional<uint32_t> Seed;
};

void PrintTo(const TSeedCase& c, std::ostream* out) {
    *out << "'" << c.Text << "'";
}

class SeedTest : public testing::TestWithParam<TSeedCase> {};

TEST_P(SeedTest, IsDecimalFromZeroToTheLargest32BitNumber) {
    const TSeedCase& c = GetParam();
    const TSetting<uint32_t> read = ReadSeed(c.Text);
    EXPECT_EQ(read.Value, c.Seed);
    EXPECT_EQ(read.Problem, c.Seed ? "" : "'" + c.Text + "' is not a number from 0 to 4294967295");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SeedTest,
    testing::Values(TSeedCase{"0", 0u}, TSeedCase{"42", 42u}, TSeedCase{"2147483648", 2147483648u},
                    TSeedCase{"3000000000", 3000000000u}, TSeedCase{"4294967295", 4294967295u},
                    TSeedCase{"4294967296", std::nullopt},
                    // No other form of number: no base mark, sign, blank or fraction.
                    TSeedCase{"$10", std::nullopt}, TSeedCase{"0x10", std::nullopt},
                    TSeedCase{"+1", std::nullopt}, TSeedCase{"-1", std::nullopt},
                    TSeedCase{" 1", std::nullopt}, TSeedCase{"1 ", std::nullopt},
                    TSeedCase{"1.0", std::nullopt}, TSeedCase{"", std::nullopt}));

TEST(Settings, KindsByTheirWords) {
    EXPECT_EQ(ReadQuestionKind("name").Value, TQuestionType::FindName);
    EXPECT_EQ(ReadQuestionKind("formula").Value, TQuestionType::FindFormula);
    EXPECT_EQ(ReadQuestionKind("mixed").Problem, "'mixed' is neither name nor formula");
    EXPECT_EQ(ReadSheetKind("mixed").Value, TWorksheetMode::Mixed);
    EXPECT_EQ(ReadSheetKind("Name").Problem, "'Name' is none of name, formula and mixed");
    for (const TWorksheetMode mode : WorksheetModes) {
        EXPECT_EQ(ReadSheetKind(WorksheetModeWord(mode)).Value, mode);
    }
}

TEST(Settings, SheetQuestionsFromOneToTheMost) {
    EXPECT_EQ(ReadSheetQuestions("1", 26).Value, 1);
    EXPECT_EQ(ReadSheetQuestions("26", 26).Value, 26);
    EXPECT_EQ(ReadSheetQuestions("0", 26).Problem, "0 is not from 1 to 26");
    EXPECT_EQ(ReadSheetQuestions("27", 26).Problem, "27 is not from 1 to 26");
    EXPECT_EQ(ReadSheetQuestions("ten", 26).Problem,
              "\"ten\" is an invalid integer; give a whole number from 1 to 26");
    // Without a most, as for a sheet cut to what the catalogues give.
    EXPECT_EQ(ReadSheetQuestions("2147483647").Value, 2147483647);
    EXPECT_EQ(ReadSheetQuestions("0").Problem, "0 is below 1");
    EXPECT_EQ(ReadSheetQuestions("ten").Problem, "\"ten\" is an invalid integer");
}

TEST(Settings, AnEmptyTitleIsTheDefaultOne) {
    EXPECT_EQ(SheetTitle(""), DefaultWorksheetTitle);
    EXPECT_EQ(SheetTitle("Week 3"), "Week 3");
}

}  // namespace
}  // namespace saltwise
