/*
 * Rewords engine texts that would not suit the page, and explains a raised number of questions.
 */
#include "web/page_words.h"

#include <cstdint>

#include "exercise/settings.h"
#include "exercise/status_text.h"

namespace saltwise {

std::string PageStatusText(const std::string& text) {
    // Compared with the engine's own function, not a copied text, so a change of its wording is
    // still recognised here.
    if (text == AfterEndText(true)) {
        return "Start again: choose Find compound name or Find compound formula in the menu, "
               "or Practise mistakes.";
    }
    if (text == AfterEndText(false)) {
        return "Choose Find compound name or Find compound formula in the menu to start again.";
    }
    return text;
}

std::string RaisedQuestionsText(std::string_view entry) {
    const TSetting<int32_t> questions = ReadExerciseQuestions(entry);
    if (!questions.Typed || !questions.Value) {
        return {};
    }
    // A raised number equals the minimum, so Value serves as both: the entry "5" has 5 in Typed
    // and 10 in Value.
    const std::string fewest = std::to_string(*questions.Value);
    return "An exercise has at least " + fewest +
           " questions: " + std::to_string(*questions.Typed) + " became " + fewest + ".";
}

}  // namespace saltwise
