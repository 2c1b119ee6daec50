// Catalogue text shown on a screen: control characters, bidirectional
// controls and bytes that are not UTF-8 become U+FFFD; other UTF-8 text stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/display_text.h"

namespace saltwise::test {
namespace {

// Feeds sample texts to the two halves of the display code: DisplayText, which returns a text with
// its unsafe characters replaced, and UnsafeCharacters, which lists those characters for
// DescribeUnsafeCharacter to put into words. The parameterised cases check both halves on the same
// text, so a character that is replaced but not reported, or the reverse, fails. A separate test
// checks where the listed characters stand, in bytes. Shown is the replacement mark from which the
// expected texts are built.
const std::string Shown = "\xEF\xBF\xBD";  // U+FFFD

struct TDisplayCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits: GoogleTest refuses blanks and punctuation there.
    const char* Title;
    // A std::string so that a case can hold a NUL byte: "Nul" passes the length 7 (so, NUL, dium),
    // since a length taken from the literal itself would stop at 2.
    std::string Text;
    std::string Displayed;
    std::vector<std::string> Described;  // each unsafe character, in order
};

class DisplayTextCases : public testing::TestWithParam<TDisplayCase> {};

TEST_P(DisplayTextCases, NeutraliseWhatAScreenWouldObey) {
    const TDisplayCase& c = GetParam();
    EXPECT_EQ(DisplayText(c.Text), c.Displayed);
    std::vector<std::string> described;
    for (const TUnsafeCharacter& unsafe : UnsafeCharacters(c.Text)) {
        described.push_back(DescribeUnsafeCharacter(unsafe));
    }
    EXPECT_EQ(described, c.Described);
}

// A well-formed unsafe character gives one mark whatever its length, but bytes that are not UTF-8
// give one mark each: the three bytes of U+202E become one Shown, the cut-short E2 82 becomes two.
// E0 80 9B would decode to ESC if overlong forms were accepted, and F4 90 80 80 to 0x110000, just
// past the last code point. Some literals are split because a hex escape takes in every hex digit
// that follows: "\x9B" and "2J" written together would read as the escape 9B2.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, DisplayTextCases,
    testing::Values(
        TDisplayCase{"PlainAscii", "iron(III) sulfate", "iron(III) sulfate", {}},
        TDisplayCase{"Empty", "", "", {}},
        TDisplayCase{"AccentsGreekAndSubscripts",
                     "caf\xC3\xA9 \xCE\xB1\xCE\xB2 Fe\xE2\x82\x82(SO\xE2\x82\x84)\xE2\x82\x83 "
                     "\xF0\x9F\xA7\xAA",
                     "caf\xC3\xA9 \xCE\xB1\xCE\xB2 Fe\xE2\x82\x82(SO\xE2\x82\x84)\xE2\x82\x83 "
                     "\xF0\x9F\xA7\xAA",
                     {}},
        TDisplayCase{"Tab", "so\tdium", "so" + Shown + "dium", {"a tab (byte 9)"}},
        TDisplayCase{"Nul",
                     std::string("so\0dium", 7),
                     "so" + Shown + "dium",
                     {"the control character NUL (byte 0)"}},
        TDisplayCase{"EscapeSequence",
                     "\x1b[2Jiron\x07",
                     Shown + "[2Jiron" + Shown,
                     {"the control character ESC (byte 27)", "the control character BEL (byte 7)"}},
        TDisplayCase{"BackspaceAndDelete",
                     "a\bb\x7f",
                     "a" + Shown + "b" + Shown,
                     {"the control character BS (byte 8)", "the control character DEL (byte 127)"}},
        TDisplayCase{"C1Csi",
                     "a\xC2\x9B"
                     "2J",
                     "a" + Shown + "2J",
                     {"the control character U+009B"}},
        TDisplayCase{"NoBreakSpaceIsText",
                     "a\xC2\xA0"
                     "b",
                     "a\xC2\xA0"
                     "b",
                     {}},
        TDisplayCase{"RightToLeftOverride",
                     "\xE2\x80\xAE"
                     "edirolhc",
                     Shown + "edirolhc",
                     {"the bidirectional control U+202E"}},
        TDisplayCase{"IsolatesAndMarks",
                     "\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C",
                     Shown + "x" + Shown + Shown + Shown,
                     {"the bidirectional control U+2066", "the bidirectional control U+2069",
                      "the bidirectional control U+200F", "the bidirectional control U+061C"}},
        TDisplayCase{"LineSeparator",
                     "a\xE2\x80\xA8"
                     "b",
                     "a" + Shown + "b",
                     {"the separator U+2028"}},
        TDisplayCase{"ZeroWidthJoiner",
                     "a\xE2\x80\x8D"
                     "b",
                     "a" + Shown + "b",
                     {"the invisible character U+200D"}},
        TDisplayCase{"Latin1Byte", "caf\xE9", "caf" + Shown, {"the byte 0xE9, which is not UTF-8"}},
        TDisplayCase{
            "StrayContinuation", "\x80x", Shown + "x", {"the byte 0x80, which is not UTF-8"}},
        TDisplayCase{"CutShortAtTheEnd",
                     "Fe\xE2\x82",
                     "Fe" + Shown + Shown,
                     {"the byte 0xE2, which is not UTF-8", "the byte 0x82, which is not UTF-8"}},
        TDisplayCase{"OverlongSlash",
                     "\xC0\xAF",
                     Shown + Shown,
                     {"the byte 0xC0, which is not UTF-8", "the byte 0xAF, which is not UTF-8"}},
        TDisplayCase{"OverlongEscapeInThreeBytes",
                     "\xE0\x80\x9B",
                     Shown + Shown + Shown,
                     {"the byte 0xE0, which is not UTF-8", "the byte 0x80, which is not UTF-8",
                      "the byte 0x9B, which is not UTF-8"}},
        TDisplayCase{"Surrogate",
                     "\xED\xA0\x80",
                     Shown + Shown + Shown,
                     {"the byte 0xED, which is not UTF-8", "the byte 0xA0, which is not UTF-8",
                      "the byte 0x80, which is not UTF-8"}},
        TDisplayCase{"BeyondUnicode",
                     "\xF4\x90\x80\x80",
                     Shown + Shown + Shown + Shown,
                     {"the byte 0xF4, which is not UTF-8", "the byte 0x90, which is not UTF-8",
                      "the byte 0x80, which is not UTF-8", "the byte 0x80, which is not UTF-8"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// Offsets count bytes of the original text, not characters: the tab stands at 2, U+202E fills
// bytes 4 to 6, d is byte 7, and so the stray FF stands at 8.
TEST(DisplayText, ReportsWhereEachUnsafeCharacterStands) {
    const std::vector<TUnsafeCharacter> unsafe = UnsafeCharacters(
        "ab\tc\xE2\x80\xAE"
        "d\xFF");
    // Asserted, not expected, because the lines below index the list up to 2 and would read past
    // the end of a shorter one.
    ASSERT_EQ(unsafe.size(), 3u);
    EXPECT_EQ(unsafe[0].Offset, 2u);
    EXPECT_EQ(unsafe[0].Length, 1u);
    EXPECT_EQ(unsafe[1].Offset, 4u);
    EXPECT_EQ(unsafe[1].Length, 3u);
    EXPECT_EQ(unsafe[1].CodePoint, U'\u202E');
    EXPECT_EQ(unsafe[2].Offset, 8u);
    EXPECT_FALSE(unsafe[2].IsUtf8);
}

}  // namespace
}  // namespace saltwise::test
