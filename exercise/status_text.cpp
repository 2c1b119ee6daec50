#include "exercise/status_text.h"

namespace saltwise {

std::string QuestionOfText(int32_t question, int32_t total) {
    return "Question " + std::to_string(question) + " of " + std::to_string(total);
}

std::string AfterEndText(std::size_t mistakes) {
    std::string text =
        "Choose Find compound name or Find compound formula in the File menu to start again.";
    if (mistakes == 1) {
        text += " Choose Practise mistakes to answer the missed compound again.";
    } else if (mistakes > 1) {
        text += " Choose Practise mistakes to answer the " + std::to_string(mistakes) +
                " missed compounds again.";
    }
    return text;
}

}  // namespace saltwise
