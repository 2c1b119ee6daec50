// The settings of a link to the page, read by the exercise's own rules and
// reported in the page's words.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "web/page_address.h"

namespace saltwise {
namespace {

// Short names keep the rows of the table below readable.
constexpr TQuestionType Name = TQuestionType::FindName;
constexpr TQuestionType Formula = TQuestionType::FindFormula;

// When Error is not empty, the other fields hold the defaults: find the name, 20 questions, no
// seed.
struct TAddressCase {
    std::string Fragment;
    TQuestionType QuestionType;
    int32_t Questions;
    std::optional<uint32_t> Seed;
    std::string Error;  // "" when the address is read
};

// GoogleTest finds this by the type's namespace and prints the fragment for a failing case instead
// of the struct's raw bytes.
void PrintTo(const TAddressCase& c, std::ostream* os) {
    *os << '"' << c.Fragment << '"';
}

class PageAddressTest : public ::testing::TestWithParam<TAddressCase> {};

// Uses EXPECT throughout, so one run shows each setting that differs and not just the first.
TEST_P(PageAddressTest, ReadsTheDrillSettings) {
    const TAddressCase& c = GetParam();
    const TPageAddress parse = ReadPageAddress(c.Fragment);
    EXPECT_EQ(parse.Error, c.Error);
    EXPECT_EQ(parse.Settings.QuestionType, c.QuestionType);
    EXPECT_EQ(parse.Settings.Questions, c.Questions);
    EXPECT_EQ(parse.Settings.Seed, c.Seed);
    // A page speaks of no command-line options.
    EXPECT_EQ(parse.Error.find("--"), std::string::npos) << parse.Error;
}

// The leading # is optional and empty parts between ampersands are skipped. Question counts take a
// $ for hexadecimal, so $20 is 32, but seeds do not: $10 is refused. A count of 5 is raised to 10.
// One bad setting discards the good ones too: "#mode=formula&seed=abc" gives find the name, not
// the formula mode already read.
INSTANTIATE_TEST_SUITE_P(
    Links, PageAddressTest,
    ::testing::Values(
        TAddressCase{"", Name, 20, std::nullopt, ""}, TAddressCase{"#", Name, 20, std::nullopt, ""},
        TAddressCase{"#seed=1234&mode=name&questions=20", Name, 20, 1234u, ""},
        TAddressCase{"seed=4294967295&mode=formula", Formula, 20, 4294967295u, ""},
        TAddressCase{"#questions=5", Name, 10, std::nullopt, ""},
        TAddressCase{"#questions=$20", Name, 32, std::nullopt, ""},
        TAddressCase{"#&&mode=formula&", Formula, 20, std::nullopt, ""},
        // Anything wrong keeps every default and names what is wrong.
        TAddressCase{"#mode=formula&seed=abc", Name, 20, std::nullopt,
                     "seed 'abc' is not a number from 0 to 4294967295"},
        TAddressCase{"#seed=-1", Name, 20, std::nullopt,
                     "seed '-1' is not a number from 0 to 4294967295"},
        TAddressCase{"#mode=Name", Name, 20, std::nullopt,
                     "mode 'Name' is neither name nor formula"},
        TAddressCase{"#questions=12 ", Name, 20, std::nullopt,
                     "questions \"12 \" is an invalid integer"},
        TAddressCase{"#mode=", Name, 20, std::nullopt, "mode has no value"},
        TAddressCase{"#seed=$10", Name, 20, std::nullopt,
                     "seed '$10' is not a number from 0 to 4294967295"},
        TAddressCase{"#seed=1&seed=2", Name, 20, std::nullopt, "seed is given twice"},
        TAddressCase{
            "#seed", Name, 20, std::nullopt,
            "'seed' is none of the link's settings: seed, mode, questions, topics and balance"},
        TAddressCase{
            "#dir=/etc", Name, 20, std::nullopt,
            "'dir=/etc' is none of the link's settings: seed, mode, questions, topics and balance"},
        TAddressCase{
            "#help=1", Name, 20, std::nullopt,
            "'help=1' is none of the link's settings: seed, mode, questions, topics and balance"}));

// A link of fewer questions than the minimum is read all the same, with a
// note of the number asked.
TEST(PageAddress, FewerQuestionsThanTheMinimumHaveANote) {
    // Zero and a negative number are raised to 10 like any small count, not refused. The note
    // quotes the number asked for.
    for (const char* questions : {"3", "0", "-1"}) {
        const TPageAddress parse = ReadPageAddress(std::string("#seed=1&questions=") + questions);
        EXPECT_EQ(parse.Error, "");
        EXPECT_EQ(parse.Settings.Questions, 10);
        EXPECT_EQ(parse.Notice, "An exercise has at least 10 questions: " + std::string(questions) +
                                    " became 10.");
    }
    // Exactly 10 is the lowest count that passes without a note.
    EXPECT_EQ(ReadPageAddress("#questions=10").Notice, "");
}

// A sheet's link is read back as the sheet's seed, mode and questions.
TEST(PageAddress, FragmentOfASheetReadsBackAsItsSettings) {
    for (const TQuestionType type : {Name, Formula}) {
        // 2147483647 is the largest signed 32-bit number; the two seeds above it would come back
        // wrong if the seed passed through a signed type on the way.
        for (const uint32_t seed : {0u, 42u, 2147483647u, 3000000000u, 4294967295u}) {
            // Twelve is neither the default of 20 nor below the minimum of 10, so reading 12 back
            // proves that the link's own number was used.
            const std::string fragment = PageAddressFragment(seed, type, 12);
            const TPageAddress read = ReadPageAddress(fragment);
            EXPECT_EQ(read.Error, "") << fragment;
            EXPECT_EQ(read.Settings.Seed, seed);
            EXPECT_EQ(read.Settings.QuestionType, type);
            EXPECT_EQ(read.Settings.Questions, 12);
        }
    }
    // Fixes the exact text and order of the link. The fragment comes without its #, which
    // ReadPageAddress does not need.
    EXPECT_EQ(PageAddressFragment(42, Name, 20), "seed=42&mode=name&questions=20");
}

// topics= is kept as written, to be read against the catalogues; balance
// takes 1 only; a sheet's link carries both.
TEST(PageAddress, TopicsAndBalance) {
    // The topics come back as the raw text "T,M/", slash included; their letters are not checked
    // here against any catalogue.
    const TPageAddress read = ReadPageAddress("#seed=3&topics=T,M/&balance=1");
    EXPECT_EQ(read.Error, "");
    EXPECT_EQ(read.Topics, "T,M/");
    EXPECT_TRUE(read.Balance);
    EXPECT_EQ(read.Settings.Seed, 3u);
    const TPageAddress none = ReadPageAddress("#seed=3");
    // No topics setting reads as nullopt, whereas an empty one is an error, so an empty string
    // does not stand for "not given".
    EXPECT_EQ(none.Topics, std::nullopt);
    EXPECT_FALSE(none.Balance);
    EXPECT_EQ(ReadPageAddress("#balance=yes").Error, "balance 'yes' is not 1");
    EXPECT_EQ(ReadPageAddress("#topics=").Error, "topics has no value");
    EXPECT_EQ(ReadPageAddress("#topics=T/&topics=M/").Error, "topics is given twice");
    // The first string's letters go before the slash and the second's after it, separated by
    // commas: "TM" and "" give "T,M/". With both empty, as in the next check, topics is left out
    // of the link altogether.
    EXPECT_EQ(PageAddressFragment(42, Formula, 12, {"TM", "", true}),
              "seed=42&mode=formula&questions=12&topics=T,M/&balance=1");
    EXPECT_EQ(PageAddressFragment(42, Name, 12, {"", "", true}),
              "seed=42&mode=name&questions=12&balance=1");
    // The other side of the slash: "" and "AB" give "/A,B". A false balance is not written, and
    // its absence reads back as false.
    const TPageAddress back = ReadPageAddress(PageAddressFragment(1, Name, 12, {"", "AB", false}));
    EXPECT_EQ(back.Topics, "/A,B");
    EXPECT_FALSE(back.Balance);
}

}  // namespace
}  // namespace saltwise
