// The columns of cations.txt: symbol, name, the charge in columns 26-27 and the
// hydrogen count in column 31.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/expected_error.h"

namespace saltwise {
namespace {

using test::ExpectConvertError;
using test::Fields;
using test::Row;

// Gives rows to ParseNegativeIons and checks the charge and hydrogen count cut from fixed columns,
// or the TConvertError when a field is no number. Row puts its third argument at column 26, so a
// case's text starts with the two charge bytes, and its sixth byte is column 31. Valid and invalid
// fields have a suite each, and the invalid one also checks the file and line named by the error.
TEST(NegativeIons, WorkedExample) {
    const std::string bytes =
        "* A\n" + Row("Cl", "chlor_ine", "-1") + "\n* B\n" + Row("SO4", "sulfate", "-2   1") +
        "\n" + Row("PO4", "phosphate", "-3   2") + "\n" + Row("OH", "hydroxide", "-1") + "\n";
    const TNegativeIons negativeIons = ParseNegativeIons(bytes);
    ASSERT_EQ(negativeIons.size(), 4u);
    // The row ends right after its charge, and a missing column 31 counts as 0 hydrogens.
    EXPECT_EQ(Fields(negativeIons[0]), Fields(TNegativeIon{'A', "Cl", "chlor_ine", -1, 0}));
    // In "-2   1" the charge takes columns 26 and 27, three blanks fill 28 to 30, and the 1 falls
    // on column 31.
    EXPECT_EQ(Fields(negativeIons[1]), Fields(TNegativeIon{'B', "SO4", "sulfate", -2, 1}));
    EXPECT_EQ(Fields(negativeIons[2]), Fields(TNegativeIon{'B', "PO4", "phosphate", -3, 2}));
    EXPECT_EQ(Fields(negativeIons[3]), Fields(TNegativeIon{'B', "OH", "hydroxide", -1, 0}));
}

struct TNumbersCase {
    std::string columns;  // from column 26 on
    int32_t charge;
    // Expected MaxH: the digit in column 31, or 0 when the line ends before it.
    int32_t maxH;
};

void PrintTo(const TNumbersCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.columns);
}

class NegativeIonNumbers : public ::testing::TestWithParam<TNumbersCase> {};

TEST_P(NegativeIonNumbers, AreReadFromTheirColumns) {
    const TNegativeIons negativeIons = ParseNegativeIons(Row("SO4", "sulfate", GetParam().columns));
    ASSERT_EQ(negativeIons.size(), 1u);
    EXPECT_EQ(negativeIons[0].Charge, GetParam().charge);
    EXPECT_EQ(negativeIons[0].MaxH, GetParam().maxH);
}

// "-12" shows the fixed width: the charge is "-1", and the 2 in column 28 is ignored. One blank or
// tab before the digit is accepted, so " 2" gives 2. A charge without a sign is read as positive
// and is not refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, NegativeIonNumbers,
    ::testing::Values(TNumbersCase{"-1", -1, 0}, TNumbersCase{"-2   1", -2, 1},
                      TNumbersCase{"-3   2", -3, 2},
                      // a line that ends in blanks before column 31 has no hydrogens
                      TNumbersCase{"-2  ", -2, 0}, TNumbersCase{"-2   ", -2, 0},
                      // columns 28 to 30 and those after 31 are not read
                      TNumbersCase{"-12", -1, 0}, TNumbersCase{"-2xyz1", -2, 1},
                      TNumbersCase{"-2   1 and a comment", -2, 1}, TNumbersCase{"-1\t\t\t1", -1, 1},
                      // a line that ends at column 26, and a blank before the digit
                      TNumbersCase{"3", 3, 0}, TNumbersCase{" 2", 2, 0}, TNumbersCase{"\t1", 1, 0},
                      TNumbersCase{"-2   0", -2, 0}));

struct TBadNumbersCase {
    std::string columns;
    std::string message;
};

void PrintTo(const TBadNumbersCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.columns);
}

class NegativeIonNumbersInvalid : public ::testing::TestWithParam<TBadNumbersCase> {};

TEST_P(NegativeIonNumbersInvalid, FailOnTheField) {
    const TConvertError error = ExpectConvertError(
        [] {
            ParseNegativeIons("* B\n\n" + Row("SO4", "sulfate", GetParam().columns) + "\n",
                              "/data/cations.txt");
        },
        GetParam().message);
    EXPECT_EQ(error.FileName(), "/data/cations.txt");
    EXPECT_EQ(error.LineNumber(), 3);
}

// A blank may stand before the digit but not after it: "2 " fails where " 2" is read. For "  -1"
// only the two blanks of columns 26 and 27 are quoted. A blank in column 31 itself is an error, as
// "-1    x" shows, although a line that ends before that column gives 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, NegativeIonNumbersInvalid,
    ::testing::Values(TBadNumbersCase{"", "\"\" is an invalid integer"},
                      TBadNumbersCase{"2 ", "\"2 \" is an invalid integer"},
                      TBadNumbersCase{"-", "\"-\" is an invalid integer"},
                      TBadNumbersCase{"- 1", "\"- \" is an invalid integer"},
                      TBadNumbersCase{"  -1", "\"  \" is an invalid integer"},
                      TBadNumbersCase{"-1    x", "\" \" is an invalid integer"},
                      TBadNumbersCase{"-1   x", "\"x\" is an invalid integer"},
                      TBadNumbersCase{"-1   -", "\"-\" is an invalid integer"}));

TEST(NegativeIons, ShortLineFailsWithAnEmptyText) {
    // The row has 19 bytes and stops before column 26, so the quoted charge is empty; the short
    // line is reported as an error and not skipped.
    const TConvertError error = ExpectConvertError(
        [] { ParseNegativeIons("* A\nCl        chlor_ine"); }, "\"\" is an invalid integer");
    EXPECT_EQ(error.LineNumber(), 2);
}

TEST(NegativeIons, SymbolAndNameAreTrimmed) {
    // Blanks are removed on both sides of each field, while the underscore inside the name stays.
    const TNegativeIons negativeIons = ParseNegativeIons(Row("  CN", " cyan_ide  ", "-1"));
    ASSERT_EQ(negativeIons.size(), 1u);
    EXPECT_EQ(negativeIons[0].Symbol, "CN");
    EXPECT_EQ(negativeIons[0].Name, "cyan_ide");
}

}  // namespace
}  // namespace saltwise
