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
#include "exercise/view.h"
#include "web/module_texts.h"
#include "web/page_model.h"
#include "web/shipped_catalogues.h"

namespace saltwise {
namespace {

// The view of a session that only draws sheets: it shows nothing.
class TUnseenView final : public TExerciseView {
public:
    void SetQuestionCaption(const std::string&) override {}
    void SetQuestionEnabled(bool) override {}
    void FocusQuestion() override {}
    void SetFormulaText(const std::string&) override {}
    void SetNameText(const std::string&) override {}
    void SetEvalText(const std::string&) override {}
    void SetHintText(const std::string&, THintKind) override {}
    std::string UNameText() const override { return {}; }
    void SetUNameText(const std::string&) override {}
    void FocusUName() override {}
    std::string UFormulaText() const override { return {}; }
    void SetUFormulaText(const std::string&) override {}
    void FocusUFormula() override {}
    void SetScoreCell(int32_t, const std::string&) override {}
    void ShowModeControls(TQuestionType) override {}
    void SetAnswerReadOnly(bool) override {}
    void SetStatusText(const std::string&) override {}
    void SetPractiseEnabled(bool) override {}
    void ShowInformation(const std::string&, const std::string&, const std::string&) override {}
};

// The four files of a call from index: both catalogues, the exclusions and
// the names, each as its name and its bytes.
struct TCallFiles {
    TCatalogueText PositiveIons;
    TCatalogueText NegativeIons;
    TCatalogueText Exclusions;
    TCatalogueText Names;
};

TCallFiles CallFiles(const TCallArguments& texts, std::size_t index) {
    const auto file = [&texts](std::size_t at) -> TCatalogueText {
        return {texts[at], texts[at + 1]};
    };
    return {file(index), file(index + 2), file(index + 4), file(index + 6)};
}

// saltwise-cli check's first error of the files ("" for none) and its whole
// report, as shown.
std::vector<std::string> CheckOperation(const TCallArguments& texts) {
    const TCallFiles files = CallFiles(texts, 1);
    const std::string report =
        CheckReport(files.PositiveIons, files.NegativeIons, files.Exclusions, files.Names);
    return {DisplayText(FirstCheckError(report)), DisplayLines(report)};
}

// The sheet of the worksheet box's entries (mode, questions, seed, title)
// for catalogues from "shipped" or "opened" (then the call's files), with
// the topics' letters of each side and the balance. Its texts: the message
// (ending with a full stop), the page, about, the notice, the address, why
// there is none, the link's note and the file's name.
std::vector<std::string> WorksheetOperation(const TCallArguments& texts) {
    TUnseenView view;
    TPageModel model(view, {}, 0);
    const bool shipped = texts[1] == "shipped";
    const TCallFiles files =
        shipped ? TCallFiles{ShippedCatalogue(PositiveIonsFileName),
                             ShippedCatalogue(NegativeIonsFileName),
                             ShippedCatalogue(ExclusionsFileName), ShippedCatalogue(NamesFileName)}
                : CallFiles(texts, 9);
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

}  // namespace
}  // namespace saltwise

extern "C" {

// The check ("checkReport") or the sheet ("worksheet") the block's first text
// names; returns the block of its results, none for another name.
EMSCRIPTEN_KEEPALIVE char* saltwise_tools(const char* block, std::size_t size) {
    const saltwise::TCallArguments texts(block, size);
    const std::string& name = texts[0];
    if (name == "checkReport") {
        return saltwise::ResultBlock(saltwise::CheckOperation(texts));
    }
    if (name == "worksheet") {
        return saltwise::ResultBlock(saltwise::WorksheetOperation(texts));
    }
    return saltwise::ResultBlock({});
}
}
