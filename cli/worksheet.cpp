/*
 * Turns the arguments of the worksheet command into a printed sheet. The options are parsed, the
 * catalogues loaded into a session, the topics checked against its groups, and the session then
 * makes the sheet. A step that fails ends the command with status 2 before any of the sheet is
 * written to out.
 */
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue_set.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/topics_option.h"
#include "cli/worksheet_options.h"
#include "exercise/message_text.h"
#include "exercise/session.h"
#include "exercise/sheet_text.h"
#include "exercise/silent_view.h"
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
    TSilentView view;
    TSession session(view);
    const std::vector<TLoadFailure> failures = session.LoadFolder(*folder);
    if (!failures.empty()) {
        // Only the first failure is told, even when LoadFolder returns several.
        err << "saltwise-cli: " << failures.front().Text << "\n";
        return ExitFailure;
    }
    TWorksheetRequest request = options->Request;
    const std::optional<TTopics> topics = ChosenTopics(options->Topics, session, "worksheet", err);
    if (!topics) {
        return ExitFailure;
    }
    // The parsed request comes without topics, since these can be checked only once the catalogues
    // are loaded; they are added to a copy because options is const.
    request.Topics = *topics;
    const TSheetResult result = session.Worksheet(request);
    const TWorksheet& sheet = result.Sheet;
    if (sheet.Questions.empty()) {
        err << "saltwise-cli worksheet: " << AsCommandLine(result.NothingToAsk) << "\n";
        return ExitFailure;
    }
    // A cut sheet still counts as a success: the notice goes to err, apart from the sheet, and the
    // status does not change.
    if (!result.Cut.empty()) {
        err << "saltwise-cli worksheet: " << result.Cut << "\n";
    }
    out << (options->Format == TSheetFormat::Html ? WorksheetHtml(sheet) : WorksheetText(sheet));
    out.flush();
    // A failed write is said, with its reason, where the output is closed.
    return out ? ExitOk : ExitFailure;
}

}  // namespace saltwise
