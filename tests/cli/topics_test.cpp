// --topics and --balance of saltwise-cli drill and worksheet.
#include <gtest/gtest.h>

#include <set>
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

// H; Na and K; Cl and Br; SO4 and NO3; and a group without ions yet.
class TopicsCommand : public testing::Test {
protected:
    // The file names run against the charges: anions.txt holds the positive ions and cations.txt
    // the negative ones. In --topics the letters before the slash are therefore groups of
    // anions.txt. Three positive ions times four negative ones give 12 compounds, a figure the
    // tests below count on.
    void SetUp() override {
        folder_.Write("anions.txt", "* H Hydrogen\n" + test::Row("H", "hydrogen", "+1") +
                                        "\n* M Metals with one charge\n" +
                                        test::Row("Na", "sodium", "+1") + "\n" +
                                        test::Row("K", "potassium", "+1") + "\n* E Next week\n");
        folder_.Write("cations.txt",
                      "* A Stem ions\n" + test::NegativeIonRow("Cl", "chlor_ine", "-1", "") + "\n" +
                          test::NegativeIonRow("Br", "brom_ine", "-1", "") + "\n* B Other ions\n" +
                          test::NegativeIonRow("SO4", "sulfate", "-2", "") + "\n" +
                          test::NegativeIonRow("NO3", "nitrate", "-1", "") + "\n");
    }
    TArgs Args(std::vector<std::string> more) const {
        TArgs args = {"--dir", folder_.Path().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // The default of 12 questions is the whole catalogue, so a sheet of fewer topics is cut to all
    // the compounds they give. The options that worksheet requires are set here, so a test passes
    // only what it is about.
    TRun Worksheet(std::vector<std::string> more, const std::string& questions = "12") const {
        std::vector<std::string> args = {"--mode", "name", "--questions", questions, "--seed", "5"};
        args.insert(args.end(), more.begin(), more.end());
        return test::RunCommand(RunWorksheet, Args(args));
    }

    // googletest builds a new fixture object for each test, so no test sees files another one
    // wrote.
    test::TTempFolder folder_;
};

// The formulas of a text sheet's key: the text after " = " on each line.
std::set<std::string> KeyFormulas(const std::string& sheet) {
    // A set drops order and repeats: comparing two of these tells which compounds a key has, not
    // how they are arranged.
    std::set<std::string> formulas;
    // Without "Answer key" in the sheet, find gives npos and substr throws, so callers check the
    // status of the run first.
    std::istringstream lines(sheet.substr(sheet.find("Answer key")));
    for (std::string line; std::getline(lines, line);) {
        // The 3 is the length of " = ": "6. sodium chloride = NaCl" gives "NaCl". Heading and
        // blank lines have no such mark and are passed over.
        if (const std::size_t at = line.find(" = "); at != std::string::npos) {
            formulas.insert(line.substr(at + 3));
        }
    }
    return formulas;
}

// The lines of a text that start with a prefix, the prefix cut off.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 can match only at the start of the line. An empty prefix matches
        // every line, which the drill test uses to split a sheet into lines.
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line.substr(prefix.size()));
        }
    }
    return found;
}

// TopicsLine is what follows the word "Topics", so it starts with ": " or, with --balance, with
// the note in brackets.
struct TSheetCase {
    std::vector<std::string> Options;
    std::set<std::string> Formulas;  // every formula of the key
    std::string TopicsLine;          // "" for none
};

// googletest finds this by the type of its argument and prints the options of a failing case with
// it, so it has to stay in the namespace of TSheetCase.
void PrintTo(const TSheetCase& c, std::ostream* os) {
    for (const std::string& option : c.Options) {
        *os << option << ' ';
    }
}

class TopicsSheet : public TopicsCommand, public testing::WithParamInterface<TSheetCase> {};

// The sheet asks the compounds of the chosen groups, all of them when it
// asks for more, and names the topics under the task, on the sheet and the key.
TEST_P(TopicsSheet, AsksTheChosenGroupsAndNamesThem) {
    const TRun run = Worksheet(GetParam().Options);
    // An assertion that ends the test, since KeyFormulas would throw on the empty output of a
    // refused run.
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(KeyFormulas(run.Out), GetParam().Formulas);
    const std::vector<std::string> lines = LinesAfter(run.Out, "Topics");
    if (GetParam().TopicsLine.empty()) {
        EXPECT_TRUE(lines.empty()) << run.Out;
    } else {
        // Two equal lines are expected, one from the sheet and one from the key.
        EXPECT_EQ(lines, std::vector<std::string>(2, GetParam().TopicsLine));
    }
}

// M/B gives two positive ions times two negative ones, 4 formulas; an empty side of the slash
// stands for every group of that file. "H,M/A,B" reaches all 12 compounds and still names its
// topics, while "/" alone names none.
INSTANTIATE_TEST_SUITE_P(
    Options, TopicsSheet,
    testing::Values(
        TSheetCase{{"--topics", "M/B"},
                   {"Na₂SO₄", "K₂SO₄", "NaNO₃", "KNO₃"},
                   ": M Metals with one charge / B Other ions"},
        TSheetCase{
            {"--topics=H/"}, {"HCl", "HBr", "H₂SO₄", "HNO₃"}, ": H Hydrogen / every negative ion"},
        TSheetCase{{"--topics", "/A", "--balance"},
                   {"HCl", "HBr", "NaCl", "NaBr", "KCl", "KBr"},
                   " (each group counted alike): every positive ion / A Stem ions"},
        TSheetCase{{"--topics", "H,M/A,B"},
                   {"HCl", "HBr", "H₂SO₄", "HNO₃", "NaCl", "NaBr", "Na₂SO₄", "NaNO₃", "KCl", "KBr",
                    "K₂SO₄", "KNO₃"},
                   ": H Hydrogen; M Metals with one charge / A Stem ions; B Other ions"},
        TSheetCase{{"--topics", "/"},
                   {"HCl", "HBr", "H₂SO₄", "HNO₃", "NaCl", "NaBr", "Na₂SO₄", "NaNO₃", "KCl", "KBr",
                    "K₂SO₄", "KNO₃"},
                   ""}));

// Every group named draws the sheet that no --topics draws.
TEST_F(TopicsCommand, EveryGroupGivesTheSheetOfNoTopics) {
    // Only 5 of the 12 compounds are asked, so equal sheets mean an equal draw and not merely that
    // everything was asked. The group E adds no ions but has to be named for the list to be
    // complete.
    const TRun every = Worksheet({"--topics", "H,M,E/A,B"}, "5");
    const TRun none = Worksheet({}, "5");
    ASSERT_EQ(every.Status, 0) << every.Err;
    EXPECT_EQ(KeyFormulas(every.Out), KeyFormulas(none.Out));
    // Cuts out the text from question 1 up to the key, so the lines above the questions take no
    // part in the comparison.
    const auto questions = [](const std::string& sheet) {
        const std::size_t first = sheet.find("\n1. ");
        return sheet.substr(first, sheet.find("Answer key") - first);
    };
    // Unlike the sets above, this also compares the order of the questions.
    EXPECT_EQ(questions(every.Out), questions(none.Out));
}

// The drill of a seed and topics asks what the sheet of them asks, and its
// end names the topics.
TEST_F(TopicsCommand, DrillAsksTheSheetsQuestionsAndNamesTheTopics) {
    // Na and K with four negative ions give exactly 8 compounds, so the sheet asks each one.
    const TRun sheet = Worksheet({"--topics", "M/", "--balance"}, "8");
    // The seed has to be the 5 that Worksheet passes, or the two orders would differ. The input is
    // eight empty lines, one for each question.
    const TRun drill = test::RunCommand(
        RunDrill, Args({"--seed", "5", "--topics", "M/", "--balance"}), std::string(8, '\n'));
    ASSERT_EQ(drill.Status, 0) << drill.Err;
    std::vector<std::string> sheetFormulas;
    // The key is cut off first, since its numbered lines would otherwise be collected as well.
    for (const std::string& line :
         LinesAfter(sheet.Out.substr(0, sheet.Out.find("Answer key")), "")) {
        // The limit of 3 admits numbers of one or two digits. In "1. NaCl   ____" the mark is at 1
        // and the three spaces at 7, so 7 - 1 - 2 = 4 characters are taken: "NaCl".
        if (const std::size_t at = line.find(". "); at != std::string::npos && at < 3) {
            sheetFormulas.push_back(line.substr(at + 2, line.find("   ") - at - 2));
        }
    }
    EXPECT_EQ(LinesAfter(drill.Out, "What is the name of "), sheetFormulas);
    EXPECT_EQ(LinesAfter(drill.Out, "Topics"),
              std::vector<std::string>{
                  " (each group counted alike): M Metals with one charge / every negative ion"});
}

// Message leaves out the command's name, which the test puts in front for worksheet and drill in
// turn.
struct TWrongCase {
    std::vector<std::string> Options;
    std::string Message;
};

void PrintTo(const TWrongCase& c, std::ostream* os) {
    for (const std::string& option : c.Options) {
        *os << option << ' ';
    }
}

class TopicsWrong : public TopicsCommand, public testing::WithParamInterface<TWrongCase> {};

// Both commands refuse wrong topics with the same words, and ask nothing.
TEST_P(TopicsWrong, BothCommandsSayWhatIsWrong) {
    const TRun sheet = Worksheet(GetParam().Options);
    EXPECT_EQ(sheet.Status, 2);
    EXPECT_EQ(sheet.Out, "");
    // Only the start of the error text is compared, up to the end of its first line; what follows
    // is left open.
    EXPECT_EQ(sheet.Err.rfind("saltwise-cli worksheet: " + GetParam().Message + "\n", 0), 0u)
        << sheet.Err;
    const TRun drill = test::RunCommand(RunDrill, Args(GetParam().Options), "\n");
    EXPECT_EQ(drill.Status, 2);
    EXPECT_EQ(drill.Err.rfind("saltwise-cli drill: " + GetParam().Message + "\n", 0), 0u)
        << drill.Err;
    // The drill's output need not be empty here, it only must not hold a question.
    EXPECT_EQ(drill.Out.find("What is"), std::string::npos);
}

// M is a group of anions.txt, so it is refused after the slash. The list of groups includes E
// although it has no ions, and the comma in "M,/" leaves an empty letter behind it.
INSTANTIATE_TEST_SUITE_P(
    Options, TopicsWrong,
    testing::Values(TWrongCase{{"--topics", "X/"},
                               "--topics: 'X' is no group of anions.txt; its groups are H, M, E"},
                    TWrongCase{{"--topics", "/M"},
                               "--topics: 'M' is no group of cations.txt; its groups are A, B"},
                    TWrongCase{{"--topics", "MB"},
                               "--topics: 'MB' is not POSITIVE/NEGATIVE, such as T/B"},
                    TWrongCase{{"--topics", "M,/"}, "--topics: '' is not one group letter"},
                    TWrongCase{{"--topics="}, "option '--topics' needs groups, such as T/B"},
                    TWrongCase{{"--balance", "--balance"}, "option '--balance' is given twice"},
                    TWrongCase{{"--balance=1"}, "unknown option '--balance=1'"}));

// Topics that give no compound say so as empty catalogues do.
TEST_F(TopicsCommand, NothingToAskIsSaid) {
    // E is a known group, so the option itself is accepted; no positive ions times four negative
    // ones leave nothing to ask.
    const TRun sheet = Worksheet({"--topics", "E/"});
    EXPECT_EQ(sheet.Status, 2);
    EXPECT_NE(sheet.Err.find("the topics chosen leave none"), std::string::npos) << sheet.Err;
    const TRun drill = test::RunCommand(RunDrill, Args({"--topics", "E/B"}), "\n");
    EXPECT_EQ(drill.Status, 2);
    // Both streams are searched together, so the test does not settle which of them carries the
    // drill's message.
    EXPECT_NE((drill.Out + drill.Err).find("the topics chosen leave none"), std::string::npos)
        << drill.Out << drill.Err;
}

}  // namespace
}  // namespace saltwise
