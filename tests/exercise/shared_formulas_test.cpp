// Formulas that two catalogue lines give: counted once per compound that
// gives them, and drawn no more often than a formula of one compound.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "exercise/askable_pairs.h"
#include "exercise/exercise.h"
#include "exercise/shared_formulas.h"
#include "fixtures.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::NegativeIon;
using test::PositiveIon;

// Hydrogen with two lines of sulfate and with oxide and hydroxide: H2SO4 and
// H2O come from two pairs each, HCl and HNO3 from one.
TPositiveIons Hydrogen() {
    return {PositiveIon("H", "hydrogen", {1})};
}

TNegativeIons DoubledAcids() {
    return {NegativeIon('A', "Cl", "chlor_ine", -1), NegativeIon('B', "NO3", "nitrate", -1),
            NegativeIon('B', "SO4", "sulfate", -2),  NegativeIon('B', "SO4", "sulfate", -2, 1),
            NegativeIon('A', "O", "ox_ygen", -2),    NegativeIon('B', "OH", "hydroxide", -1)};
}

struct TSharedCase {
    std::string Rules;
    std::string Formula;
    int32_t Compounds;
};

TEST(SharedFormulas, CountTheAskedCompoundsOfEachFormula) {
    const TPositiveIons positiveIons = Hydrogen();
    const TNegativeIons negativeIons = DoubledAcids();
    for (const TSharedCase& c : std::vector<TSharedCase>{
             {"", "H2SO4", 2},
             {"", "H2O", 2},
             {"", "HCl", 1},
             {"", "HNO3", 1},
             {"", "NaCl", 1},  // no compound gives it
             {"never H with OH\n", "H2O", 1},
             {"never H with OH\n", "H2SO4", 2},
             {"never H with O OH\n", "H2O", 1},
         }) {
        const TExclusionMatcher matcher(positiveIons, negativeIons,
                                        ParseExclusions(c.Rules, positiveIons, negativeIons));
        const TAskablePairs pairs(positiveIons, negativeIons, matcher);
        const TSharedFormulas shared(positiveIons, negativeIons, pairs);
        EXPECT_EQ(shared.CompoundsOf(c.Formula), c.Compounds) << c.Rules << c.Formula;
    }
}

// Over many seeded exercises each of the four formulas opens the exercise a
// quarter of the time; drawn by pairs alone, H2SO4 and H2O would each open
// a third of them, HCl and HNO3 a sixth.
TEST(SharedFormulas, ComeAsOftenAsTheOthers) {
    constexpr int32_t Exercises = 40'000;
    test::TRecordingView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues(Hydrogen(), DoubledAcids());
    std::map<std::string, int32_t> first;
    for (int32_t seed = 0; seed < Exercises; ++seed) {
        exercise.Seed(static_cast<uint32_t>(seed));
        exercise.ChooseMode(TQuestionType::FindName);
        exercise.Press();
        ++first[exercise.State().Formula];
    }
    ASSERT_EQ(first.size(), 4u);
    for (const auto& [formula, count] : first) {
        EXPECT_NEAR(static_cast<double>(count) / Exercises, 0.25, 0.25 * 0.05) << formula;
    }
}

// The same seed gives the same exercise, doubled formulas and all.
TEST(SharedFormulas, SeededExercisesRepeat) {
    const auto formulas = [](uint32_t seed) {
        test::TRecordingView view;
        TExercise exercise(view, seed);
        exercise.SetCatalogues(Hydrogen(), DoubledAcids());
        exercise.ChooseMode(TQuestionType::FindName);
        std::vector<std::string> asked;
        while (exercise.QuestionEnabled() && asked.size() < 4) {
            exercise.Press();
            asked.push_back(exercise.State().Formula);
            exercise.Press();
        }
        return asked;
    };
    for (const uint32_t seed : {3u, 77u, 2024u}) {
        EXPECT_EQ(formulas(seed), formulas(seed)) << seed;
        EXPECT_EQ(formulas(seed).size(), 4u) << seed;
    }
}

}  // namespace
}  // namespace saltwise
