// The two kinds of question, one for each exercise of the File menu.
#pragma once

namespace saltwise {

enum class TQuestionType {
    FindName,     // "Find compound name": a formula is shown, its name is typed
    FindFormula,  // "Find compound formula": a name is shown, its formula is typed
};

}  // namespace saltwise
