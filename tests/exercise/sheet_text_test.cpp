// The texts a worksheet prints: safe text, formula runs, the plain-text sheet.
#include "exercise/sheet_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_run.h"

namespace saltwise {
namespace {

// Checks what a worksheet prints, from single strings up to whole sheets. The cleaning of
// unprintable text is driven by a table of labelled byte strings, which gtest runs one by one; the
// formula runs and the two sheet forms have plain tests. The sheets are filled by hand, so no
// catalogue or seeded draw decides what they hold. No test changes what another reads, so they can
// run in any order.
struct TPrintableCase {
    const char* Label;
    std::string Text;
    std::string Printable;
};

// gtest finds this through the struct's namespace; without it a failing case would be shown as a
// dump of the struct's bytes.
void PrintTo(const TPrintableCase& c, std::ostream* os) {
    *os << c.Label;
}

class Printable : public ::testing::TestWithParam<TPrintableCase> {};

TEST_P(Printable, ReplacesWhatIsNotText) {
    EXPECT_EQ(PrintableText(GetParam().Text), GetParam().Printable);
}

const std::string R = "\uFFFD";

// Broken UTF-8 costs one mark per byte: the five bytes of Overlong give five. A well-formed
// character that may not be printed costs one in all, as C2 85 does with its two bytes. Markup
// passes unchanged, so escaping is no part of this step. The zero byte is appended separately,
// because a string made from a bare literal ends before it.
INSTANTIATE_TEST_SUITE_P(
    Texts, Printable,
    ::testing::Values(
        TPrintableCase{"Plain", "Class 3b <b>&amp;", "Class 3b <b>&amp;"},
        TPrintableCase{"Empty", "", ""},
        TPrintableCase{"WellFormed", "Na\u2082SO\u2084 \u00e9 \U0001F9EA",
                       "Na\u2082SO\u2084 \u00e9 \U0001F9EA"},
        TPrintableCase{"Controls", std::string("a\x1b[2Jb\tc\nd\re\x7f", 13) + std::string(1, '\0'),
                       "a" + R + "[2Jb" + R + "c" + R + "d" + R + "e" + R + R},
        TPrintableCase{"StrayContinuation", "a\x80z", "a" + R + "z"},
        TPrintableCase{"Overlong", "\xc0\xaf\xe0\x80\xaf", R + R + R + R + R},
        TPrintableCase{"Surrogate", "\xed\xa0\x80", R + R + R},
        TPrintableCase{"AboveUnicode", "\xf4\x90\x80\x80", R + R + R + R},
        TPrintableCase{"CutAtTheEnd", "ab\xe2\x82", "ab" + R + R},
        TPrintableCase{"C1ControlAsUtf8", "\xc2\x85", R},
        TPrintableCase{"RightToLeftOverride", "\u202Eedirolhc", R + "edirolhc"}));

// A run ends where digits begin or stop. Brackets go with the letters beside them, so ")" stands
// alone here only because digits surround it.
TEST(FormulaRuns, DigitsBecomeSubscriptRuns) {
    using R2 = std::vector<TFormulaRun>;
    EXPECT_EQ(
        FormulaRuns("Al2(SO4)3"),
        (R2{{"Al", false}, {"2", true}, {"(SO", false}, {"4", true}, {")", false}, {"3", true}}));
    EXPECT_EQ(FormulaRuns("NaCl"), (R2{{"NaCl", false}}));
    EXPECT_EQ(FormulaRuns("H12"), (R2{{"H", false}, {"12", true}}));
    // An empty formula gives no runs, not one empty run.
    EXPECT_EQ(FormulaRuns(""), R2{});
}

TWorksheetQuestion Question(TQuestionType kind, std::string shown, std::string formula,
                            std::string name, std::string alternate) {
    return {kind, std::move(shown), std::move(formula), std::move(name), std::move(alternate), 0,
            0};
}

TEST(WorksheetText, QuestionsThenKeyEachOnANumberedLine) {
    TWorksheet sheet{"Quiz \x1b]0;x\x07", 9, TWorksheetMode::Mixed, 2, {}};
    sheet.Questions = {Question(TQuestionType::FindName, "NaHCO3", "NaHCO3",
                                "sodium hydrogen carbonate", "sodium bicarbonate"),
                       Question(TQuestionType::FindFormula, "iron(III) sulfate", "Fe2(SO4)3",
                                "iron(III) sulfate", "")};
    const std::string text = WorksheetText(sheet);
    const std::vector<std::string> lines = test::Lines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Quiz " + R + "]0;x" + R);
    std::vector<std::string> numbered;
    // Picks the lines that open with one digit, a dot and a blank, enough for nine questions. The
    // length is tested first because substr(1, 2) throws on an empty line.
    for (const std::string& line : lines) {
        if (line.size() > 3 && line[0] >= '1' && line[0] <= '9' && line.substr(1, 2) == ". ") {
            numbered.push_back(line);
        }
    }
    EXPECT_EQ(numbered, (std::vector<std::string>{
                            "1. NaHCO\u2083   ____________________________________",
                            "2. iron(III) sulfate   ____________________________________",
                            "1. sodium hydrogen carbonate (also: sodium bicarbonate) = NaHCO\u2083",
                            "2. iron(III) sulfate = Fe\u2082(SO\u2084)\u2083"}));
    EXPECT_NE(text.find("2 questions, seed 9\n"), std::string::npos);
    // The key's first line opens with the name, so this finds the question. A missing learner line
    // gives npos, the largest position, and fails.
    EXPECT_LT(text.find(std::string(WorksheetLearnerLine)), text.find("1. NaHCO"));
    EXPECT_LT(text.find("2. iron(III) sulfate   _"), text.find("Answer key: Quiz"));
}

TEST(WorksheetHtml, FormulasAreSpeltForScreenReadersAndShownWithSubscripts) {
    TWorksheet sheet{"Quiz", 9, TWorksheetMode::Mixed, 2, {}};
    sheet.Questions = {
        Question(TQuestionType::FindName, "Sr(NO3)2", "Sr(NO3)2", "strontium nitrate", ""),
        Question(TQuestionType::FindFormula, "strontium nitrite", "Sr(NO2)2", "strontium nitrite",
                 "")};
    const std::string html = WorksheetHtml(sheet);
    // The question: printed with subscripts, which a speech engine must not read.
    EXPECT_NE(html.find("<span class=\"shown\"><span aria-hidden=\"true\">Sr(NO<sub>3</sub>)"
                        "<sub>2</sub></span><span class=\"spoken\">S r, open bracket, N O 3, "
                        "close bracket, 2</span></span>"),
              std::string::npos);
    // A name question shows the name alone: its formula, the answer, is only in the key.
    EXPECT_NE(html.find("<span class=\"shown\">strontium nitrite</span>"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"spoken\">S r, open bracket, N O 2, close bracket, 2</span>"),
              std::string::npos);
    // The printed formula has a tag between NO and 2, so the spoken form is searched for. The
    // first question says N O 3 and cannot match.
    EXPECT_LT(html.find("Answer key"), html.find("N O 2"));
}

}  // namespace
}  // namespace saltwise
