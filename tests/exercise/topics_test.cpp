// Topics: reading POSITIVE/NEGATIVE against the catalogues' groups, and the
// draw that takes only the groups chosen, balanced or not.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/file_reader.h"
#include "exercise/session.h"
#include "exercise/settings.h"
#include "exercise/silent_view.h"
#include "exercise/topics.h"
#include "tests/data/shipped_data.h"
#include "tests/support/catalogue_rows.h"

namespace saltwise {
namespace {

// The order matters to the tests: a refusal lists the letters as they stand here, "H, M, T, P",
// which is not alphabetical.
const TIonGroups PositiveGroups = {{'H', "Hydrogen"},
                                   {'M', "Metals with one charge"},
                                   {'T', "Metals with several charges"},
                                   {'P', "Polyatomic"}};
const TIonGroups NegativeGroups = {{'A', "Named by stem and \"ide\""}, {'B', "Whole name"}};

// One text given to ReadTopics and what must come back. Label becomes part of the test's name, so
// GoogleTest needs it unique and made of letters, digits or underscores.
struct TReadCase {
    const char* Label;
    const char* Text;
    const char* Positive;  // nullptr: the text is refused
    const char* Negative;
    const char* Problem;
};

class ReadTopicsTest : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadTopicsTest, ReadsLettersOrNamesTheFault) {
    const TReadCase& c = GetParam();
    const TSetting<TTopics> topics = ReadTopics(c.Text, PositiveGroups, NegativeGroups);
    // A refused text must leave Value empty and give the exact message; the return keeps the null
    // pointers of the case from being compared as strings below.
    if (c.Positive == nullptr) {
        EXPECT_FALSE(topics.Value);
        EXPECT_EQ(topics.Problem, c.Problem);
        return;
    }
    // The assertion has to be fatal, since the next lines look inside Value.
    ASSERT_TRUE(topics.Value) << topics.Problem;
    EXPECT_EQ(topics.Value->PositiveGroups, c.Positive);
    EXPECT_EQ(topics.Value->NegativeGroups, c.Negative);
    // The text has no sign for balancing, so reading it leaves Balance false and a caller sets it
    // separately.
    EXPECT_FALSE(topics.Value->Balance);
}

// A side without letters reads as an empty string, which stands for every group of that side, so
// "/" alone is accepted. A letter given again is dropped: "M,T,M" becomes "MT". The positive ions
// belong to anions.txt and the negative ones to cations.txt in this program, and the expected
// messages name the files that way round.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTopicsTest,
    testing::Values(
        TReadCase{"BothSides", "T/B", "T", "B", ""},
        TReadCase{"EveryNegativeIon", "T/", "T", "", ""},
        TReadCase{"EveryPositiveIon", "/A,B", "", "AB", ""},
        TReadCase{"EveryGroup", "/", "", "", ""},
        TReadCase{"RepeatedLetterOnce", "M,T,M/A", "MT", "A", ""},
        TReadCase{"NoSlash", "TB", nullptr, nullptr, "'TB' is not POSITIVE/NEGATIVE, such as T/B"},
        TReadCase{"TwoSlashes", "T/B/A", nullptr, nullptr,
                  "'T/B/A' is not POSITIVE/NEGATIVE, such as T/B"},
        TReadCase{"UnknownPositiveLetter", "X/B", nullptr, nullptr,
                  "'X' is no group of anions.txt; its groups are H, M, T, P"},
        TReadCase{"LetterOfTheOtherSide", "/M", nullptr, nullptr,
                  "'M' is no group of cations.txt; its groups are A, B"},
        TReadCase{"LowerCaseIsAnotherLetter", "t/", nullptr, nullptr,
                  "'t' is no group of anions.txt; its groups are H, M, T, P"},
        TReadCase{"TwoLettersWithoutComma", "TM/", nullptr, nullptr,
                  "'TM' is not one group letter"},
        TReadCase{"TrailingComma", "T,/", nullptr, nullptr, "'' is not one group letter"},
        TReadCase{"LeadingComma", "/,A", nullptr, nullptr, "'' is not one group letter"},
        TReadCase{"Space", "T /", nullptr, nullptr, "'T ' is not one group letter"}),
    [](const testing::TestParamInfo<TReadCase>& param) { return param.param.Label; });

TEST(ReadTopics, CatalogueWithoutGroupsSaysSo) {
    EXPECT_EQ(ReadTopics("M/", {}, NegativeGroups).Problem,
              "'M' is no group of anions.txt; it has no groups");
}

// Topics left at their defaults give no line at all, but balancing alone is enough to get one,
// even with both sides empty.
TEST(TopicsLine, NamesTheGroupsByTitle) {
    EXPECT_EQ(TopicsLine({}, PositiveGroups, NegativeGroups), "");
    EXPECT_EQ(TopicsLine({"T", "", false}, PositiveGroups, NegativeGroups),
              "Topics: T Metals with several charges / every negative ion");
    EXPECT_EQ(TopicsLine({"", "AB", true}, PositiveGroups, NegativeGroups),
              "Topics (each group counted alike): every positive ion / A Named by stem and "
              "\"ide\"; B Whole name");
    EXPECT_EQ(TopicsLine({"", "", true}, {}, {}),
              "Topics (each group counted alike): every positive ion / every negative ion");
    // TopicsText writes the form that ReadTopics reads: commas between the letters, and the slash
    // kept when a side is empty.
    EXPECT_EQ(TopicsText({"MT", "", false}), "M,T/");
    // The control character in the title comes out as U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(TopicsLine({"Q", "", false}, {{'Q', "bell\a"}}, {}),
              "Topics: Q bell\xEF\xBF\xBD / every negative ion");
}

// A session on the shipped catalogues, with or without their exclusions.
class ShippedTopics : public testing::Test {
protected:
    // Replaces the catalogues loaded by SetUp with the same two files passed as texts, with no
    // exclusions among them. LoadTexts gives back something that tests false on success.
    void LoadWithoutExclusions() {
        const std::string folder(test::ShippedDataFolder);
        ASSERT_FALSE(session_.LoadTexts({"anions.txt", ReadWholeFile(folder + "/anions.txt")},
                                        {"cations.txt", ReadWholeFile(folder + "/cations.txt")}));
    }
    void SetUp() override {
        ASSERT_TRUE(session_.LoadFolder(std::string(test::ShippedDataFolder)).empty());
    }

    // Draws one worksheet from the seed and the topics in the request, so a test can go through
    // many seeds on one loaded session.
    std::vector<TWorksheetQuestion> Questions(uint32_t seed, const TTopics& topics,
                                              int32_t questions = 20) const {
        TWorksheetRequest request;
        request.Seed = seed;
        request.Questions = questions;
        request.Mode = TWorksheetMode::Mixed;
        request.Topics = topics;
        return session_.Worksheet(request).Sheet.Questions;
    }
    // The index points into the catalogue loaded now, so a question must be looked up before other
    // catalogues are loaded.
    char PositiveGroup(const TWorksheetQuestion& q) const {
        return session_.State().PositiveIons()[static_cast<std::size_t>(q.PositiveIonIndex)].Group;
    }
    char NegativeGroup(const TWorksheetQuestion& q) const {
        return session_.State().NegativeIons()[static_cast<std::size_t>(q.NegativeIonIndex)].Group;
    }

    // The session is built on the view, so the view is declared first and destroyed last.
    TSilentView view_;
    TSession session_{view_};
};

// Flattens each question to one string of both indices, the formula and the text shown, so that
// two sheets compare with == and a failure prints readably.
std::vector<std::string> Asked(const std::vector<TWorksheetQuestion>& questions) {
    std::vector<std::string> asked;
    for (const TWorksheetQuestion& q : questions) {
        asked.push_back(std::to_string(q.PositiveIonIndex) + " " +
                        std::to_string(q.NegativeIonIndex) + " " + q.Formula + " " + q.Shown);
    }
    return asked;
}

// Naming every group draws exactly what no topics draw, with the exclusions
// and without them.
TEST_F(ShippedTopics, EveryGroupNamedAsksTheSameQuestions) {
    const TTopics every{"HMTP", "AB", false};
    // The run with exclusions must come first, because loading without them replaces the
    // catalogues for the rest of the test.
    for (const bool exclusions : {true, false}) {
        if (!exclusions) {
            LoadWithoutExclusions();
        }
        for (uint32_t seed = 0; seed < 150; ++seed) {
            ASSERT_EQ(Asked(Questions(seed, every)), Asked(Questions(seed, {})))
                << "seed " << seed << (exclusions ? "" : " without exclusions");
        }
    }
}

struct TChosenCase {
    const char* Text;
    const char* PositiveSeen;  // every group drawn, in catalogue order
    const char* NegativeSeen;
};

// Takes the loaded session from the fixture and adds the parameter through WithParamInterface, as
// TestWithParam would bring in a second testing::Test base.
class ChosenGroups : public ShippedTopics, public testing::WithParamInterface<TChosenCase> {};

// Only ions of the chosen groups are drawn, and every chosen group is.
TEST_P(ChosenGroups, DrawsOnlyAndEveryChosenGroup) {
    const TSetting<TTopics> topics =
        ReadTopics(GetParam().Text, session_.PositiveGroups(), session_.NegativeGroups());
    ASSERT_TRUE(topics.Value) << topics.Problem;
    for (const bool balance : {false, true}) {
        TTopics chosen = *topics.Value;
        chosen.Balance = balance;
        std::set<char> positive;
        std::set<char> negative;
        // 60 seeds of 20 questions ask for 1200 questions per setting, so that each chosen group
        // has ample chance to turn up.
        for (uint32_t seed = 0; seed < 60; ++seed) {
            for (const TWorksheetQuestion& q : Questions(seed, chosen)) {
                positive.insert(PositiveGroup(q));
                negative.insert(NegativeGroup(q));
            }
        }
        // A set of char iterates in ascending order, so the expected strings are sorted: H, M, T
        // and P are written "HMPT". Comparing whole strings catches a group missing as well as one
        // too many.
        const std::string positiveSeen(positive.begin(), positive.end());
        const std::string negativeSeen(negative.begin(), negative.end());
        EXPECT_EQ(positiveSeen, GetParam().PositiveSeen) << (balance ? "balanced" : "");
        EXPECT_EQ(negativeSeen, GetParam().NegativeSeen) << (balance ? "balanced" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ChosenGroups,
                         testing::Values(TChosenCase{"T/B", "T", "B"}, TChosenCase{"T/", "T", "AB"},
                                         TChosenCase{"/A", "HMPT", "A"},
                                         TChosenCase{"H,P/B", "HP", "B"},
                                         TChosenCase{"M,T/A,B", "MT", "AB"}));

// The balanced draw asks each group of a side about as often as the next.
TEST_F(ShippedTopics, BalancedGroupsComeAlike) {
    for (const char* text : {"/", "M,T,P/A,B"}) {
        // Value is dereferenced unchecked because both texts name groups of the shipped
        // catalogues.
        TTopics topics =
            *ReadTopics(text, session_.PositiveGroups(), session_.NegativeGroups()).Value;
        topics.Balance = true;
        std::map<char, int> positive;
        std::map<char, int> negative;
        int total = 0;
        for (uint32_t seed = 0; seed < 400; ++seed) {
            for (const TWorksheetQuestion& q : Questions(seed, topics)) {
                ++positive[PositiveGroup(q)];
                ++negative[NegativeGroup(q)];
                ++total;
            }
        }
        for (const std::map<char, int>* side : {&positive, &negative}) {
            for (const auto& [group, count] : *side) {
                const double share = static_cast<double>(count) / total;
                // With "/" the four positive groups must each hold 0.25 of the questions, give or
                // take 0.03, and the two negative groups 0.5. The 400 seeds ask for 8000
                // questions, which keeps chance well inside that margin. One total serves both
                // sides, as each question adds one ion to each.
                EXPECT_NEAR(share, 1.0 / static_cast<double>(side->size()), 0.03)
                    << text << " group " << group;
            }
        }
    }
}

// Groups whose compounds the catalogues lack leave nothing to ask, and the
// session says so as it says so for empty catalogues.
TEST(Topics, NothingLeftToAskIsSaid) {
    TSilentView view;
    TSession session(view);
    // Group E has a heading but no rows, so its letter is valid and yet no compound can be drawn
    // from it.
    const std::string positive =
        "* M Metals\n" + test::Row("Na", "sodium", "+1") + "\n* E Nothing yet\n";
    const std::string negative =
        "* A Stem\n" + test::NegativeIonRow("Cl", "chlor_ine", "-1", "") + "\n";
    ASSERT_FALSE(session.LoadTexts({"anions.txt", positive}, {"cations.txt", negative}));
    // An empty string means the topics were accepted; that they leave nothing to ask is reported
    // separately by NothingToAsk.
    EXPECT_EQ(session.EnterTopics("E/", false), "");
    EXPECT_EQ(session.NothingToAsk(), NoTopicsText);
    EXPECT_EQ(session.EnterTopics("M/", true), "");
    EXPECT_EQ(session.NothingToAsk(), "");
    EXPECT_EQ(session.Topics(), (TTopics{"M", "", true}));

    // The worksheet follows the topics of its request, not those entered in the session: the
    // session stands at "M/", which has questions, yet this sheet is empty.
    TWorksheetRequest request;
    request.Topics = {"E", "", false};
    const TSheetResult sheet = session.Worksheet(request);
    EXPECT_TRUE(sheet.Sheet.Questions.empty());
    EXPECT_EQ(sheet.NothingToAsk, NoTopicsText);
    EXPECT_EQ(sheet.Sheet.TopicsLine, "Topics: E Nothing yet / every negative ion");

    EXPECT_EQ(session.EnterTopics("Z/", false),
              "'Z' is no group of anions.txt; its groups are M, E");
    // The refused text has left the topics entered before it in place, balancing included.
    EXPECT_EQ(session.Topics(), (TTopics{"M", "", true}));
    // Loading catalogues resets the topics to their defaults, even when the texts are the same as
    // before.
    ASSERT_FALSE(session.LoadTexts({"anions.txt", positive}, {"cations.txt", negative}));
    EXPECT_EQ(session.Topics(), TTopics{});
}

}  // namespace
}  // namespace saltwise
