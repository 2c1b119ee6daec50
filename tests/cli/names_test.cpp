// names.txt through saltwise-cli: check reports its broken lines, list shows
// the teacher's names in three more columns, drill and worksheet use them,
// and a broken file stops a drill with its line.
#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

// Hydrogen and sodium with nitride and acetate.
void WriteCatalogues(const TTempFolder& folder) {
    // Hydrogen comes first here, so its compounds lead the list in the tests below.
    folder.Write("anions.txt", "* H Hydrogen\n" + Row("H", "hydrogen", "+1") + "\n* M Metals\n" +
                                   Row("Na", "sodium", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("N", "nitr_ogen", "-3") + "\n* B Whole\n" +
                                    Row("C2H3O2", "acetate", "-1") + "\n");
}

TEST(NamesTxt, CheckReportsEachBrokenLineAndCountsTheRules) {
    TTempFolder folder;
    WriteCatalogues(folder);
    folder.Write("names.txt",
                 "# school names\nname NH3 ammonia\nshow NH3 azane\naccept ion Cl x\n");
    const TRun run = RunCommand(RunCheck, {"--dir", folder.Path().string()});
    const std::string names = folder.File("names.txt");
    // Broken lines found by check give status 1 and are reported on standard output, unlike the
    // load errors of list and drill, which give status 2 and go to standard error.
    EXPECT_EQ(run.Status, 1);
    // The three rules include the two broken ones; the comment line is not counted.
    EXPECT_EQ(run.Out, names +
                           ":3: error: unknown verb \"show\": a line begins with \"name\", "
                           "\"accept\" or \"hide\"\n" +
                           names + ":4: error: \"Cl\" is no Symbol of anions.txt or cations.txt\n" +
                           "checked " + folder.File("anions.txt") + " (2 ions), " +
                           folder.File("cations.txt") + " (2 ions) and " + names +
                           " (3 rules): 2 errors, 0 warnings\n");

    // Replacing the file with its one valid rule shows that the status came from the broken lines
    // and not from names.txt being there.
    folder.Write("names.txt", "name NH3 ammonia\n");
    EXPECT_EQ(RunCommand(RunCheck, {"--dir", folder.Path().string()}).Status, 0);
}

TEST(NamesTxt, ListShowsTheTeachersNamesInThreeMoreColumns) {
    TTempFolder folder;
    WriteCatalogues(folder);
    // Taken before names.txt exists, as the reference for the comparison at the end of the test.
    const std::string plain = RunCommand(RunList, {"--dir", folder.Path().string()}).Out;
    // One rule of each kind. "accept ion" reaches compounds through the ion's name, so C2H3O2 as
    // ethanoate yields "sodium ethanoate", while "accept NaC2H3O2" adds a full name to that one
    // compound.
    folder.Write("names.txt",
                 "name NH3 azane\nhide NH3 hydrogen nitride\n"
                 "accept ion C2H3O2 ethanoate\naccept NaC2H3O2 vinegar salt\n");
    const TRun run = RunCommand(RunList, {"--dir", folder.Path().string()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The name column keeps "ammonia" although "azane" was chosen; the choice appears under shown.
    // Two accepted names share a cell, parted by a semicolon. The acid gains nothing from the
    // ethanoate rule.
    EXPECT_EQ(run.Out,
              "positive\tcharge\tnegative\thydrogens\tformula\tname\talternate\tshown\taccepted\t"
              "hidden\n"
              "H\t1\tN\t0\tNH3\tammonia\t\tazane\t\thydrogen nitride\n"
              "H\t1\tC2H3O2\t0\tHC2H3O2\tacetic acid\t\t\t\t\n"
              "Na\t1\tN\t0\tNa3N\tsodium nitride\t\t\t\t\n"
              "Na\t1\tC2H3O2\t0\tNaC2H3O2\tsodium acetate\t\t\tsodium ethanoate; vinegar "
              "salt\t\n");
    // Without the file the list is as it was.
    std::filesystem::remove(folder.File("names.txt"));
    EXPECT_EQ(RunCommand(RunList, {"--dir", folder.Path().string()}).Out, plain);
}

// One positive and one negative ion allow a single compound, NH3, so the drill can ask about
// nothing else, whatever the seed picks.
TEST(NamesTxt, DrillCorrectsByTheChosenNameAndStopsOnABrokenFile) {
    TTempFolder folder;
    folder.Write("anions.txt", "* H Hydrogen\n" + Row("H", "hydrogen", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("N", "nitr_ogen", "-3") + "\n");
    folder.Write("names.txt", "name NH3 ammonia\n");
    const TArgs args = {"--dir", folder.Path().string(), "--seed", "1"};
    const TRun run = RunCommand(RunDrill, args, "azane\n");
    // Only the correction is looked for, so the rest of the drill's wording may change without
    // breaking this test.
    EXPECT_NE(run.Out.find("False! Correct is: ammonia"), std::string::npos) << run.Out;

    folder.Write("names.txt", "name NH3 ammonia\nname NH3 azane\n");
    const TRun broken = RunCommand(RunDrill, args, "azane\n");
    EXPECT_EQ(broken.Status, 2);
    EXPECT_EQ(broken.Err, "saltwise-cli: " + folder.File("names.txt") +
                              ":2: a name for NH3 is chosen on line 1 already: a compound has "
                              "one name shown\n");
}

TEST(NamesTxt, TheWorksheetKeyGivesTheChosenName) {
    TTempFolder folder;
    folder.Write("anions.txt", "* H Hydrogen\n" + Row("H", "hydrogen", "+1") + "\n");
    folder.Write("cations.txt", "* A Stem\n" + Row("N", "nitr_ogen", "-3") + "\n");
    folder.Write("names.txt", "name NH3 ammonia\n");
    // NH3 is again the one possible compound, so a single question is enough and its answer has to
    // be the chosen name.
    const TRun run = RunCommand(RunWorksheet, {"--dir", folder.Path().string(), "--mode", "name",
                                               "--questions", "1", "--seed", "3"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("ammonia"), std::string::npos) << run.Out;
    // The systematic name must be absent from the whole output, the questions as well as the key.
    EXPECT_EQ(run.Out.find("hydrogen nitride"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace saltwise::test
