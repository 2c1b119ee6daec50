#include <exception>
#include <ostream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "catalogue/exclusions.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/folder_catalogues.h"
#include "cli/worksheet_options.h"
#include "exercise/sheet_text.h"
#include "exercise/worksheet.h"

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
    auto loaded = LoadFolderCatalogues(*folder, err);
    if (!loaded) {
        return ExitFailure;
    }
    const TPositiveIons& positiveIons = loaded->PositiveIons;
    const TNegativeIons& negativeIons = loaded->NegativeIons;
    const TExclusionRules& rules = loaded->Exclusions.Rules;

    const TWorksheet sheet =
        BuildWorksheet(positiveIons, negativeIons, options->Request, rules, loaded->Names);
    if (sheet.Questions.empty()) {
        if (!rules.empty() && !positiveIons.empty() && !negativeIons.empty()) {
            err << "saltwise-cli worksheet: no compounds to ask: the exclusions leave none of "
                   "the catalogues' compounds\n";
        } else {
            err << "saltwise-cli worksheet: no ions to ask: the ion catalogues give no compound\n";
        }
        return ExitFailure;
    }
    if (sheet.Cut()) {
        err << "saltwise-cli worksheet: " << WorksheetCutText(sheet) << "\n";
    }
    out << (options->Format == TSheetFormat::Html ? WorksheetHtml(sheet) : WorksheetText(sheet));
    out.flush();
    // A failed write is said, with its reason, where the output is closed.
    return out ? ExitOk : ExitFailure;
}

}  // namespace saltwise
