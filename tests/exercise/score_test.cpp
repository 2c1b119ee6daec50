/*
 * Checks how a score is worked out and how it is written: one function turns correct and asked
 * counts into a whole percentage, the other pads a number and its suffix to a fixed width. Each
 * has its own table of cases, run through a parameterised test, and a single test covers the ratio
 * with nothing asked. The two functions are checked apart, so the percentages are compared as
 * plain numbers and the percent sign occurs only as a suffix in the padding cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "exercise/exercise.h"

namespace saltwise {
namespace {

struct TFormatCase {
    int32_t Value;
    std::string Suffix;
    std::string Cell;
};

void PrintTo(const TFormatCase& c, std::ostream* os) {
    *os << c.Value << c.Suffix;
}

class FormatCountTest : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(FormatCountTest, PadsOnTheLeftToFiveCharacters) {
    const TFormatCase& c = GetParam();
    EXPECT_EQ(FormatCount(c.Value, c.Suffix), c.Cell);
}

// The suffix counts towards the five characters, so "85%" gets two blanks where "20" gets three.
// Longer texts are never cut: 123456 keeps its six characters. The lowest 32-bit number is written
// as a subtraction because 2147483648 does not fit in an int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Cells, FormatCountTest,
    ::testing::Values(TFormatCase{7, "", "    7"}, TFormatCase{20, "", "   20"},
                      TFormatCase{0, "", "    0"}, TFormatCase{85, "%", "  85%"},
                      TFormatCase{100, "%", " 100%"}, TFormatCase{0, "%", "   0%"},
                      TFormatCase{-3, "", "   -3"}, TFormatCase{12345, "", "12345"},
                      TFormatCase{1000, "%", "1000%"}, TFormatCase{123456, "", "123456"},
                      TFormatCase{-2147483647 - 1, "", "-2147483648"}));

struct TPercentCase {
    int32_t Correct;
    int32_t Asked;
    int32_t Percent;
};

void PrintTo(const TPercentCase& c, std::ostream* os) {
    *os << c.Correct << " of " << c.Asked;
}

class SuccessPercentTest : public ::testing::TestWithParam<TPercentCase> {};

TEST_P(SuccessPercentTest, RoundsHalfToEven) {
    const TPercentCase& c = GetParam();
    EXPECT_EQ(SuccessPercent(c.Correct, c.Asked), c.Percent);
}

// Exact halves tell this rounding from the usual one: 12.5, 62.5, 0.5 and 2.5 go down to 12, 62, 0
// and 2, where rounding half up would give 13, 63, 1 and 3.
INSTANTIATE_TEST_SUITE_P(Ratios, SuccessPercentTest,
                         ::testing::Values(TPercentCase{1, 8, 12},   // 12.5
                                           TPercentCase{3, 8, 38},   // 37.5
                                           TPercentCase{5, 8, 62},   // 62.5
                                           TPercentCase{7, 8, 88},   // 87.5
                                           TPercentCase{2, 3, 67},   // 66.67
                                           TPercentCase{1, 3, 33},   // 33.33
                                           TPercentCase{1, 200, 0},  // 0.5
                                           TPercentCase{3, 200, 2},  // 1.5
                                           TPercentCase{5, 200, 2},  // 2.5
                                           TPercentCase{0, 20, 0}, TPercentCase{20, 20, 100},
                                           TPercentCase{1, 1, 100}, TPercentCase{0, 1, 0}));

// Before the first question both counts are zero, and the result must be 0 without dividing by
// zero.
TEST(SuccessPercent, IsZeroBeforeAnyQuestion) {
    EXPECT_EQ(SuccessPercent(0, 0), 0);
}

}  // namespace
}  // namespace saltwise
