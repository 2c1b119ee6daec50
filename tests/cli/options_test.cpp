// The options of the saltwise-cli subcommands: one reader for all of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

struct TOptionCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* Title;
    TArgs Args;
    int Status;
    std::string Err;  // the first line written to err; empty when none
};

// The signature shared by the subcommands in these tests. Commands that need more than arguments
// and two output streams are wrapped to fit it.
struct TCommand {
    std::string Name;
    int (*Run)(const TArgs&, std::ostream&, std::ostream&);
};

// The empty stream ends the input at once, so a drill that gets past its options does not wait for
// an answer.
int RunDrillWithoutAnswers(const TArgs& args, std::ostream& out, std::ostream& err) {
    std::istringstream in;
    return RunDrill(args, in, out, err);
}

// A worksheet with the options it requires, given first, so that each case's
// own arguments follow as they would for the other subcommands.
int RunWorksheetOfOneQuestion(const TArgs& args, std::ostream& out, std::ostream& err) {
    // Copied into a new list because args is const. The required options are valid, so a refusal
    // comes from the case's own arguments.
    TArgs all = {"--mode", "name", "--questions", "1", "--seed", "1"};
    all.insert(all.end(), args.begin(), args.end());
    return RunWorksheet(all, out, err);
}

// A subcommand added here goes through every test that loops over this table. The name is compared
// with what the command prints about itself, so it must match exactly.
const std::vector<TCommand> AllCommands = {{"list", RunList},
                                           {"check", RunCheck},
                                           {"drill", RunDrillWithoutAnswers},
                                           {"worksheet", RunWorksheetOfOneQuestion}};

// The instantiation prefix turns this suite into Tools/CatalogueOptions. That keeps it apart from
// the plain tests below, which use the same suite name with a different fixture class.
class CatalogueOptions : public testing::TestWithParam<TOptionCase> {};

// Each case runs with every subcommand; "CMD" in Err stands for the command.
TEST_P(CatalogueOptions, AreAcceptedOrRefusedClearly) {
    const TOptionCase& c = GetParam();
    for (const auto& [command, run] : AllCommands) {
        SCOPED_TRACE(command);
        const TRun result = RunCommand(run, c.Args);
        EXPECT_EQ(result.Status, c.Status);
        std::string expected = c.Err;
        // Replaces the first "CMD", whose length is the 3; each case holds one at most. For list,
        // "saltwise-cli CMD: unknown option '-x'" becomes "saltwise-cli list: unknown option
        // '-x'".
        if (const auto at = expected.find("CMD"); at != std::string::npos) {
            expected.replace(at, 3, command);
        }
        const auto lines = Lines(result.Err);
        // The check for emptiness comes first because front() on an empty vector is undefined.
        // With no error lines, the text compared is empty.
        EXPECT_EQ(lines.empty() ? "" : lines.front(), expected);
        // A refusal must also point to the command's own help and leave standard output empty, so
        // that a pipe never receives half a result.
        if (c.Status == 2) {
            EXPECT_NE(result.Err.find("saltwise-cli " + command + " --help"), std::string::npos);
            EXPECT_EQ(result.Out, "");
        }
    }
}

// An empty folder name is refused like a missing one, in both spellings. A repeated --dir is
// refused even when both name the same folder. --help does not end the reading of options, so an
// unknown one after it is still an error.
INSTANTIATE_TEST_SUITE_P(
    Tools, CatalogueOptions,
    testing::Values(
        TOptionCase{"UnknownOption", {"--bogus"}, 2, "saltwise-cli CMD: unknown option '--bogus'"},
        TOptionCase{"ShortUnknownOption", {"-x"}, 2, "saltwise-cli CMD: unknown option '-x'"},
        TOptionCase{"StrayArgument", {"data"}, 2, "saltwise-cli CMD: unexpected argument 'data'"},
        TOptionCase{
            "DirWithoutFolder", {"--dir"}, 2, "saltwise-cli CMD: option '--dir' needs a folder"},
        TOptionCase{"EmptyDir", {"--dir="}, 2, "saltwise-cli CMD: option '--dir' needs a folder"},
        TOptionCase{
            "EmptyDirApart", {"--dir", ""}, 2, "saltwise-cli CMD: option '--dir' needs a folder"},
        TOptionCase{"DirTwice",
                    {"--dir", "a", "--dir", "b"},
                    2,
                    "saltwise-cli CMD: option '--dir' is given twice"},
        TOptionCase{"DirTwiceInBothSpellings",
                    {"--dir=a", "--dir", "a"},
                    2,
                    "saltwise-cli CMD: option '--dir' is given twice"},
        TOptionCase{
            "UnknownWithValue", {"--bogus=1"}, 2, "saltwise-cli CMD: unknown option '--bogus=1'"},
        TOptionCase{"UnknownAfterHelp",
                    {"--help", "--bogus"},
                    2,
                    "saltwise-cli CMD: unknown option '--bogus'"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(CatalogueOptions, HelpDescribesTheCommandAndExitsZero) {
    for (const auto& [command, run] : AllCommands) {
        // Help works without --dir. For the worksheet it follows the required options, so it must
        // also win when a full set of options is given.
        for (const std::string help : {"--help", "-h"}) {
            const TRun result = RunCommand(run, {help});
            EXPECT_EQ(result.Status, 0);
            EXPECT_EQ(result.Err, "");
            // The blank after the command's name makes sure that the whole word is matched and not
            // just its beginning.
            EXPECT_TRUE(result.Out.starts_with("Usage: saltwise-cli " + command + " "))
                << result.Out;
            EXPECT_NE(result.Out.find("--dir DIR"), std::string::npos);
            EXPECT_NE(result.Out.find("Exit status"), std::string::npos);
        }
    }
}

TEST(CatalogueOptions, DirIsTakenInBothSpellings) {
    // Calls the reader directly. The folder "somewhere" need not exist, because parsing only takes
    // the text; whether it is a folder is found out when a subcommand runs, as the next test
    // shows.
    for (const TArgs& args : {TArgs{"--dir", "somewhere"}, TArgs{"--dir=somewhere"}}) {
        std::ostringstream err;
        const auto options = ParseCatalogueOptions(args, "list", err);
        // ASSERT rather than EXPECT, since the lines below look into the optional and must not run
        // when it is empty.
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->Dir, "somewhere");
        EXPECT_FALSE(options->Help);
        EXPECT_EQ(err.str(), "");
    }
}

// --dir must name a folder; a file or nothing at all is said to be neither.
TEST(CatalogueOptions, DirMustBeAFolder) {
    TTempFolder folder;
    const std::string file = folder.Write("anions.txt", "* M\n");
    // Only the path is put together here; nothing is created under it, so it stands for a folder
    // that does not exist.
    const std::string missing = folder.File("nowhere");
    for (const auto& [command, run] : AllCommands) {
        SCOPED_TRACE(command);
        const TRun onFile = RunCommand(run, {"--dir=" + file});
        EXPECT_EQ(onFile.Status, 2);
        EXPECT_EQ(onFile.Out, "");
        EXPECT_EQ(onFile.Err, "saltwise-cli " + command + ": --dir " + file + ": not a folder\n");
        const TRun onNothing = RunCommand(run, {"--dir", missing});
        EXPECT_EQ(onNothing.Status, 2);
        EXPECT_EQ(onNothing.Err,
                  "saltwise-cli " + command + ": --dir " + missing + ": no such folder\n");
    }
}

// Both spellings reach the catalogues of the folder.
TEST(CatalogueOptions, EverySubcommandTakesDirInBothSpellings) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M\n" + Row("Na", "sodium", "+1") + "\n");
    folder.Write("cations.txt", "* A\n" + Row("Cl", "chlor_ine", "-1") + "\n");
    for (const auto& [command, run] : AllCommands) {
        for (const TArgs& args :
             {TArgs{"--dir", folder.Path().string()}, TArgs{"--dir=" + folder.Path().string()}}) {
            SCOPED_TRACE(command + " " + args.front());
            const TRun result = RunCommand(run, args);
            EXPECT_EQ(result.Err, "");
            // check prints counts of ions and no compounds, so its sign of having read the files
            // is "(1 ion)", in the singular. The others must show NaCl, the one compound the two
            // rows allow.
            EXPECT_NE(result.Out.find(command == "check" ? "(1 ion)" : "NaCl"), std::string::npos)
                << result.Out;
        }
    }
}

// An empty folder counts as the current one, and a slash at the end is not doubled. These bare
// paths keep messages short, as "anions.txt:3" instead of "./anions.txt:3".
TEST(CatalogueFilePath, NamesFilesOfTheCurrentFolderBare) {
    EXPECT_EQ(CatalogueFilePath(".", "anions.txt"), "anions.txt");
    EXPECT_EQ(CatalogueFilePath("", "anions.txt"), "anions.txt");
    EXPECT_EQ(CatalogueFilePath("data", "cations.txt"), "data/cations.txt");
    EXPECT_EQ(CatalogueFilePath("data/", "cations.txt"), "data/cations.txt");
}

}  // namespace
}  // namespace saltwise::test
