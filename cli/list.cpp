/*
 * Prints the compounds of a catalogue folder as tab-separated rows, either those the exercise asks
 * or those the exclusions keep out. RunList reads the options, loads the folder and stops unless
 * the whole set was read. WriteList then walks every combination of positive ion, charge, negative
 * ion and hydrogen count, lets the exclusion matcher choose, and has WriteRow build the formula
 * and the names of each compound chosen. Nothing is gathered or sorted, so the rows come out in
 * catalogue order.
 */
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_set.h"
#include "catalogue/display_text.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "catalogue/load_failure.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "exercise/teacher_names.h"
#include "nomenclature/hydrogen_counts.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {

namespace {

// The columns described here, the header in WriteList and the fields in WriteRow are three
// separate texts; a change to one needs the same change in the other two, in the same order.
constexpr std::string_view ListHelp =
    "Usage: saltwise-cli list [--dir DIR] [--excluded]\n"
    "\n"
    "Prints one tab-separated row for every compound the exercise can ask,\n"
    "after a header row with the columns\n"
    "  positive   the Symbol of the positive ion (anions.txt)\n"
    "  charge     the charge of the positive ion in this compound\n"
    "  negative   the Symbol of the negative ion (cations.txt)\n"
    "  hydrogens  the hydrogens attached to the negative ion (acid salts)\n"
    "  formula    the formula, with plain digits\n"
    "  name       the name the program expects\n"
    "  alternate  the alternate name it also accepts, empty when there is none\n"
    "Rows follow the catalogues: positive ions in file order, each of their\n"
    "charges, negative ions in file order, then each hydrogen count.\n"
    "The compounds that exclusions.txt, beside the catalogues, keeps out of the\n"
    "exercise are left out; without that file every compound is listed.\n"
    "When names.txt beside them holds a teacher's names, three columns follow:\n"
    "  shown      the name shown and given as the correction, when it is not\n"
    "             the name of the program\n"
    "  accepted   the names the teacher adds, parted by \"; \"\n"
    "  hidden     the names never shown, parted by \"; \"\n"
    "\n"
    "Options:\n"
    "  --excluded  list the compounds that exclusions.txt keeps out instead\n"
    "  --dir DIR   read anions.txt, cations.txt, exclusions.txt and names.txt\n"
    "              from DIR; without it they are read from the current folder\n"
    "              when it holds them, else from the installed data folder\n"
    "  --help      show this text\n"
    "The folder may also be given as --dir=DIR, once.\n"
    "\n"
    "Exit status: 0 when listed, 2 when a catalogue, exclusions.txt or names.txt\n"
    "cannot be read or the output cannot be written.\n"
    "A tidy view: saltwise-cli list | column -t -s $'\\t'\n";

// Puts the separator before every name but the first, so "a" and "b" give "a; b" and an empty list
// gives an empty cell.
std::string JoinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : "; ") + DisplayText(name);
    }
    return text;
}

// Writes seven cells, or ten when there are teacher's names. The name and the alternate are the
// program's own; a teacher's names go only into the last three cells and never replace them.
void WriteRow(std::ostream& out, const TPositiveIon& positiveIon, int32_t charge,
              const TNegativeIon& negativeIon, int32_t hydrogens, const TTeacherNames& names) {
    const std::string name = CompoundName(positiveIon, negativeIon, charge, hydrogens);
    const std::optional<std::string> alternate = AlternateOf(name);
    const std::string formula = CompoundFormula(positiveIon.Symbol, charge, negativeIon.Symbol,
                                                negativeIon.Charge, hydrogens);
    // Catalogue text as DisplayText shows it: a tab inside a Name cannot break
    // the row, and no control byte reaches the terminal.
    out << DisplayText(positiveIon.Symbol) << '\t' << charge << '\t'
        << DisplayText(negativeIon.Symbol) << '\t' << hydrogens << '\t' << DisplayText(formula)
        << '\t' << DisplayText(name) << '\t' << (alternate ? DisplayText(*alternate) : "");
    // The same test decides the three extra titles in WriteList. Both must agree, or the rows and
    // the header would differ in width.
    if (!names.Empty()) {
        const TCompoundNames teacher = names.NamesOf(positiveIon, negativeIon, formula, name);
        // The shown cell is filled only when the teacher's name differs from the program's, so an
        // empty one means that the name column holds what is shown.
        out << '\t' << (teacher.Shown == name ? "" : DisplayText(teacher.Shown)) << '\t'
            << JoinedNames(teacher.Accepted) << '\t' << JoinedNames(teacher.Hidden);
    }
    out << '\n';
}

// What list was asked for: its folder and whether the compounds kept out.
struct TListOptions {
    TCatalogueOptions Catalogues;
    bool Excluded = false;  // --excluded
};

// Takes --excluded out first and passes the rest to ParseCatalogueOptions, which knows only --dir
// and --help and would refuse it. The flag may therefore stand before or after the folder option,
// and giving it twice does no harm. The message for a wrong argument has already been written when
// nothing is returned.
std::optional<TListOptions> ParseListOptions(const TArgs& args, std::ostream& err) {
    TListOptions options;
    TArgs catalogueArgs;
    for (const std::string& arg : args) {
        if (arg == "--excluded") {
            options.Excluded = true;
        } else {
            catalogueArgs.push_back(arg);
        }
    }
    auto catalogues = ParseCatalogueOptions(catalogueArgs, "list", err);
    if (!catalogues) {
        return std::nullopt;
    }
    options.Catalogues = std::move(*catalogues);
    return options;
}

// Writes the header and a row for every compound the exercise asks, or with
// excluded every one the exclusions keep out. False when the output failed.
bool WriteList(std::ostream& out, const TCatalogueSet& set, bool excluded) {
    const TPositiveIons& positiveIons = set.PositiveIons;
    const TNegativeIons& negativeIons = set.NegativeIons;
    const TExclusionMatcher matcher(set.Exclusions);
    const TTeacherNames names(set.Names);
    out << "positive\tcharge\tnegative\thydrogens\tformula\tname\talternate"
        << (names.Empty() ? "" : "\tshown\taccepted\thidden") << '\n';
    for (std::size_t a = 0; a < positiveIons.size(); ++a) {
        const TPositiveIon& positiveIon = positiveIons[a];
        for (std::size_t k = 0; k < positiveIon.Charges.size(); ++k) {
            for (std::size_t c = 0; c < negativeIons.size(); ++c) {
                const TNegativeIon& negativeIon = negativeIons[c];
                for (const int32_t hydrogens : HydrogenCounts(positiveIon, negativeIon)) {
                    // The compound is described by positions in the catalogues, not by values:
                    // with the charges 2 and 3, the second one is stored here as 1, while WriteRow
                    // is given the charge 3 itself.
                    const TCompound compound{static_cast<int32_t>(a), static_cast<int32_t>(k),
                                             static_cast<int32_t>(c), hydrogens};
                    // One comparison serves both lists. Without --excluded a compound is written
                    // when the matcher asks it (true != false); with the flag, when it does not
                    // (false != true). Each compound is thus in exactly one of the two lists.
                    if (matcher.Asks(compound) != excluded) {
                        WriteRow(out, positiveIon, positiveIon.Charges[k], negativeIon, hydrogens,
                                 names);
                    }
                }
                // Checked after each negative ion, so that a long listing stops soon after its
                // output fails.
                if (!out) {
                    return false;
                }
            }
        }
    }
    // Rows may still sit in the buffer, so a failure to write them shows in the stream's state
    // only after the flush.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

int RunList(const TArgs& args, std::ostream& out, std::ostream& err) {
    const std::optional<TListOptions> options = ParseListOptions(args, err);
    if (!options) {
        return 2;
    }
    // Answered before a folder is chosen, so the help can be read even where no catalogue is
    // found.
    if (options->Catalogues.Help) {
        out << ListHelp;
        return 0;
    }
    const auto folder = ChooseCatalogueFolder(options->Catalogues.Dir, "list", err);
    if (!folder) {
        return 2;
    }
    const TCatalogueRead read = ReadCatalogueFolder(*folder);
    // Every failure is written, not just the first, so that several broken files can be mended
    // after one run.
    for (const TLoadFailure& failure : read.Failures) {
        err << failure.Text << '\n';
    }
    if (!read.Whole()) {
        return 2;
    }
    // A failed output is said, with its reason, where the output is closed.
    return WriteList(out, read.Set, options->Excluded) ? 0 : 2;
}

}  // namespace saltwise
