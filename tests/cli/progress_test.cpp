// saltwise-cli progress and the history saltwise-cli drill keeps: the exact
// table, --forget, the record of an exercise the input ends, --no-history.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "exercise/history.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

// Iron with two charges and sodium with one, against a single negative ion, make three compounds
// for the drill: NaCl, FeCl2 and FeCl3.
const char* const PositiveIons =
    "* M metals\n"
    "Na        sodium         +1\n"
    "Fe        iron           +2+3\n";
const char* const NegativeIons =
    "* A stem ions\n"
    "Cl        chlor_ine      -1\n";

// Gives each test a state folder and a catalogue folder of its own, so no history passes from one
// test to the next.
class ProgressCommand : public testing::Test {
protected:
    // XDG_STATE_HOME must be set before a command runs, as it leads the command to path_ instead
    // of the user's own history. The last argument, 1, overwrites a value that is already set.
    void SetUp() override {
        ::setenv("XDG_STATE_HOME", state_.Path().c_str(), 1);
        std::ofstream(catalogues_.File("anions.txt")) << PositiveIons;
        std::ofstream(catalogues_.File("cations.txt")) << NegativeIons;
    }
    // A missing file reads as empty text, so tests that care about the difference ask whether
    // path_ exists.
    std::string History() const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The folder is made first because ofstream does not create one. The temporary stream is
    // closed at the end of its statement, so the text is on disk before a command reads it.
    void WriteHistory(const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The fixed seed makes the drill repeatable; the test's own options follow after it.
    test::TRun Drill(TArgs args, const std::string& input) const {
        args.insert(args.begin(), {"--dir", catalogues_.Path().string(), "--seed", "4"});
        return test::RunCommand(RunDrill, args, input);
    }

    test::TTempFolder state_;
    test::TTempFolder catalogues_;
    // Built from state_, so state_ has to stay declared above it: members are initialised in the
    // order of their declaration.
    std::string path_ = state_.File("saltwise/history.txt");
};

TEST_F(ProgressCommand, PrintsTheRatesAndTheTablesWeakestFirst) {
    // The first number is how often something was asked, the second how often it was right. Fe³⁺
    // adds up over two records, 1 of 4 and 0 of 2, which makes 1 of 6 or 17%. The practice round
    // counts towards the mastery but not in the row of success rates.
    WriteHistory(
        "saltwise history 1\n"
        "exercise 2024-05-01T12:00:00Z name 10 5\n"
        "ion 4 1 Fe³⁺\nion 6 4 Cl⁻\nmistake 4 1 roman-numeral\nmistake 10 9 spelling\n"
        "practice 2024-05-01T12:10:00Z name 2 0\nion 2 0 Fe³⁺\n"
        "exercise 2024-05-02T12:00:00Z formula 10 10\nion 10 10 Na⁺\nmistake 10 10 balance\n");
    const test::TRun run = test::RunCommand(RunProgress, {});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The bars have ten places and are rounded: 17% gives two marks, 67% seven and 25% three.
    // Nothing here was asked more than 20 times, so every answer counts.
    EXPECT_EQ(run.Out,
              "Success of the last exercises, oldest first:\n"
              " 50% 100%\n"
              "2 exercises and 1 practice round kept; the mastery is of the last 20 times each "
              "was asked.\n"
              "\n"
              "Ion   Mastery          Asked\n"
              "Fe³⁺  ##--------  17%  6\n"
              "Cl⁻   #######---  67%  6\n"
              "Na⁺   ########## 100%  10\n"
              "\n"
              "Kind of mistake        Mastery          Asked\n"
              "Roman numeral          ###-------  25%  4\n"
              "spelling               #########-  90%  10\n"
              "balancing the charges  ########## 100%  10\n");
}

TEST_F(ProgressCommand, SaysSoWhenNothingIsKept) {
    const test::TRun run = test::RunCommand(RunProgress, {});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "No progress kept yet: it shows here once an exercise is finished.\n");
    // Looking at the progress must not create the file.
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(ProgressCommand, ForgetClearsTheHistory) {
    WriteHistory("saltwise history 1\nexercise 2024-05-01T12:00:00Z name 10 5\n");
    const test::TRun run = test::RunCommand(RunProgress, {"--forget"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "Your progress is forgotten.\n");
    // Forgetting leaves a valid, empty history with its first line, rather than removing the file.
    EXPECT_EQ(History(), "saltwise history 1\n");
}

// A damaged history is no failure: the status stays 0, and the old file is kept under a new name,
// so nothing the user had is lost.
TEST_F(ProgressCommand, DamagedHistoryIsToldOnStandardError) {
    WriteHistory("saltwise history 1\nexercise yesterday name 10 5\n");
    const test::TRun run = test::RunCommand(RunProgress, {});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "saltwise-cli progress: Your progress could not be read: " + path_ +
                           " is damaged at line 2 (the time is not written as "
                           "2024-05-01T12:03:22Z). It is kept as " +
                           path_ + ".damaged-1, and a new history begins.\n");
    EXPECT_TRUE(std::filesystem::exists(path_ + ".damaged-1"));
}

TEST_F(ProgressCommand, DrillRecordsAnExerciseTheInputEnds) {
    // Three lines of input give two questions asked; the empty line adds none. The input then ends
    // before the exercise does, and what was answered is still recorded.
    const test::TRun run = Drill({}, "wrong\n\nwrong\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const THistoryRead read = ReadHistory(History());
    ASSERT_EQ(read.Status, THistoryStatus::Read) << read.Problem;
    // Must hold before Records[0] is read below.
    ASSERT_EQ(read.History.Records.size(), 1u);
    EXPECT_EQ(read.History.Records[0].Asked, 2);
    EXPECT_EQ(read.History.Records[0].Right, 0);
    EXPECT_FALSE(read.History.Records[0].Practice);
    EXPECT_NE(test::RunCommand(RunProgress, {}).Out.find("  0%"), std::string::npos);
}

TEST_F(ProgressCommand, DrillWithoutHistoryNeitherReadsNorWrites) {
    // A damaged file shows both kinds of access: reading it would move it aside, as in the test of
    // the damaged history, and recording would change its text.
    const std::string damaged = "saltwise history 1\nnot a record\n";
    WriteHistory(damaged);
    const test::TRun run = Drill({"--no-history"}, "wrong\nwrong\nwrong\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.find("progress"), std::string::npos) << run.Out;
    EXPECT_EQ(History(), damaged);
    // One entry in the folder means that no damaged copy was put beside the history.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(state_.Path() / "saltwise"),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace saltwise
