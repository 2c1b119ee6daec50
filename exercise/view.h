// What the exercise cycle needs of a screen: the question button, the edits of
// both modes, the evaluation line and the hint line under it, column 1 of the
// score grid, the status bar, the File menu's "Practise mistakes" and a modal
// information message. The Qt window, the terminal drill and the tests each
// implement it.
#pragma once

#include <cstdint>
#include <string>

#include "exercise/question_type.h"

namespace saltwise {

// What the hint line under the evaluation line shows.
enum class THintKind {
    Hint,  // after a false answer: what went wrong
    Note,  // after an answer accepted once brought to form: the preferred form
};

class TExerciseView {
public:
    virtual ~TExerciseView() = default;

    // btQuestion: caption, enabled state, focus.
    virtual void SetQuestionCaption(const std::string& caption) = 0;
    virtual void SetQuestionEnabled(bool enabled) = 0;
    virtual void FocusQuestion() = 0;

    // The read-only boxes: the formula asked in find-the-name mode, the name
    // asked in find-the-formula mode, the evaluation line.
    virtual void SetFormulaText(const std::string& text) = 0;  // edFormula
    virtual void SetNameText(const std::string& text) = 0;     // edName
    virtual void SetEvalText(const std::string& text) = 0;     // edEval
    // The hint line under the evaluation line; an empty text clears it.
    virtual void SetHintText(const std::string& text, THintKind kind) = 0;

    // The answer boxes: the name typed in find-the-name mode, the formula
    // typed in find-the-formula mode.
    virtual std::string UNameText() const = 0;  // edUName
    virtual void SetUNameText(const std::string& text) = 0;
    virtual void FocusUName() = 0;
    virtual std::string UFormulaText() const = 0;  // edUFormula
    virtual void SetUFormulaText(const std::string& text) = 0;
    virtual void FocusUFormula() = 0;

    // Column 1 of the score grid, rows 0 (Questions) to 3 (Success).
    virtual void SetScoreCell(int32_t row, const std::string& text) = 0;

    // Shows the controls of one kind of question, FindName (laFormula, edFormula,
    // edUName) or FindFormula (laName, edName, edUFormula), and hides the others.
    virtual void ShowModeControls(TQuestionType questionType) = 0;

    // Both answer boxes: read-only from the end of an exercise until a mode or a
    // practice round is chosen.
    virtual void SetAnswerReadOnly(bool readOnly) = 0;

    // The status bar: where the learner stands, or what to do next.
    virtual void SetStatusText(const std::string& text) = 0;

    // File, "Practise mistakes": enabled while missed compounds wait for practice.
    virtual void SetPractiseEnabled(bool enabled) = 0;
    // File, "Practise weak spots": enabled while the last exercise's weak spots
    // wait for practice, also those of answers right only at the second try.
    virtual void SetPractiseWeakSpotsEnabled(bool enabled) = 0;

    // A modal information message with one OK button; returns once it is closed.
    // A detail that is not empty (the review at the end of an exercise, one line
    // per false answer) is shown beside the text, scrolling when it is long.
    // Every text is plain, never markup.
    virtual void ShowInformation(const std::string& title, const std::string& text,
                                 const std::string& detail) = 0;
};

}  // namespace saltwise
