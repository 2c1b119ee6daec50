// The worksheet builder against the exercise it is drawn from.
#include "exercise/worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/random_draw.h"
#include "nomenclature/nomenclature.h"
#include "tests/exercise/fixtures.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::TRecordingView;

// What one question of an exercise showed and expected.
struct TAsked {
    std::string Shown;
    std::string Formula;
    std::string Name;
    // Lets EXPECT_EQ compare whole vectors of questions, so a difference in count, in order or in
    // any of the three texts fails a test.
    bool operator==(const TAsked&) const = default;
};

// Runs an exercise of `questions` as the window and saltwise-cli drill do and
// keeps each question as shown: the formula with subscripts, or the name.
std::vector<TAsked> ExerciseQuestions(TQuestionType type, int32_t questions, uint32_t seed,
                                      const TExclusionRules& rules = {}) {
    TRecordingView view;
    TExercise exercise(view, seed);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons(), rules);
    exercise.SetQuestionsOption(questions);
    exercise.ChooseMode(type);
    exercise.Press();
    std::vector<TAsked> asked;
    // The exercise decides when it is over. With more questions asked for than there are pairs,
    // the loop still ends once the pairs run out, and the result is shorter than `questions`.
    while (exercise.QuestionEnabled()) {
        const TExerciseState& state = exercise.State();
        // Copied before the answer and the next press, since both the view and the state move on
        // with the exercise.
        asked.push_back({type == TQuestionType::FindName ? view.Formula : view.Name, state.Formula,
                         state.Name});
        test::Answer(exercise, view, "wrong");
        exercise.Press();
    }
    return asked;
}

std::vector<TAsked> SheetQuestions(const TWorksheet& sheet) {
    std::vector<TAsked> asked;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        // The sheet holds a plain formula while the view was given one with subscripts, so the
        // formula is converted here to make the two lists comparable. A shown name needs no
        // conversion.
        asked.push_back({question.Kind == TQuestionType::FindName ? SubscriptFormula(question.Shown)
                                                                  : question.Shown,
                         question.Formula, question.Name});
    }
    return asked;
}

TWorksheet Sheet(TWorksheetMode mode, int32_t questions, uint32_t seed) {
    return BuildWorksheet(test::FivePositiveIons(), test::FiveNegativeIons(),
                          TWorksheetRequest{mode, questions, seed, "Class 3b"});
}

class SameSeed : public ::testing::TestWithParam<std::tuple<TQuestionType, uint32_t>> {};

TEST_P(SameSeed, SheetAsksWhatTheExerciseOfThatSeedAsks) {
    const auto [type, seed] = GetParam();
    const TWorksheetMode mode =
        type == TQuestionType::FindName ? TWorksheetMode::FindName : TWorksheetMode::FindFormula;
    const std::vector<TAsked> exercise = ExerciseQuestions(type, 20, seed);
    // Stops the test on a short exercise, because the last check takes begin() + 3 from this
    // vector.
    ASSERT_EQ(exercise.size(), 20u);
    const TWorksheet sheet = Sheet(mode, 20, seed);
    EXPECT_EQ(SheetQuestions(sheet), exercise);
    // Twenty questions fit in the 25 pairs of five by five ions, so nothing was cut.
    EXPECT_FALSE(sheet.Cut());
    for (const TWorksheetQuestion& question : sheet.Questions) {
        EXPECT_EQ(question.Kind, type);
    }
    // A shorter sheet is the start of the same exercise.
    const std::vector<TAsked> first = SheetQuestions(Sheet(mode, 3, seed));
    // Holds only while the number of questions asked for has no influence on the draws. A builder
    // that used the count to shuffle or to pick would break this even if its full sheet still
    // matched.
    EXPECT_EQ(first, std::vector<TAsked>(exercise.begin(), exercise.begin() + 3));
}

// Two kinds by three seeds give six cases, from the lowest to the highest 32-bit seed. The labels,
// such as Name42 or Formula0, must be unique and made of letters and digits for GoogleTest to
// accept them.
INSTANTIATE_TEST_SUITE_P(
    Modes, SameSeed,
    ::testing::Combine(::testing::Values(TQuestionType::FindName, TQuestionType::FindFormula),
                       ::testing::Values(0u, 42u, 4294967295u)),
    [](const ::testing::TestParamInfo<SameSeed::ParamType>& testInfo) {
        return std::string(std::get<0>(testInfo.param) == TQuestionType::FindName ? "Name"
                                                                                  : "Formula") +
               std::to_string(std::get<1>(testInfo.param));
    });

// Whether some charge of the positive ion and some hydrogen count give the
// question's formula and name together.
bool BuiltByTheNomenclature(const TWorksheetQuestion& question) {
    static const TPositiveIons positiveIons = test::FivePositiveIons();
    static const TNegativeIons negativeIons = test::FiveNegativeIons();
    // at() throws on an index outside the catalogue, and a negative index becomes a huge size_t
    // and throws too, so a bad index fails the test instead of reading past the end.
    const TPositiveIon& positiveIon =
        positiveIons.at(static_cast<size_t>(question.PositiveIonIndex));
    const TNegativeIon& negativeIon =
        negativeIons.at(static_cast<size_t>(question.NegativeIonIndex));
    for (const int32_t charge : positiveIon.Charges) {
        for (int32_t hydrogens = 0; hydrogens <= negativeIon.MaxH; ++hydrogens) {
            // Both texts must come from the same charge and hydrogen count. A formula built for
            // iron(II) beside a name built for iron(III) finds no match, though each is valid
            // alone.
            if (CompoundFormula(positiveIon.Symbol, charge, negativeIon.Symbol, negativeIon.Charge,
                                hydrogens) == question.Formula &&
                CompoundName(positiveIon, negativeIon, charge, hydrogens) == question.Name) {
                return true;
            }
        }
    }
    return false;
}

std::string ModeName(const ::testing::TestParamInfo<TWorksheetMode>& testInfo) {
    switch (testInfo.param) {
        case TWorksheetMode::FindName:
            return "Name";
        case TWorksheetMode::FindFormula:
            return "Formula";
        // Leaves the switch for the return below it, so every path returns a label, and without a
        // default case a compiler can still warn about a mode that is not listed.
        case TWorksheetMode::Mixed:
            break;
    }
    return "Mixed";
}

class EveryMode : public ::testing::TestWithParam<TWorksheetMode> {};

TEST_P(EveryMode, KeyIsWhatTheNomenclatureGivesAndNoPairComesTwice) {
    // Every pair of the catalogues, so that a repeat would have to show.
    const TWorksheet sheet = Sheet(GetParam(), 25, 7);
    ASSERT_EQ(sheet.Questions.size(), 25u);
    std::set<std::pair<int32_t, int32_t>> pairs;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        EXPECT_TRUE(BuiltByTheNomenclature(question)) << question.Formula << " " << question.Name;
        const std::string alternate = AlternateName(question.Name);
        // The alternate is empty when the nomenclature has no other name, which AlternateName
        // signals by returning its argument unchanged.
        EXPECT_EQ(question.Alternate, alternate == question.Name ? "" : alternate);
        if (question.Kind == TQuestionType::FindName) {
            EXPECT_EQ(question.Shown, question.Formula);
        } else {
            // A question that asks for the formula may show either name, and this test leaves open
            // which of the two was picked.
            EXPECT_TRUE(question.Shown == question.Name || question.Shown == question.Alternate)
                << question.Shown;
        }
        // emplace reports false for a pair already in the set. Only the ions count, so two
        // compounds of the same ions with different charges or hydrogens would also be a repeat.
        EXPECT_TRUE(pairs.emplace(question.PositiveIonIndex, question.NegativeIonIndex).second)
            << question.Formula << " comes twice";
    }
}

TEST_P(EveryMode, MoreQuestionsThanPairsAreCutToThePairs) {
    // 26 is the first count beyond the 25 pairs and 2147483647 the largest an int32_t holds. The
    // sheet keeps the number asked for beside the shorter list, which is how Cut() can tell that
    // questions are lacking.
    for (const int32_t asked : {26, 1000, 2147483647}) {
        const TWorksheet sheet = Sheet(GetParam(), asked, 3);
        EXPECT_EQ(sheet.Questions.size(), 25u) << asked;
        EXPECT_EQ(sheet.Requested, asked);
        EXPECT_TRUE(sheet.Cut());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode,
                         ::testing::Values(TWorksheetMode::FindName, TWorksheetMode::FindFormula,
                                           TWorksheetMode::Mixed),
                         ModeName);

TEST(Worksheet, ASheetMayBeShorterThanAnExerciseButNotEmpty) {
    EXPECT_EQ(Sheet(TWorksheetMode::FindName, 1, 5).Questions.size(), 1u);
    EXPECT_EQ(Sheet(TWorksheetMode::FindName, 9, 5).Questions.size(), 9u);
    // Zero and negative counts give an empty sheet. They are neither raised to one nor treated as
    // an error.
    EXPECT_TRUE(Sheet(TWorksheetMode::FindName, 0, 5).Questions.empty());
    EXPECT_TRUE(Sheet(TWorksheetMode::FindName, -3, 5).Questions.empty());
}

TEST(Worksheet, EmptyCataloguesGiveNoQuestions) {
    const TWorksheetRequest request{TWorksheetMode::Mixed, 10, 1, "t"};
    EXPECT_TRUE(BuildWorksheet({}, test::FiveNegativeIons(), request).Questions.empty());
    EXPECT_TRUE(BuildWorksheet(test::FivePositiveIons(), {}, request).Questions.empty());
    // The catalogue is not empty here, but its only ion has no charge to build a compound with, so
    // the result is the same as for no ions.
    EXPECT_TRUE(BuildWorksheet({test::PositiveIon("X", "x", {})}, test::FiveNegativeIons(), request)
                    .Questions.empty());
}

// Exclusions keep compounds off the sheet as off the exercise: iron(II) and
// the hydroxides are not asked, so 25 pairs become 20 and the sheet is still
// the exercise of its seed.
TEST(Worksheet, SheetWithExclusionsAsksWhatTheExerciseWithThemAsks) {
    const TPositiveIons positiveIons = test::FivePositiveIons();
    const TNegativeIons negativeIons = test::FiveNegativeIons();
    // The first rule takes one charge of iron and leaves iron its pairs through its other charge.
    // The second removes a whole negative ion, so 5 by 4 pairs remain, which is the 20 expected
    // below.
    const TExclusionRules rules =
        ParseExclusions("never Fe+2 with *\nnever * with OH\n", positiveIons, negativeIons);
    for (const TQuestionType type : {TQuestionType::FindName, TQuestionType::FindFormula}) {
        for (const uint32_t seed : {0u, 42u}) {
            SCOPED_TRACE(seed);
            const TWorksheetMode mode = type == TQuestionType::FindName
                                            ? TWorksheetMode::FindName
                                            : TWorksheetMode::FindFormula;
            // Asking for 30 exceeds even the unrestricted 25 pairs, so sheet and exercise both run
            // until nothing is left, and the comparison covers every compound the rules let
            // through.
            const TWorksheet sheet = BuildWorksheet(positiveIons, negativeIons,
                                                    TWorksheetRequest{mode, 30, seed, "t"}, rules);
            EXPECT_EQ(SheetQuestions(sheet), ExerciseQuestions(type, 30, seed, rules));
            EXPECT_EQ(sheet.Questions.size(), 20u);
            for (const TWorksheetQuestion& question : sheet.Questions) {
                EXPECT_EQ(question.Name.find("iron(II) "), std::string::npos) << question.Name;
                EXPECT_EQ(question.Name.find("hydroxide"), std::string::npos) << question.Name;
            }
        }
    }
}

// What every form that asks for a sheet shares: the mode words and the
// questions offered at first.
TEST(Worksheet, FormsShareTheModeWordsSeedsAndDefaults) {
    EXPECT_EQ(WorksheetModeOfWord("name"), TWorksheetMode::FindName);
    EXPECT_EQ(WorksheetModeOfWord("formula"), TWorksheetMode::FindFormula);
    EXPECT_EQ(WorksheetModeOfWord("mixed"), TWorksheetMode::Mixed);
    // The words match exactly: a capital letter, a trailing blank or an extra letter gives no
    // mode.
    for (const char* wrong : {"", "Name", "mixed ", "names"}) {
        EXPECT_EQ(WorksheetModeOfWord(wrong), std::nullopt) << wrong;
    }
    // The second number caps the first, and the result never drops below one: 20 of 25 stays 20,
    // 20 of 6 becomes 6, and 20 of 0 becomes 1.
    EXPECT_EQ(WorksheetQuestionsDefault(20, 25), 20);
    EXPECT_EQ(WorksheetQuestionsDefault(20, 6), 6);
    EXPECT_EQ(WorksheetQuestionsDefault(20, 0), 1);
}

TEST(Worksheet, MixedDrawsEachKindBeforeItsPair) {
    // One pair, so that the first raw output of the generator decides the kind
    // of the one question: 0 finds the name, 1 the formula.
    const TPositiveIons positiveIons = {test::PositiveIon("Na", "sodium", {1})};
    const TNegativeIons negativeIons = {test::NegativeIon('A', "Cl", "chlor_ine", -1)};
    std::set<TQuestionType> kinds;
    for (uint32_t seed = 0; seed < 16; ++seed) {
        // A second generator with the sheet's seed repeats the first draw of the builder. The
        // expectation holds only if the builder draws the kind in the same way and before anything
        // else that uses up generator output.
        TRandomGenerator generator(seed);
        const TQuestionType expected =
            RandomBelow(generator, 2) == 0 ? TQuestionType::FindName : TQuestionType::FindFormula;
        const TWorksheet sheet = BuildWorksheet(
            positiveIons, negativeIons, TWorksheetRequest{TWorksheetMode::Mixed, 1, seed, ""});
        ASSERT_EQ(sheet.Questions.size(), 1u);
        EXPECT_EQ(sheet.Questions[0].Kind, expected) << seed;
        kinds.insert(sheet.Questions[0].Kind);
    }
    // Makes sure the sixteen seeds reached both kinds. Otherwise the loop could pass for a builder
    // that returns one kind only.
    EXPECT_EQ(kinds.size(), 2u);
}

TEST(Worksheet, MixedSheetAsksBothKindsAndKeepsTheSeedAndTitle) {
    const TWorksheet sheet = Sheet(TWorksheetMode::Mixed, 20, 11);
    std::set<TQuestionType> kinds;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        kinds.insert(question.Kind);
    }
    // Depends on the seed: a mixed sheet draws its kinds at random, and seed 11 is one that gives
    // both within 20 questions.
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(sheet.Seed, 11u);
    EXPECT_EQ(sheet.Title, "Class 3b");
    // Building twice from the same request gives the same questions in the same order, so no state
    // may carry over from one build to the next.
    EXPECT_EQ(SheetQuestions(sheet), SheetQuestions(Sheet(TWorksheetMode::Mixed, 20, 11)));
}

}  // namespace
}  // namespace saltwise
