// The page's entry to the engine: one TPage per page, holding the view that
// forwards to the page's JavaScript and the model that runs the exercise.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogue_files.h"
#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "catalogue/file_reader.h"
#include "catalogue/ion_groups.h"
#include "catalogue/names_file.h"
#include "exercise/about.h"
#include "exercise/message_text.h"
#include "exercise/settings.h"
#include "exercise/worksheet.h"
#include "nomenclature/spoken.h"
#include "web/page_address.h"
#include "web/page_model.h"
#include "web/page_progress.h"
#include "web/page_words.h"
#include "web/web_view.h"

namespace saltwise {
namespace {

// Where the build puts the shipped catalogues in the module's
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

    // What is wrong with the address, or "" when nothing is; its topics are
    // read by the first LoadShipped.
    std::string AddressError() const { return DisplayText(address_.Error); }
    // How the rules changed one of the address's settings, or "".
    std::string AddressNotice() const { return address_.Notice; }
    // Whether starting another exercise would lose the one under way.
    bool ExerciseUnderWay() const { return model_.ExerciseUnderWay(); }
    // Starts the exercise a changed address names, on the shipped catalogues
    // (the only ones a link can drill). Returns what is wrong with the
    // address, the exercise then left as it is, or "".
    std::string FollowAddress(const std::string& fragment, uint32_t clockSeed) {
        const TPageAddress address = ReadPageAddress(fragment);
        if (!address.Error.empty()) {
            return DisplayText(address.Error);
        }
        address_ = address;
        if (model_.Source() == TCatalogueSource::Opened) {
            if (std::string failure = LoadShipped(); !failure.empty()) {
                return failure;
            }
        }
        model_.Session().Begin(address_.Settings, clockSeed);
        return DisplayText(model_.TakeLinkTopics(address_.Topics, address_.Balance));
    }
    // Loads the catalogues built into the page, with the shipped exclusions
    // and names; the first time, takes the link's topics among their groups.
    std::string LoadShipped() {
        const std::string failure = model_.LoadCatalogues(
            Shipped(PositiveIonsFileName), Shipped(NegativeIonsFileName),
            Shipped(ExclusionsFileName), TCatalogueSource::Shipped, Shipped(NamesFileName));
        if (failure.empty() && !linkTopicsTaken_ && address_.Error.empty()) {
            linkTopicsTaken_ = true;
            address_.Error = model_.TakeLinkTopics(address_.Topics, address_.Balance);
        }
        return failure;
    }
    // Loads catalogues the learner opened, and their exclusions and the
    // teacher's names when their names are not empty. The result's failure is
    // "" or the first failure, "file:line: message"; its error, for files that
    // load all the same, "" or check's first error, "file:line: error:
    // message"; with either, its report is what saltwise-cli check reports
    // for the files.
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
        const std::string report = CheckReport(positiveIons, negativeIons, exclusions, names);
        const std::string error = FirstCheckError(report);
        emscripten::val result = emscripten::val::object();
        result.set("failure", DisplayText(failure));
        result.set("error", failure.empty() ? DisplayText(error) : std::string());
        result.set("report",
                   failure.empty() && error.empty() ? std::string() : DisplayLines(report));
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
        return DisplayText(error.empty() ? error : WithFullStop(error));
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
    // Options, "Topics...": the groups of each catalogue, letter and title as
    // plain text, and the topics drilled.
    emscripten::val TopicsChoice() const {
        const auto groups = [](const TIonGroups& from) {
            emscripten::val list = emscripten::val::array();
            for (const TIonGroup& group : from) {
                emscripten::val entry = emscripten::val::object();
                entry.set("letter", DisplayText(std::string(1, group.Letter)));
                entry.set("title", DisplayText(group.Title));
                list.call<void>("push", entry);
            }
            return list;
        };
        const TSession& session = model_.Session();
        emscripten::val choice = emscripten::val::object();
        choice.set("positive", groups(session.PositiveGroups()));
        choice.set("negative", groups(session.NegativeGroups()));
        choice.set("positiveChosen", DisplayText(session.Topics().PositiveGroups));
        choice.set("negativeChosen", DisplayText(session.Topics().NegativeGroups));
        choice.set("balance", session.Topics().Balance);
        return choice;
    }
    // Sets the topics checked by the indexes of the groups of each side, ","
    // separated; "" for every group of a side.
    void SetTopics(const std::string& positive, const std::string& negative, bool balance) {
        const auto letters = [](const std::string& indexes, const TIonGroups& groups) {
            std::string chosen;
            std::size_t at = 0;
            while (at < indexes.size()) {
                const std::size_t comma = std::min(indexes.find(',', at), indexes.size());
                const std::size_t index = std::stoul(indexes.substr(at, comma - at));
                if (index < groups.size()) {
                    chosen += groups[index].Letter;
                }
                at = comma + 1;
            }
            return chosen;
        };
        TSession& session = model_.Session();
        session.SetTopics({letters(positive, session.PositiveGroups()),
                           letters(negative, session.NegativeGroups()), balance});
    }
    // The sheet of the box's entries; its message ends with a full stop.
    emscripten::val Worksheet(const std::string& mode, const std::string& questions,
                              const std::string& seed, const std::string& title) const {
        const TWebWorksheet sheet = model_.Worksheet({mode, questions, seed, title});
        emscripten::val result = emscripten::val::object();
        result.set("message", DisplayText(sheet.Message.empty() ? sheet.Message
                                                                : WithFullStop(sheet.Message)));
        result.set("html", sheet.Html);
        result.set("about", DisplayText(sheet.About));
        result.set("notice", DisplayText(sheet.Notice));
        result.set("fragment", sheet.Fragment);
        result.set("noLink", DisplayText(sheet.NoLink));
        result.set("linkNote", DisplayText(sheet.LinkNote));
        result.set("fileName", sheet.FileName);
        return result;
    }

    // "Keep my progress": on, the stored text is the history; off, nothing
    // is read or written.
    void StartHistory(bool keep, const std::string& storedText) {
        progress_.Start(model_.Session(), keep, storedText);
    }
    // The texts to store in the browser's storage: [{key, text}].
    emscripten::val HistoryWrites() {
        emscripten::val list = emscripten::val::array();
        for (const TStoredText& write : progress_.TakeWrites()) {
            emscripten::val entry = emscripten::val::object();
            entry.set("key", write.Key);
            entry.set("text", write.Text);
            list.call<void>("push", entry);
        }
        return list;
    }
    // The Progress box: {notice, summary, svg, rows: [{label, bar, percent,
    // asked, heading}], canPractise}; every text plain but the engine's own SVG.
    emscripten::val Progress() {
        std::string notice;
        const TProgress progress = progress_.Progress(notice);
        weak_ = WeakSpotsOf(progress);
        emscripten::val result = emscripten::val::object();
        result.set("notice", DisplayText(notice));
        const bool empty = progress.Ions.empty() && progress.Mistakes.empty();
        result.set("summary", empty ? std::string(NoProgressText)
                                    : std::to_string(progress.Exercises) + " exercises and " +
                                          std::to_string(progress.PracticeRounds) +
                                          " practice rounds kept.");
        result.set("svg", RatesSvg(progress.Rates));
        emscripten::val rows = emscripten::val::array();
        const auto add = [&rows](const std::string& heading, const std::vector<TMastery>& list) {
            if (list.empty()) {
                return;
            }
            emscripten::val head = emscripten::val::object();
            head.set("heading", heading);
            rows.call<void>("push", head);
            for (const TMastery& mastery : list) {
                emscripten::val row = emscripten::val::object();
                row.set("label", DisplayText(mastery.Label));
                row.set("bar",
                        MasteryBar(mastery.Mastery) + " " + std::to_string(mastery.Percent) + "%");
                row.set("percent", mastery.Percent);
                row.set("asked", mastery.Asked);
                rows.call<void>("push", row);
            }
        };
        add("Ions", progress.Ions);
        add("Kinds of mistake", progress.Mistakes);
        result.set("rows", rows);
        result.set("canPractise", !weak_.Empty());
        return result;
    }
    std::string ForgetProgress() { return DisplayText(progress_.Forget()); }
    // "Practise weak spots" on the weak spots the last Progress showed.
    void PractiseWeakSpots() {
        if (!weak_.Empty()) {
            model_.Session().PractiseWeakSpots(weak_);
        }
    }

private:
    TPageAddress address_;
    TWebView view_;
    TPageModel model_;
    TPageProgress progress_;
    TWeakSpots weak_;
    bool linkTopicsTaken_ = false;
};

std::string ErrorText(const std::string& message) {
    return DisplayLines(WithFullStop(message));
}

std::string RaisedQuestions(const std::string& entry) {
    return RaisedQuestionsText(entry);
}

std::string Spoken(const std::string& text) {
    return SpokenText(DisplayText(text));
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
        .function("addressNotice", &TPage::AddressNotice)
        .function("exerciseUnderWay", &TPage::ExerciseUnderWay)
        .function("followAddress", &TPage::FollowAddress)
        .function("loadShipped", &TPage::LoadShipped)
        .function("loadCatalogues", &TPage::LoadCatalogues)
        .function("chooseMode", &TPage::ChooseMode)
        .function("press", &TPage::Press)
        .function("practiseMistakes", &TPage::PractiseMistakes)
        .function("questionType", &TPage::QuestionType)
        .function("questionsEntryDefault", &TPage::QuestionsEntryDefault)
        .function("enterQuestions", &TPage::EnterQuestions)
        .function("worksheetDefaults", &TPage::WorksheetDefaults)
        .function("worksheet", &TPage::Worksheet)
        .function("topicsChoice", &TPage::TopicsChoice)
        .function("setTopics", &TPage::SetTopics)
        .function("startHistory", &TPage::StartHistory)
        .function("historyWrites", &TPage::HistoryWrites)
        .function("progress", &TPage::Progress)
        .function("forgetProgress", &TPage::ForgetProgress)
        .function("practiseWeakSpots", &TPage::PractiseWeakSpots);
    emscripten::function("errorText", &saltwise::ErrorText);
    emscripten::function("raisedQuestionsText", &saltwise::RaisedQuestions);
    emscripten::function("spokenText", &saltwise::Spoken);
    emscripten::function("aboutTitle", &saltwise::AboutTitle);
    emscripten::function("aboutText", &saltwise::WebAboutText);
}
