// The two kinds of question, one for each exercise of the File menu, and the
// words the command line and a link to the page give them by.
#pragma once

#include <optional>
#include <string_view>

namespace saltwise {

enum class TQuestionType {
    FindName,     // "Find compound name": a formula is shown, its name is typed
    FindFormula,  // "Find compound formula": a name is shown, its formula is typed
};

// The word of a kind: "name" or "formula".
constexpr std::string_view QuestionTypeWord(TQuestionType questionType) {
    return questionType == TQuestionType::FindName ? "name" : "formula";
}

// The kind a word stands for; none for any other word.
constexpr std::optional<TQuestionType> QuestionTypeOfWord(std::string_view word) {
    for (const TQuestionType questionType : {TQuestionType::FindName, TQuestionType::FindFormula}) {
        if (word == QuestionTypeWord(questionType)) {
            return questionType;
        }
    }
    return std::nullopt;
}

}  // namespace saltwise
