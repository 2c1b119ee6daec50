// The page's entry to the engine: one TPage per page, holding the view that
// forwards to the page's JavaScript and the model that runs the exercise.
// The page reaches it through two calls, each taking and giving a block of
// texts (web/packed_texts.h) whose first text names the operation:
// saltwise_page for the operations of a page, saltwise_text for the texts
// every page shows. web/page_api.js wraps them as the page's Module.Page.
// The catalogue check and the worksheet are in web/tools_bindings.cpp.
//
// Each call runs whole through PageCall (web/page_call.h), the unpacking of
// its texts and the copying of its files among it: a failure comes back as
// the operation's own failure text where it has one, and is shown in the
// page's error box where it has none.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "catalogue/display_text.h"
#include "catalogue/ion_groups.h"
#include "catalogue/names_file.h"
#include "exercise/about.h"
#include "exercise/message_text.h"
#include "exercise/progress.h"
#include "exercise/settings.h"
#include "exercise/worksheet.h"
#include "nomenclature/spoken.h"
#include "web/module_texts.h"
#include "web/page_address.h"
#include "web/page_call.h"
#include "web/page_model.h"
#include "web/page_progress.h"
#include "web/page_words.h"
#include "web/shipped_catalogues.h"
#include "web/web_view.h"

namespace saltwise {
namespace {

// A message as the page's error box shows it: one sentence, every line
// through the display rule.
std::string ErrorText(const std::string& message) {
    return DisplayLines(WithFullStop(message));
}

class TPage {
public:
    // view: the number of the page's JavaScript view object; fragment: the
    // address after "#"; clockSeed: the seed when the address gives none.
    TPage(int32_t view, const std::string& fragment, uint32_t clockSeed)
        : address_(ReadPageAddress(fragment)),
          view_(view),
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
            ShippedCatalogue(PositiveIonsFileName), ShippedCatalogue(NegativeIonsFileName),
            ShippedCatalogue(ExclusionsFileName), TCatalogueSource::Shipped,
            ShippedCatalogue(NamesFileName));
        if (failure.empty() && !linkTopicsTaken_ && address_.Error.empty()) {
            linkTopicsTaken_ = true;
            address_.Error = model_.TakeLinkTopics(address_.Topics, address_.Balance);
        }
        return failure;
    }
    // Loads catalogues the learner opened, and their exclusions and the
    // teacher's names when their names are not empty. Returns "" or the
    // first failure, "file:line: message", as shown; on a failure the
    // catalogues drilled stay.
    std::string LoadCatalogues(const TCallFiles& files) {
        return DisplayText(model_.LoadCatalogues(files.PositiveIons, files.NegativeIons,
                                                 files.Exclusions, TCatalogueSource::Opened,
                                                 files.Names));
    }
    // The kind of question by its word, "name" or "formula" (any other word
    // leaves the kind as it is).
    void ChooseMode(const std::string& word) {
        TSession& session = model_.Session();
        session.ChooseMode(QuestionTypeOfWord(word).value_or(session.State().QuestionType));
    }
    void Press() { model_.Session().Press(); }
    void PractiseMistakes() { model_.Session().PractiseMistakes(); }
    void PractiseWeakSpots() { model_.Session().PractiseWeakSpots(); }
    // Options, "Second try": the checkbox's state, kept for the page's session.
    void SetSecondTry(bool on) { model_.Session().SetSecondTry(on); }
    bool SecondTry() const { return model_.Session().SecondTry(); }
    std::string QuestionType() const {
        return std::string(QuestionTypeWord(model_.Session().State().QuestionType));
    }
    std::string QuestionsEntryDefault() const { return model_.Session().QuestionsEntryDefault(); }
    std::string EnterQuestions(const std::string& entry) {
        const std::string error = model_.Session().EnterQuestions(entry);
        return DisplayText(error.empty() ? error : WithFullStop(error));
    }
    // File, "Worksheet...": what the box offers at first, with a fresh seed
    // from the clock's ticks: the most questions, the questions, the seed,
    // the highest seed and the title.
    std::vector<std::string> WorksheetDefaults(uint32_t ticks) const {
        return {std::to_string(model_.Session().MostWorksheetQuestions()),
                std::to_string(model_.Session().WorksheetQuestionsEntryDefault()),
                std::to_string(FreshSeed(ticks)), std::to_string(HighestSeed),
                std::string(DefaultWorksheetTitle)};
    }
    // What a worksheet of these catalogues is drawn from besides them: where
    // they come from ("shipped" or "opened"), the letters of the topics of
    // each side and the balance.
    std::vector<std::string> SheetState() const {
        const TTopics& topics = model_.Session().Topics();
        return {model_.Source() == TCatalogueSource::Shipped ? "shipped" : "opened",
                topics.PositiveGroups, topics.NegativeGroups, FlagText(topics.Balance)};
    }
    // Options, "Topics...": the topics drilled (the letters of each side and
    // the balance), the number of groups of anions.txt, then the letter and
    // the title of each group of both catalogues, as plain text.
    std::vector<std::string> TopicsChoice() const {
        const TSession& session = model_.Session();
        std::vector<std::string> choice{DisplayText(session.Topics().PositiveGroups),
                                        DisplayText(session.Topics().NegativeGroups),
                                        FlagText(session.Topics().Balance),
                                        std::to_string(session.PositiveGroups().size())};
        for (const TIonGroups* groups : {&session.PositiveGroups(), &session.NegativeGroups()}) {
            for (const TIonGroup& group : *groups) {
                choice.push_back(DisplayText(std::string(1, group.Letter)));
                choice.push_back(DisplayText(group.Title));
            }
        }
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
                const std::size_t index = TextNumber(indexes.substr(at, comma - at));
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

    // "Keep my progress": on, the stored text is the history; off, nothing
    // is read or written.
    void StartHistory(bool keep, const std::string& storedText) {
        progress_.Start(model_.Session(), keep, storedText);
    }
    // The texts to store in the browser's storage, each its key then its text.
    std::vector<std::string> HistoryWrites() {
        std::vector<std::string> writes;
        for (const TStoredText& write : progress_.TakeWrites()) {
            writes.push_back(write.Key);
            writes.push_back(write.Text);
        }
        return writes;
    }
    // The Progress box: the notice, the summary, the chart (the engine's own
    // SVG), whether its weak spots can be practised, then five texts a row:
    // the heading of a part ("" for none), or the label, the bar, the percent
    // and the number asked. Every text is plain but the SVG.
    std::vector<std::string> Progress() {
        std::string notice;
        const TProgress progress = progress_.Progress(notice);
        weak_ = PracticeTargetOf(progress);
        const bool empty = progress.Ions.empty() && progress.Mistakes.empty();
        std::vector<std::string> shown{
            DisplayText(notice), empty ? std::string(NoProgressText) : KeptText(progress) + ".",
            RatesSvg(progress.Rates), FlagText(!weak_.Empty())};
        const auto add = [&shown](const std::string& heading, const std::vector<TMastery>& list) {
            if (list.empty()) {
                return;
            }
            shown.insert(shown.end(), {heading, "", "", "", ""});
            for (const TMastery& mastery : list) {
                shown.insert(
                    shown.end(),
                    {"", DisplayText(mastery.Label),
                     MasteryBar(mastery.Mastery) + " " + std::to_string(mastery.Percent) + "%",
                     std::to_string(mastery.Percent), std::to_string(mastery.Asked)});
            }
        };
        add("Ions", progress.Ions);
        add("Kinds of mistake", progress.Mistakes);
        return shown;
    }
    std::string ForgetProgress() { return DisplayText(progress_.Forget()); }
    // Progress, "Practise weak spots": on the weak spots the last Progress showed.
    void PractiseProgressWeakSpots() {
        if (!weak_.Empty()) {
            model_.Session().PractiseWeakSpots(weak_);
        }
    }

    // A call into the engine failed: the page's error box shows the message.
    void ShowError(const std::string& message) const { view_.ShowError(ErrorText(message)); }

private:
    TPageAddress address_;
    TWebView view_;
    TPageModel model_;
    TPageProgress progress_;
    TPracticeTarget weak_;
    bool linkTopicsTaken_ = false;
};

// The operations whose one result is their failure text, "" for none: a
// failure of the call itself is told there in place of the error box.
bool GivesFailureText(const std::string& name) {
    return name == "followAddress" || name == "loadShipped" || name == "loadCatalogues" ||
           name == "enterQuestions" || name == "forgetProgress";
}

// An operation of a page by its name, with its arguments; no texts for a
// name the page has not. reading names the file whose bytes are being copied.
std::vector<std::string> PageOperation(TPage& page, const TCallArguments& arguments,
                                       std::string& reading) {
    const std::string& name = arguments[0];
    if (name == "addressError") {
        return {page.AddressError()};
    }
    if (name == "addressNotice") {
        return {page.AddressNotice()};
    }
    if (name == "exerciseUnderWay") {
        return {FlagText(page.ExerciseUnderWay())};
    }
    if (name == "followAddress") {
        return {page.FollowAddress(arguments[1], TextNumber(arguments[2]))};
    }
    if (name == "loadShipped") {
        return {page.LoadShipped()};
    }
    if (name == "loadCatalogues") {
        return {page.LoadCatalogues(CallFiles(arguments, 1, reading))};
    }
    if (name == "questionType") {
        return {page.QuestionType()};
    }
    if (name == "questionsEntryDefault") {
        return {page.QuestionsEntryDefault()};
    }
    if (name == "enterQuestions") {
        return {page.EnterQuestions(arguments[1])};
    }
    if (name == "secondTry") {
        return {FlagText(page.SecondTry())};
    }
    if (name == "worksheetDefaults") {
        return page.WorksheetDefaults(TextNumber(arguments[1]));
    }
    if (name == "sheetState") {
        return page.SheetState();
    }
    if (name == "topicsChoice") {
        return page.TopicsChoice();
    }
    if (name == "historyWrites") {
        return page.HistoryWrites();
    }
    if (name == "progress") {
        return page.Progress();
    }
    if (name == "forgetProgress") {
        return {page.ForgetProgress()};
    }
    if (name == "chooseMode") {
        page.ChooseMode(arguments[1]);
    } else if (name == "press") {
        page.Press();
    } else if (name == "practiseMistakes") {
        page.PractiseMistakes();
    } else if (name == "practiseWeakSpots") {
        page.PractiseWeakSpots();
    } else if (name == "setSecondTry") {
        page.SetSecondTry(arguments[1] == FlagText(true));
    } else if (name == "setTopics") {
        page.SetTopics(arguments[1], arguments[2], arguments[3] == FlagText(true));
    } else if (name == "startHistory") {
        page.StartHistory(arguments[1] == FlagText(true), arguments[2]);
    } else if (name == "practiseProgressWeakSpots") {
        page.PractiseProgressWeakSpots();
    }
    return {};
}

// A text every page shows, by its name, with its arguments.
std::string PageText(const TCallArguments& arguments) {
    const std::string& name = arguments[0];
    if (name == "errorText") {
        return ErrorText(arguments[1]);
    }
    if (name == "raisedQuestionsText") {
        return RaisedQuestionsText(arguments[1]);
    }
    if (name == "spokenText") {
        return SpokenText(DisplayText(arguments[1]));
    }
    if (name == "aboutTitle") {
        return AboutTitle();
    }
    if (name == "aboutText") {
        return AboutText("web");
    }
    return {};
}

}  // namespace
}  // namespace saltwise

extern "C" {

// A new page whose view the page keeps under the number view, for the
// address after "#" (the block's one text) and the seed when it gives none.
EMSCRIPTEN_KEEPALIVE saltwise::TPage* saltwise_page_new(int32_t view, const char* block,
                                                        std::size_t size, uint32_t clockSeed) {
    const saltwise::TCallArguments arguments(block, size);
    return new saltwise::TPage(view, arguments[0], clockSeed);
}

EMSCRIPTEN_KEEPALIVE void saltwise_page_delete(saltwise::TPage* page) {
    delete page;
}

// An operation of the page: the block's first text names it, the others are
// its arguments; returns the block of its results.
EMSCRIPTEN_KEEPALIVE char* saltwise_page(saltwise::TPage* page, const char* block,
                                         std::size_t size) {
    std::string name;
    std::string reading;  // the file whose bytes are being copied
    return saltwise::ResultBlock(saltwise::PageCall(
        [&] {
            const saltwise::TCallArguments arguments(block, size);
            name = arguments[0];
            return saltwise::PageOperation(*page, arguments, reading);
        },
        [&](const std::string& message) -> std::vector<std::string> {
            if (saltwise::GivesFailureText(name)) {
                return {saltwise::DisplayText(message)};
            }
            page->ShowError(message);
            return {};
        },
        reading));
}

// A text every page shows, named by the block's first text; a failure gives
// its message in place of the text.
EMSCRIPTEN_KEEPALIVE char* saltwise_text(const char* block, std::size_t size) {
    return saltwise::ResultBlock({saltwise::PageCall(
        [&] { return saltwise::PageText(saltwise::TCallArguments(block, size)); },
        [](const std::string& message) { return saltwise::ErrorText(message); })});
}
}
