/*
 * Words the status bar's line for a running and for an ended exercise; Practise mistakes is
 * offered only when the caller says it is possible.
 */
#include "exercise/status_text.h"

namespace saltwise {

std::string QuestionOfText(int32_t question, int32_t total) {
    return "Question " + std::to_string(question) + " of " + std::to_string(total);
}

std::string AfterEndText(bool canPractise) {
    if (canPractise) {
        return "Start again from the File menu: Find compound name or formula, or Practise "
               "mistakes.";
    }
    return "Choose Find compound name or Find compound formula in the File menu to start again.";
}

}  // namespace saltwise
