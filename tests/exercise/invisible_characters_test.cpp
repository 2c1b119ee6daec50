// Characters a screen shows as nothing, or as a blank that is not one: in a
// catalogue's Name, check reports each by line and column, and every screen
// shows it as U+FFFD, so that "lith<U+200B>ium" cannot pass for lithium.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalogue/display_text.h"
#include "exercise/catalogue_check.h"
#include "tests/support/catalogue_rows.h"

namespace saltwise {
namespace {

struct TInvisibleCase {
    const char* Utf8;
    const char* CodePoint;  // as check names it
};

void PrintTo(const TInvisibleCase& c, std::ostream* out) {
    *out << "U+" << c.CodePoint;
}

class InvisibleCharacterTest : public testing::TestWithParam<TInvisibleCase> {};

TEST_P(InvisibleCharacterTest, CheckReportsItAndScreensShowTheReplacement) {
    const std::string name = std::string("lith") + GetParam().Utf8 + "ium";
    EXPECT_EQ(DisplayText(name), "lith\xEF\xBF\xBDium");

    const std::string positiveIons = "* M Metals\n" + test::Row("Na", "sodium", "+1") + "\n" +
                                     test::Row("Li", name, "+1") + "\n";
    const std::string negativeIons = "* A Stem\n" + test::Row("Cl", "chlor_ine", "-1") + "\n";
    const TCheckOutcome checked = CheckCatalogues(
        {"anions.txt", [&] { return positiveIons; }}, {"cations.txt", [&] { return negativeIons; }},
        {"exclusions.txt", []() -> std::optional<std::string> { return {}; }});
    EXPECT_EQ(checked.Status, TCheckStatus::Broken);
    EXPECT_NE(checked.Report.find("anions.txt:3: error: column 15 of the Name holds the "
                                  "invisible character U+" +
                                  std::string(GetParam().CodePoint) + ": "),
              std::string::npos)
        << checked.Report;
}

INSTANTIATE_TEST_SUITE_P(
    Characters, InvisibleCharacterTest,
    testing::Values(TInvisibleCase{"\u00AD", "00AD"},  // soft hyphen
                    TInvisibleCase{"\u115F", "115F"},  // Hangul fillers
                    TInvisibleCase{"\u1160", "1160"}, TInvisibleCase{"\u3164", "3164"},
                    TInvisibleCase{"\uFFA0", "FFA0"},
                    TInvisibleCase{"\u180E", "180E"},  // Mongolian vowel separator
                    TInvisibleCase{"\u200B", "200B"},  // zero-width space and joiners
                    TInvisibleCase{"\u200C", "200C"}, TInvisibleCase{"\u200D", "200D"},
                    TInvisibleCase{"\u2060", "2060"},  // word joiner, invisible operators
                    TInvisibleCase{"\u2061", "2061"}, TInvisibleCase{"\u2062", "2062"},
                    TInvisibleCase{"\u2064", "2064"},
                    TInvisibleCase{"\uFE00", "FE00"},  // variation selectors
                    TInvisibleCase{"\uFE0F", "FE0F"}, TInvisibleCase{"\U000E0100", "E0100"},
                    TInvisibleCase{"\U000E01EF", "E01EF"},
                    TInvisibleCase{"\uFEFF", "FEFF"},  // a byte order mark inside a line
                    TInvisibleCase{"\uFFF9", "FFF9"},  // interlinear annotation
                    TInvisibleCase{"\uFFFB", "FFFB"},
                    TInvisibleCase{"\U000E0001", "E0001"},  // tag characters
                    TInvisibleCase{"\U000E007F", "E007F"}));

// Neighbours of the ranges stay as they are.
TEST(InvisibleCharacter, NeighboursOfTheRangesAreShown) {
    for (const char* text : {"\u00AC", "\u00AE", "\u2010", "\u2065", "\uFE10", "\uFFFC",
                             "\U000E0080", "\U000E01F0", "\u3163", "\u00A0"}) {
        EXPECT_EQ(DisplayText(text), text);
    }
}

}  // namespace
}  // namespace saltwise
