// The groups of a catalogue read from its header lines.
#include "catalogue/ion_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saltwise {
namespace {

// Runs small catalogue texts through ReadIonGroups and compares the letter and title of each group
// found, in order, with an expected list. Every parameterised case carries its text and its
// expected pairs, and its label becomes the end of the test's name. A separate test looks up
// groups by letter with FindIonGroup, which gives null for a letter that no header set.
struct TGroupsCase {
    const char* Label;
    std::string Bytes;
    std::vector<std::pair<char, std::string>> Groups;
};

class IonGroups : public testing::TestWithParam<TGroupsCase> {};

TEST_P(IonGroups, ReadsLettersAndTitles) {
    // Pairs of plain values can be compared and printed as one vector, so order and count are
    // checked together.
    std::vector<std::pair<char, std::string>> read;
    for (const TIonGroup& group : ReadIonGroups(GetParam().Bytes)) {
        read.emplace_back(group.Letter, group.Title);
    }
    EXPECT_EQ(read, GetParam().Groups);
}

// A header gives a group only when its third byte is not blank: "* Xtitle" gives X with "title",
// while "**" is too short and "*  blank letter" has a blank there. The second "* A" adds nothing,
// so A keeps "first" and its place before B.
INSTANTIATE_TEST_SUITE_P(
    Headers, IonGroups,
    testing::Values(TGroupsCase{"TitlesTrimmed",
                                "* M   Metals with one charge  \r\nNa        sodium         +1\n\n"
                                "* T Metals with several charges\n",
                                {{'M', "Metals with one charge"},
                                 {'T', "Metals with several charges"}}},
                    TGroupsCase{"RepeatedLetterKeepsFirstTitle",
                                "* A first\nCl        chlor_ine      -1\n* B second\n* A again\n",
                                {{'A', "first"}, {'B', "second"}}},
                    TGroupsCase{"NoTitle", "* P\n* Q\t\n", {{'P', ""}, {'Q', ""}}},
                    TGroupsCase{"TitleTouchingTheLetter", "* Xtitle\n", {{'X', "title"}}},
                    TGroupsCase{"ShortOrBlankHeaderGivesNoGroup", "*\n**\n*  blank letter\n", {}},
                    TGroupsCase{"DataBeforeAnyHeader", "Na        sodium         +1\n", {}}),
    [](const testing::TestParamInfo<TGroupsCase>& param) { return param.param.Label; });

TEST(IonGroups, FindsByLetter) {
    const TIonGroups groups = ReadIonGroups("* M metals\n* T transition\n");
    // The assertion leaves the test on null, before the next line dereferences the result.
    ASSERT_NE(FindIonGroup(groups, 'T'), nullptr);
    EXPECT_EQ(FindIonGroup(groups, 'T')->Title, "transition");
    EXPECT_EQ(FindIonGroup(groups, 'Z'), nullptr);
}

}  // namespace
}  // namespace saltwise
