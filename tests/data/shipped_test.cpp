// The catalogues and help text shipped in data/: they load, check clean, hold
// the ions a course needs, and give compounds as a textbook prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/entry_limits.h"
#include "cli/commands.h"
#include "exercise/answer_form.h"
#include "exercise/judge.h"
#include "exercise/reading.h"
#include "nomenclature/hydrogen_counts.h"
#include "nomenclature/nomenclature.h"
#include "tests/data/shipped_data.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

std::string ShippedFile(const std::string& name) {
    return std::string(ShippedDataFolder) + "/" + name;
}

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps line ends as they are on disk. In text mode Windows would turn CR LF into
    // LF and the search for '\r' below could not find it. A file that can't be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rows of saltwise-cli list on the shipped catalogues, header row first.
const std::vector<std::string>& ShippedRows() {
    // The command runs once and its rows are shared by the tests that call this. A bad status is
    // therefore reported only in the test that happens to call first; the later ones just see the
    // rows it left.
    static const std::vector<std::string> rows = [] {
        const TRun run = RunCommand(RunList, {"--dir", std::string(ShippedDataFolder)});
        // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
        // lambda that returns the rows.
        EXPECT_EQ(run.Status, 0) << run.Err;
        return Lines(run.Out);
    }();
    return rows;
}

std::vector<std::string> Fields(const std::string& row) {
    // Starting with one empty field and adding one at each tab gives one more field than there are
    // tabs. "a\tb\t" gives "a", "b" and "", so a row without an alternate still has its last
    // column.
    std::vector<std::string> fields(1);
    for (const char c : row) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

TEST(ShippedCatalogues, CheckClean) {
    const TRun run = RunCommand(RunCheck, {"--dir", std::string(ShippedDataFolder)});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    // A clean check prints exactly one line. ASSERT is needed because the next line reads
    // lines[0].
    ASSERT_EQ(lines.size(), 1u) << run.Out;
    EXPECT_TRUE(lines[0].ends_with(": no problems found")) << lines[0];
}

// Fixed columns, UTF-8 and LF line ends, as the catalogue format asks.
TEST(ShippedCatalogues, AreLfTextWithoutTabsStartingWithAHeaderLine) {
    for (const std::string name : {"anions.txt", "cations.txt", "exclusions.txt", "readme.txt"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadBytes(ShippedFile(name));
        // A missing file also ends up here, as ReadBytes gives an empty string for it. Without
        // this stop, the searches for '\r' and '\t' would pass on nothing.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        EXPECT_EQ(bytes.find('\t'), std::string::npos);
        // These three bytes are the UTF-8 byte order mark. In front of a catalogue they would also
        // push the "* " of the header line away from the start.
        EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
        EXPECT_TRUE(bytes.ends_with("\n"));
        if (name == "anions.txt" || name == "cations.txt") {
            EXPECT_TRUE(bytes.starts_with("* ")) << "a catalogue begins with a header line";
        }
    }
}

struct TWantedPositiveIon {
    std::string Symbol;
    std::string Name;
    // Compared as a whole list, order included: {2, 3} matches neither {3, 2} nor {2, 3, 4}. The
    // charge is that of the whole ion, which is why Hg2 stands with 2 although its name says
    // mercury(I).
    std::vector<int32_t> Charges;
};

TEST(ShippedCatalogues, HoldEveryPositiveIonOfTheCourse) {
    const TPositiveIons positiveIons = LoadPositiveIons(ShippedFile("anions.txt"));
    const std::vector<TWantedPositiveIon> wanted = {
        {"H", "hydrogen", {1}},   {"Li", "lithium", {1}},         {"Na", "sodium", {1}},
        {"K", "potassium", {1}},  {"Rb", "rubidium", {1}},        {"Cs", "caesium", {1}},
        {"Be", "beryllium", {2}}, {"Mg", "magnesium", {2}},       {"Ca", "calcium", {2}},
        {"Sr", "strontium", {2}}, {"Ba", "barium", {2}},          {"Al", "aluminium", {3}},
        {"Zn", "zinc", {2}},      {"Ag", "silver", {1}},          {"Cd", "cadmium", {2}},
        {"NH4", "ammonium", {1}}, {"Hg", "mercury", {2}},         {"Hg2", "mercury(I)", {2}},
        {"Fe", "iron", {2, 3}},   {"Cu", "copper", {1, 2}},       {"Co", "cobalt", {2, 3}},
        {"Ni", "nickel", {2, 3}}, {"Mn", "manganese", {2, 3, 4}}, {"Cr", "chromium", {2, 3}},
        {"Pb", "lead", {2, 4}},   {"Sn", "tin", {2, 4}},          {"Au", "gold", {1, 3}},
    };
    for (const TWantedPositiveIon& ion : wanted) {
        // Symbol, name and charges must agree in a single entry. The search goes one way only:
        // further ions in the catalogue do not fail the test, while a changed spelling or charge
        // of a wanted one does.
        const auto found =
            std::find_if(positiveIons.begin(), positiveIons.end(), [&](const TPositiveIon& a) {
                return a.Symbol == ion.Symbol && a.Name == ion.Name && a.Charges == ion.Charges;
            });
        EXPECT_NE(found, positiveIons.end()) << ion.Symbol << " " << ion.Name;
    }
}

struct TWantedNegativeIon {
    char Group;  // 'A', or '-' for any other group
    std::string Symbol;
    // In group A the "_" divides the stem from the ending of the element name: "chlor_ine" appears
    // as "chloride" in compound names. The other groups hold the finished ion name.
    std::string Name;
    int32_t Charge;
    // 0 for the plain ion, above 0 for the entry that takes hydrogens. An ion with both, such as
    // SO4, has two rows in the table, and each must be found in the catalogue.
    int32_t MaxH;
};

TEST(ShippedCatalogues, HoldEveryNegativeIonOfTheCourse) {
    const TNegativeIons negativeIons = LoadNegativeIons(ShippedFile("cations.txt"));
    const std::vector<TWantedNegativeIon> wanted = {
        {'A', "F", "fluor_ine", -1, 0},       {'A', "Cl", "chlor_ine", -1, 0},
        {'A', "Br", "brom_ine", -1, 0},       {'A', "I", "iod_ine", -1, 0},
        {'A', "O", "ox_ygen", -2, 0},         {'A', "S", "sulf_ur", -2, 0},
        {'A', "Se", "selen_ium", -2, 0},      {'A', "N", "nitr_ogen", -3, 0},
        {'-', "OH", "hydroxide", -1, 0},      {'-', "CN", "cyanide", -1, 0},
        {'-', "O2", "peroxide", -2, 0},       {'-', "NO3", "nitrate", -1, 0},
        {'-', "NO2", "nitrite", -1, 0},       {'-', "SO4", "sulfate", -2, 0},
        {'-', "SO4", "sulfate", -2, 1},       {'-', "SO3", "sulfite", -2, 0},
        {'-', "SO3", "sulfite", -2, 1},       {'-', "S2O3", "thiosulfate", -2, 0},
        {'-', "CO3", "carbonate", -2, 0},     {'-', "CO3", "carbonate", -2, 1},
        {'-', "C2O4", "oxalate", -2, 0},      {'-', "C2O4", "oxalate", -2, 1},
        {'-', "PO4", "phosphate", -3, 0},     {'-', "PO4", "phosphate", -3, 2},
        {'-', "HPO3", "phosphonate", -2, 0},  {'-', "P2O7", "diphosphate", -4, 0},
        {'-', "ClO", "hypochlorite", -1, 0},  {'-', "ClO2", "chlorite", -1, 0},
        {'-', "ClO3", "chlorate", -1, 0},     {'-', "ClO4", "perchlorate", -1, 0},
        {'-', "BrO3", "bromate", -1, 0},      {'-', "IO3", "iodate", -1, 0},
        {'-', "MnO4", "permanganate", -1, 0}, {'-', "CrO4", "chromate", -2, 0},
        {'-', "Cr2O7", "dichromate", -2, 0},  {'-', "SiO3", "silicate", -2, 0},
        {'-', "BO3", "borate", -3, 0},        {'-', "AsO4", "arsenate", -3, 0},
        {'-', "SCN", "thiocyanate", -1, 0},   {'-', "C2H3O2", "acetate", -1, 0},
    };
    for (const TWantedNegativeIon& ion : wanted) {
        const auto found =
            std::find_if(negativeIons.begin(), negativeIons.end(), [&](const TNegativeIon& c) {
                // Comparing the two tests for 'A', not the letters, lets '-' stand for whichever
                // other group an ion is in. An ion that moves between two of those groups still
                // passes; one that moves into or out of group A does not.
                return (ion.Group == 'A') == (c.Group == 'A') && c.Symbol == ion.Symbol &&
                       c.Name == ion.Name && c.Charge == ion.Charge && c.MaxH == ion.MaxH;
            });
        EXPECT_NE(found, negativeIons.end()) << ion.Symbol << " " << ion.Name << " " << ion.MaxH;
    }
}

// Each entry with a hydrogen count follows its entry without one.
TEST(ShippedCatalogues, ListAcidSaltIonsRightAfterTheirPlainIon) {
    const TNegativeIons negativeIons = LoadNegativeIons(ShippedFile("cations.txt"));
    for (std::size_t i = 0; i < negativeIons.size(); ++i) {
        if (negativeIons[i].MaxH > 0) {
            // An acid salt entry in first place has nothing before it, and i - 1 would wrap round
            // to the largest size_t. The ASSERT ends the test before that index is used.
            ASSERT_GT(i, 0u);
            // The entry directly before must have the same symbol and MaxH 0. PO4 with 2 passes
            // right after PO4 with 0; two hydrogen entries in a row for one symbol would fail on
            // the second.
            EXPECT_EQ(negativeIons[i - 1].Symbol, negativeIons[i].Symbol);
            EXPECT_EQ(negativeIons[i - 1].MaxH, 0);
        }
    }
}

struct TTextbookCompound {
    // The seven columns are joined by tabs just as the command prints them. A compound without an
    // alternate ends in a tab, because its last column is empty but still there.
    std::string Row;  // positive, charge, negative, hydrogens, formula, name, alternate
};

class ShippedCompounds : public testing::TestWithParam<TTextbookCompound> {};

TEST_P(ShippedCompounds, AreListedAsATextbookPrintsThem) {
    const std::vector<std::string>& rows = ShippedRows();
    // The whole row has to be equal, so an alternate that appears or disappears fails the test
    // just as a wrong formula does.
    EXPECT_NE(std::find(rows.begin(), rows.end(), GetParam().Row), rows.end()) << GetParam().Row;
}

// The counts in a formula balance the charges. Fe 3 with SO4 -2 meets at 6, giving two Fe and
// three SO4: Fe2(SO4)3. Each hydrogen takes one charge off the negative ion: PO4 with 2 hydrogens
// is left with -1, so Ca 2 needs two of them, Ca(H2PO4)2. Hg2 counts as one ion of charge 2, hence
// Hg2Cl2 with two chlorides and (Hg2)3(PO4)2 with brackets.
INSTANTIATE_TEST_SUITE_P(
    Data, ShippedCompounds,
    testing::Values(
        TTextbookCompound{"Fe\t3\tSO4\t0\tFe2(SO4)3\tiron(III) sulfate\t"},
        TTextbookCompound{"NH4\t1\tPO4\t0\t(NH4)3PO4\tammonium phosphate\t"},
        TTextbookCompound{"Na\t1\tSO4\t0\tNa2SO4\tsodium sulfate\t"},
        TTextbookCompound{"Na\t1\tSO4\t1\tNaHSO4\tsodium hydrogen sulfate\tsodium bisulfate"},
        TTextbookCompound{"Na\t1\tCO3\t1\tNaHCO3\tsodium hydrogen carbonate\tsodium bicarbonate"},
        TTextbookCompound{"Na\t1\tPO4\t0\tNa3PO4\tsodium phosphate\t"},
        TTextbookCompound{"Na\t1\tPO4\t1\tNa2HPO4\tsodium hydrogen phosphate\tsodium "
                          "monohydrogen phosphate"},
        TTextbookCompound{"Na\t1\tPO4\t2\tNaH2PO4\tsodium dihydrogen phosphate\t"},
        TTextbookCompound{"Ca\t2\tPO4\t2\tCa(H2PO4)2\tcalcium dihydrogen phosphate\t"},
        TTextbookCompound{"Ca\t2\tPO4\t0\tCa3(PO4)2\tcalcium phosphate\t"},
        TTextbookCompound{"Ca\t2\tOH\t0\tCa(OH)2\tcalcium hydroxide\t"},
        TTextbookCompound{"Ca\t2\tC2H3O2\t0\tCa(C2H3O2)2\tcalcium acetate\t"},
        TTextbookCompound{"Hg2\t2\tCl\t0\tHg2Cl2\tmercury(I) chloride\t"},
        TTextbookCompound{"Hg2\t2\tPO4\t0\t(Hg2)3(PO4)2\tmercury(I) phosphate\t"},
        TTextbookCompound{"Hg\t2\tCl\t0\tHgCl2\tmercury(II) chloride\t"},
        TTextbookCompound{"H\t1\tCl\t0\tHCl\thydrochloric acid\t"},
        TTextbookCompound{"H\t1\tSO4\t0\tH2SO4\tsulfuric acid\t"},
        TTextbookCompound{"H\t1\tSO3\t0\tH2SO3\tsulfurous acid\t"},
        TTextbookCompound{"H\t1\tCO3\t0\tH2CO3\tcarbonic acid\t"},
        TTextbookCompound{"Fe\t3\tS\t0\tFe2S3\tiron(III) sulfide\t"},
        TTextbookCompound{"H\t1\tPO4\t0\tH3PO4\tphosphoric acid\t"},
        TTextbookCompound{"H\t1\tHPO3\t0\tH3PO3\tphosphonic acid\tphosphorous acid"},
        TTextbookCompound{"H\t1\tP2O7\t0\tH4P2O7\tdiphosphoric acid\tpyrophosphoric acid"},
        TTextbookCompound{"H\t1\tNO2\t0\tHNO2\tnitrous acid\t"},
        TTextbookCompound{"H\t1\tClO\t0\tHClO\thypochlorous acid\t"},
        TTextbookCompound{"H\t1\tC2H3O2\t0\tHC2H3O2\tacetic acid\t"},
        TTextbookCompound{"H\t1\tO\t0\tH2O\twater\t"},
        TTextbookCompound{"H\t1\tOH\t0\tH2O\twater\t"},
        TTextbookCompound{"H\t1\tN\t0\tNH3\tammonia\t"},
        TTextbookCompound{"H\t1\tS\t0\tH2S\thydrogen sulfide\thydrosulfuric acid"},
        TTextbookCompound{"H\t1\tCN\t0\tHCN\thydrogen cyanide\thydrocyanic acid"},
        TTextbookCompound{"H\t1\tO2\t0\tH2O2\thydrogen peroxide\tperhydroxic acid"},
        TTextbookCompound{"Pb\t4\tO\t0\tPbO2\tlead(IV) oxide\t"},
        TTextbookCompound{"Fe\t2\tO\t0\tFeO\tiron(II) oxide\t"},
        TTextbookCompound{"Fe\t3\tO\t0\tFe2O3\tiron(III) oxide\t"},
        TTextbookCompound{"Cu\t1\tO\t0\tCu2O\tcopper(I) oxide\t"},
        TTextbookCompound{"Mn\t4\tO\t0\tMnO2\tmanganese(IV) oxide\t"},
        TTextbookCompound{"Sn\t4\tSO4\t0\tSn(SO4)2\ttin(IV) sulfate\t"},
        TTextbookCompound{"Al\t3\tSO4\t0\tAl2(SO4)3\taluminium sulfate\t"},
        TTextbookCompound{"Al\t3\tO\t0\tAl2O3\taluminium oxide\t"},
        TTextbookCompound{"Mg\t2\tN\t0\tMg3N2\tmagnesium nitride\t"},
        TTextbookCompound{"Cs\t1\tF\t0\tCsF\tcaesium fluoride\t"},
        TTextbookCompound{"K\t1\tMnO4\t0\tKMnO4\tpotassium permanganate\t"},
        TTextbookCompound{"K\t1\tCr2O7\t0\tK2Cr2O7\tpotassium dichromate\t"},
        TTextbookCompound{"Na\t1\tP2O7\t0\tNa4P2O7\tsodium diphosphate\tsodium pyrophosphate"},
        TTextbookCompound{"Na\t1\tHPO3\t0\tNa2HPO3\tsodium phosphonate\tsodium phosphite"},
        TTextbookCompound{"Zn\t2\tCl\t0\tZnCl2\tzinc chloride\tzinc(II) chloride"},
        TTextbookCompound{"Ag\t1\tNO3\t0\tAgNO3\tsilver nitrate\tsilver(I) nitrate"},
        TTextbookCompound{"Cd\t2\tS\t0\tCdS\tcadmium sulfide\tcadmium(II) sulfide"},
        TTextbookCompound{"NH4\t1\tSO4\t0\t(NH4)2SO4\tammonium sulfate\t"},
        TTextbookCompound{"NH4\t1\tCl\t0\tNH4Cl\tammonium chloride\t"},
        TTextbookCompound{"Ca\t2\tCO3\t1\tCa(HCO3)2\tcalcium hydrogen carbonate\tcalcium "
                          "bicarbonate"},
        TTextbookCompound{"Ba\t2\tSO4\t0\tBaSO4\tbarium sulfate\t"}));

// The rows of saltwise-cli list --excluded on the shipped files.
const std::vector<std::string>& ShippedExcludedRows() {
    // Kept apart from ShippedRows, as the two lists come from different runs of the command. This
    // one is also made only once.
    static const std::vector<std::string> rows = [] {
        const TRun run =
            RunCommand(RunList, {"--excluded", "--dir", std::string(ShippedDataFolder)});
        EXPECT_EQ(run.Status, 0) << run.Err;
        return Lines(run.Out);
    }();
    return rows;
}

// positive, charge, negative, hydrogens and formula of a compound.
struct TExcludedCompound {
    std::string Row;
    // Printed when the row fails, so that whoever changed the exclusions sees the chemical reason
    // for the entry. It takes no part in the comparison.
    std::string Why;
};

// Names the case by its row in GoogleTest's output; Why is left to the failure messages of the
// test.
void PrintTo(const TExcludedCompound& c, std::ostream* os) {
    *os << c.Row;
}

class ShippedExclusions : public testing::TestWithParam<TExcludedCompound> {};

TEST_P(ShippedExclusions, KeepOutWhatDoesNotExist) {
    const auto starts = [&](const std::string& row) {
        // The added tab makes the match end with the formula column, so a formula can't match a
        // longer one that begins the same way. The name and the alternate after it are not
        // compared.
        return row.starts_with(GetParam().Row + "\t");
    };
    const std::vector<std::string>& excluded = ShippedExcludedRows();
    const std::vector<std::string>& asked = ShippedRows();
    // Both checks are needed. A misspelt row would be absent from the askable list and pass the
    // second check alone; finding it among the excluded rows proves that the row is one the
    // catalogues really give.
    EXPECT_NE(std::find_if(excluded.begin(), excluded.end(), starts), excluded.end())
        << GetParam().Why;
    EXPECT_EQ(std::find_if(asked.begin(), asked.end(), starts), asked.end()) << GetParam().Why;
}

// Some rows are here for their formula: Pb 2 with O2 would be written PbO2, the same as Pb 4 with
// O, which stays askable. LeaveNoFormulaUnderTwoNames depends on such pairs being kept out.
INSTANTIATE_TEST_SUITE_P(
    Tools, ShippedExclusions,
    testing::Values(
        TExcludedCompound{"Fe\t3\tI\t0\tFeI3", "iodide reduces iron(III)"},
        TExcludedCompound{"Cu\t2\tI\t0\tCuI2", "iodide reduces copper(II)"},
        TExcludedCompound{"Pb\t4\tBr\t0\tPbBr4", "bromide reduces lead(IV)"},
        TExcludedCompound{"Fe\t2\tMnO4\t0\tFe(MnO4)2", "permanganate oxidises iron(II)"},
        TExcludedCompound{"Sn\t2\tCr2O7\t0\tSnCr2O7", "dichromate oxidises tin(II)"},
        TExcludedCompound{"Al\t3\tCO3\t0\tAl2(CO3)3", "hydrolyses"},
        TExcludedCompound{"Fe\t3\tCO3\t0\tFe2(CO3)3", "hydrolyses"},
        TExcludedCompound{"Al\t3\tSO3\t0\tAl2(SO3)3", "hydrolyses"},
        TExcludedCompound{"Fe\t3\tO2\t0\tFe2(O2)3", "no iron peroxide"},
        TExcludedCompound{"K\t1\tN\t0\tK3N", "no potassium nitride"},
        TExcludedCompound{"Pb\t2\tO2\t0\tPbO2", "PbO2 is lead(IV) oxide"},
        TExcludedCompound{"Sn\t2\tO2\t0\tSnO2", "SnO2 is tin(IV) oxide"},
        TExcludedCompound{"Mn\t2\tO2\t0\tMnO2", "MnO2 is manganese(IV) oxide"},
        TExcludedCompound{"Cu\t1\tNO3\t0\tCuNO3", "no copper(I) nitrate"},
        TExcludedCompound{"Cu\t1\tF\t0\tCuF", "no copper(I) fluoride"},
        TExcludedCompound{"Hg2\t2\tO\t0\tHg2O", "no mercury(I) oxide"},
        TExcludedCompound{"Hg2\t2\tS\t0\tHg2S", "no mercury(I) sulfide"},
        TExcludedCompound{"Ni\t3\tSO4\t0\tNi2(SO4)3", "no nickel(III) sulfate"},
        TExcludedCompound{"Hg2\t2\tSO4\t1\tHg2(HSO4)2", "no mercury(I) hydrogen sulfate"},
        TExcludedCompound{"Au\t3\tI\t0\tAuI3", "iodide reduces gold(III)"},
        TExcludedCompound{"Mg\t2\tClO\t0\tMg(ClO)2", "magnesium hypochlorite only in solution"},
        TExcludedCompound{"H\t1\tS2O3\t0\tH2S2O3", "thiosulfuric acid falls apart in water"},
        TExcludedCompound{"Ni\t3\tO\t0\tNi2O3", "the black battery compound is NiO(OH)"},
        TExcludedCompound{"Na\t1\tN\t0\tNa3N", "sodium nitride is metastable"},
        TExcludedCompound{"Co\t3\tO\t0\tCo2O3", "what goes by the name is CoO(OH) or Co3O4"},
        TExcludedCompound{"Sn\t4\tNO3\t0\tSn(NO3)4", "water decomposes tin(IV) nitrate"},
        TExcludedCompound{"Pb\t4\tSO4\t0\tPb(SO4)2", "moist air hydrolyses lead(IV) sulfate"},
        TExcludedCompound{"Mn\t4\tF\t0\tMnF4", "manganese(IV) fluoride gives off fluorine"},
        TExcludedCompound{"Cu\t1\tSO4\t0\tCu2SO4", "water decomposes copper(I) sulfate"},
        TExcludedCompound{"Li\t1\tCO3\t1\tLiHCO3", "lithium hydrogen carbonate only in solution"},
        TExcludedCompound{"Mg\t2\tSO3\t1\tMg(HSO3)2",
                          "magnesium hydrogen sulfite only in solution"}));

// What each of the rarer charge states does form stays askable.
TEST(ShippedExclusions, KeepTheCompoundsTheRarerChargeStatesForm) {
    // The counterpart of the exclusions above: a rule written too widely would remove these as
    // well. Copper(I) fluoride is kept out, for example, while copper(I) chloride, bromide and
    // iodide must stay.
    const std::vector<std::string>& rows = ShippedRows();
    for (const std::string row :
         {"Cu\t1\tCl\t0\tCuCl",        "Cu\t1\tBr\t0\tCuBr",     "Cu\t1\tI\t0\tCuI",
          "Cu\t1\tO\t0\tCu2O",         "Cu\t1\tS\t0\tCu2S",      "Cu\t1\tCN\t0\tCuCN",
          "Pb\t4\tO\t0\tPbO2",         "Pb\t4\tF\t0\tPbF4",      "Pb\t4\tCl\t0\tPbCl4",
          "Sn\t4\tO\t0\tSnO2",         "Sn\t4\tF\t0\tSnF4",      "Sn\t4\tCl\t0\tSnCl4",
          "Sn\t4\tBr\t0\tSnBr4",       "Sn\t4\tI\t0\tSnI4",      "Hg2\t2\tF\t0\tHg2F2",
          "Hg2\t2\tCl\t0\tHg2Cl2",     "Hg2\t2\tBr\t0\tHg2Br2",  "Hg2\t2\tI\t0\tHg2I2",
          "Hg2\t2\tNO3\t0\tHg2(NO3)2", "Hg2\t2\tSO4\t0\tHg2SO4", "Fe\t2\tI\t0\tFeI2",
          "Fe\t3\tBr\t0\tFeBr3",       "Cu\t2\tBr\t0\tCuBr2"}) {
        // Matched up to the tab after the formula, as in KeepOutWhatDoesNotExist, so the names may
        // change without touching this list.
        EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                               [&](const std::string& r) { return r.starts_with(row + "\t"); }),
                  rows.end())
            << row;
    }
}

// A name question shows a formula: with the shipped files every formula that
// can be asked has one name.
TEST(ShippedExclusions, LeaveNoFormulaUnderTwoNames) {
    const std::vector<std::string>& rows = ShippedRows();
    std::map<std::string, std::string> names;
    // Row 0 is the header, so the compounds start at 1.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> f = Fields(rows[i]);
        ASSERT_EQ(f.size(), 7u);
        // Columns 4 and 5 are the formula and the name. emplace leaves an entry that is already
        // there unchanged, so the name found is the one first seen for this formula. H2O comes
        // from H with O and from H with OH, and passes because both rows say water; a second PbO2
        // row under another name would fail.
        const auto [it, isNew] = names.emplace(f[4], f[5]);
        EXPECT_EQ(it->second, f[5]) << f[4];
    }
}

TEST(ShippedCompounds, ListHasTheHeaderRowAndSevenColumnsInEveryRow) {
    const std::vector<std::string>& rows = ShippedRows();
    ASSERT_FALSE(rows.empty());
    // The tests here pick columns by number, so a column that is moved or added must be followed
    // in each place that indexes the result of Fields.
    EXPECT_EQ(rows.front(), "positive\tcharge\tnegative\thydrogens\tformula\tname\talternate");
    for (const std::string& row : rows) {
        EXPECT_EQ(Fields(row).size(), 7u) << row;
    }
}

// Faults a catalogue can bring into names: a "_" or empty stem of group A, a
// Name with blanks around it, a hydrogen count on hydrogen itself.
TEST(ShippedCompounds, NamesAreWellFormed) {
    const std::vector<std::string>& rows = ShippedRows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> f = Fields(rows[i]);
        ASSERT_EQ(f.size(), 7u);
        const std::string& name = f[5];
        EXPECT_FALSE(name.empty()) << rows[i];
        EXPECT_EQ(name.find('_'), std::string::npos) << rows[i];
        EXPECT_EQ(name.find("  "), std::string::npos) << rows[i];
        // An empty stem leaves only the ending after the blank, as in "sodium ide". The blank in
        // the search text keeps proper names such as "sodium chloride" from matching.
        EXPECT_EQ(name.find(" ide"), std::string::npos) << rows[i];
        EXPECT_NE(name.front(), ' ') << rows[i];
        EXPECT_NE(name.back(), ' ') << rows[i];
        // Looks at the alternate, where a charge numeral can be added, as in zinc(II) chloride.
        // Added to a name that already carries one, it would show up as ")(".
        EXPECT_EQ(f[6].find(")("), std::string::npos) << rows[i];
        // Only letters, digits and round brackets may occur, so a blank, a "_" or a sign carried
        // over from a symbol is caught.
        EXPECT_EQ(f[4].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789()"),
                  std::string::npos)
            << rows[i];
        // Fields gives text, so the hydrogen count is compared with "0" as a string.
        if (f[0] == "H") {
            EXPECT_EQ(f[3], "0") << rows[i];
        }
    }
}

// A formula question shows a name: every name, and every alternate, must call
// for one formula only.
TEST(ShippedCompounds, EveryNameHasOneFormula) {
    const std::vector<std::string>& rows = ShippedRows();
    std::map<std::string, std::string> formulas;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> f = Fields(rows[i]);
        ASSERT_EQ(f.size(), 7u);
        // Names and alternates go into the same map. The alternate of one compound therefore can't
        // be the main name of another with a different formula.
        for (const std::string& name : {f[5], f[6]}) {
            // Many rows have no alternate. Without this skip the empty text would be stored with
            // the first such formula and fail at the next one.
            if (name.empty()) {
                continue;
            }
            const auto [it, isNew] = formulas.emplace(name, f[4]);
            EXPECT_EQ(it->second, f[4]) << name;
        }
    }
}

// Every compound the shipped catalogues give reads back as its own ions, from
// its name, its alternate name and its formula, so that a near miss is read
// as the same compound; and each is judged exact as built.
TEST(ShippedCatalogues, EveryCompoundReadsBackAsItsOwnIons) {
    // exclusions.txt is not read here, so the loops also cover compounds that the shipped
    // exclusions keep out of the questions.
    const TPositiveIons positiveIons = LoadPositiveIons(ShippedFile("anions.txt"));
    const TNegativeIons negativeIons = LoadNegativeIons(ShippedFile("cations.txt"));
    const TNameReader reader(positiveIons, negativeIons);
    TJudge judge(positiveIons, negativeIons);
    int compounds = 0;
    for (const TPositiveIon& positiveIon : positiveIons) {
        // Acid names such as sulfuric acid do not name hydrogen as an ion, so the check on name
        // readings below needs to know when the positive ion is hydrogen.
        const bool acid = positiveIon.Symbol == HydrogenSymbol;
        for (const int32_t charge : positiveIon.Charges) {
            for (const TNegativeIon& negativeIon : negativeIons) {
                // The counts depend on both ions, so the pair is asked for them and not the
                // negative ion's MaxH alone.
                for (const int32_t hydrogens : HydrogenCounts(positiveIon, negativeIon)) {
                    ++compounds;
                    const std::string name =
                        CompoundName(positiveIon, negativeIon, charge, hydrogens);
                    const std::string formula =
                        CompoundFormula(positiveIon.Symbol, charge, negativeIon.Symbol,
                                        negativeIon.Charge, hydrogens);
                    SCOPED_TRACE(formula + " " + name);
                    // The alternate must read back to the same ions and the same count as the
                    // name: sodium bisulfate has to give one hydrogen, like sodium hydrogen
                    // sulfate.
                    for (const std::string& text : {name, AlternateName(name)}) {
                        const std::vector<TNameReading> readings = reader.Read(NameForm(text));
                        // A text may have several readings, and it is enough that one of them is
                        // right.
                        EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                                [&](const TNameReading& r) {
                                                    // The shape decides whether Positive is looked at.
                                                    // An acid reading fits only when the compound's
                                                    // positive ion is hydrogen; a salt reading must hold
                                                    // that very ion. Other shapes count as no match, and
                                                    // Positive is not dereferenced for them.
                                                    const bool positive =
                                                        r.Shape == TNameShape::Acid
                                                            ? acid
                                                            : r.Shape == TNameShape::Salt &&
                                                                  SameIon(*r.Positive, positiveIon);
                                                    return positive &&
                                                           SameIon(*r.Negative, negativeIon) &&
                                                           r.Hydrogens == hydrogens;
                                                }))
                            << text;
                    }
                    // H with OH, N and HPO3: the formula builder writes these
                    // three in a form of their own (H2O, NH3, H3PO3).
                    if (!(acid && (negativeIon.Symbol == "OH" || negativeIon.Symbol == "N" ||
                                   negativeIon.Symbol == "HPO3"))) {
                        const std::vector<TFormulaReading> readings =
                            ReadFormula(formula, positiveIons, negativeIons);
                        // The reading must also report no difference in capitals in either part,
                        // since the formula is read just as it was built. One such reading is
                        // enough here too.
                        EXPECT_TRUE(std::any_of(
                            readings.begin(), readings.end(), [&](const TFormulaReading& r) {
                                return SameIon(*r.Positive, positiveIon) &&
                                       SameIon(*r.Negative, negativeIon) &&
                                       r.Hydrogens == hydrogens && !r.PositivePart.CaseDiffers &&
                                       !r.NegativePart.CaseDiffers;
                            }));
                    }
                    const TJudgedCompound asked{positiveIon, negativeIon, charge,
                                                hydrogens,   formula,     name};
                    // The three formulas left out of the reading check above are judged here as
                    // well, so H2O, NH3 and H3PO3 must still be exact.
                    EXPECT_EQ(judge.JudgeName(name, {name, AlternateName(name)}, asked).Kind,
                              TVerdictKind::Exact);
                    EXPECT_EQ(judge.JudgeFormula(formula, {formula}, asked).Kind,
                              TVerdictKind::Exact);
                }
            }
        }
    }
    // Guards against passing without work: a catalogue that loaded empty or cut short would leave
    // the loops with little or nothing to check.
    EXPECT_GT(compounds, 1000);
}

// The lines between the dashed lines that follow the first line "title:" of the text.
std::string Example(const std::string& text, const std::string& title) {
    const std::vector<std::string> lines = Lines(text);
    auto line = std::find(lines.begin(), lines.end(), title + ":");
    // A dashed line consists of dashes only and has at least one. An empty line does not count, so
    // an example may contain blank lines.
    const auto dashes = [](const std::string& l) {
        return !l.empty() && l.find_first_not_of('-') == std::string::npos;
    };
    line = std::find_if(line, lines.end(), dashes);
    std::string example;
    for (++line; line < lines.end() && !dashes(*line); ++line) {
        // The line end is put back, so the result can be written out as a file of its own.
        example += *line + "\n";
    }
    // Reached with line at the end when no dashed line closes the example. It is an EXPECT because
    // ASSERT can't be used in a function that returns a value.
    EXPECT_LT(line, lines.end()) << "no example of " << title;
    return example;
}

// The worked examples, copied from the help text as printed, load and give
// what the text says.
TEST(ShippedHelpText, WorkedExamplesLoadAsPrinted) {
    const std::string readme = ReadBytes(ShippedFile("readme.txt"));
    TTempFolder folder;
    folder.Write("anions.txt", Example(readme, "anions.txt"));
    folder.Write("cations.txt", Example(readme, "cations.txt"));
    // Runs while the folder has no exclusions.txt, so the two catalogue examples must check clean
    // by themselves.
    const TRun check = RunCommand(RunCheck, {"--dir", folder.Path().string()});
    EXPECT_EQ(check.Status, 0) << check.Out;
    const TRun all = RunCommand(RunList, {"--dir", folder.Path().string()});
    EXPECT_EQ(all.Status, 0) << all.Err;
    EXPECT_EQ(Lines(all.Out).size(), 1u + 12u) << all.Out;  // the header, H2SO4 twice

    // Written only after the full list has been counted; earlier, it could have taken rows out of
    // the 13 lines expected above.
    folder.Write("exclusions.txt", Example(readme, "exclusions.txt"));
    const TRun excluded = RunCommand(RunList, {"--excluded", "--dir", folder.Path().string()});
    EXPECT_EQ(excluded.Status, 0) << excluded.Err;
    std::vector<std::string> formulas;
    for (const std::string& row : Lines(excluded.Out)) {
        formulas.push_back(Fields(row)[4]);
    }
    // The header row passes through the loop too, which is why "formula" comes first. The order of
    // the rows is compared as well, so exactly these three compounds must be excluded, in this
    // order.
    EXPECT_EQ(formulas, (std::vector<std::string>{"formula", "FeCl2", "Fe(HSO4)2", "Fe(HSO4)3"}));
}

TEST(ShippedHelpText, TellsTeachersHowToCheckTheirCatalogues) {
    const std::string readme = ReadBytes(ShippedFile("readme.txt"));
    // Each text only has to occur somewhere in the help. The search is exact, so a change of case
    // or a line break inside a phrase makes it fail. The two literals "Find compound " and "name"
    // are joined into one phrase by the compiler.
    for (const std::string text :
         {"saltwise-cli check", "saltwise-cli list", "anions.txt", "cations.txt", "exclusions.txt",
          "--excluded", "never", "allow",
          "Find compound "
          "name",
          "Find compound formula", "Number of questions", "Practise mistakes", "columns 26 to 27",
          "File, Worksheet...", "saltwise-cli worksheet"}) {
        EXPECT_NE(readme.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace saltwise::test
