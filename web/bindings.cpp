// The page's entry to the engine: one TPage per page, holding the view that
// forwards to the page's JavaScript and the model that runs the exercise.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogue_files.h"
#include "catalogue/errors.h"
#include "catalogue/file_reader.h"
#include "catalogue/names_file.h"
#include "exercise/about.h"
#include "exercise/message_text.h"
#include "exercise/settings.h"
#include "exercise/worksheet.h"
#include "web/page_address.h"
#include "web/page_model.h"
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
          model_(view_, address_.Settings, clockSeed) {}

    // What is wrong with the address, or "" when nothing is.
    std::string AddressError() const { return address_.Error; }
    // How a setting of the address was changed, or "" when none was.
    std::string AddressNote() const { return address_.Note; }
    // Loads the catalogues built into the page, with the shipped exclusions
    // and names.
    std::string LoadShipped() {
        return model_.LoadCatalogues(Shipped(PositiveIonsFileName), Shipped(NegativeIonsFileName),
                                     Shipped(ExclusionsFileName), TCatalogueSource::Shipped,
                                     Shipped(NamesFileName));
    }
    // Loads catalogues the learner opened, and their exclusions and the
    // teacher's names when their names are not empty. The result's failure is "" or the first
    // failure, "file:line: message"; with a failure, its report is what
    // saltwise-cli check reports for the files.
    emscripten::val LoadCatalogues(const std::string& positiveIonsName,
                                   const std::string& positiveIonsBytes,
                                   const std::string& negativeIonsName,
                                   const std::string& negativeIonsBytes,
                                   const std::string& exclusionsName,
                                   const std::string& exclusionsBytes, const std::string& namesName,
                                   const std::string& namesBytes) {
        const TCatalogueText positiveIons{positiveIonsName, positiveIonsBytes};
        const TCatalogueText negativeIons{negativeIonsName, negativeIonsBytes};
        const TCatalogueText exclusions{exclusionsName, exclusionsBytes};
        const TCatalogueText names{namesName, namesBytes};
        const std::string failure = model_.LoadCatalogues(positiveIons, negativeIons, exclusions,
                                                          TCatalogueSource::Opened, names);
        emscripten::val result = emscripten::val::object();
        result.set("failure", failure);
        result.set("report", failure.empty()
                                 ? std::string()
                                 : CheckReport(positiveIons, negativeIons, exclusions, names));
        return result;
    }
    // The kind of question by its word, "name" or "formula" (any other word
    // leaves the kind as it is).
    void ChooseMode(const std::string& word) {
        TSession& session = model_.Session();
        session.ChooseMode(QuestionTypeOfWord(word).value_or(session.State().QuestionType));
    }
    void Press() { model_.Session().Press(); }
    void PractiseMistakes() { model_.Session().PractiseMistakes(); }
    std::string QuestionType() const {
        return std::string(QuestionTypeWord(model_.Session().State().QuestionType));
    }
    std::string QuestionsEntryDefault() const { return model_.Session().QuestionsEntryDefault(); }
    std::string EnterQuestions(const std::string& entry) {
        const std::string error = model_.Session().EnterQuestions(entry);
        return error.empty() ? error : WithFullStop(error);
    }
    // File, "Worksheet...": what the box offers at first, with a fresh seed
    // from the clock's ticks.
    emscripten::val WorksheetDefaults(uint32_t ticks) const {
        emscripten::val defaults = emscripten::val::object();
        defaults.set("most", model_.Session().MostWorksheetQuestions());
        defaults.set("questions", model_.Session().WorksheetQuestionsEntryDefault());
        defaults.set("seed", FreshSeed(ticks));
        defaults.set("highestSeed", HighestSeed);
        defaults.set("title", std::string(DefaultWorksheetTitle));
        return defaults;
    }
    // The sheet of the box's entries; its message ends with a full stop.
    emscripten::val Worksheet(const std::string& mode, const std::string& questions,
                              const std::string& seed, const std::string& title) const {
        const TWebWorksheet sheet = model_.Worksheet({mode, questions, seed, title});
        emscripten::val result = emscripten::val::object();
        result.set("message", sheet.Message.empty() ? sheet.Message : WithFullStop(sheet.Message));
        result.set("html", sheet.Html);
        result.set("about", sheet.About);
        result.set("notice", sheet.Notice);
        result.set("fragment", sheet.Fragment);
        result.set("noLink", sheet.NoLink);
        result.set("linkNote", sheet.LinkNote);
        result.set("fileName", sheet.FileName);
        return result;
    }

private:
    TPageAddress address_;
    TWebView view_;
    TPageModel model_;
};

std::string HelpText() {
    return ShippedBytes("readme.txt");
}

std::string ErrorText(const std::string& message) {
    return WithFullStop(message);
}

std::string WebAboutText() {
    return AboutText("web");
}

}  // namespace
}  // namespace saltwise

EMSCRIPTEN_BINDINGS(saltwise) {
    using saltwise::TPage;
    emscripten::class_<TPage>("Page")
        .constructor<emscripten::val, const std::string&, uint32_t>()
        .function("addressError", &TPage::AddressError)
        .function("addressNote", &TPage::AddressNote)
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
    emscripten::function("aboutText", &saltwise::WebAboutText);
}
