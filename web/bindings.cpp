// The page's entry to the engine: one TPage per page, holding the view that
// forwards to the page's JavaScript and the model that runs the exercise.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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
#include "web/page_call.h"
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

// A message as the page's error box shows it: one sentence, every line
// through the display rule.
std::string ErrorText(const std::string& message) {
    return DisplayLines(WithFullStop(message));
}

// The bytes of a file the page read (a Uint8Array, or a string in the
// module's tests), copied into the module's memory here, where running out of
// it is caught.
std::string BytesOf(const emscripten::val& bytes) {
    if (bytes.isString()) {
        return bytes.as<std::string>();
    }
    std::string copy(bytes["length"].as<std::size_t>(), '\0');
    emscripten::val(
        emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
        .call<void>("set", bytes);
    return copy;
}

// Every function the page calls runs through PageCall (web/page_call.h): a
// failure comes back as the function's own failure text where it has one,
// and is shown in the page's error box where it has none.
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
    std::string AddressError() const {
        return Shown([&] { return DisplayText(address_.Error); });
    }
    // How the rules changed one of the address's settings, or "".
    std::string AddressNotice() const {
        return Shown([&] { return address_.Notice; });
    }
    // Whether starting another exercise would lose the one under way.
    bool ExerciseUnderWay() const {
        return Shown([&] { return model_.ExerciseUnderWay(); });
    }
    // Starts the exercise a changed address names, on the shipped catalogues
    // (the only ones a link can drill). Returns what is wrong with the
    // address, the exercise then left as it is, or "".
    std::string FollowAddress(const std::string& fragment, uint32_t clockSeed) {
        return Told([&] {
            const TPageAddress address = ReadPageAddress(fragment);
            if (!address.Error.empty()) {
                return DisplayText(address.Error);
            }
            address_ = address;
            if (model_.Source() == TCatalogueSource::Opened) {
                if (std::string failure = ShippedLoaded(); !failure.empty()) {
                    return failure;
                }
            }
            model_.Session().Begin(address_.Settings, clockSeed);
            return DisplayText(model_.TakeLinkTopics(address_.Topics, address_.Balance));
        });
    }
    // Loads the catalogues built into the page, with the shipped exclusions
    // and names; the first time, takes the link's topics among their groups.
    std::string LoadShipped() {
        return Told([&] { return ShippedLoaded(); });
    }
    // Loads catalogues the learner opened, and their exclusions and the
    // teacher's names when their names are not empty. The result's failure is
    // "" or the first failure, "file:line: message" (running out of memory
    // while a file's bytes are copied names that file); its error, for files
    // that load all the same, "" or check's first error, "file:line: error:
    // message"; with either, its report is what saltwise-cli check reports
    // for the files. On a failure the catalogues drilled stay.
    emscripten::val LoadCatalogues(
        const std::string& positiveIonsName, const emscripten::val& positiveIonsBytes,
        const std::string& negativeIonsName, const emscripten::val& negativeIonsBytes,
        const std::string& exclusionsName, const emscripten::val& exclusionsBytes,
        const std::string& namesName, const emscripten::val& namesBytes) {
        std::string reading;  // the file whose bytes are being copied
        const TOpenedCatalogues opened = PageCall(
            [&] {
                reading = positiveIonsName;
                const TCatalogueText positiveIons{positiveIonsName, BytesOf(positiveIonsBytes)};
                reading = negativeIonsName;
                const TCatalogueText negativeIons{negativeIonsName, BytesOf(negativeIonsBytes)};
                reading = exclusionsName;
                const TCatalogueText exclusions{exclusionsName, BytesOf(exclusionsBytes)};
                reading = namesName;
                const TCatalogueText names{namesName, BytesOf(namesBytes)};
                reading.clear();
                TOpenedCatalogues shown =
                    model_.OpenCatalogues(positiveIons, negativeIons, exclusions, names);
                shown.Failure = DisplayText(shown.Failure);
                shown.Error = DisplayText(shown.Error);
                shown.Report = DisplayLines(shown.Report);
                return shown;
            },
            [](const std::string& message) {
                return TOpenedCatalogues{message, {}, {}};
            },
            reading);
        emscripten::val result = emscripten::val::object();
        result.set("failure", opened.Failure);
        result.set("error", opened.Error);
        result.set("report", opened.Report);
        return result;
    }
    // The kind of question by its word, "name" or "formula" (any other word
    // leaves the kind as it is).
    void ChooseMode(const std::string& word) {
        Shown([&] {
            TSession& session = model_.Session();
            session.ChooseMode(QuestionTypeOfWord(word).value_or(session.State().QuestionType));
        });
    }
    void Press() {
        Shown([&] { model_.Session().Press(); });
    }
    void PractiseMistakes() {
        Shown([&] { model_.Session().PractiseMistakes(); });
    }
    void PractiseWeakSpots() {
        Shown([&] { model_.Session().PractiseWeakSpots(); });
    }
    // Options, "Second try": the checkbox's state, kept for the page's session.
    void SetSecondTry(bool on) { model_.Session().SetSecondTry(on); }
    bool SecondTry() const { return model_.Session().SecondTry(); }
    std::string QuestionType() const {
        return Shown(
            [&] { return std::string(QuestionTypeWord(model_.Session().State().QuestionType)); });
    }
    std::string QuestionsEntryDefault() const {
        return Shown([&] { return model_.Session().QuestionsEntryDefault(); });
    }
    std::string EnterQuestions(const std::string& entry) {
        return Told([&] {
            const std::string error = model_.Session().EnterQuestions(entry);
            return DisplayText(error.empty() ? error : WithFullStop(error));
        });
    }
    // File, "Worksheet...": what the box offers at first, with a fresh seed
    // from the clock's ticks; null when that failed (the failure is shown).
    emscripten::val WorksheetDefaults(uint32_t ticks) const {
        return Shown(
            [&] {
                emscripten::val defaults = emscripten::val::object();
                defaults.set("most", model_.Session().MostWorksheetQuestions());
                defaults.set("questions", model_.Session().WorksheetQuestionsEntryDefault());
                defaults.set("seed", FreshSeed(ticks));
                defaults.set("highestSeed", HighestSeed);
                defaults.set("title", std::string(DefaultWorksheetTitle));
                return defaults;
            },
            emscripten::val::null());
    }
    // Options, "Topics...": the groups of each catalogue, letter and title as
    // plain text, and the topics drilled; null when that failed (the failure
    // is shown).
    emscripten::val TopicsChoice() const {
        return Shown(
            [&] {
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
            },
            emscripten::val::null());
    }
    // Sets the topics checked by the indexes of the groups of each side, ","
    // separated; "" for every group of a side.
    void SetTopics(const std::string& positive, const std::string& negative, bool balance) {
        Shown([&] {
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
        });
    }
    // The sheet of the box's entries; its message ends with a full stop.
    emscripten::val Worksheet(const std::string& mode, const std::string& questions,
                              const std::string& seed, const std::string& title) const {
        const TWebWorksheet sheet = PageCall(
            [&] {
                TWebWorksheet made = model_.Worksheet({mode, questions, seed, title});
                if (!made.Message.empty()) {
                    made.Message = WithFullStop(made.Message);
                }
                return made;
            },
            [](const std::string& message) {
                TWebWorksheet failed;
                failed.Message = WithFullStop(message);
                return failed;
            });
        emscripten::val result = emscripten::val::object();
        result.set("message", DisplayText(sheet.Message));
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
        Shown([&] { progress_.Start(model_.Session(), keep, storedText); });
    }
    // The texts to store in the browser's storage: [{key, text}].
    emscripten::val HistoryWrites() {
        return Shown(
            [&] {
                emscripten::val list = emscripten::val::array();
                for (const TStoredText& write : progress_.TakeWrites()) {
                    emscripten::val entry = emscripten::val::object();
                    entry.set("key", write.Key);
                    entry.set("text", write.Text);
                    list.call<void>("push", entry);
                }
                return list;
            },
            emscripten::val::array());
    }
    // The Progress box: {notice, summary, svg, rows: [{label, bar, percent,
    // asked, heading}], canPractise}; every text plain but the engine's own SVG.
    emscripten::val Progress() {
        return Shown([&] { return ProgressShown(); }, emscripten::val::object());
    }
    std::string ForgetProgress() {
        return Told([&] { return DisplayText(progress_.Forget()); });
    }
    // Progress, "Practise weak spots": on the weak spots the last Progress showed.
    void PractiseProgressWeakSpots() {
        Shown([&] {
            if (!weak_.Empty()) {
                model_.Session().PractiseWeakSpots(weak_);
            }
        });
    }

private:
    emscripten::val ProgressShown() {
        std::string notice;
        const TProgress progress = progress_.Progress(notice);
        weak_ = PracticeTargetOf(progress);
        emscripten::val result = emscripten::val::object();
        result.set("notice", DisplayText(notice));
        const bool empty = progress.Ions.empty() && progress.Mistakes.empty();
        result.set("summary", empty ? std::string(NoProgressText) : KeptText(progress) + ".");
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
    // Runs a call whose failure the page's error box shows; the call then
    // gives onFailure, by default its type's empty value.
    template <typename TCall, typename TResult = std::invoke_result_t<TCall&>>
    requires(!std::is_void_v<TResult>) TResult Shown(TCall&& call, TResult onFailure = TResult())
    const {
        return PageCall(std::forward<TCall>(call), [&](const std::string& message) {
            view_.ShowError(ErrorText(message));
            return onFailure;
        });
    }
    template <typename TCall>
    requires std::is_void_v<std::invoke_result_t<TCall&>>
    void Shown(TCall&& call) const {
        PageCall(std::forward<TCall>(call),
                 [&](const std::string& message) { view_.ShowError(ErrorText(message)); });
    }
    // Runs a call that gives a failure text, "" for none: its own failure is
    // such a text too.
    template <typename TCall>
    std::string Told(TCall&& call) {
        return PageCall(std::forward<TCall>(call),
                        [](const std::string& message) { return DisplayText(message); });
    }
    // Loads the shipped catalogues; the first time, takes the link's topics
    // among their groups. Gives the failure, or "".
    std::string ShippedLoaded() {
        const std::string failure = model_.LoadCatalogues(
            Shipped(PositiveIonsFileName), Shipped(NegativeIonsFileName),
            Shipped(ExclusionsFileName), TCatalogueSource::Shipped, Shipped(NamesFileName));
        if (failure.empty() && !linkTopicsTaken_ && address_.Error.empty()) {
            linkTopicsTaken_ = true;
            address_.Error = model_.TakeLinkTopics(address_.Topics, address_.Balance);
        }
        return failure;
    }

    TPageAddress address_;
    TWebView view_;
    TPageModel model_;
    TPageProgress progress_;
    TPracticeTarget weak_;
    bool linkTopicsTaken_ = false;
};

// The free functions of the module, each through PageCall: a failure gives
// its message in place of the text.
template <typename TCall>
std::string Texted(TCall&& call) {
    return PageCall(std::forward<TCall>(call),
                    [](const std::string& message) { return ErrorText(message); });
}

std::string ModuleErrorText(const std::string& message) {
    return Texted([&] { return ErrorText(message); });
}

std::string RaisedQuestions(const std::string& entry) {
    return Texted([&] { return RaisedQuestionsText(entry); });
}

std::string Spoken(const std::string& text) {
    return Texted([&] { return SpokenText(DisplayText(text)); });
}

std::string WebAboutTitle() {
    return Texted([] { return AboutTitle(); });
}

std::string WebAboutText() {
    return Texted([] { return AboutText("web"); });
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
        .function("practiseWeakSpots", &TPage::PractiseWeakSpots)
        .function("setSecondTry", &TPage::SetSecondTry)
        .function("secondTry", &TPage::SecondTry)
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
        .function("practiseProgressWeakSpots", &TPage::PractiseProgressWeakSpots);
    emscripten::function("errorText", &saltwise::ModuleErrorText);
    emscripten::function("raisedQuestionsText", &saltwise::RaisedQuestions);
    emscripten::function("spokenText", &saltwise::Spoken);
    emscripten::function("aboutTitle", &saltwise::WebAboutTitle);
    emscripten::function("aboutText", &saltwise::WebAboutText);
}
