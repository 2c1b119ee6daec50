// The page's entry to the engine: one TPage per page, holding the view that
// forwards to the page's JavaScript and the model that runs the exercise.
// The page reaches it through two calls, each taking and giving a block of
// texts (web/packed_texts.h) whose first text names the operation:
// saltwise_page for the operations of a page, saltwise_text for the texts
// every page shows. web/page_api.js wraps them as the page's Module.Page.
// The catalogue check and the worksheet are in web/tools_bindings.cpp.
#include <emscripten/emscripten.h>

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
#include "exercise/settings.h"
#include "exercise/worksheet.h"
#include "nomenclature/spoken.h"
#include "web/module_texts.h"
#include "web/page_address.h"
#include "web/page_model.h"
#include "web/page_words.h"
#include "web/shipped_catalogues.h"
#include "web/web_view.h"

namespace saltwise {
namespace {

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
    // first failure, "file:line: message", as shown.
    std::string LoadCatalogues(const TCatalogueText& positiveIons,
                               const TCatalogueText& negativeIons, const TCatalogueText& exclusions,
                               const TCatalogueText& names) {
        return DisplayText(model_.LoadCatalogues(positiveIons, negativeIons, exclusions,
                                                 TCatalogueSource::Opened, names));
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

private:
    TPageAddress address_;
    TWebView view_;
    TPageModel model_;
    bool linkTopicsTaken_ = false;
};

// A catalogue file of a call: its name at index, its bytes after it.
TCatalogueText FileArgument(const TCallArguments& arguments, std::size_t index) {
    return {arguments[index], arguments[index + 1]};
}

// An operation of a page by its name, with its arguments; no texts for a
// name the page has not.
std::vector<std::string> PageOperation(TPage& page, const TCallArguments& arguments) {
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
        return {page.LoadCatalogues(FileArgument(arguments, 1), FileArgument(arguments, 3),
                                    FileArgument(arguments, 5), FileArgument(arguments, 7))};
    }
    if (name == "chooseMode") {
        page.ChooseMode(arguments[1]);
    } else if (name == "press") {
        page.Press();
    } else if (name == "practiseMistakes") {
        page.PractiseMistakes();
    } else if (name == "questionType") {
        return {page.QuestionType()};
    } else if (name == "questionsEntryDefault") {
        return {page.QuestionsEntryDefault()};
    } else if (name == "enterQuestions") {
        return {page.EnterQuestions(arguments[1])};
    } else if (name == "worksheetDefaults") {
        return page.WorksheetDefaults(TextNumber(arguments[1]));
    } else if (name == "sheetState") {
        return page.SheetState();
    } else if (name == "topicsChoice") {
        return page.TopicsChoice();
    } else if (name == "setTopics") {
        page.SetTopics(arguments[1], arguments[2], arguments[3] == FlagText(true));
    }
    return {};
}

// A text every page shows, by its name, with its arguments.
std::string PageText(const TCallArguments& arguments) {
    const std::string& name = arguments[0];
    if (name == "errorText") {
        return DisplayLines(WithFullStop(arguments[1]));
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
    const saltwise::TCallArguments arguments(block, size);
    return saltwise::ResultBlock(saltwise::PageOperation(*page, arguments));
}

// A text every page shows, named by the block's first text.
EMSCRIPTEN_KEEPALIVE char* saltwise_text(const char* block, std::size_t size) {
    const saltwise::TCallArguments arguments(block, size);
    return saltwise::ResultBlock({saltwise::PageText(arguments)});
}
}
