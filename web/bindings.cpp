// The page's entry to the engine: one TPage per page, holding the view that
// forwards to the page's JavaScript and the session that runs the exercise.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogue_files.h"
#include "catalogue/errors.h"
#include "catalogue/file_reader.h"
#include "exercise/worksheet.h"
#include "web/page_address.h"
#include "web/session.h"
#include "web/web_view.h"

namespace saltwise {
namespace {

// Where the build puts the shipped catalogues and help text in the module's
// own file system (see web/CMakeLists.txt).
const std::string ShippedFolder = "/shipped/";

// A shipped file's bytes; empty when the build left it out.
std::string ShippedBytes(const std::string& fileName) {
    try {
        return ReadWholeFile(ShippedFolder + fileName);
    } catch (const TRunTimeError&) {
        return {};
    }
}

// A shipped file by its name, with its bytes.
TCatalogueText Shipped(std::string_view fileName) {
    return {std::string(fileName), ShippedBytes(std::string(fileName))};
}

class TPage {
public:
    // view: the page's JavaScript view object; fragment: the address after "#";
    // clockSeed: the seed when the address gives none.
    TPage(emscripten::val view, const std::string& fragment, uint32_t clockSeed)
        : address_(ReadPageAddress(fragment)),
          view_(std::move(view)),
          session_(view_, address_.Options, clockSeed) {}

    // What is wrong with the address, or "" when nothing is.
    std::string AddressError() const { return address_.Error; }
    // Loads the catalogues built into the page, with the shipped exclusions.
    std::string LoadShipped() {
        return session_.LoadCatalogues(Shipped(PositiveIonsFileName), Shipped(NegativeIonsFileName),
                                       Shipped(ExclusionsFileName), TCatalogueSource::Shipped);
    }
    // Loads catalogues the learner opened, and their exclusions when
    // exclusionsName is not empty. The result's failure is "" or the first
    // failure, "file:line: message"; with a failure, its report is what
    // saltwise-cli check reports for the files.
    emscripten::val LoadCatalogues(const std::string& positiveIonsName,
                                   const std::string& positiveIonsBytes,
                                   const std::string& negativeIonsName,
                                   const std::string& negativeIonsBytes,
                                   const std::string& exclusionsName,
                                   const std::string& exclusionsBytes) {
        const TCatalogueText positiveIons{positiveIonsName, positiveIonsBytes};
        const TCatalogueText negativeIons{negativeIonsName, negativeIonsBytes};
        const TCatalogueText exclusions{exclusionsName, exclusionsBytes};
        const std::string failure = session_.LoadCatalogues(positiveIons, negativeIons, exclusions);
        emscripten::val result = emscripten::val::object();
        result.set("failure", failure);
        result.set("report", failure.empty() ? std::string()
                                             : CheckReport(positiveIons, negativeIons, exclusions));
        return result;
    }
    void ChooseMode(int32_t questionType) { session_.ChooseMode(QuestionTypeOfPage(questionType)); }
    void Press() { session_.Press(); }
    void PractiseMistakes() { session_.PractiseMistakes(); }
    int32_t QuestionType() const { return PageQuestionType(session_.QuestionType()); }
    std::string QuestionsEntryDefault() const { return session_.QuestionsEntryDefault(); }
    std::string EnterQuestions(const std::string& entry) {
        const std::string error = session_.EnterQuestions(entry);
        return error.empty() ? error : ErrorBoxText(error);
    }
    // File, "Worksheet...": what the box offers at first, with a fresh seed
    // from the clock's ticks.
    emscripten::val WorksheetDefaults(uint32_t ticks) const {
        emscripten::val defaults = emscripten::val::object();
        defaults.set("most", session_.MostWorksheetQuestions());
        defaults.set("questions", session_.WorksheetQuestionsEntryDefault());
        defaults.set("seed", FreshWorksheetSeed(ticks));
        defaults.set("highestSeed", HighestWorksheetSeed);
        defaults.set("title", std::string(DefaultWorksheetTitle));
        return defaults;
    }
    // The sheet of the box's entries; its message ends with a full stop.
    emscripten::val Worksheet(const std::string& mode, const std::string& questions,
                              const std::string& seed, const std::string& title) const {
        const TWebWorksheet sheet = session_.Worksheet({mode, questions, seed, title});
        emscripten::val result = emscripten::val::object();
        result.set("message", sheet.Message.empty() ? sheet.Message : ErrorBoxText(sheet.Message));
        result.set("html", sheet.Html);
        result.set("about", sheet.About);
        result.set("notice", sheet.Notice);
        result.set("fragment", sheet.Fragment);
        result.set("noLink", sheet.NoLink);
        result.set("fileName", sheet.FileName);
        return result;
    }

private:
    TPageAddress address_;
    TWebView view_;
    TWebSession session_;
};

std::string HelpText() {
    return ShippedBytes("readme.txt");
}

std::string ErrorText(const std::string& message) {
    return ErrorBoxText(message);
}

}  // namespace
}  // namespace saltwise

EMSCRIPTEN_BINDINGS(saltwise) {
    using saltwise::TPage;
    emscripten::class_<TPage>("Page")
        .constructor<emscripten::val, const std::string&, uint32_t>()
        .function("addressError", &TPage::AddressError)
        .function("loadShipped", &TPage::LoadShipped)
        .function("loadCatalogues", &TPage::LoadCatalogues)
        .function("chooseMode", &TPage::ChooseMode)
        .function("press", &TPage::Press)
        .function("practiseMistakes", &TPage::PractiseMistakes)
        .function("questionType", &TPage::QuestionType)
        .function("questionsEntryDefault", &TPage::QuestionsEntryDefault)
        .function("enterQuestions", &TPage::EnterQuestions)
        .function("worksheetDefaults", &TPage::WorksheetDefaults)
        .function("worksheet", &TPage::Worksheet);
    emscripten::function("helpText", &saltwise::HelpText);
    emscripten::function("errorText", &saltwise::ErrorText);
    emscripten::function("aboutTitle", &saltwise::AboutTitle);
    emscripten::function("aboutText", &saltwise::AboutText);
}
