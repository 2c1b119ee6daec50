// The page's worksheet box: its entries read into the request for a sheet,
// with the window's ranges.
#include "web/worksheet_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace saltwise {
namespace {

// Checks how the four texts of the worksheet box become a request or a message saying which entry
// is wrong. ReadWorksheetEntries returns a variant, and each case gives either the expected Error
// or the expected Request. The parameterised test looks at Error first to decide which of the two
// the variant must hold.
struct TEntriesCase {
    TWorksheetEntries Entries;
    std::string Error;  // "" when the entries are read
    TWorksheetRequest Request = {};
};

// Shows the entries themselves, in quotes so that an empty one can be seen.
void PrintTo(const TEntriesCase& c, std::ostream* os) {
    *os << c.Entries.Mode << " '" << c.Entries.Questions << "' '" << c.Entries.Seed << "'";
}

class WorksheetEntriesTest : public ::testing::TestWithParam<TEntriesCase> {};

// The catalogues give 26 questions at most.
TEST_P(WorksheetEntriesTest, ReadsTheBoxAsTheWindowsDialogLimitsIt) {
    const TEntriesCase& c = GetParam();
    const auto read = ReadWorksheetEntries(c.Entries, 26);
    if (!c.Error.empty()) {
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), c.Error);
        // A refused case has no request to compare, and getting one from the variant would throw.
        return;
    }
    // The streamed part is evaluated just when the assertion fails, so std::get for the message
    // does not throw when a request was read.
    ASSERT_TRUE(std::holds_alternative<TWorksheetRequest>(read)) << std::get<std::string>(read);
    const TWorksheetRequest& request = std::get<TWorksheetRequest>(read);
    EXPECT_EQ(request.Mode, c.Request.Mode);
    EXPECT_EQ(request.Questions, c.Request.Questions);
    EXPECT_EQ(request.Seed, c.Request.Seed);
    EXPECT_EQ(request.Title, c.Request.Title);
}

constexpr auto Name = TWorksheetMode::FindName;
constexpr auto Mixed = TWorksheetMode::Mixed;

// Both ends of each range are included: 1 and 26 questions, seeds 0 and 4294967295, while 0, 27,
// -1 and 4294967296 are refused. An empty title becomes "Ionic compounds", and "<b>" is kept as
// typed. The mode must match in case, so "Name" is refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, WorksheetEntriesTest,
    ::testing::Values(
        TEntriesCase{{"name", "20", "42", "Lesson 3"}, "", {Name, 20, 42, "Lesson 3"}},
        TEntriesCase{{"mixed", "1", "0", ""}, "", {Mixed, 1, 0, "Ionic compounds"}},
        TEntriesCase{{"formula", "26", "2147483647", "<b>"},
                     "",
                     {TWorksheetMode::FindFormula, 26, 2147483647u, "<b>"}},
        TEntriesCase{{"Name", "20", "42", ""},
                     "Questions to ask: 'Name' is none of name, formula and mixed"},
        TEntriesCase{{"name", "27", "42", ""}, "Number of questions: 27 is not from 1 to 26"},
        TEntriesCase{{"name", "0", "42", ""}, "Number of questions: 0 is not from 1 to 26"},
        TEntriesCase{{"name", "", "42", ""},
                     "Number of questions: \"\" is an invalid integer; give a whole number "
                     "from 1 to 26"},
        TEntriesCase{{"name", "2.5", "42", ""},
                     "Number of questions: \"2.5\" is an invalid integer; give a whole number "
                     "from 1 to 26"},
        TEntriesCase{{"formula", "26", "4294967295", ""},
                     "",
                     {TWorksheetMode::FindFormula, 26, 4294967295u, "Ionic compounds"}},
        TEntriesCase{{"name", "20", "-1", ""}, "Seed: '-1' is not a number from 0 to 4294967295"},
        TEntriesCase{{"name", "20", "4294967296", ""},
                     "Seed: '4294967296' is not a number from 0 to 4294967295"},
        TEntriesCase{{"name", "20", "$10", ""},
                     "Seed: '$10' is not a number from 0 to 4294967295"}));

// Catalogues that give no compound still offer a sheet of one question; the
// sheet then says why it has none.
TEST(WorksheetEntries, NoCataloguesStillOfferOneQuestion) {
    // The most is given as 0, yet 1 is accepted, so the upper end of the range does not fall below
    // 1.
    const auto read = ReadWorksheetEntries({"name", "1", "5", ""}, 0);
    ASSERT_TRUE(std::holds_alternative<TWorksheetRequest>(read));
    EXPECT_EQ(std::get<TWorksheetRequest>(read).Questions, 1);
}

}  // namespace
}  // namespace saltwise
