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

TEST(DataLines, PositiveIonLineReplacesEveryFieldButTheGroup) {
    TPositiveIon positiveIon{'M', "Mn", "manganese", {2, 3, 4, 6}};
    ReadPositiveIonLine(Row("Na", "sodium", "+1"), positiveIon);
    EXPECT_EQ(Fields(positiveIon), Fields(TPositiveIon{'M', "Na", "sodium", {1}}));
}

TEST(DataLines, NegativeIonLineReplacesEveryFieldButTheGroup) {
    TNegativeIon negativeIon{'B', "PO4", "phosphate", -3, 2};
    ReadNegativeIonLine(Row("Cl", "chlor_ine", "-1"), negativeIon);
    EXPECT_EQ(Fields(negativeIon), Fields(TNegativeIon{'B', "Cl", "chlor_ine", -1, 0}));
}

}  // namespace
}  // namespace saltwise
