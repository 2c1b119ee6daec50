/*
 * Runs the check command: parses the options, settles the folder, describes the four files as
 * sources and hands them to CheckCatalogues, whose report and status come back together. The
 * report is written in one go, and the status becomes the exit status unless the output fails.
 * Usage and folder errors go to err, and the report and the help to out.
 */
#include <ostream>
#include <string>
#include <string_view>

#include "catalogue/catalogue_files.h"
#include "catalogue/file_reader.h"
#include "catalogue/names_file.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "exercise/catalogue_check.h"

namespace saltwise {

namespace {

// The text is printed as it stands, so its last line carries its own line end. Its exit statuses
// and its rule for choosing the folder describe behaviour coded elsewhere, and must be changed
// along with it.
constexpr std::string_view CheckHelp =
    "Usage: saltwise-cli check [--dir DIR]\n"
    "\n"
    "Reads anions.txt, cations.txt and, when they are there, exclusions.txt and\n"
    "names.txt as the program does and reports every line it cannot read and\n"
    "every rule a file breaks, one finding a line:\n"
    "  file:line: error: message\n"
    "  file:line: warning: message\n"
    "errors first, each kind in file and line order, then a summary line.\n"
    "Errors are lines the program cannot read, and entries that give wrong\n"
    "compounds: a charge of 0 or of the wrong sign, a charge above 6 for an ion\n"
    "with several charges, a hydrogen count other than 0, 1 or 2 or one that\n"
    "cancels the charge, a hydrogen count in group A, a group A Name without\n"
    "\"_\" and a \"_\" outside group A, a Name that ends in a sign or a digit (a\n"
    "charge that starts a column too early), a Symbol or Name cut by its\n"
    "columns, an empty Symbol or Name, a Symbol or Name holding a tab, a\n"
    "control character, a bidirectional control or bytes that are not UTF-8,\n"
    "H Hg O N S OH CN O2 in another spelling, a charge listed twice, the same\n"
    "ion listed twice (a positive ion by its Symbol and its charges in any\n"
    "order), and a catalogue without ions; and every line of exclusions.txt\n"
    "and of names.txt that cannot be used.\n"
    "Warnings are things that are allowed but likely mistakes, such as text in\n"
    "columns that are not read, and what a teacher would want to know of the\n"
    "compounds the exercise can ask: one formula under two names, one name for\n"
    "two formulas, the same compound from two lines of the same ions, and an\n"
    "acid named hydro-...-ic acid from an ion that is no halogen or chalcogen.\n"
    "The compounds are compared when the catalogues break no rule and give at\n"
    "most 1048576 compounds.\n"
    "\n"
    "Options:\n"
    "  --dir DIR  read the files from DIR; without it they are read from the\n"
    "             current folder when it holds a catalogue, else from the\n"
    "             installed data folder\n"
    "  --help     show this text\n"
    "The folder may also be given as --dir=DIR, once.\n"
    "\n"
    "Exit status: 0 when no error was found (warnings allowed), 1 when a rule is\n"
    "broken, 2 when a file cannot be read (a catalogue is missing, or a file\n"
    "has a line that the program cannot read) or the output cannot be written.\n";

}  // namespace

// Returns the exit status of the process. A usage error, an unusable folder and a failed output
// all give 2, the same as a file that cannot be read.
int RunCheck(const TArgs& args, std::ostream& out, std::ostream& err) {
    const auto options = ParseCatalogueOptions(args, "check", err);
    if (!options) {
        return 2;
    }
    // Help comes before the folder is looked at, so it works even when --dir names a folder that
    // does not exist. A usage error anywhere in the arguments still wins, since parsing has then
    // already failed.
    if (options->Help) {
        out << CheckHelp;
        return 0;
    }
    const auto folder = ChooseCatalogueFolder(options->Dir, "check", err);
    if (!folder) {
        return 2;
    }

    // Used twice for each file: once for the path that findings are reported by, once for the path
    // its reader opens. The two must name the same file.
    const auto inFolder = [&folder](std::string_view fileName) {
        return CatalogueFilePath(*folder, std::string(fileName));
    };
    const TCheckSource positiveIons{
        inFolder(PositiveIonsFileName),
        [path = inFolder(PositiveIonsFileName)] { return ReadWholeFile(path); }};
    const TCheckSource negativeIons{
        inFolder(NegativeIonsFileName),
        [path = inFolder(NegativeIonsFileName)] { return ReadWholeFile(path); }};
    // The two optional files use a reader that can answer that there is no file, which the
    // catalogues' reader cannot.
    const TOptionalCheckSource exclusions{
        inFolder(ExclusionsFileName),
        [path = inFolder(ExclusionsFileName)] { return ReadFileIfPresent(path); }};
    const TOptionalCheckSource names{inFolder(NamesFileName), [path = inFolder(NamesFileName)] {
                                         return ReadFileIfPresent(path);
                                     }};
    const TCheckOutcome outcome = CheckCatalogues(positiveIons, negativeIons, exclusions, names);
    out.write(outcome.Report.data(), static_cast<std::streamsize>(outcome.Report.size()));
    // Flushed before the test, because a full disk or a closed pipe may show only when buffered
    // bytes are really written.
    out.flush();
    if (!out) {
        return 2;  // the output failed; the caller says why
    }
    return static_cast<int>(outcome.Status);
}

}  // namespace saltwise
