// A teacher's names in the exercise: the chosen name is shown and given as
// the correction, added names are accepted, hidden names are never shown,
// and names that concern no question change nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/names_file.h"
#include "exercise/exercise.h"
#include "exercise/status_text.h"
#include "exercise/worksheet.h"
#include "fixtures.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::NegativeIon;
using test::PositiveIon;
using test::TRecordingView;

// Runs exercises and a worksheet under a teacher's names and compares what is shown, accepted and
// given as the correction. Most tests use catalogues of a single ion pair, so the compound asked
// is known whatever the seed, and the rules are parsed against those same ions. An exercise gets
// its catalogues, then its names, then a question; the results are read from the recording view.
// Each run builds its own view and exercise, so no rule carries over to the next.
struct TPair {
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
};

// Three H of charge 1 balance one N of charge -3, which gives the NH3 that the rules name.
TPair Ammonia() {
    return {{PositiveIon("H", "hydrogen", {1})}, {NegativeIon('A', "N", "nitr_ogen", -3)}};
}
TPair CopperSulfate() {
    return {{PositiveIon("Cu", "copper", {2})}, {NegativeIon('B', "SO4", "sulfate", -2)}};
}
TPair SodiumAcetate() {
    return {{PositiveIon("Na", "sodium", {1})}, {NegativeIon('B', "C2H3O2", "acetate", -1)}};
}
// The last argument puts one hydrogen on the carbonate: its charge goes from -2 to -1, so a single
// sodium balances it and the compound is NaHCO3.
TPair Bicarbonate() {
    return {{PositiveIon("Na", "sodium", {1})}, {NegativeIon('B', "CO3", "carbonate", -2, 1)}};
}

TNamesRules Rules(const TPair& pair, const std::string& bytes) {
    return ParseNames(bytes, "names.txt", pair.PositiveIons, pair.NegativeIons);
}

// Empty Names stand for a file without rules. Eval is the whole line, so a wrong answer's case
// also fixes which name is given as the correction.
struct TAnswerCase {
    TPair Pair;
    std::string Names;
    TQuestionType Mode;
    std::string Typed;
    std::string Eval;  // the evaluation line
};

// Several answers are judged twice, with the rule and without it, to show that the rule alone
// makes the difference: "azane" is right under "name NH3 azane" and otherwise wrong, corrected to
// "ammonia". A chosen name does not push out the usual one, and a hidden name is still right when
// typed; it only stops being the correction. A rule for NaCl leaves copper sulfate as it was.
TEST(TeacherNames, JudgeAndCorrectAsTheFileSays) {
    const std::string correct(CorrectText);
    // Made a string so that the cases can append the expected correction to it.
    const std::string wrong(FalsePrefix);
    const std::vector<TAnswerCase> cases = {
        {Ammonia(), "name NH3 azane\n", TQuestionType::FindName, "azane", correct},
        {Ammonia(), "name NH3 azane\n", TQuestionType::FindName, "ammonia", correct},
        {Ammonia(), "name NH3 azane\n", TQuestionType::FindName, "nitrogen trihydride",
         wrong + "azane"},
        {Ammonia(), "", TQuestionType::FindName, "azane", wrong + "ammonia"},
        {Ammonia(), "name NH3 azane\n", TQuestionType::FindFormula, "NH4", wrong + "NH₃"},
        {CopperSulfate(), "accept CuSO4 blue vitriol\n", TQuestionType::FindName, "blue vitriol",
         correct},
        {CopperSulfate(), "", TQuestionType::FindName, "blue vitriol", wrong + "copper sulfate"},
        {CopperSulfate(), "accept NaCl table salt\n", TQuestionType::FindName, "table salt",
         wrong + "copper sulfate"},
        // An older school name of the ion, in any compound that has it.
        {CopperSulfate(), "accept ion SO4 tetraoxosulfate(VI)\n", TQuestionType::FindName,
         "copper tetraoxosulfate(VI)", correct},
        {CopperSulfate(), "", TQuestionType::FindName, "copper tetraoxosulfate(VI)",
         wrong + "copper sulfate"},
        {SodiumAcetate(), "accept ion Na natrium\n", TQuestionType::FindName, "natrium acetate",
         correct},
        {SodiumAcetate(), "", TQuestionType::FindName, "natrium acetate", wrong + "sodium acetate"},
        {Bicarbonate(), "hide NaHCO3 sodium hydrogen carbonate\n", TQuestionType::FindName, "soda",
         wrong + "sodium bicarbonate"},
        {Bicarbonate(), "hide NaHCO3 sodium hydrogen carbonate\n", TQuestionType::FindName,
         "sodium hydrogen carbonate", correct},
    };
    for (const TAnswerCase& c : cases) {
        TRecordingView view;
        TExercise exercise(view, 7);
        exercise.SetCatalogues(c.Pair.PositiveIons, c.Pair.NegativeIons);
        exercise.SetNames(Rules(c.Pair, c.Names));
        test::AskTheOnlyPair(exercise, c.Mode);
        test::Answer(exercise, view, c.Typed);
        EXPECT_EQ(view.Eval, c.Eval) << c.Names << " / " << c.Typed;
    }
}

// The names shown in find-the-formula mode over many seeds.
std::vector<std::string> ShownNames(const TPair& pair, const std::string& names) {
    std::vector<std::string> shown;
    // A compound with two names may show either, depending on the seed, so a single seed could not
    // show that a hidden name stays away.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        TRecordingView view;
        TExercise exercise(view, seed);
        exercise.SetCatalogues(pair.PositiveIons, pair.NegativeIons);
        exercise.SetNames(Rules(pair, names));
        test::AskTheOnlyPair(exercise, TQuestionType::FindFormula);
        shown.push_back(view.Name);
    }
    return shown;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The first check shows that the name does come up without a rule; only then does its absence
// under the hide rule prove anything. The other name must still appear, and a chosen name must be
// the one shown for all 40 seeds.
TEST(TeacherNames, ShowTheChosenNameAndNeverAHiddenOne) {
    EXPECT_TRUE(Has(ShownNames(Bicarbonate(), ""), "sodium bicarbonate"));
    const std::vector<std::string> hidden =
        ShownNames(Bicarbonate(), "hide NaHCO3 sodium bicarbonate\n");
    EXPECT_FALSE(Has(hidden, "sodium bicarbonate"));
    EXPECT_TRUE(Has(hidden, "sodium hydrogen carbonate"));
    for (const std::string& shown : ShownNames(Ammonia(), "name NH3 ammonia\n")) {
        EXPECT_EQ(shown, "ammonia");
    }
}

// Names that concern none of the compounds asked leave every question,
// correction and score as they were, seed for seed.
TEST(TeacherNames, NamesOfOtherCompoundsChangeNothing) {
    // An empty text skips SetNames altogether, so run("") is an exercise that never had names. A
    // text with just a comment does go through the parser and SetNames, and must come out the
    // same.
    const auto run = [](const std::string& names) {
        TRecordingView view;
        TExercise exercise(view, 2024);
        exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
        if (!names.empty()) {
            exercise.SetNames(
                ParseNames(names, "names.txt", test::FivePositiveIons(), test::FiveNegativeIons()));
        }
        exercise.SetQuestionsOption(20);
        exercise.ChooseMode(TQuestionType::FindFormula);
        exercise.Press();
        std::vector<std::string> seen;
        // The first question is already asked when the loop starts. After each answer the next one
        // is asked only while questions remain, so the last answer is recorded before the loop
        // ends.
        while (exercise.QuestionEnabled()) {
            test::Answer(exercise, view, "X");
            seen.push_back(view.Name + " | " + view.Eval + " | " + view.Hint);
            if (exercise.QuestionEnabled()) {
                exercise.Press();
            }
        }
        return seen;
    };
    const std::vector<std::string> without = run("");
    // Without this, runs that asked nothing would compare equal and the checks below would pass on
    // empty lists.
    ASSERT_EQ(without.size(), 20u);
    EXPECT_EQ(run("# no rules\n"), without);
    EXPECT_EQ(run("name NH3 ammonia\naccept CuSO4 blue vitriol\nhide H2O2 perhydroxic acid\n"),
              without);
}

// The request is for one question with seed 5, and the empty braces after it are the exclusion
// rules. The chosen name also empties the alternate, so the key has no second name to offer.
TEST(TeacherNames, TheWorksheetKeyGivesTheChosenName) {
    const TPair pair = Ammonia();
    const TWorksheet sheet =
        BuildWorksheet(pair.PositiveIons, pair.NegativeIons, {TWorksheetMode::FindName, 1, 5, ""},
                       {}, Rules(pair, "name NH3 ammonia\n"));
    ASSERT_EQ(sheet.Questions.size(), 1u);
    EXPECT_EQ(sheet.Questions[0].Name, "ammonia");
    EXPECT_EQ(sheet.Questions[0].Alternate, "");
}

}  // namespace
}  // namespace saltwise
