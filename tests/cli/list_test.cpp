// saltwise-cli list on small catalogues written by the tests.
#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

// Seven tab-separated columns. The alternate name comes last, so a row without one still ends in a
// tab before its newline. As a string_view it has to become a std::string before the rows can be
// appended with +.
constexpr std::string_view ListHeader =
    "positive\tcharge\tnegative\thydrogens\tformula\tname\talternate\n";

// The rows follow the positive ions in file order, then each charge of an ion, then the negative
// ions in file order, then the hydrogen count. One "+2+3" cell therefore gives iron two full
// blocks of rows. Here anions.txt holds the positive ions and cations.txt the negative ones.
TEST(List, WritesEveryChargeAndHydrogenCountInCatalogueOrder) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M Metals\n" + Row("Na", "sodium", "+1") + "\n" +
                                   Row("Fe", "iron", "+2+3") + "\n\n* H Hydrogen\n" +
                                   Row("H", "hydrogen", "+1") + "\n");
    // The underscore in chlor_ine ends the stem, which gives "chloride" after a metal and
    // "hydrochloric acid" after hydrogen; sulfate is used whole. The last argument of the PO4 row
    // shows up as the highest hydrogen count listed with the metals.
    folder.Write("cations.txt", "* A Stem\n" + Row("Cl", "chlor_ine", "-1") + "\n* B Whole\n" +
                                    Row("SO4", "sulfate", "-2") + "\n" +
                                    NegativeIonRow("PO4", "phosphate", "-3", "2") + "\n");

    const TRun run = RunCommand(RunList, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // Formulas balance what is left of the charge after the hydrogens: PO4 at -3 with one hydrogen
    // carries -2, so Fe+3 needs Fe2(HPO4)3, and with two hydrogens it carries -1, giving
    // Fe(H2PO4)3. Hydrogen as the positive ion gets a single row with count 0, because H3PO4 is
    // the acid itself.
    EXPECT_EQ(run.Out,
              std::string(ListHeader) +
                  "Na\t1\tCl\t0\tNaCl\tsodium chloride\t\n"
                  "Na\t1\tSO4\t0\tNa2SO4\tsodium sulfate\t\n"
                  "Na\t1\tPO4\t1\tNa2HPO4\tsodium hydrogen phosphate\tsodium monohydrogen "
                  "phosphate\n"
                  "Na\t1\tPO4\t2\tNaH2PO4\tsodium dihydrogen phosphate\t\n"
                  "Fe\t2\tCl\t0\tFeCl2\tiron(II) chloride\t\n"
                  "Fe\t2\tSO4\t0\tFeSO4\tiron(II) sulfate\t\n"
                  "Fe\t2\tPO4\t1\tFeHPO4\tiron(II) hydrogen phosphate\tiron(II) monohydrogen "
                  "phosphate\n"
                  "Fe\t2\tPO4\t2\tFe(H2PO4)2\tiron(II) dihydrogen phosphate\t\n"
                  "Fe\t3\tCl\t0\tFeCl3\tiron(III) chloride\t\n"
                  "Fe\t3\tSO4\t0\tFe2(SO4)3\tiron(III) sulfate\t\n"
                  "Fe\t3\tPO4\t1\tFe2(HPO4)3\tiron(III) hydrogen phosphate\tiron(III) "
                  "monohydrogen phosphate\n"
                  "Fe\t3\tPO4\t2\tFe(H2PO4)3\tiron(III) dihydrogen phosphate\t\n"
                  "H\t1\tCl\t0\tHCl\thydrochloric acid\t\n"
                  "H\t1\tSO4\t0\tH2SO4\tsulfuric acid\t\n"
                  "H\t1\tPO4\t0\tH3PO4\tphosphoric acid\t\n");
}

// The compounds that exclusions.txt keeps out are left out, and --excluded
// lists them instead, with the same header and columns.
TEST(List, LeavesOutTheExcludedCompoundsAndListsThemApart) {
    // SO4 stands in two rows of cations.txt, once plain and once with a hydrogen, so that rules
    // can tell SO4 from HSO4.
    TTempFolder folder;
    folder.Write("anions.txt", "* M Metals\n" + Row("Na", "sodium", "+1") + "\n" +
                                   Row("Fe", "iron", "+2+3") + "\n" + "\n* H Hydrogen\n" +
                                   Row("H", "hydrogen", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("I", "iod_ine", "-1") + "\n" + "* B Whole\n" +
                                    Row("SO4", "sulfate", "-2") + "\n" +
                                    NegativeIonRow("SO4", "sulfate", "-2", "1") + "\n");
    // The rules overlap on purpose. "Fe+3 with I" hits one charge of iron and leaves FeI2 alone,
    // while the wildcard hits HSO4 with both charges of iron and the allow line takes sodium out
    // of it again. The text after # is no part of the rule.
    folder.Write("exclusions.txt",
                 "never Fe+3 with I   # iodide reduces iron(III)\nnever * with HSO4\n"
                 "allow Na with HSO4\n");

    const TRun asked = RunCommand(RunList, {"--dir", folder.Path().string()});
    EXPECT_EQ(asked.Status, 0);
    EXPECT_EQ(asked.Err, "");
    // H2SO4 is expected twice, since each of the two SO4 rows gives its own acid and equal
    // compounds are not merged. The HSO4 rule does not touch these rows, as their hydrogen count
    // is 0.
    EXPECT_EQ(asked.Out, std::string(ListHeader) +
                             "Na\t1\tI\t0\tNaI\tsodium iodide\t\n"
                             "Na\t1\tSO4\t0\tNa2SO4\tsodium sulfate\t\n"
                             "Na\t1\tSO4\t1\tNaHSO4\tsodium hydrogen sulfate\tsodium bisulfate\n"
                             "Fe\t2\tI\t0\tFeI2\tiron(II) iodide\t\n"
                             "Fe\t2\tSO4\t0\tFeSO4\tiron(II) sulfate\t\n"
                             "Fe\t3\tSO4\t0\tFe2(SO4)3\tiron(III) sulfate\t\n"
                             "H\t1\tI\t0\tHI\thydroiodic acid\t\n"
                             "H\t1\tSO4\t0\tH2SO4\tsulfuric acid\t\n"
                             "H\t1\tSO4\t0\tH2SO4\tsulfuric acid\t\n");

    const TRun excluded = RunCommand(RunList, {"--excluded", "--dir", folder.Path().string()});
    EXPECT_EQ(excluded.Status, 0);
    // The two lists split the catalogue without overlap: 3 sodium, 6 iron and 3 hydrogen rows make
    // 12, of which 9 are listed above and 3 here. The order is still that of the catalogue, not
    // that of the rules.
    EXPECT_EQ(excluded.Out,
              std::string(ListHeader) +
                  "Fe\t2\tSO4\t1\tFe(HSO4)2\tiron(II) hydrogen sulfate\tiron(II) bisulfate\n"
                  "Fe\t3\tI\t0\tFeI3\tiron(III) iodide\t\n"
                  "Fe\t3\tSO4\t1\tFe(HSO4)3\tiron(III) hydrogen sulfate\tiron(III) bisulfate\n");
}

TEST(List, ReportsAnErrorOfTheExclusionsWithFileAndLine) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M Metals\n" + Row("Na", "sodium", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("Cl", "chlor_ine", "-1") + "\n");
    folder.Write("exclusions.txt", "\nnever Na with Cl\nnever Na+2 with Cl\n");

    // Both modes must refuse the file before anything is written, so not even the header may
    // appear.
    for (const bool excluded : {false, true}) {
        TArgs args = {"--dir", folder.Path().string()};
        if (excluded) {
            args.push_back("--excluded");
        }
        const TRun run = RunCommand(RunList, args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, folder.File("exclusions.txt") +
                               ":3: \"Na+2\": Na has no charge +2 in anions.txt (its charges: "
                               "+1)\n");
    }
}

// A heading without rows and a file of zero bytes are both valid catalogues. Having nothing to
// combine is a success with status 0, not a load failure.
TEST(List, EmptyCataloguesGiveTheHeaderRowOnly) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M Metals\n");
    folder.Write("cations.txt", "");

    const TRun run = RunCommand(RunList, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, ListHeader);
}

TEST(List, ReportsALoadFailureWithFileAndLine) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M Metals\n" + Row("Na", "sodium", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("Cl", "chlor_ine", "-1") + "\n" +
                                    Row("Br", "brom_ine", "1 ") + "\n" + Row("I", "iod_ine", "-1") +
                                    "\n");

    const TRun run = RunCommand(RunList, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    // The quotes in the message make the trailing blank of "1 " visible.
    EXPECT_EQ(run.Err, folder.File("cations.txt") + ":3: \"1 \" is an invalid integer\n");
}

// A tab inside a Name cannot break a row, and no control byte reaches the
// terminal: catalogue texts are listed neutralised, and so are the bytes a
// failed conversion quotes.
TEST(List, ControlBytesAreListedNeutralised) {
    TTempFolder folder;
    folder.Write("anions.txt", "* M\n" + Row("Na", "so\tdium", "+1") + "\n");
    // The hex escape ends at the bracket, which is no hex digit, so the symbol holds one escape
    // byte followed by the plain text "[1m".
    folder.Write("cations.txt", "* A\n" + Row("Cl\x1b[1m", "chlor_ine", "-1") + "\n");

    const TRun run = RunCommand(RunList, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 0);
    // One replacement character stands for each control byte, and the printable rest stays. The
    // symbol is neutralised in the formula column too, not just in its own.
    EXPECT_EQ(run.Out, std::string(ListHeader) +
                           "Na\t1\tCl\uFFFD[1m\t0\tNaCl\uFFFD[1m\tso\uFFFDdium chloride\t\n");

    // Writing the same file again puts the escape byte into the charge, where the conversion fails
    // and the error message has to quote it.
    folder.Write("cations.txt", "* A\n" + Row("Cl", "chlor_ine", "\x1b[") + "\n");
    const TRun failed = RunCommand(RunList, {"--dir", folder.Path().string()});
    EXPECT_EQ(failed.Status, 2);
    EXPECT_EQ(failed.Err, folder.File("cations.txt") + ":2: \"\uFFFD[\" is an invalid integer\n");
}

// The folder stays empty. Both files must be named in one run, so loading may not stop at the
// first that is missing.
TEST(List, ReportsMissingFiles) {
    TTempFolder folder;

    const TRun run = RunCommand(RunList, {"--dir", folder.Path().string()});

    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, folder.File("anions.txt") + ": File not found\n" +
                           folder.File("cations.txt") + ": File not found\n");
}

}  // namespace
}  // namespace saltwise::test
