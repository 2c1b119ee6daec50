// The line numbers saltwise-cli check gives must be the lines the loaders read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/check_lines.h"

namespace saltwise::test {
namespace {

// Title becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores.
struct TSplitCase {
    const char* Title;
    std::string Bytes;
    std::vector<std::string> Lines;  // the texts of lines 1, 2, ...
};

class SplitCatalogueLinesCase : public testing::TestWithParam<TSplitCase> {};

// The sizes are asserted first because the loop indexes the expected lines by the position of the
// actual ones. Line numbers count from 1, positions from 0.
TEST_P(SplitCatalogueLinesCase, NumbersEveryLineAsTheLoaderReadsIt) {
    const TSplitCase& c = GetParam();
    const std::vector<TCatalogueLine> lines = SplitCatalogueLines(c.Bytes);
    ASSERT_EQ(lines.size(), c.Lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Number, static_cast<int64_t>(i + 1));
        EXPECT_EQ(lines[i].Text, c.Lines[i]) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, SplitCatalogueLinesCase,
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

// Control characters count as blank along with spaces and tabs. A header needs its asterisk in the
// very first column, so " * A" is none, while a lone "*" is one.
TEST(CatalogueLineKinds, BlankHeaderAndData) {
    EXPECT_TRUE(IsBlankCatalogueLine(""));
    EXPECT_TRUE(IsBlankCatalogueLine(" \t\x01 "));
    EXPECT_FALSE(IsBlankCatalogueLine("  x"));
    EXPECT_TRUE(IsHeaderLine("* A"));
    EXPECT_TRUE(IsHeaderLine("*"));
    EXPECT_FALSE(IsHeaderLine(" * A"));
    EXPECT_FALSE(IsHeaderLine(""));
}

}  // namespace
}  // namespace saltwise::test
