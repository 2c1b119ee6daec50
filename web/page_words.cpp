#include "web/page_words.h"

#include <cstdint>

#include "catalogue/errors.h"
#include "catalogue/integer.h"
#include "exercise/questions_setting.h"
#include "exercise/status_text.h"

namespace saltwise {

std::string PageStatusText(const std::string& text) {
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
    int32_t number = 0;
    try {
        number = StrToInt(entry);
    } catch (const TConvertError&) {
        return {};
    }
    if (number >= FewestQuestions) {
        return {};
    }
    const std::string fewest = std::to_string(FewestQuestions);
    return "An exercise has at least " + fewest + " questions: " + std::to_string(number) +
           " became " + fewest + ".";
}

}  // namespace saltwise
