// The number-of-questions setting read from a typed number, as the Options
// entry and --questions read it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "catalogue/errors.h"
#include "exercise/questions_setting.h"
#include "tests/support/expected_error.h"

namespace saltwise {
namespace {

// One typed entry and the setting it should give. A setting of nullopt is a result of its own: it
// is neither a number nor a conversion error.
struct TEntryCase {
    std::string Entry;
    std::optional<int32_t> Setting;
};

// GoogleTest finds this overload by argument type and uses it to name a failing case. The quotes
// make blanks and the empty entry visible.
void PrintTo(const TEntryCase& c, std::ostream* out) {
    *out << "'" << c.Entry << "'";
}

class QuestionsEntryTest : public testing::TestWithParam<TEntryCase> {};

TEST_P(QuestionsEntryTest, GivesTheSetting) {
    const TEntryCase& c = GetParam();
    EXPECT_EQ(QuestionsOptionFromEntry(c.Entry), c.Setting);
}

// Entries below 10 come out as 10, and 9, 10 and 11 pin that edge. The marks choose the base: $10
// is 16, 0x1F is 16 + 15 = 31, %1100 is 8 + 4 = 12 and &20 is 2 * 8 = 16. Both ends of the 32-bit
// range still convert, the lowest then being raised to 10.
INSTANTIATE_TEST_SUITE_P(
    Entries, QuestionsEntryTest,
    testing::Values(TEntryCase{"20", 20}, TEntryCase{"5", 10}, TEntryCase{"0", 10},
                    TEntryCase{"-3", 10}, TEntryCase{"9", 10}, TEntryCase{"10", 10},
                    TEntryCase{"11", 11}, TEntryCase{"100", 100}, TEntryCase{"2147483647", INT_MAX},
                    TEntryCase{"-2147483648", 10},
                    // The integer conversion's forms: leading blanks, a sign, a base mark.
                    TEntryCase{" \t12", 12}, TEntryCase{"+12", 12}, TEntryCase{"$10", 16},
                    TEntryCase{"0x1F", 31}, TEntryCase{"%1100", 12}, TEntryCase{"&20", 16},
                    // An empty entry leaves the setting as it is.
                    TEntryCase{"", std::nullopt}));

class QuestionsEntryErrorTest : public testing::TestWithParam<std::string> {};

TEST_P(QuestionsEntryErrorTest, IsAConversionErrorQuotingTheEntry) {
    const std::string& entry = GetParam();
    // The entry is quoted exactly as typed, so the message for "12 " keeps its trailing blank.
    test::ExpectConvertError([&] { QuestionsOptionFromEntry(entry); },
                             "\"" + entry + "\" is an invalid integer");
}

// Trailing blanks are refused although leading ones are accepted. The last two lie one past each
// end of the 32-bit range: they are errors and are not brought back into range.
INSTANTIATE_TEST_SUITE_P(NotWholeNumbers, QuestionsEntryErrorTest,
                         testing::Values("twelve", "12 ", " ", "+", "$", "1.5", "2147483648",
                                         "-2147483649"));

// Unlike QuestionsOptionFromEntry, which gives nullopt for an empty entry, this function has no
// "leave it" result and throws.
TEST(QuestionsSettingFromText, RejectsTheEmptyText) {
    EXPECT_THROW(QuestionsSettingFromText(""), TConvertError);
    EXPECT_EQ(QuestionsSettingFromText("7"), FewestQuestions);
}

}  // namespace
}  // namespace saltwise
