// Walking the lines of a catalogue: every line numbered as the loaders number
// it, blank lines skipped, and what the header lines above a line set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_reader.h"
#include "catalogue/lines.h"
#include "tests/support/catalogue_rows.h"

namespace saltwise {
namespace {

using test::Row;

// Checks three views of the same line numbering. TLineReader hands out each line, blank ones
// included, and counts from 1; TCatalogueLineReader skips blank lines but keeps their numbers, and
// adds the group and what stands above; EndOfFileLine gives the line of the first Ctrl-Z, or 0
// without one. Both readers are driven by calling Next until it returns false, and the current
// line or number is read after each successful call.
struct TSplitCase {
    const char* Title;
    std::string Bytes;
    std::vector<std::string> Lines;  // the texts of lines 1, 2, ...
};

class LineReaderSplit : public testing::TestWithParam<TSplitCase> {};

TEST_P(LineReaderSplit, NumbersEveryLine) {
    const TSplitCase& c = GetParam();
    TLineReader reader(c.Bytes);
    std::vector<std::string> lines;
    for (std::string_view line; reader.Next(line);) {
        // The view is copied into a string, so the list does not depend on what the next call does
        // with it.
        lines.emplace_back(line);
        EXPECT_EQ(reader.LineNumber(), static_cast<int64_t>(lines.size()));
    }
    EXPECT_EQ(lines, c.Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, LineReaderSplit,
    testing::Values(TSplitCase{"Empty", "", {}}, TSplitCase{"LineFeeds", "a\nb\n", {"a", "b"}},
                    TSplitCase{"LastLineWithoutLineEnd", "a\nb", {"a", "b"}},
                    TSplitCase{"CarriageReturnLineFeed", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                    TSplitCase{"CarriageReturns", "a\rb\r\rc", {"a", "b", "", "c"}},
                    TSplitCase{"LineFeedThenCarriageReturnIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                    TSplitCase{"BlankLinesCount", "\n\n* A\n", {"", "", "* A"}},
                    TSplitCase{"CtrlZEndsTheFile",
                               "a\nb\x1a"
                               "c\nd\n",
                               {"a", "b"}},
                    TSplitCase{"CtrlZAtTheStart",
                               "\x1a"
                               "a\n",
                               {}},
                    TSplitCase{"TabsAndOtherBytesStay", "a\tb\x01\n", {"a\tb\x01"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(CatalogueLineKinds, BlankHeaderAndData) {
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine(" \t\x01 "));
    EXPECT_FALSE(IsBlankLine("  x"));
    EXPECT_TRUE(IsHeaderLine("* A"));
    // A lone star is enough; the letter is not required. A blank before the star, two lines down,
    // makes it no header.
    EXPECT_TRUE(IsHeaderLine("*"));
    EXPECT_FALSE(IsHeaderLine(" * A"));
    EXPECT_FALSE(IsHeaderLine(""));
}

// What the walk tells of one line.
struct TSeen {
    int64_t Number;
    bool IsHeader;
    char Group;
    // Tells of earlier lines only: the first header has false for itself, and the line below it
    // has true.
    bool HeaderAbove;
    // Counts data lines from the start of the text; neither headers nor blank lines add to it, and
    // a new header does not reset it.
    int64_t DataLinesAbove;

    bool operator==(const TSeen&) const = default;
};

void PrintTo(const TSeen& seen, std::ostream* os) {
    *os << "line " << seen.Number << (seen.IsHeader ? " header" : " data") << " group '"
        << seen.Group << "' header above " << seen.HeaderAbove << " data lines above "
        << seen.DataLinesAbove;
}

std::vector<TSeen> Walk(const std::string& bytes) {
    std::vector<TSeen> seen;
    TCatalogueLineReader reader(bytes);
    while (reader.Next()) {
        const TCatalogueLine& line = reader.Line();
        // The fields are copied out before Next is called again.
        seen.push_back(
            {line.Number, line.IsHeader, line.Group, line.HeaderAbove, line.DataLinesAbove});
    }
    return seen;
}

TEST(CatalogueLineReader, SkipsBlankLinesAndCarriesTheGroupDown) {
    const std::string na = Row("Na", "sodium", "+1");
    const std::string bytes = na + "\n\n* M\n" + na + "\r\n \t\n" + na + "\n*\n" + na + "\n* N";
    const std::vector<TSeen> expected = {
        {1, false, ' ', false, 0}, {3, true, 'M', false, 1}, {4, false, 'M', true, 1},
        {6, false, 'M', true, 2},  {7, true, ' ', true, 3},  {8, false, ' ', true, 3},
        {9, true, 'N', true, 4},
    };
    EXPECT_EQ(Walk(bytes), expected);
}

TEST(CatalogueLineReader, GivesTheLineAsRead) {
    TCatalogueLineReader reader("\n  Na  sodium \r\n");
    ASSERT_TRUE(reader.Next());
    // Only the line end is removed: the blanks at both ends stay, since the columns depend on
    // them.
    EXPECT_EQ(reader.Line().Text, "  Na  sodium ");
    EXPECT_FALSE(reader.Next());
}

// The line a Ctrl-Z byte stands on, as the lines read before it are numbered.
TEST(EndOfFileLine, IsTheLineOfTheFirstCtrlZ) {
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"Na\nK\n", 0},
        {"\x1a", 1},
        {"Na\x1a\n", 1},
        {"Na\n\x1a\x1a", 2},
        {"Na\r\n\x1a", 2},
        {"Na\r\x1a\n", 2},
        {"Na\n\nK\n\x1a"
         "Ag\n",
         4},
        {"Na\r\rK\x1a", 3},
    };
    for (const auto& [bytes, line] : cases) {
        EXPECT_EQ(EndOfFileLine(bytes), line) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace saltwise
