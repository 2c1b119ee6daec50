// Exclusions that name many ions one by one, at the sizes where a table of
// every pair of kinds of ions grew past what a machine holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "exercise/catalogue_check.h"
#include "exercise/session.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/many_kinds.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

// Exclusions that tell 66,000 ions a side apart, one "allow" a pair under
// "never * with *", would need 66,000 * 66,000 pairs of kinds, past 32 bits,
// in a table of every pair: they are drilled, and give their 66,000 pairs.
TEST(ManyRules, DrillsRulesThatTellApartManyKinds) {
    const test::TManyKinds kinds = test::ManyKinds(66000);
    test::TRecordingView view;
    TSession session(view);
    EXPECT_FALSE(session.LoadTexts({"p.txt", kinds.PositiveIons}, {"n.txt", kinds.NegativeIons},
                                   {"rules.txt", kinds.Exclusions}));
    EXPECT_EQ(session.Exercise().PairCount(), 66000u);
    const TSheetResult sheet = session.Worksheet({TWorksheetMode::FindName, 50, 7, "t"});
    ASSERT_EQ(sheet.Sheet.Questions.size(), 50u);
    for (const TWorksheetQuestion& question : sheet.Sheet.Questions) {
        // Every allowed pair is an ion with the negative ion of its own number.
        ASSERT_EQ(question.PositiveIonIndex, question.NegativeIonIndex);
    }

    const auto read = [](const std::string& bytes) { return [bytes] { return bytes; }; };
    const TCheckOutcome checked = CheckCatalogues(
        {"anions.txt", read(kinds.PositiveIons)}, {"cations.txt", read(kinds.NegativeIons)},
        {"exclusions.txt", [&]() -> std::optional<std::string> { return kinds.Exclusions; }});
    EXPECT_EQ(checked.Report.find("exclusions.txt: error"), std::string::npos)
        << checked.Report.substr(0, 2000);
}

// 20,000 ions a side, each named by one rule, "never" with the negative ion
// of its number: every other pair is drawn, the check finds nothing, and a
// sheet asks no excluded pair.
TEST(ManyRules, DrillsTwentyThousandIonsNamedOneByOne) {
    constexpr std::size_t n = 20000;
    std::string positiveIons = "* M Metals\n";
    std::string negativeIons = "* B Whole names\n";
    std::string exclusions;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string positive = test::KindSymbol('P', i);
        const std::string negative = test::KindSymbol('N', i);
        positiveIons += test::Row(positive, "p" + positive.substr(1), "+1") + "\n";
        negativeIons += test::Row(negative, "n" + negative.substr(1) + "ide", "-1") + "\n";
        exclusions += "never " + positive + " with " + negative + "\n";
    }
    test::TRecordingView view;
    TSession session(view);
    EXPECT_FALSE(session.LoadTexts({"anions.txt", positiveIons}, {"cations.txt", negativeIons},
                                   {"exclusions.txt", exclusions}));
    EXPECT_EQ(session.Exercise().PairCount(), uint64_t{n} * n - n);
    const TSheetResult sheet = session.Worksheet({TWorksheetMode::FindFormula, 200, 11, "t"});
    ASSERT_EQ(sheet.Sheet.Questions.size(), 200u);
    for (const TWorksheetQuestion& question : sheet.Sheet.Questions) {
        ASSERT_NE(question.PositiveIonIndex, question.NegativeIonIndex);
    }

    const auto read = [](const std::string& bytes) { return [bytes] { return bytes; }; };
    const TCheckOutcome checked = CheckCatalogues(
        {"anions.txt", read(positiveIons)}, {"cations.txt", read(negativeIons)},
        {"exclusions.txt", [&]() -> std::optional<std::string> { return exclusions; }});
    EXPECT_EQ(checked.Status, TCheckStatus::Clean) << checked.Report.substr(0, 2000);
}

}  // namespace
}  // namespace saltwise
