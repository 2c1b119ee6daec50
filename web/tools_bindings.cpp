// What the page loads only when it is asked for (File, "Open catalogues..."
// and "Worksheet..."): saltwise-cli check's report of opened files, and the
// worksheet of a page's catalogues and topics. Both are drawn afresh from the
// texts a call brings, so that the module holds no page of its own. One call,
// saltwise_tools, takes a block of texts (web/packed_texts.h) whose first
// names the operation; web/page_api.js wraps it.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "catalogue/display_text.h"
#include "catalogue/names_file.h"
#include "exercise/message_text.h"
#include "exercise/silent_view.h"
#include "web/module_texts.h"
#include "web/page_call.h"
#include "web/page_model.h"
#include "web/shipped_catalogues.h"

namespace saltwise {
namespace {

// "" for the check having run, saltwise-cli check's first error of the files
// ("" for none) and its whole report, as shown.
std::vector<std::string> CheckOperation(const TCallArguments& texts, std::string& reading) {
    const TCallFiles files = CallFiles(texts, 1, reading);
    const std::string report =
        CheckReport(files.PositiveIons, files.NegativeIons, files.Exclusions, files.Names);
    return {"", DisplayText(FirstCheckError(report)), DisplayLines(report)};
}

// The sheet of the worksheet box's entries (mode, questions, seed, title)
// for catalogues from "shipped" or "opened" (then the call's files), with
// the topics' letters of each side and the balance. Its texts: the message
// (ending with a full stop), the page, about, the notice, the address, why
// there is none, the link's note and the file's name.
std::vector<std::string> WorksheetOperation(const TCallArguments& texts, std::string& reading) {
    TSilentView view;  // the sheet's session shows nothing
    TPageModel model(view, {}, 0);
    const bool shipped = texts[1] == "shipped";
    const TCallFiles files =
        shipped ? TCallFiles{ShippedCatalogue(PositiveIonsFileName),
                             ShippedCatalogue(NegativeIonsFileName),
                             ShippedCatalogue(ExclusionsFileName), ShippedCatalogue(NamesFileName)}
                : CallFiles(texts, 9, reading);
    if (std::string failure = model.LoadCatalogues(
            files.PositiveIons, files.NegativeIons, files.Exclusions,
            shipped ? TCatalogueSource::Shipped : TCatalogueSource::Opened, files.Names);
        !failure.empty()) {
        return {DisplayText(WithFullStop(failure))};
    }
    model.Session().SetTopics({texts[2], texts[3], texts[4] == FlagText(true)});
    const TWebWorksheet sheet = model.Worksheet({texts[5], texts[6], texts[7], texts[8]});
    return {DisplayText(sheet.Message.empty() ? sheet.Message : WithFullStop(sheet.Message)),
            sheet.Html,
            DisplayText(sheet.About),
            DisplayText(sheet.Notice),
            sheet.Fragment,
            DisplayText(sheet.NoLink),
            DisplayText(sheet.LinkNote),
            sheet.FileName};
}

// The check or the sheet the call's first text names, none for another name.
std::vector<std::string> ToolsOperation(const TCallArguments& texts, std::string& reading) {
    const std::string& name = texts[0];
    if (name == "checkReport") {
        return CheckOperation(texts, reading);
    }
    if (name == "worksheet") {
        return WorksheetOperation(texts, reading);
    }
    return {};
}

}  // namespace
}  // namespace saltwise

extern "C" {

// The check ("checkReport") or the sheet ("worksheet") the block's first text
// names; returns the block of its results, none for another name. The call
// runs whole through PageCall (web/page_call.h): its failure, in the engine's
// words and naming the file whose bytes were being copied, is the first text
// (the check's) or the message (the sheet's, then ending with a full stop).
EMSCRIPTEN_KEEPALIVE char* saltwise_tools(const char* block, std::size_t size) {
    bool sheet = false;
    std::string reading;
    return saltwise::ResultBlock(saltwise::PageCall(
        [&] {
            const saltwise::TCallArguments texts(block, size);
            sheet = texts[0] == "worksheet";
            return saltwise::ToolsOperation(texts, reading);
        },
        [&](const std::string& message) -> std::vector<std::string> {
            return {saltwise::DisplayText(sheet ? saltwise::WithFullStop(message) : message)};
        },
        reading));
}
}
