/*
 * Writes a tab-separated table of the compounds that two ion catalogues can form. RunList settles
 * the options and the folder, loads both catalogues, and then walks positive ions, their charges,
 * negative ions and hydrogen counts in nested loops, with WriteRow printing one line for each
 * combination. The header is written only after both files have loaded, so a failed load leaves
 * the output empty. Errors in loading go to the separate error stream, which keeps the table fit
 * for a pipe.
 */
#include <ostream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "nomenclature/hydrogen_counts.h"
#include "nomenclature/nomenclature.h"
#include "tools/cli_options.h"
#include "tools/commands.h"

namespace saltwise {

namespace {

constexpr std::string_view kListHelp =
    "Usage: saltwise-cli list [--dir DIR]\n"
    "\n"
    "Prints one tab-separated row for every compound the ion catalogues can\n"
    "produce, after a header row with the columns\n"
    "  positive   the Symbol of the positive ion (anions.txt)\n"
    "  charge     the charge of the positive ion in this compound\n"
    "  negative   the Symbol of the negative ion (cations.txt)\n"
    "  hydrogens  the hydrogens attached to the negative ion (acid salts)\n"
    "  formula    the formula, with plain digits\n"
    "  name       the name the program expects\n"
    "  alternate  the alternate name it also accepts, empty when there is none\n"
    "Rows follow the catalogues: positive ions in file order, each of their\n"
    "charges, negative ions in file order, then each hydrogen count.\n"
    "\n"
    "Options:\n"
    "  --dir DIR  read anions.txt and cations.txt from DIR; without it they are\n"
    "             read from the current folder when it holds them, else from the\n"
    "             installed data folder\n"
    "  --help     show this text\n"
    "The folder may also be given as --dir=DIR, once.\n"
    "\n"
    "Exit status: 0 when listed, 2 when a catalogue cannot be read or the\n"
    "output cannot be written.\n"
    "A tidy view: saltwise-cli list | column -t -s $'\\t'\n";

void WriteRow(std::ostream& out, const TAnion& anion, int32_t charge, const TCation& cation,
              int32_t hydrogens) {
    const std::string name = CompoundName(anion, cation, charge, hydrogens);
    // The alternate is compared with the name in its raw form, before DisplayText; when the two
    // are equal the last column stays empty, but its tab is still written, so each row has seven
    // columns.
    const std::string alternate = AlternateName(name);
    // Catalogue text as DisplayText shows it: a tab inside a Name cannot break
    // the row, and no control byte reaches the terminal.
    out << DisplayText(anion.Symbol) << '\t' << charge << '\t' << DisplayText(cation.Symbol) << '\t'
        << hydrogens << '\t'
        << DisplayText(
               CompoundFormula(anion.Symbol, charge, cation.Symbol, cation.Charge, hydrogens))
        << '\t' << DisplayText(name) << '\t' << (alternate == name ? "" : DisplayText(alternate))
        << '\n';
}

}  // namespace

int RunList(const TArgs& args, std::ostream& out, std::ostream& err) {
    const auto options = ParseCatalogueOptions(args, "list", err);
    // A parse without a result ends the command with 2 and no message from here; err was handed to
    // the parser. The folder choice below follows the same pattern.
    if (!options) {
        return 2;
    }
    if (options->Help) {
        out << kListHelp;
        return 0;
    }
    const auto folder = ChooseCatalogueFolder(options->Dir, "list", err);
    if (!folder) {
        return 2;
    }
    const std::string anionsPath = CatalogueFilePath(*folder, "anions.txt");
    const std::string cationsPath = CatalogueFilePath(*folder, "cations.txt");
    TAnions anions;
    TCations cations;
    // Each file has its own try block, and a failure only clears this flag. When both catalogues
    // are bad, both messages appear in one run, and the command stops after the second attempt.
    bool loaded = true;
    try {
        anions = LoadAnions(anionsPath);
    } catch (const TRunTimeError& error) {
        err << LoadFailureText(anionsPath, error) << '\n';
        loaded = false;
    }
    try {
        cations = LoadCations(cationsPath);
    } catch (const TRunTimeError& error) {
        err << LoadFailureText(cationsPath, error) << '\n';
        loaded = false;
    }
    if (!loaded) {
        return 2;
    }
    out << "positive\tcharge\tnegative\thydrogens\tformula\tname\talternate\n";
    for (const TAnion& anion : anions) {
        // The nesting fixes the row order the help text promises. A positive ion with 2 charges,
        // against 3 negative ions with one hydrogen count each, gives 2 x 3 = 6 rows, the first
        // charge's three rows first.
        for (const int32_t charge : anion.Charges) {
            for (const TCation& cation : cations) {
                for (const int32_t hydrogens : HydrogenCounts(anion, cation)) {
                    WriteRow(out, anion, charge, cation, hydrogens);
                }
                // Tested once per negative ion, so a closed pipe or a full disk ends the loops
                // early instead of running through the remaining combinations.
                if (!out) {
                    return 2;  // the output failed; the caller says why
                }
            }
        }
    }
    // Rows may still sit in the stream's buffer, and a write error can surface only when they are
    // pushed out, so the state is read after the flush.
    out.flush();
    return out ? 0 : 2;
}

}  // namespace saltwise
