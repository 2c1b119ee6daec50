/*
 * Checks how a compound name is turned into its other accepted names by replacing the from texts
 * of a pair table with their to texts. AlternateName applies all matching pairs one after another
 * and returns its argument when none match. AlternateOf reports that last case as no value, and
 * ShowableAlternate withholds some alternates besides. AlternateNames returns the combinations of
 * the matching pairs, with the fully replaced name first. Tables of cases feed the parameterized
 * tests, and plain tests cover the optional results and the size limit.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

struct TTextCase {
    std::string Argument;
    std::string Expected;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TTextCase. The quotes make empty and blank texts visible in a failure message.
void PrintTo(const TTextCase& c, std::ostream* out) {
    *out << "\"" << c.Argument << "\" -> \"" << c.Expected << "\"";
}

class AlternateNameTest : public testing::TestWithParam<TTextCase> {};

TEST_P(AlternateNameTest, ReplacesWholeWords) {
    const TTextCase& c = GetParam();
    EXPECT_EQ(AlternateName(c.Argument), c.Expected);
}

// "zinc hydrogen sulfate" needs two pairs: "zinc" gains its numeral and "hydrogen sulfate" becomes
// "bisulfate", giving "zinc(II) bisulfate". "sodium chloride" matches nothing and comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AlternateNameTest,
    testing::Values(TTextCase{"sodium hydrogen carbonate", "sodium bicarbonate"},
                    TTextCase{"zinc chloride", "zinc(II) chloride"},
                    TTextCase{"hydrogen sulfide", "hydrosulfuric acid"},
                    TTextCase{"hydrogen peroxide", "perhydroxic acid"},
                    TTextCase{"ammonium hydrogen phosphate", "ammonium monohydrogen phosphate"},
                    TTextCase{"diphosphoric acid", "pyrophosphoric acid"},
                    TTextCase{"phosphonic acid", "phosphorous acid"},
                    TTextCase{"silver nitrate", "silver(I) nitrate"},
                    TTextCase{"zinc hydrogen sulfate", "zinc(II) bisulfate"},
                    TTextCase{"sodium chloride", "sodium chloride"}));

INSTANTIATE_TEST_SUITE_P(
    EveryPair, AlternateNameTest,
    testing::Values(TTextCase{"hydrogen cyanide", "hydrocyanic acid"},
                    TTextCase{"sodium hydrogen sulfite", "sodium bisulfite"},
                    TTextCase{"sodium diphosphate", "sodium pyrophosphate"},
                    TTextCase{"sodium phosphonate", "sodium phosphite"},
                    TTextCase{"cadmium sulfide", "cadmium(II) sulfide"},
                    // Several pairs on one name, each on what the one before left.
                    TTextCase{"silver hydrogen carbonate", "silver(I) bicarbonate"},
                    TTextCase{"cadmium hydrogen phosphate", "cadmium(II) monohydrogen phosphate"}));

// A match must be bounded by a blank or by an end of the text on both sides. In "zinc(II)
// chloride" the word is followed by a parenthesis, so it is passed over. In "zincate zinc" the
// search goes on past the first, unbounded hit and replaces the second. "sodium monohydrogen
// phosphate" still contains "hydrogen phosphate", but inside a longer word, so it would not match
// again.
INSTANTIATE_TEST_SUITE_P(
    WordBoundaries, AlternateNameTest,
    testing::Values(
        // A from text inside a longer word is no match.
        TTextCase{"sodium dihydrogen phosphate", "sodium dihydrogen phosphate"},
        TTextCase{"sodium zincate", "sodium zincate"}, TTextCase{"zincate", "zincate"},
        TTextCase{"silverware", "silverware"},
        // A numeral already written is not doubled.
        TTextCase{"zinc(II) chloride", "zinc(II) chloride"},
        TTextCase{"silver(I) oxide", "silver(I) oxide"},
        // Only the leftmost whole-word occurrence is replaced, and only once.
        TTextCase{"zinc zincate", "zinc(II) zincate"}, TTextCase{"zinc zinc", "zinc(II) zinc"},
        TTextCase{"zincate zinc", "zincate zinc(II)"},
        TTextCase{"zincate zinc zinc", "zincate zinc(II) zinc"}, TTextCase{"zinc", "zinc(II)"},
        // Other separators than the blank do not make a word boundary.
        TTextCase{"zinc\tchloride", "zinc\tchloride"}, TTextCase{"sodium-zinc", "sodium-zinc"},
        // Texts that only share a beginning with a from text.
        TTextCase{"sodium hydrogen phosphonate", "sodium hydrogen phosphite"},
        TTextCase{"sodium hydrogen diphosphate", "sodium hydrogen pyrophosphate"},
        TTextCase{"hydrogen sulfides", "hydrogen sulfides"},
        // A to text holding its own from text is not replaced again.
        TTextCase{"sodium hydrogen phosphate", "sodium monohydrogen phosphate"},
        // Matching is case-sensitive.
        TTextCase{"Zinc chloride", "Zinc chloride"},
        TTextCase{"sodium Hydrogen carbonate", "sodium Hydrogen carbonate"}, TTextCase{"", ""},
        TTextCase{" ", " "}));

}  // namespace
}  // namespace saltwise

namespace saltwise {
namespace {

struct TNamesCase {
    std::string Name;
    // Compared as a vector, so the order of the names is part of the expectation.
    std::vector<std::string> Expected;
};

void PrintTo(const TNamesCase& c, std::ostream* out) {
    *out << "\"" << c.Name << "\"";
}

class AlternateNamesTest : public testing::TestWithParam<TNamesCase> {};

TEST_P(AlternateNamesTest, CombineTheMatchingPairsInEveryWay) {
    EXPECT_EQ(AlternateNames(GetParam().Name), GetParam().Expected);
}

// After the whole alternate the names follow a binary count over the matching pairs. For "zinc
// silver phosphonate" phosphonate is bit 0, zinc bit 1 and silver bit 2: 1 changes phosphonate
// alone, 2 zinc alone, 3 both, 4 silver alone, up to 6 for zinc with silver. Count 7 is the whole
// and already stands first. Two matching pairs give three names, and no match gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Combinations, AlternateNamesTest,
    testing::Values(TNamesCase{"zinc phosphonate",
                               {"zinc(II) phosphite", "zinc phosphite", "zinc(II) phosphonate"}},
                    TNamesCase{"cadmium diphosphate",
                               {"cadmium(II) pyrophosphate", "cadmium pyrophosphate",
                                "cadmium(II) diphosphate"}},
                    TNamesCase{"sodium hydrogen carbonate", {"sodium bicarbonate"}},
                    TNamesCase{"silver hydrogen phosphonate",
                               {"silver(I) hydrogen phosphite", "silver hydrogen phosphite",
                                "silver(I) hydrogen phosphonate"}},
                    TNamesCase{"sodium chloride", {}}, TNamesCase{"", {}},
                    // Three pairs: every one of the seven combinations, the whole first.
                    TNamesCase{"zinc silver phosphonate",
                               {"zinc(II) silver(I) phosphite", "zinc silver phosphite",
                                "zinc(II) silver phosphonate", "zinc(II) silver phosphite",
                                "zinc silver(I) phosphonate", "zinc silver(I) phosphite",
                                "zinc(II) silver(I) phosphonate"}}));

TEST(AlternateOfTest, IsTheAlternateOrNone) {
    EXPECT_EQ(AlternateOf("sodium hydrogen sulfate"),
              std::optional<std::string>("sodium bisulfate"));
    // No value stands for "same as the given name", so a caller need not compare the texts.
    EXPECT_EQ(AlternateOf("sodium chloride"), std::nullopt);
    EXPECT_EQ(AlternateOf("ammonia"), std::nullopt);
    EXPECT_EQ(AlternateOf(""), std::nullopt);
}

TEST(ShowableAlternateTest, LeavesOutNumeralsAndNamesNoSchoolUses) {
    EXPECT_EQ(ShowableAlternate("sodium hydrogen carbonate"),
              std::optional<std::string>("sodium bicarbonate"));
    EXPECT_EQ(ShowableAlternate("hydrogen sulfide"),
              std::optional<std::string>("hydrosulfuric acid"));
    // The three empty results have different causes. AlternateName does give "zinc(II) chloride"
    // and "perhydroxic acid" for the first two, and they are held back here, while sodium chloride
    // has no alternate at all.
    EXPECT_EQ(ShowableAlternate("zinc chloride"), std::nullopt);
    EXPECT_EQ(ShowableAlternate("hydrogen peroxide"), std::nullopt);
    EXPECT_EQ(ShowableAlternate("sodium chloride"), std::nullopt);
}

// A name that matches more pairs than are combined stays bounded: the whole
// alternate and the combinations of the first MostCombinedPairs.
TEST(AlternateNamesTest, StayBoundedOnManyMatchingPairs) {
    std::string name;
    // Joins all from texts with blanks, so that each one stands in the name as whole words.
    for (const auto& [from, to] : AlternateNamePairs) {
        name += std::string(from) + ' ';
    }
    // Drops the last blank. This needs at least one pair in the table, as pop_back on an empty
    // string is undefined.
    name.pop_back();
    const std::vector<std::string> names = AlternateNames(name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), AlternateName(name));
    // With n pairs combined there are 2^n - 1 ways to apply at least one of them, and the whole
    // alternate adds one more, hence at most 2^n names. For n = 3 that is 7 + 1 = 8.
    EXPECT_LE(names.size(), (std::size_t{1} << MostCombinedPairs));
}

}  // namespace
}  // namespace saltwise
