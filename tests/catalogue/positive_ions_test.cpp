// The columns of anions.txt: symbol, name and the charges split in pieces of two.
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

// Two groups in one input: column 3 of a header line gives the letter for the ions below it, so Na
// and Fe carry M and NH4 carries N. The empty line before the second header adds no ion, which is
// why three are expected.
TEST(PositiveIons, WorkedExample) {
    const std::string bytes = "* M positive ions of the metals\n" + Row("Na", "sodium", "+1") +
                              "\n" + Row("Fe", "iron", "+2+3") + "\n\n* N\n" +
                              Row("NH4", "ammonium", "+1") + "\n";
    const TPositiveIons positiveIons = ParsePositiveIons(bytes);
    // ASSERT rather than EXPECT, because the lines below index the list and must not run when it
    // is shorter.
    ASSERT_EQ(positiveIons.size(), 3u);
    EXPECT_EQ(Fields(positiveIons[0]), Fields(TPositiveIon{'M', "Na", "sodium", {1}}));
    EXPECT_EQ(Fields(positiveIons[1]), Fields(TPositiveIon{'M', "Fe", "iron", {2, 3}}));
    EXPECT_EQ(Fields(positiveIons[2]), Fields(TPositiveIon{'N', "NH4", "ammonium", {1}}));
}

// One charges field and the numbers it must load as, in the order of its pieces.
struct TChargesCase {
    std::string field;  // from column 26 on
    std::vector<int32_t> charges;
};

// GoogleTest calls this to show the parameter of a failing case. PrintToString quotes and escapes
// the text, so blanks and tabs in the field stay visible.
void PrintTo(const TChargesCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.field);
}

class PositiveIonCharges : public ::testing::TestWithParam<TChargesCase> {};

// The row has no header line above it and still loads as one ion; only its charges are compared,
// not its group.
TEST_P(PositiveIonCharges, SplitInPiecesOfTwoBytes) {
    const TPositiveIons positiveIons = ParsePositiveIons(Row("Me", "metal", GetParam().field));
    ASSERT_EQ(positiveIons.size(), 1u);
    EXPECT_EQ(positiveIons[0].Charges, GetParam().charges);
}

// Columns 26 to 35 hold five pieces of two bytes, cut by position and not at the signs. "+2 3"
// gives "+2" and " 3", so 2 and 3, while "12" is one piece and loads as 12. In "+1+2+3+4+5+6" the
// sixth piece starts in column 36 and is dropped. Blank pieces add no charge, whether before a
// number or after it.
INSTANTIATE_TEST_SUITE_P(
    Fields, PositiveIonCharges,
    ::testing::Values(TChargesCase{"+1", {1}}, TChargesCase{"+2+3", {2, 3}},
                      TChargesCase{"+2+3+4", {2, 3, 4}}, TChargesCase{"+2 3", {2, 3}},
                      TChargesCase{"+2+3 4", {2, 3, 4}}, TChargesCase{"2", {2}},
                      TChargesCase{"12", {12}}, TChargesCase{"+2\t3", {2, 3}},
                      TChargesCase{"  +2", {2}}, TChargesCase{"+3   ", {3}},
                      TChargesCase{"+1+2+3+4+5", {1, 2, 3, 4, 5}},
                      // columns after 35 are not read
                      TChargesCase{"+1+2+3+4+5+6", {1, 2, 3, 4, 5}},
                      TChargesCase{"+2+3      2 3 rest of the line", {2, 3}},
                      // values the other parts reject are loaded as they stand
                      TChargesCase{"-1+0", {-1, 0}}, TChargesCase{"$A", {10}}));

// A charges field that must not load, with the exact message, which quotes the offending piece.
struct TBadChargesCase {
    std::string field;
    std::string message;
};

void PrintTo(const TBadChargesCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.field);
}

class PositiveIonChargesInvalid : public ::testing::TestWithParam<TBadChargesCase> {};

// The message must name the piece that fails, not the whole field. The lambda needs no capture
// because GetParam is a static member of the fixture.
TEST_P(PositiveIonChargesInvalid, FailOnThePiece) {
    const TConvertError error = ExpectConvertError(
        [] { ParsePositiveIons("* M\n" + Row("Me", "metal", GetParam().field)); },
        GetParam().message);
    EXPECT_EQ(error.LineNumber(), 2);
}

// The cut by position explains these: "2 3" splits into "2 " and "3", and a blank after the digit
// is refused where one before it is not. "+2+" leaves a lone "+". A field with nothing but blanks
// is an error too, quoted as an empty piece.
INSTANTIATE_TEST_SUITE_P(Fields, PositiveIonChargesInvalid,
                         ::testing::Values(TBadChargesCase{"2 3", "\"2 \" is an invalid integer"},
                                           TBadChargesCase{"+2+", "\"+\" is an invalid integer"},
                                           TBadChargesCase{"", "\"\" is an invalid integer"},
                                           TBadChargesCase{"      ", "\"\" is an invalid integer"},
                                           TBadChargesCase{"+2y3", "\"y3\" is an invalid integer"},
                                           TBadChargesCase{"II", "\"II\" is an invalid integer"}));

// Both lines stop before column 26, the second after 16 bytes, so there is no charges field at
// all. Only the type of the error is checked, not its message.
TEST(PositiveIons, LineEndingBeforeTheChargesFails) {
    for (const std::string line : {"Na", "Na        sodium"}) {
        EXPECT_THROW(ParsePositiveIons(line), TConvertError) << line;
    }
}

// The name field takes 15 bytes, columns 11 to 25. Of the 17 letters "averyverylongna" fits, and
// "me" lands in columns 26 and 27, where it is read as the first charge.
TEST(PositiveIons, NameRunningIntoTheChargesFails) {
    ExpectConvertError([] { ParsePositiveIons("Xx        averyverylongname+1"); },
                       "\"me\" is an invalid integer");
}

// The raw text of the two columns, then what must be left of each after loading.
struct TTextCase {
    std::string symbolColumns;
    std::string nameColumns;
    std::string symbol;
    std::string name;
};

void PrintTo(const TTextCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.symbolColumns + "|" + c.nameColumns);
}

class PositiveIonTexts : public ::testing::TestWithParam<TTextCase> {};

// The charge is a fixed valid "+2", so that a failure can only come from the two text fields.
TEST_P(PositiveIonTexts, AreTrimmedAtBothEndsOnly) {
    const TPositiveIons positiveIons =
        ParsePositiveIons(Row(GetParam().symbolColumns, GetParam().nameColumns, "+2"));
    ASSERT_EQ(positiveIons.size(), 1u);
    EXPECT_EQ(positiveIons[0].Symbol, GetParam().symbol);
    EXPECT_EQ(positiveIons[0].Name, GetParam().name);
}

// Tabs are trimmed like blanks, but blanks inside stay: "  a  b  " becomes "a  b". Where char is
// signed, bytes above 127 are negative, so a trim that tests for values up to the blank would eat
// them. Empty fields load without an error.
INSTANTIATE_TEST_SUITE_P(Fields, PositiveIonTexts,
                         ::testing::Values(TTextCase{"Fe", "  iron", "Fe", "iron"},
                                           TTextCase{"  Fe", "\tiron\t", "Fe", "iron"},
                                           TTextCase{"Hg2", "mercury one", "Hg2", "mercury one"},
                                           TTextCase{"N H4", "  a  b  ", "N H4", "a  b"},
                                           // bytes above 127 are text, never trimmed
                                           TTextCase{"\xc3\x9f", "ferr\xc3\xa9", "\xc3\x9f",
                                                     "ferr\xc3\xa9"},
                                           TTextCase{"", "", "", ""}));

}  // namespace
}  // namespace saltwise
