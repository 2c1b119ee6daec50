// The draw with exclusion rules: excluded compounds never come, a pair none
// of whose compounds is asked is never drawn, the length is capped at the
// drawable pairs, and within a pair only the asked charges and hydrogen
// counts are drawn, each as often as the others.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/review.h"
#include "fixtures.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::Answer;
using test::CorrectAnswer;
using test::NegativeIon;
using test::PositiveIon;
using test::TMessage;
using test::TRecordingView;

// The end message after `asked` questions all answered right.
TMessage AllRight(int32_t asked) {
    return TMessage{"Ionic compounds", EndMessageText(asked, asked), ""};
}

// The formulas of one whole exercise, asked in find-the-name mode with right answers.
struct TRun {
    std::vector<std::string> Formulas;
    std::vector<TDonePair> Pairs;
    int32_t Total = 0;
};

TRun RunToTheEnd(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                 const std::string& rules, uint32_t seed, int32_t questions = 1000000) {
    TRecordingView view;
    TExercise exercise(view, seed);
    exercise.SetCatalogues(positiveIons, negativeIons,
                           ParseExclusions(rules, positiveIons, negativeIons));
    exercise.SetQuestionsOption(questions);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    TRun run;
    run.Total = exercise.State().QuestionsTotal;
    while (exercise.QuestionEnabled()) {
        run.Formulas.push_back(exercise.State().Formula);
        Answer(exercise, view, CorrectAnswer(exercise));
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
    run.Pairs = exercise.State().AskedPairs;
    EXPECT_EQ(view.Messages,
              std::vector<TMessage>{AllRight(static_cast<int32_t>(run.Formulas.size()))});
    return run;
}

TPositiveIons Metals() {
    return {PositiveIon("Na", "sodium", {1}), PositiveIon("Fe", "iron", {2, 3}),
            PositiveIon("Mn", "manganese", {2, 3, 4}), PositiveIon("Al", "aluminium", {3})};
}

TNegativeIons Negatives() {
    return {NegativeIon('A', "Cl", "chlor_ine", -1), NegativeIon('A', "I", "iod_ine", -1),
            NegativeIon('B', "CO3", "carbonate", -2), NegativeIon('B', "CO3", "carbonate", -2, 1),
            NegativeIon('B', "PO4", "phosphate", -3, 2)};
}

struct TDrawCase {
    std::string Title;
    std::string Rules;
    uint64_t Pairs;                  // drawable pairs
    std::set<std::string> Formulas;  // every formula one exercise to the end asks
};

void PrintTo(const TDrawCase& c, std::ostream* os) {
    *os << c.Title;
}

class ExcludedDraw : public ::testing::TestWithParam<TDrawCase> {};

TEST_P(ExcludedDraw, AsksEveryDrawablePairOnceAndNothingExcluded) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const TRun run = RunToTheEnd(Metals(), Negatives(), GetParam().Rules, seed);
        EXPECT_EQ(static_cast<uint64_t>(run.Total), GetParam().Pairs) << "seed " << seed;
        ASSERT_EQ(run.Formulas.size(), GetParam().Pairs) << "seed " << seed;
        std::set<std::pair<int32_t, int32_t>> pairs;
        for (const TDonePair& pair : run.Pairs) {
            pairs.insert({pair.PositiveIonIndex, pair.NegativeIonIndex});
        }
        EXPECT_EQ(pairs.size(), run.Pairs.size()) << "a pair twice, seed " << seed;
        for (const std::string& formula : run.Formulas) {
            EXPECT_TRUE(GetParam().Formulas.contains(formula)) << formula << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exclusions, ExcludedDraw,
    ::testing::Values(
        // Fe+3 with I and Al with CO3 are gone: (Al, CO3) is no longer drawn at all,
        // and (Fe, I) only as iron(II) iodide.
        TDrawCase{
            "redox and hydrolysis",
            "never Fe+3 with I\nnever Al with CO3\n",
            18,
            {"NaCl",       "NaI",        "Na2CO3",     "NaHCO3",     "Na2HPO4",    "NaH2PO4",
             "FeCl2",      "FeCl3",      "FeI2",       "FeCO3",      "Fe2(CO3)3",  "Fe(HCO3)2",
             "Fe(HCO3)3",  "FeHPO4",     "Fe(H2PO4)2", "Fe2(HPO4)3", "Fe(H2PO4)3", "MnCl2",
             "MnCl3",      "MnCl4",      "MnI2",       "MnI3",       "MnI4",       "MnCO3",
             "Mn2(CO3)3",  "Mn(CO3)2",   "Mn(HCO3)2",  "Mn(HCO3)3",  "Mn(HCO3)4",  "MnHPO4",
             "Mn(H2PO4)2", "Mn2(HPO4)3", "Mn(H2PO4)3", "Mn(HPO4)2",  "Mn(H2PO4)4", "AlCl3",
             "AlI3",       "Al2(HPO4)3", "Al(H2PO4)3"}},
        // Only the hydrogen counts asked: PO4 with one hydrogen, never with two.
        TDrawCase{"hydrogen counts",
                  "never * with H2PO4 CO3\nallow Na with HCO3\nnever Mn+3 Mn+4 with *\n",
                  13,
                  {"NaCl", "NaI", "NaHCO3", "Na2HPO4", "FeCl2", "FeCl3", "FeI2", "FeI3", "FeHPO4",
                   "Fe2(HPO4)3", "MnCl2", "MnI2", "MnHPO4", "AlCl3", "AlI3", "Al2(HPO4)3"}},
        // Hardly any pair is left: the draw goes straight to the drawable ones.
        TDrawCase{"almost everything excluded",
                  "never * with *\nallow Mn+4 with Cl\nallow Al with HPO4\n",
                  2,
                  {"MnCl4", "Al2(HPO4)3"}}),
    [](const auto& testInfo) {
        std::string title = testInfo.param.Title;
        for (char& c : title) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return title;
    });

// A large catalogue of which the rules leave three pairs: the draw goes
// straight to them instead of drawing ions until it hits one.
TEST(ExcludedDraw, FindsTheFewPairsLeftInALargeCatalogue) {
    TPositiveIons positiveIons;
    TNegativeIons negativeIons;
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'a'; second <= 'd'; ++second) {
            positiveIons.push_back(PositiveIon(std::string{first, second}, "metal", {1, 2}));
            negativeIons.push_back(NegativeIon('B', std::string{first, second, 'O'}, "oxide", -2));
        }
    }
    const std::string rules = "never * with *\nallow Ab with BaO\nallow Zd+2 with AaO ZdO\n";
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const TRun run = RunToTheEnd(positiveIons, negativeIons, rules, seed);
        EXPECT_EQ(run.Total, 3);
        // One compound of each pair: AbBaO or Ab2BaO, then ZdAaO and ZdZdO.
        const std::set<std::string> formulas(run.Formulas.begin(), run.Formulas.end());
        EXPECT_EQ(formulas.size(), 3u) << seed;
        EXPECT_TRUE(formulas.contains("ZdAaO") && formulas.contains("ZdZdO")) << seed;
        EXPECT_NE(formulas.contains("Ab2BaO"), formulas.contains("AbBaO")) << seed;
    }
}

TEST(ExcludedDraw, NothingLeftToAskSaysSo) {
    TRecordingView view;
    TExercise exercise(view, 3);
    const TPositiveIons positiveIons = Metals();
    const TNegativeIons negativeIons = Negatives();
    exercise.SetCatalogues(positiveIons, negativeIons,
                           ParseExclusions("never * with *\n", positiveIons, negativeIons));
    EXPECT_EQ(exercise.PairCount(), 0u);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    const TMessage nothingLeft{"Ionic compounds",
                               "No compounds to ask: the exclusions leave none of the catalogues' "
                               "compounds.",
                               ""};
    EXPECT_EQ(view.Messages, std::vector<TMessage>{nothingLeft});
    EXPECT_EQ(view.Caption, "Start");
}

// Over many exercises, each asked charge of a pair, and each asked hydrogen
// count, comes about as often as the others; the excluded ones never.
TEST(ExcludedDraw, DrawsTheAskedChargesAndHydrogenCountsUniformly) {
    const TPositiveIons positiveIons = {PositiveIon("Mn", "manganese", {2, 3, 4})};
    const TNegativeIons negativeIons = {NegativeIon('B', "PO4", "phosphate", -3, 2),
                                        NegativeIon('A', "Cl", "chlor_ine", -1)};
    const std::string rules = "never Mn+3 with Cl\nnever Mn+2 with H2PO4\n";
    std::map<std::string, int32_t> counts;
    constexpr int32_t Runs = 3000;
    for (uint32_t seed = 0; seed < Runs; ++seed) {
        for (const std::string& formula :
             RunToTheEnd(positiveIons, negativeIons, rules, seed).Formulas) {
            ++counts[formula];
        }
    }
    // Cl: two charges left. PO4: Mn+2 with one hydrogen only; Mn+3 and Mn+4 with one or two.
    const std::map<std::string, double> expected = {
        {"MnCl2", 1.0 / 2},      {"MnCl4", 1.0 / 2},      {"MnHPO4", 1.0 / 3},
        {"Mn2(HPO4)3", 1.0 / 6}, {"Mn(H2PO4)3", 1.0 / 6}, {"Mn(HPO4)2", 1.0 / 6},
        {"Mn(H2PO4)4", 1.0 / 6}};
    ASSERT_EQ(counts.size(), expected.size());
    for (const auto& [formula, share] : expected) {
        EXPECT_NEAR(counts[formula], share * Runs, 0.15 * share * Runs) << formula;
    }
}

// With no rule that excludes anything, the rules change no draw at all.
TEST(ExcludedDraw, RulesThatExcludeNothingDrawAsWithoutRules) {
    std::vector<std::vector<std::string>> runs;
    for (const std::string rules : {"", "allow * with *\nnever Na with *\nallow Na with *\n"}) {
        runs.push_back(
            RunToTheEnd(test::FivePositiveIons(), test::FiveNegativeIons(), rules, 77, 25)
                .Formulas);
    }
    EXPECT_EQ(runs[0].size(), 25u);
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace saltwise
