// Reading one data line into a record that already holds another line's
// fields, as saltwise-cli check does for every line of a file.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "catalogue/data_lines.h"
#include "tests/support/catalogue_rows.h"

namespace saltwise {
namespace {

using test::Fields;
using test::Row;

TEST(DataLines, AnionLineReplacesEveryFieldButTheGroup) {
    TAnion anion{'M', "Mn", "manganese", {2, 3, 4, 6}};
    ReadAnionLine(Row("Na", "sodium", "+1"), anion);
    EXPECT_EQ(Fields(anion), Fields(TAnion{'M', "Na", "sodium", {1}}));
}

TEST(DataLines, CationLineReplacesEveryFieldButTheGroup) {
    TCation cation{'B', "PO4", "phosphate", -3, 2};
    ReadCationLine(Row("Cl", "chlor_ine", "-1"), cation);
    EXPECT_EQ(Fields(cation), Fields(TCation{'B', "Cl", "chlor_ine", -1, 0}));
}

}  // namespace
}  // namespace saltwise
