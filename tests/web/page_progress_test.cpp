// The page's progress: the session records into the stored text, which the
// page is handed back to store; off, nothing is read or written; the chart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "exercise/session.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/recording_view.h"
#include "web/page_progress.h"

namespace saltwise {
namespace {

// Checks how finished exercises become stored text and how the success rates become a chart.
// TPageProgress is started on a session before the exercise runs; the session then records into
// it, TakeWrites hands over the texts to store, and Progress reads the same history back for
// display. The two one-row catalogues give NaCl as the one compound, so an exercise is over after
// a single answer.
const std::string PositiveLines = test::Row("Na", "sodium", "+1") + "\n";
const std::string NegativeLines = test::NegativeIonRow("Cl", "chlor_ine", "-1", "") + "\n";

// Runs the one-question exercise of NaCl to its end, answered wrong.
void RunOneExercise(TSession& session, test::TRecordingView& view) {
    session.Begin(TExerciseSettings{TQuestionType::FindName, 10, 3u}, 0);
    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here does not end the test that called it.
    ASSERT_EQ(session.LoadTexts({"anions.txt", PositiveLines}, {"cations.txt", NegativeLines}),
              std::nullopt);
    session.Press();
    view.UName = "sodium chlorine";
    session.Press();
    ASSERT_FALSE(session.Exercise().QuestionEnabled());
}

// The page seeds its session from the start (TPageModel): such a session
// records as the unseeded one does.
TEST(PageProgress, RecordsIntoTheStoredTextAndShowsIt) {
    for (const bool seeded : {false, true}) {
        SCOPED_TRACE(seeded ? "seeded from the start" : "seeded by Begin");
        test::TRecordingView view;
        // The two constructors are chosen at run time, so the session is built in place inside the
        // optional.
        std::optional<TSession> made;
        if (seeded) {
            made.emplace(view, 7u);
        } else {
            made.emplace(view);
        }
        TSession& session = *made;
        TPageProgress progress;
        // Has to come before the exercise, which records at its end. The empty text stands for no
        // history so far.
        progress.Start(session, true, "");
        RunOneExercise(session, view);
        const std::vector<TStoredText> writes = progress.TakeWrites();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].Key, "saltwise-history");
        const THistoryRead read = ReadHistory(writes[0].Text);
        ASSERT_EQ(read.History.Records.size(), 1u);
        std::string notice;
        const TProgress shown = progress.Progress(notice);
        EXPECT_EQ(notice, "");
        ASSERT_EQ(shown.Ions.size(), 2u);
        // The one answer was wrong, so both ions of NaCl stand at 0 percent.
        EXPECT_EQ(shown.Ions[0].Percent, 0);
        EXPECT_EQ(progress.Forget(), "");
        // Forgetting is itself a write, of an empty text under the same key. That it is the one
        // write here shows that the earlier TakeWrites emptied the list.
        EXPECT_EQ(progress.TakeWrites(), (std::vector<TStoredText>{{"saltwise-history", ""}}));
    }
}

TEST(PageProgress, OffReadsAndWritesNothing) {
    test::TRecordingView view;
    TSession session(view);
    TPageProgress progress;
    // The stored text is damaged on purpose: if it were read, a notice would be expected.
    progress.Start(session, false, "saltwise history 1\ndamaged\n");
    RunOneExercise(session, view);
    // Set to something else first, so that the "" below must have been written by Progress.
    std::string notice = "unset";
    EXPECT_TRUE(progress.Progress(notice).Ions.empty());
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(progress.TakeWrites().empty());
}

TEST(PageProgress, ChartHasAPointPerRateAndTheLine) {
    // In 140 x 120 the points run from x = 40 to 130, here 45 apart, and from y = 110 for 0% up to
    // y = 10 for 100%, so 50% lies at 110 - 50 = 60.
    const std::string svg =
        RatesSvg({{"", 10, 0, 0}, {"", 10, 5, 50}, {"", 10, 10, 100}}, 140, 120);
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("points=\"40.000000,110.000000 85.000000,60.000000 130.000000,10.000000\""),
              std::string::npos)
        << svg;
    EXPECT_NE(
        svg.find("role=\"img\" viewBox=\"0 0 140 120\" width=\"140\" height=\"120\" "
                 "aria-label=\"Success of the last exercises, oldest first: 0%, 50%, 100%.\""),
        std::string::npos)
        << svg;
    // Without rates there is no line, and the label ends without a colon and list.
    EXPECT_EQ(RatesSvg({}).find("polyline"), std::string::npos);
    EXPECT_NE(RatesSvg({}).find("aria-label=\"Success of the last exercises, oldest first\">"),
              std::string::npos);
}

}  // namespace
}  // namespace saltwise
