// saltwise-cli worksheet run on string streams with catalogues written to a
// temporary folder.
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

using test::TRun;

// H and Na; Cl, SO4 and CO3 (which takes one hydrogen): six pairs.
class WorksheetCommand : public ::testing::Test {
protected:
    // As file names go, anions.txt holds the positive ions and cations.txt the negative ones. The
    // last argument "1" of CO3 is its one hydrogen: with Na it gives NaHCO₃, while with H the
    // compound is H₂CO₃.
    void SetUp() override {
        folder_.Write("anions.txt", "* M metals\n" + test::Row("H", "hydrogen", "+1") + "\n" +
                                        test::Row("Na", "sodium", "+1") + "\n");
        folder_.Write("cations.txt",
                      "* A stem ions\n" + test::NegativeIonRow("Cl", "chlor_ine", "-1", "") +
                          "\n* B other ions\n" + test::NegativeIonRow("SO4", "sulfate", "-2", "") +
                          "\n" + test::NegativeIonRow("CO3", "carbonate", "-2", "1") + "\n");
    }
    // Adds nothing but the folder, so that the tests of missing options can leave out the mode,
    // the seed or the number of questions.
    TRun Worksheet(std::vector<std::string> more) const {
        TArgs args = {"--dir", folder_.Path().string()};
        args.insert(args.end(), more.begin(), more.end());
        return test::RunCommand(RunWorksheet, args);
    }

    // Each test has its own folder, as googletest makes a new fixture object for each; an
    // exclusions.txt written by one test does not reach the next.
    test::TTempFolder folder_;
};

// The whole output is compared, so a change to the wording, the spacing or the order drawn for a
// seed fails here. Six questions are all six pairs, which leaves the order and the alternate names
// to the seed.
TEST_F(WorksheetCommand, TextSheetOfASeedIsPinned) {
    const TRun run =
        Worksheet({"--mode", "formula", "--questions", "6", "--seed", "2", "--title", "Class 3b"});
    // Asking for exactly as many questions as there are pairs cuts nothing, so no note is written.
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // Seed 2 shows the alternate of sodium hydrogen carbonate; the key gives both.
    EXPECT_EQ(run.Out,
              "Class 3b\n"
              "\n"
              "Name: ______________________________   Date: ________________\n"
              "\n"
              "Find compound formula: write the formula of each name.\n"
              "6 questions, seed 2\n"
              "\n"
              "1. hydrochloric acid   ____________________________________\n"
              "\n"
              "2. sulfuric acid   ____________________________________\n"
              "\n"
              "3. sodium sulfate   ____________________________________\n"
              "\n"
              "4. sodium bicarbonate   ____________________________________\n"
              "\n"
              "5. carbonic acid   ____________________________________\n"
              "\n"
              "6. sodium chloride   ____________________________________\n"
              "\n"
              "Answer key: Class 3b\n"
              "6 questions, seed 2\n"
              "\n"
              "1. hydrochloric acid = HCl\n"
              "2. sulfuric acid = H₂SO₄\n"
              "3. sodium sulfate = Na₂SO₄\n"
              "4. sodium hydrogen carbonate (also: sodium bicarbonate) = NaHCO₃\n"
              "5. carbonic acid = H₂CO₃\n"
              "6. sodium chloride = NaCl\n");
}

TEST_F(WorksheetCommand, NameSheetShowsFormulasWithSubscriptsAndHtmlIsOnePage) {
    const TRun text = Worksheet({"--mode", "name", "--questions", "2", "--seed", "16"});
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("Find compound name: write the name of each formula.\n2 questions, "
                            "seed 16\n"),
              std::string::npos);
    // The format is given as "--format=html" and the title as two arguments, so both ways of
    // writing an option's value are run. The title holds each of the characters <, >, & and the
    // double quote.
    const TRun html = Worksheet({"--format=html", "--mode", "mixed", "--questions", "6", "--seed",
                                 "2", "--title", "<b>Test</b> & \"quiz\""});
    EXPECT_EQ(html.Status, 0) << html.Err;
    EXPECT_TRUE(html.Out.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(html.Out.find("<title>&lt;b&gt;Test&lt;/b&gt; &amp; &quot;quiz&quot;</title>"),
              std::string::npos);
    // Looks through the whole page, so the title must be escaped wherever it is printed, and the
    // page may not use this tag for its own text either.
    EXPECT_EQ(html.Out.find("<b>"), std::string::npos);
    EXPECT_EQ(html.Out.find("<script"), std::string::npos);
}

// Too large a number is no error: the status stays 0 and a note goes to err. Mixed mode still
// counts each pair once, which makes 6 questions and not 12.
TEST_F(WorksheetCommand, MoreQuestionsThanPairsAreCutAndSaidSo) {
    const TRun run = Worksheet({"--mode", "mixed", "--questions", "1000", "--seed", "0"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err,
              "saltwise-cli worksheet: the catalogues give 6 questions, not 1000; the sheet has "
              "6\n");
    // The line break in front ties the number to the start of a line, so a match inside other text
    // does not count.
    EXPECT_NE(run.Out.find("\n6. "), std::string::npos);
    EXPECT_EQ(run.Out.find("\n7. "), std::string::npos);
}

// Message leaves out the "saltwise-cli worksheet: " in front and the hint about --help behind; the
// test adds both.
struct TBadCase {
    std::vector<std::string> Args;
    std::string Message;  // the first line written to err
};

// The brackets make blanks visible in a failure's text, as in the case whose argument is "5 " with
// a space at its end.
void PrintTo(const TBadCase& c, std::ostream* os) {
    for (const std::string& arg : c.Args) {
        *os << "[" << arg << "]";
    }
}

class BadWorksheetArgs : public WorksheetCommand, public ::testing::WithParamInterface<TBadCase> {};

// The error text is compared as a whole: one message and the hint, with nothing on the output.
TEST_P(BadWorksheetArgs, AreRefusedWithTheirMessage) {
    const TRun run = Worksheet(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "saltwise-cli worksheet: " + GetParam().Message +
                           "\nRun 'saltwise-cli worksheet --help' for its options.\n");
}

// A valid start that lacks only --questions. Each case built on it adds the one thing it is about.
const std::vector<std::string> Seeded = {"--mode", "name", "--seed", "1"};

// Takes its first list by value, so Seeded stays as it is from case to case.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Every case has a single fault, so the message expected does not hang on which check comes first.
// 2147483648 is one more than a signed 32-bit integer holds, and 4294967296 one more than an
// unsigned one. "-4" is read as the value of --questions, not as an option, and "--title a" and
// "--title=b" count as the same option.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWorksheetArgs,
    ::testing::Values(
        TBadCase{{"--mode", "name", "--questions", "5"}, "option '--seed' is required"},
        TBadCase{{"--seed", "1", "--questions", "5"}, "option '--mode' is required"},
        TBadCase{Seeded, "option '--questions' is required"},
        TBadCase{With(Seeded, {"--questions", "0"}), "--questions: 0 is below 1"},
        TBadCase{With(Seeded, {"--questions", "-4"}), "--questions: -4 is below 1"},
        TBadCase{With(Seeded, {"--questions", "5 "}), "--questions: \"5 \" is an invalid integer"},
        TBadCase{With(Seeded, {"--questions", "ten"}),
                 "--questions: \"ten\" is an invalid integer"},
        TBadCase{With(Seeded, {"--questions", "2147483648"}),
                 "--questions: \"2147483648\" is an invalid integer"},
        TBadCase{With(Seeded, {"--questions"}), "option '--questions' needs a number"},
        TBadCase{{"--mode", "name", "--questions", "5", "--seed", "-1"},
                 "--seed: '-1' is not a number from 0 to 4294967295"},
        TBadCase{{"--mode", "name", "--questions", "5", "--seed", "4294967296"},
                 "--seed: '4294967296' is not a number from 0 to 4294967295"},
        TBadCase{{"--mode", "name", "--questions", "5", "--seed", "$10"},
                 "--seed: '$10' is not a number from 0 to 4294967295"},
        TBadCase{{"--mode", "both", "--questions", "5", "--seed", "1"},
                 "--mode: 'both' is none of name, formula and mixed"},
        TBadCase{With(Seeded, {"--questions", "5", "--format", "pdf"}),
                 "--format: 'pdf' is neither text nor html"},
        TBadCase{With(Seeded, {"--questions", "5", "--title", "a", "--title=b"}),
                 "option '--title' is given twice"},
        TBadCase{With(Seeded, {"--questions", "5", "--title="}), "option '--title' needs a text"},
        TBadCase{With(Seeded, {"--questions", "5", "--answers"}), "unknown option '--answers'"},
        TBadCase{With(Seeded, {"--questions", "5", "sheet.txt"}),
                 "unexpected argument 'sheet.txt'"}));

TEST_F(WorksheetCommand, ControlBytesOfTheTitleArePrintedAsText) {
    // Three control bytes, escape, carriage return and delete, each become one U+FFFD. The "[2J"
    // after the escape is printable and stays.
    const TRun run = Worksheet(
        {"--mode", "name", "--questions", "1", "--seed", "1", "--title", "Quiz\x1b[2J\r\x7f"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.starts_with("Quiz\uFFFD[2J\uFFFD\uFFFD\n")) << run.Out;
    // Covers the rest of the output too, since the title is printed again in the heading of the
    // key.
    EXPECT_EQ(run.Out.find('\x1b'), std::string::npos);
}

// exclusions.txt beside the catalogues: what it keeps out is not on the sheet,
// a sheet it leaves empty is refused, and a line it cannot use is an error.
TEST_F(WorksheetCommand, ExclusionsKeepCompoundsOffTheSheet) {
    // The folder's path differs between runs, so an expected text holds the word FILE until the
    // path is known.
    struct TCase {
        std::string Rules;
        int Status;
        std::string Err;  // with the file path in place of FILE
    };
    const std::vector<TCase> cases = {
        {"never H with *\n", 0,
         "saltwise-cli worksheet: the catalogues give 3 questions, not 10; the sheet has 3\n"},
        {"never * with *\n", 2,
         "saltwise-cli worksheet: no compounds to ask: the exclusions leave none of the "
         "catalogues' compounds\n"},
        {"never H with Br\n", 2, "saltwise-cli: FILE:1: \"Br\" is no Symbol of cations.txt\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rules);
        const std::string path = folder_.Write("exclusions.txt", c.Rules);
        const TRun run = Worksheet({"--mode", "name", "--questions", "10", "--seed", "3"});
        EXPECT_EQ(run.Status, c.Status);
        std::string err = c.Err;
        // Only the last case has FILE in its text; the others are compared unchanged.
        if (const std::size_t file = err.find("FILE"); file != std::string::npos) {
            err.replace(file, 4, path);
        }
        EXPECT_EQ(run.Err, err);
        if (c.Status == 0) {
            // Whichever compound comes third, its formula starts with Na. The compounds of H are
            // all named as acids in the key, so no "acid" in the output means none of them was
            // drawn.
            EXPECT_NE(run.Out.find("\n3. Na"), std::string::npos) << run.Out;
            EXPECT_EQ(run.Out.find("acid"), std::string::npos) << run.Out;
        } else {
            EXPECT_EQ(run.Out, "");
        }
    }
}

// Does without the fixture, whose SetUp would write the catalogues. Neither file exists here, and
// the one reported is anions.txt. The message has no hint about --help, since the options are
// right.
TEST(WorksheetCommandFolder, MissingCatalogueIsAnErrorNamingTheFile) {
    test::TTempFolder empty;
    const TRun run = test::RunCommand(RunWorksheet, {"--dir", empty.Path().string(), "--mode",
                                                     "name", "--questions", "5", "--seed", "1"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "saltwise-cli: " + empty.File("anions.txt") + ": File not found\n");
}

// Even the options that are otherwise required, and the folder, may be left out.
TEST(WorksheetCommandHelp, HelpNeedsNoOtherOption) {
    const TRun run = test::RunCommand(RunWorksheet, {"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: saltwise-cli worksheet ")) << run.Out;
}

// The command fails; saltwise-cli names the reason when it closes the output
// (tests/cli/cli_process_test.cpp), and stays quiet on a closed pipe.
TEST_F(WorksheetCommand, AFailedWriteIsAnError) {
    // With badbit set beforehand every write to the stream fails. RunWorksheet is called directly
    // because the test has to hand it this stream.
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    // Five questions are fewer than the six pairs, so no note about a cut sheet can reach err,
    // which has to stay empty.
    const int status = RunWorksheet(
        {"--dir", folder_.Path().string(), "--mode", "name", "--questions", "5", "--seed", "1"},
        out, err);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace saltwise
