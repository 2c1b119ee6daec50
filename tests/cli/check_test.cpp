// saltwise-cli check on broken catalogues written by the tests: each broken
// rule is reported on the line that breaks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "exercise/catalogue_check.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

// Catalogues that check clean; the cases below append to them or replace them.
const std::string ShippedPositiveIonLines = "* M Metals\n" + Row("Na", "sodium", "+1") +
                                            "\n" +                             // lines 1-2
                                            Row("Fe", "iron", "+2+3") + "\n";  // line 3
const std::string ShippedNegativeIonLines =
    "* A Stem\n" + Row("Cl", "chlor_ine", "-1") + "\n" +  // lines 1-2
    "* B Whole\n" + Row("SO4", "sulfate", "-2") + "\n" +  // lines 3-4
    NegativeIonRow("SO4", "sulfate", "-2", "1") + "\n";   // line 5

// One row of the table below: the full text of both catalogues goes in, the complete list of
// findings and the exit status come out. Warnings belong in the list as well as errors, since the
// test also compares the number of lines.
struct TBrokenCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique there and made of letters and digits, without blanks.
    const char* Title;
    std::string PositiveIons;
    // The whole text of cations.txt. An empty string still writes the file, which is then reported
    // as listing no ions, not as missing.
    std::string NegativeIons;
    // The starts of the expected finding lines, file names relative to the folder.
    std::vector<std::string> Findings;
    // The exit status: 0 when there are no errors, even if there are warnings, 1 when a line can
    // be read but breaks a rule, 2 when a line cannot be read. The higher one wins:
    // NameCutByItsColumns has an error of each kind and expects 2.
    int Status;
};

// Rewrites a catalogue with other line ends, so that the cases can be written with "\n"
// throughout. With "\r\n", "a\n\nb\n" becomes "a\r\n\r\nb\r\n": blank lines stay, and so do the
// line numbers the findings must give.
std::string WithLineEnds(std::string text, const std::string& lineEnd) {
    std::string result;
    for (const char c : text) {
        // Both branches must be strings for the conditional to have one type, hence the string of
        // one character.
        result += c == '\n' ? lineEnd : std::string(1, c);
    }
    return result;
}

// Holds no state: each case makes its own folder in the test body, so the files of one case cannot
// reach another.
class CheckFindings : public testing::TestWithParam<TBrokenCase> {};

// Compares the findings one to one and in order with those of the case, but only by how they
// start. A case can therefore stop before a long explanation, as "charge 0 of OH" does, and stay
// valid when that wording changes.
TEST_P(CheckFindings, NameTheLineThatBreaksTheRule) {
    const TBrokenCase& c = GetParam();
    TTempFolder folder;
    // The positive ions go to anions.txt and the negative ions to cations.txt. The file names in
    // the expected findings depend on this pairing, so a change here has to be made in the whole
    // table too.
    folder.Write("anions.txt", c.PositiveIons);
    folder.Write("cations.txt", c.NegativeIons);

    // The folder has no exclusions.txt, so the cases exercise the two catalogues alone. The path
    // given here also comes back in front of the file names in the findings.
    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, c.Status) << run.Out;
    // Findings belong on standard output even when the status is 2; a single word on standard
    // error fails the case.
    EXPECT_EQ(run.Err, "");
    std::vector<std::string> lines = Lines(run.Out);
    // Has to stop the test, not just record a failure: back() and pop_back() are undefined on an
    // empty vector.
    ASSERT_FALSE(lines.empty());
    // The summary comes last whatever the status, for clean catalogues and for unreadable ones
    // alike.
    EXPECT_TRUE(lines.back().starts_with("checked ")) << lines.back();
    // With the summary gone, line i of the output stands against finding i of the case. For
    // CleanCatalogues nothing must be left.
    lines.pop_back();
    // Stops on a mismatch because the loop indexes both lists by the same i. It also catches
    // findings the case does not expect, such as an extra warning beside the right error.
    ASSERT_EQ(lines.size(), c.Findings.size()) << run.Out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The cases leave out the folder because its path is known only once the test runs:
        // "anions.txt:4: error: ..." is looked for as the folder's path, "/" and that text.
        const std::string expected = folder.Path().string() + "/" + c.Findings[i];
        EXPECT_TRUE(lines[i].starts_with(expected)) << lines[i] << "\nexpected: " << expected;
    }
}

// The expected texts follow from fixed columns: symbol 1 to 10, name 11 to 25, charges from 26,
// and for negative ions the hydrogen count in 31. In NameCutByItsColumns, "potassium hydrogen"
// starts in column 11, so its "o" falls in column 25 and "gen" in 26 to 28. The name is reported
// as cut, and the first two charge columns yield "ge", which is no integer. In TabInAName, the tab
// is the sixth byte of the name, hence column 16.
INSTANTIATE_TEST_SUITE_P(
    Tools, CheckFindings,
    testing::Values(
        TBrokenCase{"CleanCatalogues", ShippedPositiveIonLines, ShippedNegativeIonLines, {}, 0},
        TBrokenCase{"ChargeZero",
                    ShippedPositiveIonLines + Row("Ba", "barium", "+0") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: charge 0 of Ba: every charge of a positive ion"},
                    1},
        TBrokenCase{"NegativeChargeOfAPositiveIon",
                    ShippedPositiveIonLines + Row("Ba", "barium", "-2") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: charge -2 of Ba"},
                    1},
        TBrokenCase{"SeveralChargesBeyondSix",
                    ShippedPositiveIonLines + Row("Mn", "manganese", "+2+7") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: charge +7 of Mn: an ion with several charges"},
                    1},
        TBrokenCase{"OneChargeBeyondSixIsAllowed",
                    ShippedPositiveIonLines + Row("Os", "osmium", "+8") + "\n",
                    ShippedNegativeIonLines,
                    {},
                    0},
        TBrokenCase{"PositiveChargeOfANegativeIon",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + Row("OH", "hydroxide", "+1") + "\n",
                    {"cations.txt:6: error: charge +1 of OH: the charge of a negative ion"},
                    1},
        TBrokenCase{"ZeroChargeOfANegativeIon",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + Row("OH", "hydroxide", "-0") + "\n",
                    {"cations.txt:6: error: charge 0 of OH"},
                    1},
        TBrokenCase{"HydrogenCountAboveTwo",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + NegativeIonRow("PO4", "phosphate", "-3", "3") + "\n",
                    {"cations.txt:6: error: hydrogen count 3 of PO4: the hydrogen count must be "
                     "0, 1 or 2"},
                    1},
        TBrokenCase{"HydrogensCancelTheCharge",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + NegativeIonRow("CO3", "carbonate", "-2", "2") + "\n",
                    {"cations.txt:6: error: hydrogen count 2 of CO3 with charge -2"},
                    1},
        TBrokenCase{"HydrogenCountInGroupA",
                    ShippedPositiveIonLines,
                    "* A Stem\n" + NegativeIonRow("S", "sulf_ur", "-2", "1") + "\n",
                    {"cations.txt:2: error: hydrogen count 1 of S in group A"},
                    1},
        TBrokenCase{"NoPositiveIons",
                    "* M Metals\n\n",
                    ShippedNegativeIonLines,
                    {"anions.txt: error: the file lists no ions"},
                    1},
        TBrokenCase{"EmptyNegativeIonFile",
                    ShippedPositiveIonLines,
                    "",
                    {"cations.txt: error: the file lists no ions"},
                    1},
        TBrokenCase{"MercuryInCapitals",
                    ShippedPositiveIonLines + Row("HG", "mercury", "+2") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: the Symbol \"HG\" must be written \"Hg\""},
                    1},
        TBrokenCase{"HydrogenInLowerCase",
                    ShippedPositiveIonLines + Row("h", "hydrogen", "+1") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: the Symbol \"h\" must be written \"H\""},
                    1},
        TBrokenCase{"HydroxideMisspelt",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + Row("oH", "hydroxide", "-1") + "\n",
                    {"cations.txt:6: error: the Symbol \"oH\" must be written \"OH\""},
                    1},
        TBrokenCase{"SymbolCutByItsColumns",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines +
                        Columns({{1, "C2H3O2C2H3O2"}, {14, "acetate"}, {26, "-1"}}) + "\n",
                    {"cations.txt:6: error: the Symbol runs past column 10"},
                    1},
        TBrokenCase{"NameCutByItsColumns",
                    ShippedPositiveIonLines +
                        Columns({{1, "K"}, {11, "potassium hydrogen"}, {29, "+1"}}) + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: the Name runs past column 25",
                     "anions.txt:4: error: \"ge\" is an invalid integer"},
                    2},
        TBrokenCase{
            "NegativeIonNameCutByItsColumns",
            ShippedPositiveIonLines,
            ShippedNegativeIonLines + Columns({{1, "HSO4"}, {11, "hydrogen sulfate"}}) + "\n",
            {"cations.txt:6: error: the Name runs past column 25",
             "cations.txt:6: error: \"e\" is an invalid integer"},
            2},
        TBrokenCase{"FifteenByteNameFitsExactly",
                    ShippedPositiveIonLines + Row("X", "abcdefghijklmno", "+1") + "\n",
                    ShippedNegativeIonLines,
                    {},
                    0},
        TBrokenCase{"MissingSymbol",
                    ShippedPositiveIonLines + Columns({{11, "sodium"}, {26, "+1"}}) + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: no Symbol in columns 1 to 10"},
                    1},
        TBrokenCase{"PositiveIonListedTwice",
                    ShippedPositiveIonLines + Row("Na", "sodium", "+1") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: Na with charges +1 is listed already on line 2"},
                    1},
        TBrokenCase{
            "NegativeIonListedTwice",
            ShippedPositiveIonLines,
            ShippedNegativeIonLines + "\n" + NegativeIonRow("SO4", "sulfate", "-2", "1") + "\n",
            {"cations.txt:7: error: SO4 with charge -2 and hydrogen count 1 is listed "
             "already on line 5"},
            1},
        TBrokenCase{"SameChargesInOtherOrder",
                    ShippedPositiveIonLines + Row("Fe", "iron", "+3+2") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: Fe with charges +3+2 is listed already on line 3"},
                    1},
        TBrokenCase{"ChargeListedTwice",
                    ShippedPositiveIonLines + Row("Cu", "copper", "+2+2") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: charge +2 of Cu is listed twice: list each charge once"},
                    1},
        TBrokenCase{"TenByteSymbolBeforeItsName",
                    ShippedPositiveIonLines + Row("Co(NH3)5Cl", "cobaltammine", "+2") + "\n",
                    ShippedNegativeIonLines,
                    {},
                    0},
        TBrokenCase{
            "TabInAName",
            ShippedPositiveIonLines + Row("K", "potas\tsium", "+1") + "\n",
            ShippedNegativeIonLines,
            {"anions.txt:4: error: column 16 of the Name holds a tab (byte 9): no typed "
             "answer can match it, and a screen or terminal obeys it instead of showing it; "
             "remove it"},
            1},
        TBrokenCase{"EscapeInASymbol",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + Row("Br\x1b[0m", "bromide", "-1") + "\n",
                    {"cations.txt:6: error: column 3 of the Symbol holds the control character "
                     "ESC (byte 27): "},
                    1},
        TBrokenCase{"RightToLeftOverrideInAName",
                    ShippedPositiveIonLines +
                        Row("K",
                            "\xE2\x80\xAE"
                            "muissatop",
                            "+1") +
                        "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: column 11 of the Name holds the bidirectional control "
                     "U+202E: "},
                    1},
        TBrokenCase{"NameNotInUtf8",
                    ShippedPositiveIonLines + Row("Ni", "nickel \xE0", "+2") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: error: column 18 of the Name holds the byte 0xE0, which is not "
                     "UTF-8: save the file as UTF-8"},
                    1},
        // Allowed, but iron with one charge is named without a numeral, so
        // each iron(III) compound comes under a second name.
        TBrokenCase{"SameSymbolWithOtherChargesIsAllowed",
                    ShippedPositiveIonLines + Row("Fe", "iron", "+3") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: warning: one formula under two names: FeCl3 is \"iron(III) "
                     "chloride\" from Fe+3 (anions.txt:3) with Cl (cations.txt:2) and \"iron "
                     "chloride\" from Fe+3 (anions.txt:4)",
                     "anions.txt:4: warning: one formula under two names: Fe2(SO4)3",
                     "anions.txt:4: warning: one formula under two names: Fe(HSO4)3"},
                    0},
        TBrokenCase{"TitleWithoutStar",
                    ShippedPositiveIonLines,
                    "Negative ions\n" + ShippedNegativeIonLines,
                    {"cations.txt:1: error: \"\" is an invalid integer (the line ends before "
                     "column 26, where the charges begin; a header or title line needs \"*\" in "
                     "column 1)",
                     "cations.txt:1: warning: data line before the first header line"},
                    2},
        TBrokenCase{"ChargeWithATrailingBlank",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines + Row("Br", "brom_ine", "1 ") + "\n",
                    {"cations.txt:6: error: \"1 \" is an invalid integer (the charge stands in "
                     "columns 26 and 27"},
                    2},
        TBrokenCase{
            "MissingCharges",
            ShippedPositiveIonLines + Columns({{1, "Ca"}, {11, "calcium"}, {26, "    "}}) + "\n",
            ShippedNegativeIonLines,
            {"anions.txt:4: error: \"\" is an invalid integer (no charges in columns 26 "
             "to 35)"},
            2},
        TBrokenCase{"BlankInColumn31",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines +
                        Columns({{1, "PO4"}, {11, "phosphate"}, {26, "-3"}, {32, "2"}}) + "\n",
                    {"cations.txt:6: error: \" \" is an invalid integer (column 31 holds the "
                     "hydrogen count",
                     "cations.txt:6: warning: text after column 31 is not read"},
                    2},
        TBrokenCase{"ByteOrderMark",
                    "\xEF\xBB\xBF" + ShippedPositiveIonLines,
                    ShippedNegativeIonLines,
                    {"anions.txt:1: error: \"\" is an invalid integer (the line ends before "
                     "column 26",
                     "anions.txt:1: warning: the file begins with a UTF-8 byte-order mark",
                     "anions.txt:1: warning: data line before the first header line"},
                    2},
        TBrokenCase{"HydrogenCountInUnreadColumns",
                    ShippedPositiveIonLines,
                    ShippedNegativeIonLines +
                        Columns({{1, "PO4"}, {11, "phosphate"}, {26, "-3"}, {30, "2"}}) + "\n",
                    {"cations.txt:6: warning: columns 28 to 30 are not read"},
                    0},
        TBrokenCase{"TextAfterTheCharges",
                    ShippedPositiveIonLines +
                        Columns({{1, "K"}, {11, "potassium"}, {26, "+1"}, {37, "alkali"}}) + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: warning: text after column 35 is not read"},
                    0},
        TBrokenCase{"DataBeforeTheFirstHeader",
                    Row("Li", "lithium", "+1") + "\n" + ShippedPositiveIonLines,
                    ShippedNegativeIonLines,
                    {"anions.txt:1: warning: data line before the first header line"},
                    0},
        TBrokenCase{"HeaderWithoutGroupLetter",
                    "*\n" + Row("Li", "lithium", "+1") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:1: warning: header line without a group letter in column 3"},
                    0},
        TBrokenCase{"GroupANameWithoutStem",
                    ShippedPositiveIonLines,
                    "* A Stem\n" + Row("Cl", "chloride", "-1") + "\n",
                    {"cations.txt:2: error: the Name \"chloride\" in group A has no \"_\""},
                    1},
        TBrokenCase{"LowerCaseGroupLetter",
                    ShippedPositiveIonLines,
                    "* a Stem\n" + Row("Cl", "chlor_ine", "-1") + "\n",
                    {"cations.txt:2: error: the Name \"chlor_ine\" holds \"_\" but the ion is "
                     "not in group A"},
                    1},
        TBrokenCase{"ChargeStartsInColumn25",
                    "* M Metals\n" + Row("Sb", "antimony      +", "3") + "\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:2: error: the Name \"antimony      +\" ends in a sign or a digit"},
                    1},
        TBrokenCase{"CrLfLineEndsAndBlankLines",
                    ShippedPositiveIonLines,
                    WithLineEnds("* A Stem\n\n" + Row("Cl", "chlor_ine", "-1") + "\n" +
                                     "\n* B Whole\n" + Row("OH", "hydroxide", "+1") + "\n",
                                 "\r\n"),
                    {"cations.txt:6: error: charge +1 of OH"},
                    1},
        TBrokenCase{
            "CrLineEnds",
            WithLineEnds(ShippedPositiveIonLines + "\n" + Row("Ba", "barium", "+0") + "\n", "\r"),
            ShippedNegativeIonLines,
            {"anions.txt:5: error: charge 0 of Ba"},
            1},
        TBrokenCase{"NothingAfterCtrlZIsRead",
                    ShippedPositiveIonLines + "\x1a" + Row("Ba", "barium", "+0") +
                        "\nnot a catalogue line\n",
                    ShippedNegativeIonLines,
                    {"anions.txt:4: warning: a Ctrl-Z byte (byte 26) ends the file here: the rest "
                     "of the file is not read"},
                    0}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// Mixes errors and warnings in both files so that a plain listing by file or by line number would
// give a different order from the one expected.
TEST(Check, ListsErrorsFirstThenWarningsEachInFileAndLineOrder) {
    TTempFolder folder;
    folder.Write("anions.txt", Row("Li", "lithium", "+1") + "\n" + ShippedPositiveIonLines +
                                   Row("Ba", "barium", "+0") + "\n");  // warning 1, error 5
    folder.Write("cations.txt",
                 "* A Stem\n" + NegativeIonRow("S", "sulf_ur", "-2", "1") + "\n" +  // error 2
                     "* B Whole\n" + Row("Cl", "chloride", "-1 x") + "\n" +         // warning 4
                     Row("OH", "hydroxide", "+1") + "\n");                          // error 5

    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    // Three broken rules and no unreadable line give 1; the two warnings do not count towards the
    // status.
    EXPECT_EQ(run.Status, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    // Three errors, two warnings and the summary. Stops here on any other number, since the lines
    // are indexed below.
    ASSERT_EQ(lines.size(), 6u) << run.Out;
    const std::string positiveIons = folder.File("anions.txt");
    const std::string negativeIons = folder.File("cations.txt");
    EXPECT_TRUE(lines[0].starts_with(positiveIons + ":5: error: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with(negativeIons + ":2: error: ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with(negativeIons + ":5: error: ")) << lines[2];
    // Has the lowest line number of all findings and still follows the last error of the other
    // file, because the kind of finding is sorted first.
    EXPECT_TRUE(lines[3].starts_with(positiveIons + ":1: warning: ")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with(negativeIons + ":4: warning: ")) << lines[4];
    // Compared in full, so the counts of ions, errors and warnings are fixed here, along with the
    // order of the two files.
    EXPECT_EQ(lines[5], "checked " + positiveIons + " (4 ions) and " + negativeIons +
                            " (3 ions): 3 errors, 2 warnings");
}

// One catalogue that cannot be opened must not hide the findings of the other, so that both can be
// mended after a single run.
TEST(Check, ReportsAMissingFileAndStillChecksTheOther) {
    TTempFolder folder;
    folder.Write("anions.txt", ShippedPositiveIonLines + Row("Ba", "barium", "+0") + "\n");

    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    // The missing file gives 2 and outranks the 1 that the charge of Ba would give alone.
    EXPECT_EQ(run.Status, 2);
    const std::vector<std::string> lines = Lines(run.Out);
    // The finding for Ba, the missing file and the summary, whose text is not compared here.
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_TRUE(lines[0].starts_with(folder.File("anions.txt") + ":4: error: charge 0 of Ba"));
    // Without a line number, since no line was reached, and compared in full so that nothing may
    // follow the reason.
    EXPECT_EQ(lines[1], folder.File("cations.txt") + ": error: File not found");
}

// Reading has to go on after a line that fails. The two bad rows have a good one between them to
// show that it picks up again at the next line.
TEST(Check, ReportsEveryUnreadableLineNotOnlyTheFirst) {
    TTempFolder folder;
    folder.Write("anions.txt", ShippedPositiveIonLines + Row("Ca", "calcium", "2 3") + "\n" +
                                   Row("Mg", "magnesium", "+2") + "\n" +
                                   Row("Ba", "barium", "+2+") + "\n");
    folder.Write("cations.txt", ShippedNegativeIonLines);

    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 2);
    const std::vector<std::string> lines = Lines(run.Out);
    // Two findings and the summary: each bad row is reported once, although more of "2 3" is left
    // after the pair that fails.
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_TRUE(lines[0].starts_with(folder.File("anions.txt") +
                                     ":4: error: \"2 \" is an invalid integer"));
    EXPECT_TRUE(
        lines[1].starts_with(folder.File("anions.txt") + ":6: error: \"+\" is an invalid integer"));
}

// Every line of exclusions.txt that cannot be used is an error, in line order,
// and the summary counts its rule lines.
TEST(Check, ReportsEveryErrorOfTheExclusions) {
    TTempFolder folder;
    folder.Write("anions.txt", ShippedPositiveIonLines);
    folder.Write("cations.txt", ShippedNegativeIonLines);
    folder.Write("exclusions.txt",
                 "# iron for later\nnevr Fe with Cl\nnever Fe+4 with Cl Br\n\n"
                 "never Fe+3 with HSO4\nnever Na Cl\n");

    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    // A rule that cannot be understood counts as broken, 1, unlike a catalogue line that cannot be
    // read, which gives 2.
    EXPECT_EQ(run.Status, 1);
    const std::string exclusions = folder.File("exclusions.txt");
    EXPECT_EQ(run.Out,
              exclusions +
                  ":2: error: unknown verb \"nevr\": a rule begins with \"never\" or \"allow\"\n" +
                  exclusions +
                  ":3: error: \"Fe+4\": Fe has no charge +4 in anions.txt (its charges: +2 +3)\n" +
                  exclusions + ":3: error: \"Br\" is no Symbol of cations.txt\n" + exclusions +
                  ":6: error: no \"with\": a rule is \"never\" or \"allow\", the positive ions, "
                  "\"with\" and the negative ions, such as: never Fe+3 with I\n"
                  "checked " +
                  folder.File("anions.txt") + " (2 ions), " + folder.File("cations.txt") +
                  " (3 ions) and " + exclusions + " (4 rules): 4 errors, 0 warnings\n");
}

// Runs the check twice on one folder, first without exclusions and then with a rule for each
// warning, to show that following the advice in the warnings silences them.
TEST(Check, WarnsOfCompoundsATeacherWouldWantToKnowOfUnlessExcluded) {
    TTempFolder folder;
    // Lead has two charges so that two pairs meet in one formula: Pb+2 with one O2 of charge -2,
    // and Pb+4 with two O of charge -2, are both PbO2. Hydrogen is there to form the acid with P.
    folder.Write("anions.txt", "* T Metals\n" + Row("Pb", "lead", "+2+4") + "\n* H Hydrogen\n" +
                                   Row("H", "hydrogen", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("O", "ox_ygen", "-2") + "\n" +
                                    Row("P", "phosph_orus", "-3") + "\n* B Whole\n" +
                                    Row("O2", "peroxide", "-2") + "\n");

    const TRun warned = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    // Both findings are advice about correct catalogues, so the check still succeeds.
    EXPECT_EQ(warned.Status, 0);
    const std::vector<std::string> lines = Lines(warned.Out);
    // Two warnings and the summary: hydrogen with O, the other ion of group A, gives no warning.
    ASSERT_EQ(lines.size(), 3u) << warned.Out;
    EXPECT_EQ(lines[0], folder.File("anions.txt") +
                            ":2: warning: one formula under two names: PbO2 is \"lead(II) "
                            "peroxide\" from Pb+2 (anions.txt:2) with O2 (cations.txt:5) and "
                            "\"lead(IV) oxide\" from Pb+4 (anions.txt:2) with O (cations.txt:2); "
                            "keep one of them out in exclusions.txt");
    // The acid's name is built from the part of "phosph_orus" before the "_", and the finding ends
    // in a rule that can be copied as it stands; the second run below uses it.
    EXPECT_EQ(lines[1], folder.File("cations.txt") +
                            ":3: warning: hydrogen with P is named \"hydrophosphic acid\": only "
                            "the halogens and the chalcogens form acids named hydro-...-ic acid; "
                            "keep it out in exclusions.txt: never H with P");

    // Dropping one of the two pairs is enough for the first warning: without Pb+2 with O2, PbO2 is
    // left with the single name lead(IV) oxide.
    folder.Write("exclusions.txt", "never Pb+2 with O2\nnever H with P\n");
    const TRun clean = RunCommand(RunCheck, {"--dir", folder.Path().string()});
    EXPECT_EQ(clean.Status, 0);
    // Once exclusions.txt exists, the summary names it with its number of rules, and "no problems
    // found" replaces the counts of errors and warnings.
    EXPECT_EQ(clean.Out, "checked " + folder.File("anions.txt") + " (2 ions), " +
                             folder.File("cations.txt") + " (3 ions) and " +
                             folder.File("exclusions.txt") + " (2 rules): no problems found\n");
}

TEST(Check, AnExclusionsFileThatCannotBeReadStopsTheCheck) {
    TTempFolder folder;
    folder.Write("anions.txt", ShippedPositiveIonLines);
    folder.Write("cations.txt", ShippedNegativeIonLines);
    // A folder in place of the file exists but cannot be read as one. That differs from having no
    // exclusions.txt, which the other tests show to be accepted without a word.
    std::filesystem::create_directory(folder.File("exclusions.txt"));

    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 2);
    // The line end in the expected text makes sure that the reason ends there, while the lines
    // after it are left open.
    EXPECT_TRUE(run.Out.starts_with(folder.File("exclusions.txt") + ": error: Is a directory\n"))
        << run.Out;
}

// Rules cannot be told apart from mistakes without the catalogues they name.
TEST(Check, LeavesTheExclusionsAloneWhenACatalogueCannotBeRead) {
    // Only one of the two catalogues is written, which leaves the negative ions unknown to the
    // check.
    TTempFolder folder;
    folder.Write("anions.txt", ShippedPositiveIonLines);
    // A correct rule for the shared catalogues. Checked against the missing one, its Cl would be
    // reported as no Symbol of cations.txt, a false error that the exact comparison below would
    // catch.
    folder.Write("exclusions.txt", "never Fe+3 with Cl\n");

    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 2);
    // The summary leaves out exclusions.txt although it exists, because its rules were not looked
    // at. The missing catalogue still appears, with 0 ions, and a single error is written as "1
    // error".
    EXPECT_EQ(run.Out, folder.File("cations.txt") + ": error: File not found\nchecked " +
                           folder.File("anions.txt") + " (2 ions) and " +
                           folder.File("cations.txt") + " (0 ions): 1 error, 0 warnings\n");
}

// The check of bytes in memory, as the page runs it, reports what the command
// prints for the same files, with the status it exits with.
struct TSameReportCase {
    const char* Title;
    std::string PositiveIons;
    std::string NegativeIons;
    // No value means that there is no such file, which is not the same as an empty text, an
    // exclusions file without rules.
    std::optional<std::string> Exclusions;
    // Compared with the outcome as it stands and with the command's exit status as a number.
    TCheckStatus Status;
};

class CheckInMemory : public testing::TestWithParam<TSameReportCase> {};

// Gives the same texts to both ways into the check, as strings and as files, and requires equal
// reports. A change to only one of them, be it in wording, order or status, fails here.
TEST_P(CheckInMemory, ReportsWhatTheCommandPrints) {
    const TSameReportCase& c = GetParam();
    TTempFolder folder;
    // The path that Write returns also serves as the name for the check in memory. The reports
    // begin their lines with these names, so they can be equal only if both sides use the same
    // paths.
    const std::string positiveIons = folder.Write("anions.txt", c.PositiveIons);
    const std::string negativeIons = folder.Write("cations.txt", c.NegativeIons);
    const std::string exclusions = folder.File("exclusions.txt");
    // The file is written only when the case has a text, so that the command finds it absent
    // exactly when the function passed below returns no value.
    if (c.Exclusions) {
        folder.Write("exclusions.txt", *c.Exclusions);
    }

    // Each source is a name and a function that returns the content, so this side gets its bytes
    // from the case and not from the folder. The functions hold c by reference, which is valid
    // because the parameter outlives the call.
    const TCheckOutcome outcome = CheckCatalogues({positiveIons, [&c] { return c.PositiveIons; }},
                                                  {negativeIons, [&c] { return c.NegativeIons; }},
                                                  {exclusions, [&c] { return c.Exclusions; }});
    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});

    EXPECT_EQ(outcome.Status, c.Status);
    // Ties the numeric values of TCheckStatus to the exit statuses: reordering its enumerators
    // would change what the command returns to a shell.
    EXPECT_EQ(run.Status, static_cast<int>(c.Status));
    // Compared as a whole, summary and line ends included, not by the starts of lines as in the
    // table of broken cases.
    EXPECT_EQ(outcome.Report, run.Out);
    EXPECT_EQ(run.Err, "");
}

// One case for each status. The broken one mixes findings from all three files: warnings for Li
// before the first header and for the text after the charge of Cl, errors for the charge of Ba and
// for Xx, which no row lists. The order across files is thus compared too.
INSTANTIATE_TEST_SUITE_P(
    Reports, CheckInMemory,
    testing::Values(TSameReportCase{"Clean", ShippedPositiveIonLines, ShippedNegativeIonLines,
                                    std::nullopt, TCheckStatus::Clean},
                    TSameReportCase{"BrokenWithWarnings",
                                    Row("Li", "lithium", "+1") + "\n" + ShippedPositiveIonLines +
                                        Row("Ba", "barium", "+0") + "\n",
                                    ShippedNegativeIonLines + Row("Cl", "chloride", "-1 x") + "\n",
                                    "never Fe+3 with Cl\nnever Xx with *\n", TCheckStatus::Broken},
                    TSameReportCase{
                        "Unreadable", ShippedPositiveIonLines + Row("Ca", "calcium", "2 3") + "\n",
                        ShippedNegativeIonLines, std::nullopt, TCheckStatus::Unreadable}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

}  // namespace
}  // namespace saltwise::test
