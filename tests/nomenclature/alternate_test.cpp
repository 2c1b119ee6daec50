#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

struct TTextCase {
    std::string Argument;
    std::string Expected;
};

void PrintTo(const TTextCase& c, std::ostream* out) {
    *out << "\"" << c.Argument << "\" -> \"" << c.Expected << "\"";
}

class AlternateNameTest : public testing::TestWithParam<TTextCase> {};

TEST_P(AlternateNameTest, ReplacesWholeWords) {
    const TTextCase& c = GetParam();
    EXPECT_EQ(AlternateName(c.Argument), c.Expected);
}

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
