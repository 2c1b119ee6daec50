#include "catalogue/integer.h"
#include "catalogue/display_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "tests/support/expected_error.h"

namespace saltwise {
namespace {

struct TValidCase {
    std::string text;
    int32_t value;
};

void PrintTo(const TValidCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class StrToIntValid : public ::testing::TestWithParam<TValidCase> {};

TEST_P(StrToIntValid, Converts) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntValid,
    ::testing::Values(
        // decimal, signs, leading blanks and tabs
        TValidCase{"0", 0}, TValidCase{"7", 7}, TValidCase{"42", 42}, TValidCase{"+42", 42},
        TValidCase{"-42", -42}, TValidCase{"-0", 0}, TValidCase{"007", 7}, TValidCase{"   42", 42},
        TValidCase{"\t-3", -3}, TValidCase{" \t +5", 5},
        // base marks
        TValidCase{"$FF", 255}, TValidCase{"$ff", 255}, TValidCase{"xFF", 255},
        TValidCase{"XfF", 255}, TValidCase{"0x1A", 26}, TValidCase{"0X1a", 26},
        TValidCase{"%101", 5}, TValidCase{"&17", 15}, TValidCase{"&0", 0}, TValidCase{"-$10", -16},
        TValidCase{"+%11", 3}, TValidCase{" -&7", -7}, TValidCase{"$0", 0}, TValidCase{"0x0", 0},
        // the ends of the 32-bit range
        TValidCase{"2147483647", INT32_MAX}, TValidCase{"-2147483648", INT32_MIN},
        TValidCase{"+2147483647", INT32_MAX}, TValidCase{"$7FFFFFFF", INT32_MAX},
        TValidCase{"-$80000000", INT32_MIN},
        TValidCase{"-%10000000000000000000000000000000", INT32_MIN},
        // leading zeros never count towards the range
        TValidCase{std::string(10000, '0') + "1", 1},
        TValidCase{"-" + std::string(10000, '0') + "2147483648", INT32_MIN}));

class StrToIntInvalid : public ::testing::TestWithParam<std::string> {};

// The text is quoted as a screen shows it: a tab, a line end or a NUL byte as
// U+FFFD, so that the message does not end at a NUL.
TEST_P(StrToIntInvalid, FailsNamingTheTextAsGiven) {
    const std::string& text = GetParam();
    const TConvertError error = test::ExpectConvertError(
        [&text] { StrToInt(text); }, '"' + DisplayText(text) + "\" is an invalid integer");
    EXPECT_EQ(error.FileName(), "");
    EXPECT_EQ(error.LineNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntInvalid,
    ::testing::Values(
        // nothing to convert
        "", " ", "\t", "  \t ", "+", "-", "$", "x", "X", "0x", "0X", "%", "&", "-$", "+0x",
        // bytes after the digits
        "42 ", "  12 ", "42\t", "1 2", "12.5", "1e2", "1_000", "7a", "0b1", "00x10",
        // misplaced or doubled marks
        "+-1", "--1", "- 1", "$-1", "$ 1", "$$1", "0x$1", "1$", "\n1", "1\n", "\v1",
        // digits of another base
        "%2", "&8", "$G", "0xg", "ff",
        // outside the 32-bit range, never wrapped round
        "2147483648", "-2147483649", "4294967306", "4294967296", "$FFFFFFFF", "$80000000",
        "-$80000001", "0x100000000", "99999999999999999999", std::string(10000, '9'),
        "-" + std::string(10000, '1')));

TEST(StrToInt, ConversionErrorIsARuntimeErrorAndNoInOutError) {
    try {
        StrToInt("?");
        FAIL();
    } catch (const TInOutError&) {
        FAIL() << "a conversion failure must not look like an input/output failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(dynamic_cast<const TConvertError*>(&error), nullptr);
    }
}

}  // namespace
}  // namespace saltwise
