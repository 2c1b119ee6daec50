// The real saltwise-cli with hostile standard streams and too little memory:
// every failure is reported on standard error with exit status 2, and a reader
// that goes away is no failure worth a word.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exercise/about.h"
#include "tests/cli/cli_program.h"
#include "tests/cli/run_program.h"
#include "tests/data/shipped_data.h"
#include "tests/support/build.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

// A run of saltwise-cli with these arguments and otherwise quiet streams.
TProgramRun Invocation(const std::vector<std::string>& args) {
    TProgramRun run;
    run.Args = args;
    return run;
}

TProgramRun WithOut(TProgramRun run, TStream out) {
    run.Out = out;
    return run;
}

// Every subcommand, the help and version of the program and the help of a
// subcommand.
const std::vector<std::vector<std::string>> Commands = {
    {"list", "--dir", std::string(ShippedDataFolder)},
    {"check", "--dir", std::string(ShippedDataFolder)},
    {"drill", "--dir", std::string(ShippedDataFolder), "--seed", "1"},
    {"worksheet", "--dir", std::string(ShippedDataFolder), "--mode", "mixed", "--questions", "40",
     "--seed", "1"},
    {"--help"},
    {"--version"},
    {"list", "--help"},
    {"drill", "--help"},
};

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// --help and --version print on standard output and succeed, each naming the other.
TEST(CliOutput, HelpAndVersionPrintAndSucceed) {
    const TProgramResult version =
        RunProgram(std::string(CliProgram), WithOut(Invocation({"--version"}), TStream::Captured));
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, VersionText("saltwise-cli", ""));
    EXPECT_EQ(version.Err, "");
    const TProgramResult help =
        RunProgram(std::string(CliProgram), WithOut(Invocation({"--help"}), TStream::Captured));
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("'saltwise-cli --version'"), std::string::npos) << help.Out;
    EXPECT_EQ(help.Err, "");
}

TEST(CliOutput, AFailedWriteIsAnErrorWithItsReason) {
    const struct {
        TStream Out;
        std::string Reason;
    } outputs[] = {{TStream::Full, "No space left on device"},
                   {TStream::Closed, "Bad file descriptor"}};
    for (const auto& output : outputs) {
        for (const auto& args : Commands) {
            SCOPED_TRACE(Joined(args) + " / " + output.Reason);
            const TProgramResult result =
                RunProgram(std::string(CliProgram), WithOut(Invocation(args), output.Out));
            EXPECT_EQ(result.Status, 2);
            EXPECT_NE(result.Err.find(": cannot write the output: " + output.Reason + "\n"),
                      std::string::npos)
                << result.Err;
        }
    }
}

// `saltwise-cli list | head -1`: the pipe closes early, and nothing is said.
TEST(CliOutput, AClosedPipeEndsTheProgramQuietly) {
    for (const auto& args : Commands) {
        SCOPED_TRACE(Joined(args));
        const TProgramResult killed =
            RunProgram(std::string(CliProgram), WithOut(Invocation(args), TStream::ClosedPipe));
        EXPECT_EQ(killed.Signal, SIGPIPE);
        EXPECT_EQ(killed.Err, "");
        const TProgramResult ignored = RunProgram(
            std::string(CliProgram), WithOut(Invocation(args), TStream::ClosedPipeNoSignal));
        EXPECT_EQ(ignored.Status, 2);
        EXPECT_EQ(ignored.Err, "");
    }
}

TEST(CliInput, AFolderAsTheAnswersIsAReadError) {
    TTempFolder folder;
    TProgramRun run = Invocation({"drill", "--dir", std::string(ShippedDataFolder)});
    run.In = TStream::Path;
    run.InPath = folder.Path().string();
    const TProgramResult result = RunProgram(std::string(CliProgram), run);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err, "saltwise-cli drill: cannot read the answers: Is a directory\n");
}

TEST(CliInput, ClosedAnswersAreAReadError) {
    TProgramRun run = Invocation({"drill", "--dir", std::string(ShippedDataFolder)});
    run.In = TStream::Closed;
    const TProgramResult result = RunProgram(std::string(CliProgram), run);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err, "saltwise-cli drill: cannot read the answers: Bad file descriptor\n");
}

// Under limits of address space from too little to start the program to
// enough to run it, memory that runs out while main() sets up its buffers, or
// later, is reported as "not enough memory" with status 2: never as an
// uncaught std::bad_alloc. (Below some limit the C++ run-time cannot throw at
// all and ends the program before any handler can run.)
TEST(CliMemory, RunningOutAnywhereIsReportedInWords) {
    if (SanitizedBuild) {
        GTEST_SKIP() << "an address-space limit cannot work under the sanitizers";
    }
    constexpr uint64_t Step = uint64_t{16} << 10;
    int reported = 0;
    for (uint64_t limit = uint64_t{5} << 20; limit <= uint64_t{10} << 20; limit += Step) {
        TProgramRun run = Invocation({"list", "--dir", std::string(ShippedDataFolder)});
        run.AddressSpaceLimit = limit;
        const TProgramResult result = RunProgram(std::string(CliProgram), run);
        SCOPED_TRACE(std::to_string(limit) + " bytes: " + result.Err);
        EXPECT_EQ(result.Err.find("std::bad_alloc"), std::string::npos);
        if (result.Err.find("not enough memory") != std::string::npos) {
            EXPECT_EQ(result.Status, 2);
            ++reported;
        }
    }
    EXPECT_GT(reported, 0);
}

// A catalogue far larger than the memory allowed: a sparse file of 4 GiB read
// under a limit of 256 MiB of address space. The sanitizers reserve far more
// address space than that for themselves, so the limit cannot work there.
TEST(CliMemory, RunningOutWhileLoadingNamesTheFile) {
    if (SanitizedBuild) {
        GTEST_SKIP() << "an address-space limit cannot work under the sanitizers";
    }
    constexpr uint64_t FileSize = uint64_t{4} << 30;
    constexpr uint64_t Limit = uint64_t{256} << 20;
    TTempFolder folder;
    folder.Write("cations.txt", "* A\n" + Row("Cl", "chlor_ine", "-1") + "\n");
    const std::string positiveIons = folder.Write("anions.txt", "");
    ASSERT_EQ(::truncate(positiveIons.c_str(), static_cast<off_t>(FileSize)), 0);
    const std::vector<std::vector<std::string>> entryPoints = {
        {"list"},
        {"check"},
        {"drill"},
        {"worksheet", "--mode", "name", "--questions", "1", "--seed", "1"}};
    for (const auto& args : entryPoints) {
        const std::string& command = args.front();
        SCOPED_TRACE(command);
        TProgramRun run = Invocation(args);
        run.WorkFolder = folder.Path().string();
        run.AddressSpaceLimit = Limit;
        run.Out = TStream::Captured;
        const TProgramResult result = RunProgram(std::string(CliProgram), run);
        EXPECT_EQ(result.Status, 2);
        // check reports its findings on standard output.
        const std::string report = command == "check" ? result.Out : result.Err;
        const std::string expected =
            command == "check" ? "anions.txt: error: not enough memory to load the catalogue\n"
                               : "anions.txt: not enough memory to load the catalogue\n";
        EXPECT_NE(report.find(expected), std::string::npos) << report;
    }
}

}  // namespace
}  // namespace saltwise::test
