/*
 * Prints a worksheet built from the two ion catalogues, as HTML or plain text. RunWorksheet goes
 * from options to folder to catalogues to the finished sheet, and each stage can end the run with
 * ExitFailure before anything of the sheet is written. Messages go to err, so out holds the sheet
 * or the help text alone.
 */
#include <exception>
#include <ostream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "exercise/sheet_text.h"
#include "exercise/worksheet.h"
#include "tools/cli_options.h"
#include "tools/commands.h"
#include "tools/worksheet_options.h"

namespace saltwise {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 2;

}  // namespace

int RunWorksheet(const TArgs& args, std::ostream& out, std::ostream& err) {
    const std::optional<TWorksheetOptions> options = ParseWorksheetOptions(args, err);
    if (!options) {
        return ExitFailure;
    }
    if (options->Help) {
        out << WorksheetUsage();
        return ExitOk;
    }

    const auto folder = ChooseCatalogueFolder(options->Dir, "worksheet", err);
    if (!folder) {
        return ExitFailure;
    }
    const std::string anionsPath = CatalogueFilePath(*folder, "anions.txt");
    const std::string cationsPath = CatalogueFilePath(*folder, "cations.txt");
    TAnions anions;
    TCations cations;
    // Follows the file being read, so that the handlers shared by both loads can name the one that
    // failed. It must change between the two calls.
    std::string loading = anionsPath;
    try {
        anions = LoadAnions(anionsPath);
        loading = cationsPath;
        cations = LoadCations(cationsPath);
    } catch (const TRunTimeError& error) {
        err << "saltwise-cli: " << LoadFailureText(loading, error) << "\n";
        return ExitFailure;
    } catch (const std::exception& error) {
        err << "saltwise-cli: " << loading << ": " << error.what() << "\n";
        return ExitFailure;
    }

    const TWorksheet sheet = BuildWorksheet(anions, cations, options->Request);
    if (sheet.Questions.empty()) {
        err << "saltwise-cli worksheet: no ions to ask: the ion catalogues give no compound\n";
        return ExitFailure;
    }
    // A short sheet is a warning, not a failure: with 30 requested and 12 available, the message
    // gives both numbers, the 12 questions are printed and the status can still be 0.
    if (sheet.Cut()) {
        err << "saltwise-cli worksheet: the catalogues give " << sheet.Questions.size()
            << " questions, not " << sheet.Requested << "; the sheet has " << sheet.Questions.size()
            << "\n";
    }
    out << (options->Format == TSheetFormat::Html ? WorksheetHtml(sheet) : WorksheetText(sheet));
    // Flushed before the test, so that an error in writing buffered text counts in the exit
    // status.
    out.flush();
    // A failed write is said, with its reason, where the output is closed.
    return out ? ExitOk : ExitFailure;
}

}  // namespace saltwise
