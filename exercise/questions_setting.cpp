/*
 * Turns typed text into a number of questions, raised to the lower bound; an empty entry gives no
 * number at all.
 */
#include "exercise/questions_setting.h"

#include <algorithm>

#include "catalogue/integer.h"

namespace saltwise {

int32_t QuestionsSettingFromText(const std::string& text) {
    return std::max(StrToInt(text), FewestQuestions);
}

std::optional<int32_t> QuestionsOptionFromEntry(const std::string& entry) {
    if (entry.empty()) {
        return std::nullopt;
    }
    return QuestionsSettingFromText(entry);
}

}  // namespace saltwise
