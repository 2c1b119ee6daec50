// saltwise-cli drill run on string streams with catalogues written to a
// temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

namespace fs = std::filesystem;

// Two positive ions (H, Na) and two negative ions (Cl, SO4): four compounds.
const char* const FourPositiveIons =
    "* M metals\n"
    "H         hydrogen       +1\n"
    "Na        sodium         +1\n";
// Chlorine's name is split by an underscore: the drill is expected to build both chloride and
// hydrochloric from the part before it. SO4 stands under a second "*" heading, so the loader has
// to read on across headings.
const char* const FourNegativeIons =
    "* A stem ions\n"
    "Cl        chlor_ine      -1\n"
    "* B other ions\n"
    "SO4       sulfate        -2\n";

// The correct name of each formula shown, and the plain formula of each name.
const std::map<std::string, std::string> NameOf = {{"HCl", "hydrochloric acid"},
                                                   {"H\u2082SO\u2084", "sulfuric acid"},
                                                   {"NaCl", "sodium chloride"},
                                                   {"Na\u2082SO\u2084", "sodium sulfate"}};
// The working shown after a false name, for each formula shown.
const std::map<std::string, std::string> WorkingOf = {
    {"HCl",
     "H⁺ with Cl⁻, chloride, is an acid, and -ide gives hydro-...-ic acid: hydrochloric acid"},
    {"H\u2082SO\u2084",
     "H⁺ with SO₄²⁻, sulfate, is an acid, and -ate gives -ic acid: sulfuric acid"},
    {"NaCl", "Na⁺ is sodium and Cl⁻ is chloride: sodium chloride"},
    {"Na\u2082SO\u2084", "Na⁺ is sodium and SO₄²⁻ is sulfate: sodium sulfate"}};
// The values carry plain digits, as a learner types them. The drill prints corrections with
// subscript digits, so a value with a digit in it can't be compared with the output as it stands.
const std::map<std::string, std::string> FormulaOf = {{"hydrochloric acid", "HCl"},
                                                      {"sulfuric acid", "H2SO4"},
                                                      {"sodium chloride", "NaCl"},
                                                      {"sodium sulfate", "Na2SO4"}};

using test::TRun;
using test::TTempFolder;

// Runs the whole command once. Each newline in the input ends one answer or one reply to a prompt,
// and running out of input is itself a case the drill handles.
TRun Drill(const TArgs& args, const std::string& input) {
    return test::RunCommand(RunDrill, args, input);
}

// The texts after a prefix at the start of each output line, in order.
std::vector<std::string> LinesAfter(const std::string& output, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(output);
    // getline drops the newline, so the texts collected have none.
    for (std::string line; std::getline(lines, line);) {
        // With 0 as its start, rfind can match at the beginning of the line only. The question
        // that opens a practice round is therefore missed, because it follows the prompt on the
        // same line; FormulasAsked finds those too.
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line.substr(prefix.size()));
        }
    }
    return found;
}

// Counts occurrences anywhere in the text, not only at line starts. The search resumes one
// character after a match, so overlapping matches count: "aa" occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The output without its weak-spot lines: from "Weak spots:" to the line of
// the ions answered wrongly, for the tests of what comes around them.
std::string WithoutWeakSpots(const std::string& output) {
    std::string kept;
    bool inWeakSpots = false;
    // The text is walked by offsets rather than with getline, so that each kept line keeps its own
    // ending. A last prompt without a newline then stays distinguishable from one that has it.
    for (std::size_t at = 0; at < output.size();) {
        // Gives the offset just after the line's newline, or the end of the text when there is
        // none. For "a\nbc" the first end is 2; from there find gives npos, the minimum picks 3,
        // and the end is 4. The loop condition rules out an empty output, so size() - 1 can't
        // wrap.
        const std::size_t end = std::min(output.find('\n', at), output.size() - 1) + 1;
        const std::string line = output.substr(at, end - at);
        at = end;
        // The heading is compared with its newline, so only a line that is exactly this text
        // starts the skipping.
        if (line == "Weak spots:\n") {
            inWeakSpots = true;
        } else if (!inWeakSpots) {
            kept += line;
        } else if (line.rfind("Ions, right of asked: ", 0) == 0) {
            // This closing line is dropped as well; what follows it, such as the review lines and
            // prompts, is kept again.
            inWeakSpots = false;
        }
    }
    return kept;
}

// googletest builds a new fixture for each test, so a file one test adds to the folder does not
// reach another. Runs within one test share the folder, which lets a probe run and the real run
// see the same catalogues.
class DrillTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drill takes the positive ions from anions.txt and the negative ones from
        // cations.txt. Swapping the two texts would give each file charges of the other sign.
        folder_.Write("anions.txt", FourPositiveIons);
        folder_.Write("cations.txt", FourNegativeIons);
    }
    // Puts the folder before the options of the test. Without it the drill would not read the
    // catalogues written by SetUp.
    TArgs Args(std::vector<std::string> more) const {
        TArgs args = {"--dir", folder_.Path().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    TTempFolder folder_;
};

// Plays one complete exercise and compares the output as a whole, apart from the weak spots. The
// score after each answer shows the rounding: 1 of 2 is 50%, 2 of 3 is 67% and 3 of 4 is 75%.
TEST_F(DrillTest, NameModeWithScriptedAnswers) {
    // A first run with the same seed tells the order of the questions.
    const TRun probe = Drill(Args({"--seed", "42"}), "\n\n\n\n");
    // These are assertions, not expectations, because the code below indexes four questions; going
    // on with fewer would read past the end of the vector.
    ASSERT_EQ(probe.Status, 0) << probe.Err;
    const std::vector<std::string> shown = LinesAfter(probe.Out, "What is the name of ");
    ASSERT_EQ(shown.size(), 4u) << probe.Out;
    for (const std::string& formula : shown) {
        // Checked first because NameOf.at throws for a formula that is not in the table.
        ASSERT_EQ(NameOf.count(formula), 1u) << formula;
        // The newline belongs to the text counted, so a formula that merely begins with this one
        // would not count.
        EXPECT_EQ(Count(probe.Out, "What is the name of " + formula + "\n"), 1u);
    }

    // Right, wrong, right with a CR LF line end, right.
    const std::string input = NameOf.at(shown[0]) + "\n" + "nonsense\n" + NameOf.at(shown[2]) +
                              "\r\n" + NameOf.at(shown[3]) + "\n";
    // The probe left out --mode, and this run must ask in the same order with it, so the test also
    // holds name to be the default mode.
    const TRun run = Drill(Args({"--seed", "42", "--mode", "name"}), input);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // The evaluation follows "Your answer: " on the same line because the input comes from a
    // string and is not echoed. At a real terminal the learner's own Enter would break the line
    // there.
    const std::string expected =
        "What is the name of " + shown[0] + "\n" +
        "Your answer: This is correct.\n"
        "Questions    1  Correct    1  False    0  Success 100%\n"
        "What is the name of " +
        shown[1] + "\n" + "Your answer: False! Correct is: " + NameOf.at(shown[1]) + "\n" +
        "Hint: " + WorkingOf.at(shown[1]) + "\n" +
        "Questions    2  Correct    1  False    1  Success  50%\n"
        "What is the name of " +
        shown[2] + "\n" +
        "Your answer: This is correct.\n"
        "Questions    3  Correct    2  False    1  Success  67%\n"
        "What is the name of " +
        shown[3] + "\n" +
        "Your answer: This is correct.\n"
        "Questions    4  Correct    3  False    1  Success  75%\n"
        "Exercise terminated...\n"
        "3 of 4 correct (75%)\n" +
        shown[1] + "\tnonsense\t" + NameOf.at(shown[1]) + "\n" + "Practise the mistakes? [y/N] \n";
    // The expected text ends in a newline after the prompt: the input is used up there, and the
    // drill closes the open line.
    EXPECT_EQ(WithoutWeakSpots(run.Out), expected);
}

// The same probe and replay as in name mode, but checked piece by piece. Questions are names here,
// and answers are formulas typed with plain digits.
TEST_F(DrillTest, FormulaModeWithScriptedAnswers) {
    const TRun probe = Drill(Args({"--mode", "formula", "--seed", "7"}), "\n\n\n\n");
    ASSERT_EQ(probe.Status, 0) << probe.Err;
    const std::vector<std::string> shown = LinesAfter(probe.Out, "What is the formula of ");
    ASSERT_EQ(shown.size(), 4u) << probe.Out;

    // The wrong answer has to be false for whatever compound the seed puts second. NaCl serves for
    // three of the four; when sodium chloride itself is asked, HCl takes its place.
    const std::string wrong = shown[1] == "sodium chloride" ? "HCl" : "NaCl";
    const std::string input = FormulaOf.at(shown[0]) + "\n" + wrong + "\n" +
                              FormulaOf.at(shown[2]) + "\n" + FormulaOf.at(shown[3]) + "\n";
    const TRun run = Drill(Args({"--mode", "formula", "--seed", "7"}), input);
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> evals = LinesAfter(run.Out, "Your answer: ");
    ASSERT_EQ(evals.size(), 4u) << run.Out;
    EXPECT_EQ(evals[0], "This is correct.");
    // Only the two sulfates have digits in their formulas, so only they need a subscript spelling;
    // the other two print as they are typed.
    const std::string correction = shown[1] == "sulfuric acid"    ? "H\u2082SO\u2084"
                                   : shown[1] == "sodium sulfate" ? "Na\u2082SO\u2084"
                                                                  : FormulaOf.at(shown[1]);
    EXPECT_EQ(evals[1], "False! Correct is: " + correction);
    EXPECT_EQ(evals[2], "This is correct.");
    EXPECT_EQ(evals[3], "This is correct.");
    // A score is printed after each question, so the last one holds the totals.
    EXPECT_EQ(LinesAfter(run.Out, "Questions").back(),
              "    4  Correct    3  False    1  Success  75%");
    // The review line: the name as shown, the formula as typed, the correction
    // with subscript digits as the evaluation line gave it.
    const std::string ending =
        "Exercise terminated...\n"
        "3 of 4 correct (75%)\n" +
        shown[1] + "\t" + wrong + "\t" + correction + "\n" + "Practise the mistakes? [y/N] \n";
    const std::string out = WithoutWeakSpots(run.Out);
    // Without this check a shorter output would make the subtraction below wrap around, and substr
    // would throw instead of giving a readable failure.
    ASSERT_GE(out.size(), ending.size());
    EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
}

// Four answers give the four outcomes: accepted with a note, false with a swapped ion, empty, and
// plainly right. The lines between evaluation and score are collected for each and compared by
// place.
TEST_F(DrillTest, HintAndNoteLinesStandBetweenTheEvaluationAndTheScore) {
    const TRun probe = Drill(Args({"--mode", "formula", "--seed", "9"}), "\n\n\n\n");
    ASSERT_EQ(probe.Status, 0) << probe.Err;
    const std::vector<std::string> shown = LinesAfter(probe.Out, "What is the formula of ");
    ASSERT_EQ(shown.size(), 4u) << probe.Out;

    // Typed with subscript digits and a blank: accepted, with a note. Then the
    // formula with the other positive ion (H for Na, Na for H), and nothing:
    // each false, with a hint.
    const std::string formula = FormulaOf.at(shown[0]);
    // Each digit becomes its subscript character in UTF-8: E2 82, then 80 plus the digit. For '2'
    // the last byte is 82, so H2SO4 turns into H₂SO₄. Other characters are copied.
    std::string subscripted;
    for (const char c : formula) {
        subscripted += c >= '0' && c <= '9' ? "\xE2\x82" + std::string(1, char(0x80 + c - '0'))
                                            : std::string(1, c);
    }
    std::string wrong = FormulaOf.at(shown[1]);
    // Tells which positive ion the right formula starts with, and so how many characters to
    // replace: two for Na, one for H.
    const bool sodium = wrong.starts_with("Na");
    // Na2SO4 becomes H2SO4, and HCl becomes NaCl. Both positive ions have charge +1, so the result
    // is a correctly balanced formula and the wrong ion is its only mistake.
    wrong.replace(0, sodium ? 2 : 1, sodium ? "H" : "Na");
    // The blank before the first newline is part of the first answer. The second newline after the
    // wrong formula is the empty third answer.
    const std::string input = subscripted + " \n" + wrong + "\n\n" + FormulaOf.at(shown[3]) + "\n";
    const TRun run = Drill(Args({"--mode", "formula", "--seed", "9"}), input);
    EXPECT_EQ(run.Status, 0);

    std::vector<std::string> lines;
    std::istringstream out(run.Out);
    for (std::string line; std::getline(out, line);) {
        lines.push_back(line);
    }
    // Holds one text per answer, in the order asked. Each line in it is closed by "|", so counting
    // the bars counts the lines.
    std::vector<std::string> between;  // the lines after each evaluation, up to its score
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("Your answer: ", 0) == 0) {
            std::size_t j = i + 1;
            std::string text;
            // The bound on j matters when the output stops before a score line; the loop then ends
            // with the output.
            while (j < lines.size() && lines[j].rfind("Questions", 0) != 0) {
                text += lines[j++] + "|";
            }
            between.push_back(text);
        }
    }
    ASSERT_EQ(between.size(), 4u) << run.Out;
    // The note gives the formula back in plain digits and without the blank, so it equals the
    // table's spelling.
    EXPECT_EQ(between[0], "Note: Written as: " + formula + "|");
    // The hint names the ion that was typed, not the one asked for, so the choice is the reverse
    // of `sodium`: a compound of sodium was answered with hydrogen.
    const std::string positive = sodium ? "hydrogen, H⁺" : "sodium, Na⁺";
    // Only the beginning is compared, because the rest depends on which compound came second.
    EXPECT_EQ(between[1].rfind("Hint: " + positive + ", is not in this compound: it has ", 0), 0u)
        << between[1];
    EXPECT_EQ(Count(between[1], "|"), 1u);
    EXPECT_EQ(between[2].rfind("Hint: ", 0), 0u) << between[2];
    EXPECT_EQ(Count(between[2], "|"), 1u);
    // A right answer in the usual spelling gets no line at all before its score.
    EXPECT_EQ(between[3], "");
    // The answer accepted with a note counts as correct: the first and fourth are right, the
    // second and third false.
    EXPECT_EQ(LinesAfter(run.Out, "Questions").back(),
              "    4  Correct    2  False    2  Success  50%");
}

// One answer is given and the input stops at the second question. That question is shown but
// neither scored nor reviewed, so the closing score repeats the count of one.
TEST_F(DrillTest, EndOfInputEndsWithTheLastScoreAndTheReviewSoFar) {
    const TRun run = Drill(Args({"--seed", "3"}), "wrong\n");
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> shown = LinesAfter(run.Out, "What is the name of ");
    ASSERT_EQ(shown.size(), 2u) << run.Out;
    const std::string ending =
        "Your answer: \n"
        "Questions    1  Correct    0  False    1  Success   0%\n"
        "0 of 1 correct (0%)\n" +
        shown[0] + "\twrong\t" + NameOf.at(shown[0]) + "\n";
    const std::string out = WithoutWeakSpots(run.Out);
    ASSERT_GE(out.size(), ending.size());
    EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
    // The closing text "Exercise terminated..." is kept for an exercise asked to its end. The
    // output above also ends with the review line, so no practice prompt follows.
    EXPECT_EQ(Count(run.Out, "Exercise terminated..."), 0u);
}

// With nothing answered there is no "0 of 0" line and no review. The success rate of zero
// questions is printed as 0%, which pins down the case of a division by zero.
TEST_F(DrillTest, EndOfInputBeforeAnyAnswer) {
    const TRun run = Drill(Args({"--seed", "3"}), "");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out.rfind("What is the name of ", 0), 0u) << run.Out;
    const std::string ending =
        "\nYour answer: \n"
        "Questions    0  Correct    0  False    0  Success   0%\n";
    ASSERT_GE(run.Out.size(), ending.size());
    EXPECT_EQ(run.Out.substr(run.Out.size() - ending.size()), ending);
}

// The text after the first occurrence of a part; empty when it does not occur.
std::string After(const std::string& text, const std::string& part) {
    // Nested calls stay well defined when a part is missing: the first gives an empty text, and so
    // does the next. The checks that follow then fail on the content or size.
    const std::size_t at = text.find(part);
    return at == std::string::npos ? std::string() : text.substr(at + part.size());
}

// The lines answering the formulas shown, right except where `wrong` gives a
// wrong answer by place.
std::string Answers(const std::vector<std::string>& shown,
                    const std::map<std::size_t, std::string>& wrong) {
    std::string input;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        // The keys of `wrong` count from 0, so {1, "x"} spoils the second answer. A key past the
        // last question has no effect.
        input += (wrong.count(at) != 0 ? wrong.at(at) : NameOf.at(shown[at])) + "\n";
    }
    return input;
}

// The prompts end in a blank and no newline. Since replies are not echoed, whatever the drill
// prints next continues on the same line.
const std::string PractisePrompt = "Practise the mistakes? [y/N] ";
const std::string WeakSpotsPrompt = "Practise the weak spots? [y/N] ";

// The formulas asked, in order; a question may follow the prompt on its line.
std::vector<std::string> FormulasAsked(const std::string& output) {
    std::vector<std::string> asked;
    const std::string question = "What is the name of ";
    // Searches the whole text instead of line starts, so the first question of a round is found
    // behind its prompt.
    for (std::size_t at = output.find(question); at != std::string::npos;
         at = output.find(question, at + 1)) {
        const std::size_t start = at + question.size();
        asked.push_back(output.substr(start, output.find('\n', start) - start));
    }
    return asked;
}

// Pairs a reply to the mistakes prompt with whether it must start a practice round.
struct TReplyCase {
    std::string Reply;
    bool Practises;
};

// googletest finds PrintTo by the type's namespace and uses it in messages. The quotes make an
// empty reply and a leading blank visible.
void PrintTo(const TReplyCase& c, std::ostream* os) {
    *os << '"' << c.Reply << '"';
}

// Joins the catalogues of DrillTest with a parameter, so SetUp runs for each reply as it does for
// the plain tests.
class DrillReplyTest : public DrillTest, public ::testing::WithParamInterface<TReplyCase> {};

// Misses two of four questions, sends the reply, and looks at what follows the prompt. For a yes,
// a second run replays the same input and answers the round correctly.
TEST_P(DrillReplyTest, PractisesTheMistakesOnYesOnly) {
    const TRun probe = Drill(Args({"--seed", "42"}), "\n\n\n\n");
    const std::vector<std::string> shown = LinesAfter(probe.Out, "What is the name of ");
    ASSERT_EQ(shown.size(), 4u) << probe.Out;
    // Questions 2 and 3 missed: one left empty, one with a tab in it.
    const std::string exercise = Answers(shown, {{1, ""}, {2, "sodium\tthing"}});
    // An empty answer is reviewed as "(no answer)", and the tab typed in the third answer becomes
    // a blank, because tabs separate the fields of a review line.
    const std::string review = shown[1] + "\t(no answer)\t" + NameOf.at(shown[1]) + "\n" +
                               shown[2] + "\tsodium thing\t" + NameOf.at(shown[2]) + "\n";

    // The first newline ends the reply. The two empty lines after it answer both questions of a
    // practice round, or, after a no, the first of them declines the weak spots.
    const TRun run = Drill(Args({"--seed", "42"}), exercise + GetParam().Reply + "\n\n\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string afterEnd = After(WithoutWeakSpots(run.Out), "Exercise terminated...\n");
    // Anchored at the start, so the score, the two review lines and the prompt must follow each
    // other with nothing in between.
    ASSERT_EQ(afterEnd.rfind("2 of 4 correct (50%)\n" + review + PractisePrompt, 0), 0u) << run.Out;
    const std::string round = After(afterEnd, PractisePrompt);
    if (!GetParam().Practises) {
        // The weak spots are offered next, and the empty reply declines them.
        EXPECT_EQ(round, WeakSpotsPrompt);
        return;
    }
    // The round asks exactly the two missed formulas, each once, and counts from zero.
    std::vector<std::string> asked = LinesAfter(round, "What is the name of ");
    ASSERT_EQ(asked.size(), 2u) << round;
    // The order within the round is left open; the test requires two different formulas out of the
    // two missed.
    EXPECT_NE(asked[0], asked[1]);
    for (const std::string& formula : asked) {
        EXPECT_TRUE(formula == shown[1] || formula == shown[2]) << formula;
    }
    EXPECT_EQ(LinesAfter(round, "Questions").front(),
              "    1  Correct    0  False    1  Success   0%");

    // Both right the second time: the round ends with its own review and no prompt.
    const TRun practised =
        Drill(Args({"--seed", "42"}), exercise + GetParam().Reply + "\n" + Answers(asked, {}));
    // `asked` gives the right order for this run because the seed and all input up to the round
    // are the same as before.
    const std::string second = After(After(practised.Out, PractisePrompt), "What is the name of ");
    const std::string ending = "Exercise terminated...\n2 of 2 correct (100%)\n";
    ASSERT_GE(second.size(), ending.size()) << practised.Out;
    EXPECT_EQ(second.substr(second.size() - ending.size()), ending);
    // The only prompt is the one after the exercise; a round without mistakes offers no further
    // one.
    EXPECT_EQ(Count(practised.Out, PractisePrompt), 1u);
}

// Yes is accepted in the different letter cases tried, but the whole reply must match: "yy" and "
// y" count as no, as does an empty line.
INSTANTIATE_TEST_SUITE_P(Replies, DrillReplyTest,
                         ::testing::Values(TReplyCase{"y", true}, TReplyCase{"YES", true},
                                           TReplyCase{"Yes", true}, TReplyCase{"n", false},
                                           TReplyCase{"", false}, TReplyCase{"yy", false},
                                           TReplyCase{" y", false}));

// Practice can repeat: each round collects its own mistakes and offers just those again. The
// exercise has four questions, the first round four and the second one.
TEST_F(DrillTest, ARoundWithMistakesLeftAsksAgain) {
    // Four empty answers, a yes, four more, and another yes: the input then ends at the first
    // question of the next round, which makes 4 + 4 + 1 questions.
    const TRun probe = Drill(Args({"--seed", "5"}), "\n\n\n\ny\n\n\n\n\ny\n");
    const std::vector<std::string> shown = FormulasAsked(probe.Out);
    // Four questions, a round of all four, the first question of a third round.
    ASSERT_EQ(shown.size(), 9u) << probe.Out;
    const std::vector<std::string> first(shown.begin(), shown.begin() + 4);
    // The order seen in the probe serves for the real run because all four questions are missed
    // there too, so the round has the same compounds.
    const std::vector<std::string> round(shown.begin() + 4, shown.begin() + 8);

    // All four missed; in the round, only the last one missed again: a round of one.
    const std::string input = Answers(first, {{0, "x"}, {1, "x"}, {2, "x"}, {3, "x"}}) + "y\n" +
                              Answers(round, {{3, "still wrong"}}) + "y\n" + NameOf.at(round[3]) +
                              "\n";
    const TRun probed = Drill(Args({"--seed", "5"}), input);
    EXPECT_EQ(probed.Status, 0) << probed.Err;
    TRun run = probed;
    // The weak spots stand between the score and the review lines, and would break up the joined
    // text searched for below.
    run.Out = WithoutWeakSpots(probed.Out);
    EXPECT_EQ(Count(run.Out, PractisePrompt), 2u) << run.Out;
    EXPECT_NE(run.Out.find("Exercise terminated...\n0 of 4 correct (0%)\n"), std::string::npos);
    // The review has one line, the mistake of this round; the four of the exercise are not carried
    // over.
    EXPECT_NE(run.Out.find("Exercise terminated...\n3 of 4 correct (75%)\n" + round[3] +
                           "\tstill wrong\t" + NameOf.at(round[3]) + "\n" + PractisePrompt),
              std::string::npos)
        << run.Out;
    // Skips both prompts, which leaves the last round from its first question to the end of the
    // output. Comparing it whole shows that the count starts again at 1 and that no prompt
    // follows.
    const std::string last = After(After(run.Out, PractisePrompt), PractisePrompt);
    EXPECT_EQ(last, "What is the name of " + round[3] +
                        "\n"
                        "Your answer: This is correct.\n"
                        "Questions    1  Correct    1  False    0  Success 100%\n"
                        "Exercise terminated...\n"
                        "1 of 1 correct (100%)\n");
}

TEST_F(DrillTest, HelpPrintsTheOptions) {
    const TRun run = Drill({"--help"}, "");
    EXPECT_EQ(run.Status, 0);
    for (const char* option : {"--dir", "--mode", "--questions", "--seed"}) {
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
}

// Message is the text after the command's name, up to the end of the first line of the error
// output.
struct TBadArgsCase {
    TArgs Args;
    std::string Message;
};

void PrintTo(const TBadArgsCase& c, std::ostream* os) {
    for (const std::string& arg : c.Args) {
        *os << arg << ' ';
    }
}

class DrillBadArgsTest : public ::testing::TestWithParam<TBadArgsCase> {};

// Bad options give status 2 and leave the normal output empty. The newline in the comparison fixes
// the end of the message, while further lines may follow it.
TEST_P(DrillBadArgsTest, FailsWithAClearMessage) {
    const TRun run = Drill(GetParam().Args, "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("saltwise-cli drill: " + GetParam().Message + "\n", 0), 0u) << run.Err;
}

// Values are taken strictly: "Name" fails for its capital letter and "12 " for its trailing blank.
// The seed's upper limit is the largest unsigned 32-bit number.
INSTANTIATE_TEST_SUITE_P(
    Options, DrillBadArgsTest,
    ::testing::Values(
        TBadArgsCase{{"--bogus"}, "unknown option '--bogus'"},
        TBadArgsCase{{"--dir"}, "option '--dir' needs a folder"},
        TBadArgsCase{{"--mode", "Name"}, "--mode: 'Name' is neither name nor formula"},
        TBadArgsCase{{"--questions", "ten"}, "--questions: \"ten\" is an invalid integer"},
        TBadArgsCase{{"--questions", "12 "}, "--questions: \"12 \" is an invalid integer"},
        TBadArgsCase{{"--seed", "-1"}, "--seed: '-1' is not a number from 0 to 4294967295"}));

// Option is kept as text because one case, "$B", is not written in decimal digits; Asked is the
// number of questions that must come of it.
struct TQuestionsCase {
    std::string Option;
    std::size_t Asked;
};

void PrintTo(const TQuestionsCase& c, std::ostream* os) {
    *os << "--questions " << c.Option;
}

class DrillQuestionsTest : public ::testing::TestWithParam<TQuestionsCase> {};

// The number wanted is raised to ten and then limited by the pairs there are. With twelve pairs, 3
// and -5 both give 10, 11 stays 11, and 50 gives 12.
TEST_P(DrillQuestionsTest, AsksAtLeastTenAndAtMostEveryPair) {
    TTempFolder folder;
    // Four positive and three negative ions: twelve pairs.
    folder.Write("anions.txt",
                 "* M\n"
                 "Na        sodium         +1\n"
                 "K         potassium      +1\n"
                 "Li        lithium        +1\n"
                 "Ag        silver         +1\n");
    folder.Write("cations.txt",
                 "* A\n"
                 "Cl        chlor_ine      -1\n"
                 "Br        brom_ine       -1\n"
                 "I         iod_ine        -1\n");
    // Twenty empty lines are more than the twelve questions at most need. The surplus declines the
    // prompts afterwards, so no practice round adds to the counts below.
    const TRun run =
        Drill({"--dir", folder.Path().string(), "--questions", GetParam().Option, "--seed", "1"},
              std::string(20, '\n'));
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Count(run.Out, "Your answer: "), GetParam().Asked);
    EXPECT_EQ(Count(run.Out, "Exercise terminated...\n"), 1u);
}

// The cases lie on both sides of the two limits. "$B" is read as hexadecimal, B being eleven, and
// must give the same as "11".
INSTANTIATE_TEST_SUITE_P(Counts, DrillQuestionsTest,
                         ::testing::Values(TQuestionsCase{"3", 10}, TQuestionsCase{"-5", 10},
                                           TQuestionsCase{"10", 10}, TQuestionsCase{"11", 11},
                                           TQuestionsCase{"$B", 11}, TQuestionsCase{"50", 12}));

// Fewer than the minimum is no error, but the drill says what it asks.
TEST(DrillQuestions, FewerThanTheMinimumSaysTheMinimumIsUsed) {
    // These catalogues make only four compounds, fewer than the minimum itself; the message
    // depends on the option's value, not on how many questions can be asked.
    TTempFolder folder;
    folder.Write("anions.txt", FourPositiveIons);
    folder.Write("cations.txt", FourNegativeIons);
    const auto drill = [&](const char* questions) {
        return Drill({"--dir", folder.Path().string(), "--questions", questions, "--seed", "1"},
                     std::string(20, '\n'));
    };
    for (const char* option : {"3", "0", "-1"}) {
        const TRun run = drill(option);
        EXPECT_EQ(run.Status, 0);
        // The message goes to the error output although the status is 0, so a script reading the
        // questions is not disturbed. The comparison is exact: nothing else may be written there.
        EXPECT_EQ(run.Err, "saltwise-cli drill: --questions: " + std::string(option) +
                               " is below the minimum of 10 questions: the minimum of 10 is "
                               "used\n");
    }
    // Ten is the limit itself and is not below it, so nothing is said.
    EXPECT_EQ(drill("10").Err, "");
}

// The folder stays empty. The message begins with "saltwise-cli: " without "drill", unlike the one
// for a bad option, and must name the file looked for.
TEST(DrillLoad, MissingCatalogueFails) {
    TTempFolder folder;
    const TRun run = Drill({"--dir", folder.Path().string()}, "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("saltwise-cli: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("anions.txt"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("File not found"), std::string::npos) << run.Err;
}

TEST(DrillLoad, BrokenCatalogueFails) {
    TTempFolder folder;
    folder.Write("anions.txt", FourPositiveIons);
    // The row stops after the name. Its missing charge is read as an empty text, which explains
    // the quoted "" in the message.
    folder.Write("cations.txt", "* A\nCl        chlor_ine\n");
    const TRun run = Drill({"--dir", folder.Path().string()}, "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("saltwise-cli: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("cations.txt"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("\"\" is an invalid integer"), std::string::npos) << run.Err;
}

// One rule takes sulfuric acid out of the four compounds, so three questions make a complete
// exercise. The "#" line must be skipped as a comment.
TEST_F(DrillTest, AsksNoCompoundThatExclusionsKeepOut) {
    folder_.Write("exclusions.txt", "# the acid is for another lesson\nnever H with SO4\n");
    // Several seeds are tried so that the missing compound can't be put down to the order of one
    // shuffle.
    for (const char* seed : {"1", "2", "3", "4"}) {
        const TRun run = Drill(Args({"--seed", seed}), "\n\n\n");
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Count(run.Out, "What is the name of "), 3u) << run.Out;
        EXPECT_EQ(Count(run.Out, "H\u2082SO\u2084"), 0u) << run.Out;
        EXPECT_EQ(Count(run.Out, "Exercise terminated..."), 1u) << run.Out;
    }
}

TEST_F(DrillTest, BrokenExclusionsFail) {
    const std::string path =
        folder_.Write("exclusions.txt", "never H with SO4\nnever Na with Br\n");
    const TRun run = Drill(Args({}), "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "saltwise-cli: " + path + ":2: \"Br\" is no Symbol of cations.txt\n");
}

// One catalogue without ions is enough, since a compound needs one of each sign. The message goes
// to the normal output, yet the status is 2.
TEST(DrillLoad, EmptyCataloguesLeaveNothingToAsk) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M\n");
    folder.Write("cations.txt", FourNegativeIons);
    const TRun run = Drill({"--dir", folder.Path().string()}, "answer\n");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "No ions to ask: the ion catalogues are empty.\n");
}

// Catalogue texts with bytes a terminal obeys: a right-to-left override and a
// tab in Symbols, ESC, BEL and BS in Names. The drill prints them neutralised.
TEST(DrillDisplay, ControlBytesNeverReachTheTerminal) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M\n" + test::Row("Na\u202E", "so\x1b[2Jdium", "+1") + "\n");
    // A hex escape in C++ takes in all hex digits that follow. It ends here because 'o' is none;
    // with a letter from a to f next, the string would have to be split.
    folder.Write("cations.txt", "* B\n" + test::Row("Cl\tX", "chl\x07or\bide", "-1") + "\n");
    // Name mode shows the Symbols in its question and the Names in the correction; formula mode
    // does the reverse. Both are run so that each text passes through each place.
    for (const std::string mode : {"name", "formula"}) {
        SCOPED_TRACE(mode);
        // A false answer is needed to bring out the correction and the review line, which print
        // the catalogue texts again.
        const TRun run = Drill({"--dir", folder.Path().string(), "--mode", mode}, "wrong\n");
        EXPECT_EQ(run.Status, 0) << run.Err;
        for (const std::string raw : {"\x1b", "\x07", "\b", "\u202E"}) {
            EXPECT_EQ(run.Out.find(raw), std::string::npos) << run.Out;
        }
        // Tabs only between the three fields of a review line.
        for (const std::string& line : test::Lines(run.Out)) {
            // The tab inside the Symbol would be a third one in the review line, so a count above
            // two shows that it got through.
            EXPECT_LE(std::count(line.begin(), line.end(), '\t'), 2) << line;
        }
        const std::string shown =
            mode == "name" ? "What is the name of Na\uFFFDCl\uFFFDX\n" : "What is the formula of ";
        EXPECT_NE(run.Out.find(shown), std::string::npos) << run.Out;
        // Each control byte turns into one replacement character, while the printable "[2J" after
        // ESC stays. Without its ESC a terminal shows it as plain text.
        EXPECT_NE(run.Out.find("so\uFFFD[2Jdium chl\uFFFDor\uFFFDide"), std::string::npos)
            << run.Out;
    }
}

// One compound, NaCl: every line of the end is known.
class OneCompoundDrillTest : public ::testing::Test {
protected:
    // With a single compound the seed can't change the order, so tests on this fixture need no
    // probe run and can compare the whole output.
    void SetUp() override {
        folder_.Write("anions.txt", "* M\n" + test::Row("Na", "sodium", "+1") + "\n");
        folder_.Write("cations.txt", "* A\n" + test::Row("Cl", "chlor_ine", "-1") + "\n");
    }
    TRun Run(std::vector<std::string> more, const std::string& input) const {
        TArgs args = {"--dir", folder_.Path().string(), "--seed", "1"};
        args.insert(args.end(), more.begin(), more.end());
        return Drill(args, input);
    }

    TTempFolder folder_;
};

const std::string AskedNaCl = "What is the name of NaCl\n";
// What follows the question when the two words are given in reverse. The one false answer counts
// against both ions, hence 0 of 1 for each, and under "word order" as its kind.
const std::string ReversedNaCl =
    "Your answer: False! Correct is: sodium chloride\n"
    "Hint: the positive ion comes first, the negative ion second: sodium chloride\n"
    "Questions    1  Correct    0  False    1  Success   0%\n"
    "Exercise terminated...\n"
    "0 of 1 correct (0%)\n"
    "Weak spots:\n"
    "word order: 1\n"
    "Ions, right of asked: Na⁺ 0 of 1, Cl⁻ 0 of 1\n"
    "NaCl\tchloride sodium\tsodium chloride\n";

// Label becomes part of the test's name, so it may hold only letters, digits and underscores and
// must differ between cases. Replies is the input after the false answer, and AfterReview all the
// output after the review line.
struct TEndCase {
    std::string Label;
    std::string Replies;
    std::string AfterReview;
};

void PrintTo(const TEndCase& c, std::ostream* os) {
    *os << c.Label;
}

class DrillEndTest : public OneCompoundDrillTest, public ::testing::WithParamInterface<TEndCase> {};

// The weak spots stand between the score in words and the review lines; the
// weak-spots prompt follows a mistakes prompt answered no. Every compound
// was asked, so the weak-spots round falls back to the missed one.
TEST_P(DrillEndTest, PrintsTheWeakSpotsAndOffersTheirRound) {
    const TRun run = Run({}, "chloride sodium\n" + GetParam().Replies);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, AskedNaCl + ReversedNaCl + GetParam().AfterReview);
}

// A newline after a prompt shows that the input ended there; a reply of no, whether empty or "no",
// adds nothing. The round in the last case is all right, so it ends without weak spots or another
// prompt.
INSTANTIATE_TEST_SUITE_P(
    Replies, DrillEndTest,
    ::testing::Values(TEndCase{"InputEndsAtTheMistakesPrompt", "", PractisePrompt + "\n"},
                      TEndCase{"InputEndsAtTheWeakSpotsPrompt", "n\n",
                               PractisePrompt + WeakSpotsPrompt + "\n"},
                      TEndCase{"BothDeclined", "\nno\n", PractisePrompt + WeakSpotsPrompt},
                      TEndCase{"WeakSpotsPractised", "n\ny\nsodium chloride\n",
                               PractisePrompt + WeakSpotsPrompt + AskedNaCl +
                                   "Your answer: This is correct.\n"
                                   "Questions    1  Correct    1  False    0  Success 100%\n"
                                   "Exercise terminated...\n"
                                   "1 of 1 correct (100%)\n"}),
    [](const ::testing::TestParamInfo<TEndCase>& testInfo) { return testInfo.param.Label; });

// An exercise without a mistake ends with the score in words: no weak spots, no review and no
// prompt.
TEST_F(OneCompoundDrillTest, NoMistakeNoWeakSpots) {
    const TRun run = Run({}, "sodium chloride\n");
    EXPECT_EQ(run.Out, AskedNaCl +
                           "Your answer: This is correct.\n"
                           "Questions    1  Correct    1  False    0  Success 100%\n"
                           "Exercise terminated...\n"
                           "1 of 1 correct (100%)\n");
}

// Output is the complete expected output, from the first question to the last character.
struct TSecondTryCase {
    std::string Label;
    std::string Input;
    std::string Output;
};

void PrintTo(const TSecondTryCase& c, std::ostream* os) {
    *os << c.Label;
}

class DrillSecondTryTest : public OneCompoundDrillTest,
                           public ::testing::WithParamInterface<TSecondTryCase> {};

// With --second-try a false answer is not scored at once: the question comes again, and the score
// line follows the second answer.
TEST_P(DrillSecondTryTest, AsksOnceMoreBeforeTheCorrection) {
    const TRun run = Run({"--second-try"}, GetParam().Input);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, GetParam().Output);
}

// The hint stops before the answer, where the one in ReversedNaCl goes on with ": sodium
// chloride". No score stands between the tries. AskedNaCl must be defined above, since such
// constants are initialised in the order of the file.
const std::string TriedOnce = AskedNaCl +
                              "Your answer: Not right yet: try once more.\n"
                              "Hint: the positive ion comes first, the negative ion second\n" +
                              AskedNaCl;

// The score goes by the second answer, the weak spots by the first. Right the second time gives 1
// correct of 1 but Na⁺ 0 of 1, and, with no mistake left to review, no prompt.
INSTANTIATE_TEST_SUITE_P(
    Answers, DrillSecondTryTest,
    ::testing::Values(
        // Right the second time: correct, and still a weak spot.
        TSecondTryCase{"RightTheSecondTime", "chloride sodium\nsodium chloride\n",
                       TriedOnce + "Your answer: This is correct.\n"
                                   "Questions    1  Correct    1  False    0  Success 100%\n"
                                   "Exercise terminated...\n"
                                   "1 of 1 correct (100%)\n"
                                   "Weak spots:\n"
                                   "word order: 1\n"
                                   "Ions, right of asked: Na⁺ 0 of 1, Cl⁻ 0 of 1\n"},
        // False twice: the first try's kind, the second answer reviewed.
        TSecondTryCase{"FalseTwice", "chloride sodium\nsodium\n",
                       TriedOnce +
                           "Your answer: False! Correct is: sodium chloride\n"
                           "Hint: Na⁺ is sodium and Cl⁻ is chloride: sodium chloride\n"
                           "Questions    1  Correct    0  False    1  Success   0%\n"
                           "Exercise terminated...\n"
                           "0 of 1 correct (0%)\n"
                           "Weak spots:\n"
                           "word order: 1\n"
                           "Ions, right of asked: Na⁺ 0 of 1, Cl⁻ 0 of 1\n"
                           "NaCl\tsodium\tsodium chloride\n" +
                           PractisePrompt + "\n"},
        // The input ends before the second answer: nothing scored yet.
        TSecondTryCase{"InputEndsBeforeTheSecondAnswer", "chloride sodium\n",
                       TriedOnce + "Your answer: \n"
                                   "Questions    0  Correct    0  False    0  Success   0%\n"}),
    [](const ::testing::TestParamInfo<TSecondTryCase>& testInfo) { return testInfo.param.Label; });

TEST_F(DrillTest, HelpNamesTheSecondTry) {
    const TRun run = Drill({"--help"}, "");
    // The leading blanks and the column of the text are compared too, so a change in the layout of
    // the help must be made here as well.
    EXPECT_NE(run.Out.find("  --second-try     after a false answer show the hint without the\n"),
              std::string::npos)
        << run.Out;
    // The option is a plain switch; giving it a value is refused with the status of a bad option.
    EXPECT_EQ(Drill({"--second-try=yes"}, "").Status, 2);
}

}  // namespace
}  // namespace saltwise
