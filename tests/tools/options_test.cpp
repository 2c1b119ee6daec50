// The options that saltwise-cli list and check share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tools/cli_options.h"
#include "tools/commands.h"

namespace saltwise::test {
namespace {

// Title names the generated test, so it must be unique and without blanks or dashes.
struct TOptionCase {
    const char* Title;
    TArgs Args;
    int Status;
    std::string Err;  // the first line written to err; empty when none
};

// The signature is the one RunCommand takes, so both commands go through the same checks; a
// further command with these options needs just a row in kCommands.
struct TCommand {
    std::string Name;
    int (*Run)(const TArgs&, std::ostream&, std::ostream&);
};

const std::vector<TCommand> kCommands = {{"list", RunList}, {"check", RunCheck}};

class CatalogueOptions : public testing::TestWithParam<TOptionCase> {};

// Each case runs with list and with check; "CMD" in Err stands for the command.
TEST_P(CatalogueOptions, AreAcceptedOrRefusedClearly) {
    const TOptionCase& c = GetParam();
    for (const auto& [command, run] : kCommands) {
        // Adds the command's name to a failure, since one test covers both commands.
        SCOPED_TRACE(command);
        const TRun result = RunCommand(run, c.Args);
        EXPECT_EQ(result.Status, c.Status);
        std::string expected = c.Err;
        // Replaces the three letters of the first "CMD": for list, the expected line becomes
        // "saltwise-cli list: unknown option '--bogus'".
        if (const auto at = expected.find("CMD"); at != std::string::npos) {
            expected.replace(at, 3, command);
        }
        const auto lines = Lines(result.Err);
        // Only the first line is compared in full; an empty err counts as an empty line, so
        // front() is not called on an empty list.
        EXPECT_EQ(lines.empty() ? "" : lines.front(), expected);
        // Status 2 is a refused command line: the message must lead to the command's help, and out
        // must stay empty so that no partial result is taken for a real one.
        if (c.Status == 2) {
            EXPECT_NE(result.Err.find("saltwise-cli " + command + " --help"), std::string::npos);
            EXPECT_EQ(result.Out, "");
        }
    }
}

// "--dir=" is refused like a "--dir" with nothing after it. The last case shows that --help does
// not end the reading of options: an unknown one after it is still refused.
INSTANTIATE_TEST_SUITE_P(
    Tools, CatalogueOptions,
    testing::Values(
        TOptionCase{"UnknownOption", {"--bogus"}, 2, "saltwise-cli CMD: unknown option '--bogus'"},
        TOptionCase{"ShortUnknownOption", {"-x"}, 2, "saltwise-cli CMD: unknown option '-x'"},
        TOptionCase{"StrayArgument", {"data"}, 2, "saltwise-cli CMD: unexpected argument 'data'"},
        TOptionCase{
            "DirWithoutFolder", {"--dir"}, 2, "saltwise-cli CMD: option '--dir' needs a folder"},
        TOptionCase{"EmptyDir", {"--dir="}, 2, "saltwise-cli CMD: option '--dir' needs a folder"},
        TOptionCase{"DirTwice",
                    {"--dir", "a", "--dir", "b"},
                    2,
                    "saltwise-cli CMD: option '--dir' is given twice"},
        TOptionCase{"UnknownAfterHelp",
                    {"--help", "--bogus"},
                    2,
                    "saltwise-cli CMD: unknown option '--bogus'"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// Help was asked for, so it goes to out with err empty and status 0, unlike a refusal. The usage
// line must carry the name of the command that was run.
TEST(CatalogueOptions, HelpDescribesTheCommandAndExitsZero) {
    for (const auto& [command, run] : kCommands) {
        for (const std::string help : {"--help", "-h"}) {
            const TRun result = RunCommand(run, {help});
            EXPECT_EQ(result.Status, 0);
            EXPECT_EQ(result.Err, "");
            EXPECT_TRUE(result.Out.starts_with("Usage: saltwise-cli " + command + " [--dir DIR]\n"))
                << result.Out;
            EXPECT_NE(result.Out.find("--dir DIR"), std::string::npos);
            EXPECT_NE(result.Out.find("Exit status"), std::string::npos);
        }
    }
}

// Calls the parser directly, so no folder named "somewhere" is needed. The options are asserted to
// be present before they are dereferenced.
TEST(CatalogueOptions, DirIsTakenInBothSpellings) {
    for (const TArgs& args : {TArgs{"--dir", "somewhere"}, TArgs{"--dir=somewhere"}}) {
        std::ostringstream err;
        const auto options = ParseCatalogueOptions(args, "list", err);
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->Dir, "somewhere");
        EXPECT_FALSE(options->Help);
        EXPECT_EQ(err.str(), "");
    }
}

// Both "." and an empty folder give the bare file name, and a folder that already ends in a slash
// gets no second one.
TEST(CatalogueFilePath, NamesFilesOfTheCurrentFolderBare) {
    EXPECT_EQ(CatalogueFilePath(".", "anions.txt"), "anions.txt");
    EXPECT_EQ(CatalogueFilePath("", "anions.txt"), "anions.txt");
    EXPECT_EQ(CatalogueFilePath("data", "cations.txt"), "data/cations.txt");
    EXPECT_EQ(CatalogueFilePath("data/", "cations.txt"), "data/cations.txt");
}

}  // namespace
}  // namespace saltwise::test
