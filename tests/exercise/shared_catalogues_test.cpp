// The catalogues an exercise drills, shared with the sheets drawn from it:
// a sheet on the shared catalogues asks what a sheet on a copy of them asks,
// and neither the sheet nor an exercise that takes them copies them.
#include "exercise/drilled_catalogues.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/worksheet.h"
#include "tests/exercise/fixtures.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::TRecordingView;

struct TSharedSheetCase {
    const char* What;
    TWorksheetMode Mode;
    const char* Rules;
    TTopics Topics;
    uint32_t Seed;
};

// Each question as a line, so that a difference shows where it is.
std::vector<std::string> QuestionLines(const TWorksheet& sheet) {
    std::vector<std::string> lines;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        lines.push_back(question.Shown + "\t" + question.Formula + "\t" + question.Name + "\t" +
                        question.Alternate);
    }
    return lines;
}

TEST(SharedCatalogues, SheetOnTheExercisesCataloguesAsksWhatASheetOnACopyAsks) {
    const TSharedSheetCase cases[] = {
        {"name, every topic", TWorksheetMode::FindName, "", {}, 7},
        {"formula, with rules",
         TWorksheetMode::FindFormula,
         "never Fe+2 with *\nnever * with OH\n",
         {},
         42},
        {"mixed, one group of negative ions", TWorksheetMode::Mixed, "", {"", "B", false}, 3},
        {"name, balanced topics and rules",
         TWorksheetMode::FindName,
         "never Na with Cl\n",
         {"M", "AB", true},
         2024},
    };
    for (const TSharedSheetCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TPositiveIons positiveIons = test::FivePositiveIons();
        const TNegativeIons negativeIons = test::FiveNegativeIons();
        const TExclusionRules rules = ParseExclusions(c.Rules, positiveIons, negativeIons);
        TRecordingView view;
        TExercise exercise(view, 1);
        exercise.SetCatalogues(positiveIons, negativeIons, rules);
        const TWorksheetRequest request{c.Mode, 12, c.Seed, "t", c.Topics};

        const TWorksheet shared = BuildWorksheet(exercise.Catalogues(), request);
        const TWorksheet copied = BuildWorksheet(positiveIons, negativeIons, request, rules);
        ASSERT_FALSE(shared.Questions.empty());
        EXPECT_EQ(QuestionLines(shared), QuestionLines(copied));
        EXPECT_EQ(shared.Cut(), copied.Cut());
    }
}

TEST(SharedCatalogues, AnExerciseAndItsSheetsHoldTheOneCopy) {
    TRecordingView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues(test::FivePositiveIons(), test::FiveNegativeIons());
    const TSharedCatalogues catalogues = exercise.Catalogues();
    const TPositiveIon* firstPositiveIon = &catalogues->PositiveIons().front();

    TRecordingView otherView;
    TExercise other(otherView, 2);
    other.TakeCatalogues(catalogues);
    EXPECT_EQ(other.Catalogues().get(), catalogues.get());
    EXPECT_EQ(&other.State().PositiveIons().front(), firstPositiveIon);

    // The sheet lets go of them when it is drawn.
    const long before = catalogues.use_count();
    EXPECT_FALSE(BuildWorksheet(catalogues, {TWorksheetMode::Mixed, 10, 5, "t"}).Questions.empty());
    EXPECT_EQ(catalogues.use_count(), before);

    // New catalogues leave the shared ones to those that still hold them.
    exercise.SetCatalogues(test::FivePositiveIons(), {});
    EXPECT_EQ(&catalogues->PositiveIons().front(), firstPositiveIon);
    EXPECT_EQ(catalogues->Pairs().PairCount(), 25u);
    EXPECT_EQ(exercise.PairCount(), 0u);
    EXPECT_EQ(other.PairCount(), 25u);
}

TEST(SharedCatalogues, NoCataloguesAskNothing) {
    const TSharedCatalogues none = NoCatalogues();
    EXPECT_TRUE(none->PositiveIons().empty());
    EXPECT_TRUE(none->NegativeIons().empty());
    EXPECT_EQ(none->Pairs().PairCount(), 0u);
    EXPECT_TRUE(BuildWorksheet(none, {TWorksheetMode::FindName, 10, 1, "t"}).Questions.empty());
}

}  // namespace
}  // namespace saltwise
