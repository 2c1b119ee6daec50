// The line structure both catalogue files share: line ends, Ctrl-Z, blank lines,
// header lines and the group they set, and where an error is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/expected_error.h"

namespace saltwise {
namespace {

using test::ExpectConvertError;
using test::Fields;
using test::Row;

// The lines of a small positive-ion catalogue, joined by lineEnd.
std::string Sample(const std::string& lineEnd, bool endLastLine) {
    // Builds catalogue text in memory, passes it to ParsePositiveIons or ParseNegativeIons, and
    // checks the entries, their groups, or the file name and line number in the TConvertError
    // thrown. Sample and ExpectSampleEntries belong together: the first writes three ions under
    // two headers with a chosen line end, the second states the entries that must come back
    // whatever that line end was. A change to the sample's ions therefore needs the same change in
    // both, and in the mixed line-end test, which writes the same lines by hand.
    const std::vector<std::string> lines = {
        "* M metals", Row("Na", "sodium", "+1"),   Row("Fe", "iron", "+2+3"), "",
        "* N",        Row("NH4", "ammonium", "+1")};
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += lines[i];
        // Six lines get six line ends, or five when endLastLine is false and the text stops right
        // after the NH4 row. The empty fourth line puts two line ends side by side, so "\r\r" must
        // count as two.
        if (i + 1 < lines.size() || endLastLine) {
            bytes += lineEnd;
        }
    }
    return bytes;
}

void ExpectSampleEntries(const TPositiveIons& positiveIons) {
    // Leaves this helper when the count is wrong, so the indexing below stays in range. It does
    // not end the calling test, which is harmless as both callers do nothing afterwards.
    ASSERT_EQ(positiveIons.size(), 3u);
    EXPECT_EQ(Fields(positiveIons[0]), Fields(TPositiveIon{'M', "Na", "sodium", {1}}));
    EXPECT_EQ(Fields(positiveIons[1]), Fields(TPositiveIon{'M', "Fe", "iron", {2, 3}}));
    EXPECT_EQ(Fields(positiveIons[2]), Fields(TPositiveIon{'N', "NH4", "ammonium", {1}}));
}

struct TLineEndCase {
    std::string name;
    std::string lineEnd;
    // False leaves the last data row without a line end; it must still be read as an entry.
    bool endLastLine;
};

class LineEnds : public ::testing::TestWithParam<TLineEndCase> {};

TEST_P(LineEnds, GiveTheSameEntries) {
    ExpectSampleEntries(ParsePositiveIons(Sample(GetParam().lineEnd, GetParam().endLastLine)));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LineEnds,
                         ::testing::Values(TLineEndCase{"LF", "\n", true},
                                           TLineEndCase{"CRLF", "\r\n", true},
                                           TLineEndCase{"CR", "\r", true},
                                           TLineEndCase{"LFNoLastEnd", "\n", false},
                                           TLineEndCase{"CRLFNoLastEnd", "\r\n", false},
                                           TLineEndCase{"CRNoLastEnd", "\r", false}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST(Layout, MixedLineEndsInOneFile) {
    // After the Fe row, "\n\r\n" is one LF that ends the row and one CRLF that ends an empty line.
    // Read in another way, such as "\n\r" as a pair, the line structure would no longer match
    // Sample.
    const std::string bytes = "* M metals\r\n" + Row("Na", "sodium", "+1") + "\r" +
                              Row("Fe", "iron", "+2+3") + "\n\r\n* N\n" +
                              Row("NH4", "ammonium", "+1");
    ExpectSampleEntries(ParsePositiveIons(bytes));
}

struct TCtrlZCase {
    std::string name;
    std::string bytes;
    std::vector<std::vector<int32_t>> charges;  // of the entries read, in order
};

class CtrlZ : public ::testing::TestWithParam<TCtrlZCase> {};

TEST_P(CtrlZ, EndsTheFile) {
    const TPositiveIons positiveIons = ParsePositiveIons(GetParam().bytes);
    // Only the charges are collected: their number shows how many entries were read, and their
    // values show where a row was cut.
    std::vector<std::vector<int32_t>> charges;
    for (const TPositiveIon& positiveIon : positiveIons) {
        charges.push_back(positiveIon.Charges);
    }
    EXPECT_EQ(charges, GetParam().charges);
}

// Ctrl-Z ends the text at its own byte, not at the end of its line. In "+2\x1a+3" the row is cut
// after "+2", so iron keeps the single charge 2. In "\r\x1a\n" the CR has already ended the sodium
// row, and the LF is never reached. Rows after the byte are not read, even when they are well
// formed, like the potassium row.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CtrlZ,
    ::testing::Values(
        TCtrlZCase{"AtStart", "\x1a" + Row("Na", "sodium", "+1"), {}},
        TCtrlZCase{"BeforeABrokenLine",
                   Row("Na", "sodium", "+1") + "\n\x1a" + "this line is never read\n",
                   {{1}}},
        TCtrlZCase{"InsideTheCharges", Row("Fe", "iron", "+2\x1a+3") + "\nnot read", {{2}}},
        TCtrlZCase{"InsideCrLf", Row("Na", "sodium", "+1") + "\r\x1a\n" + "not read", {{1}}},
        TCtrlZCase{"AfterTheLastLineEnd", Row("Na", "sodium", "+1") + "\r\n\x1a", {{1}}},
        TCtrlZCase{"LinesFollowAfterIt",
                   Row("Na", "sodium", "+1") + "\n\x1a\n" + Row("K", "potassium", "+1"),
                   {{1}}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(Layout, EmptyFileGivesEmptyLists) {
    EXPECT_TRUE(ParsePositiveIons("").empty());
    EXPECT_TRUE(ParseNegativeIons("").empty());
}

TEST(Layout, HeadersAndBlankLinesAloneGiveEmptyLists) {
    const std::string bytes = "* A\n\n   \n\t\t\r\n* B halides\n";
    EXPECT_TRUE(ParsePositiveIons(bytes).empty());
    EXPECT_TRUE(ParseNegativeIons(bytes).empty());
}

TEST(Layout, LinesOfBlankAndControlBytesAreSkipped) {
    // The explicit length of 8 is needed because the literal holds a NUL byte, at which a plain C
    // string would end. The last blank after it is part of the count.
    const std::string controls("\t \v\f\x01\x1f\0 ", 8);
    const TPositiveIons positiveIons =
        ParsePositiveIons(controls + "\n" + Row("Na", "sodium", "+1") + "\n" + controls);
    // The control bytes stand once with a line end and once as the last line without one; neither
    // adds an entry or fails for lack of charges.
    ASSERT_EQ(positiveIons.size(), 1u);
    EXPECT_EQ(positiveIons[0].Symbol, "Na");
}

TEST(Layout, LineOfOtherBytesIsADataLine) {
    // DEL (127) and a UTF-8 no-break space lie above 32: the line is read as data
    // and has no charges.
    for (const std::string line : {"\x7f", "\xc2\xa0"}) {
        // The throw is the proof that the line was taken as data: a skipped line would give an
        // empty list and no error.
        EXPECT_THROW(ParsePositiveIons(line), TConvertError) << line;
    }
}

struct THeaderCase {
    std::string header;
    char group;
};

void PrintTo(const THeaderCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.header);
}

class HeaderGroup : public ::testing::TestWithParam<THeaderCase> {};

TEST_P(HeaderGroup, IsTheByteInColumnThree) {
    const std::string bytes = GetParam().header + "\n" + Row("Cl", "chlor_ine", "-1");
    const TNegativeIons negativeIons = ParseNegativeIons(bytes);
    // The header itself gives no entry, so the chlorine row below it is the only one and carries
    // the header's group.
    ASSERT_EQ(negativeIons.size(), 1u);
    EXPECT_EQ(negativeIons[0].Group, GetParam().group);
}

// The third byte is taken as it stands, without trimming or change of case: "* \t" gives a tab,
// and "*  F" gives a blank although F follows. A header shorter than three bytes, "*" or "*x",
// sets the blank group. The second byte has no influence, as "*xB", "**D" and "*\tE" show.
INSTANTIATE_TEST_SUITE_P(Catalogue, HeaderGroup,
                         ::testing::Values(THeaderCase{"* A", 'A'}, THeaderCase{"* a", 'a'},
                                           THeaderCase{"*xB", 'B'},
                                           THeaderCase{"* C halides, +1 -2 *", 'C'},
                                           THeaderCase{"**D", 'D'}, THeaderCase{"*\tE", 'E'},
                                           THeaderCase{"* \t", '\t'}, THeaderCase{"*  F", ' '},
                                           THeaderCase{"*", ' '}, THeaderCase{"*x", ' '}));

TEST(Layout, DataBeforeTheFirstHeaderHasTheBlankGroup) {
    const TNegativeIons negativeIons =
        ParseNegativeIons(Row("Cl", "chlor_ine", "-1") + "\n* A\n" + Row("Br", "brom_ine", "-1"));
    ASSERT_EQ(negativeIons.size(), 2u);
    EXPECT_EQ(negativeIons[0].Group, ' ');
    EXPECT_EQ(negativeIons[1].Group, 'A');
}

TEST(Layout, GroupHoldsUntilTheNextHeader) {
    // An empty line stands between the Cl and Br rows, and both must be in group A: a blank line
    // does not reset the group.
    const TNegativeIons negativeIons =
        ParseNegativeIons("* A\n" + Row("Cl", "chlor_ine", "-1") + "\n\n" +
                          Row("Br", "brom_ine", "-1") + "\n* B\n" + Row("OH", "hydroxide", "-1"));
    ASSERT_EQ(negativeIons.size(), 3u);
    EXPECT_EQ(negativeIons[0].Group, 'A');
    EXPECT_EQ(negativeIons[1].Group, 'A');
    EXPECT_EQ(negativeIons[2].Group, 'B');
}

TEST(Layout, BlankThenStarIsADataLine) {
    // A header needs its star in column one. Here a blank comes first, so the row is data in group
    // M, and trimming leaves "*" as its symbol.
    const TPositiveIons positiveIons = ParsePositiveIons("* M\n" + Row(" *", "star", "+1"));
    ASSERT_EQ(positiveIons.size(), 1u);
    EXPECT_EQ(Fields(positiveIons[0]), Fields(TPositiveIon{'M', "*", "star", {1}}));
}

TEST(Layout, ByteOrderMarkMakesTheHeaderADataLine) {
    // The first line is read as a data line without charges.
    const TConvertError error = ExpectConvertError(
        [] { ParsePositiveIons("\xef\xbb\xbf* M\n" + Row("Na", "sodium", "+1")); },
        "\"\" is an invalid integer");
    EXPECT_EQ(error.LineNumber(), 1);
}

TEST(Layout, ByteOrderMarkStaysInTheFirstSymbol) {
    // The mark's three bytes and "Na" take five bytes, so substr(5) drops five from the row with
    // an empty symbol. The name and the charge then stay in their columns; another offset would
    // shift both.
    const TPositiveIons positiveIons =
        ParsePositiveIons("\xef\xbb\xbfNa" + Row("", "sodium", "+1").substr(5));
    ASSERT_EQ(positiveIons.size(), 1u);
    EXPECT_EQ(positiveIons[0].Symbol, "\xef\xbb\xbfNa");
}

struct TLocationCase {
    std::string name;
    std::string bytes;
    // Counted from 1, with header and blank lines included.
    int64_t lineNumber;
};

class ErrorLocation : public ::testing::TestWithParam<TLocationCase> {};

TEST_P(ErrorLocation, NamesTheFileAndTheFailingLine) {
    // The message is the same in each case because BrokenLine always fails in the same way; only
    // the line number varies.
    const TConvertError error = ExpectConvertError(
        [] { ParsePositiveIons(GetParam().bytes, "metals.txt"); }, "\"2 \" is an invalid integer");
    EXPECT_EQ(error.FileName(), "metals.txt");
    EXPECT_EQ(error.LineNumber(), GetParam().lineNumber);
}

const std::string GoodLine = Row("Na", "sodium", "+1");
// Charges are read two bytes at a time, so "2 3" gives "2 " first, and the blank after the digit
// makes it invalid.
const std::string BrokenLine = Row("Fe", "iron", "2 3");

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ErrorLocation,
    ::testing::Values(
        TLocationCase{"FirstLine", BrokenLine, 1},
        TLocationCase{"AfterHeaderAndBlank",
                      "* M\n\n" + GoodLine + "\n" + BrokenLine + "\n" + GoodLine, 4},
        TLocationCase{"CrLfCountsOnce", "* M\r\n\r\n" + GoodLine + "\r\n" + BrokenLine, 4},
        TLocationCase{"LfCrIsTwoLineEnds", GoodLine + "\n\r" + BrokenLine, 3},
        TLocationCase{"CrOnly", GoodLine + "\r\r\r" + BrokenLine + "\r", 4},
        TLocationCase{"FirstFailureWins", GoodLine + "\n" + BrokenLine + "\n" + BrokenLine, 2}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(Layout, ErrorsNameTheDefaultFileNames) {
    // The text passed below has 20 bytes and ends before the charge column, so the field quoted in
    // the message is empty.
    const std::string noCharges = "\"\" is an invalid integer";
    // This fixes which default goes with which parser: "anions.txt" for ParsePositiveIons and
    // "cations.txt" for ParseNegativeIons. Other messages and tests use the same pairing.
    EXPECT_EQ(
        ExpectConvertError([] { ParsePositiveIons("title without a star"); }, noCharges).FileName(),
        "anions.txt");
    EXPECT_EQ(
        ExpectConvertError([] { ParseNegativeIons("title without a star"); }, noCharges).FileName(),
        "cations.txt");
}

}  // namespace
}  // namespace saltwise
