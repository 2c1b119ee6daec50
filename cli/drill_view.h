// The exercise view of the text-mode drill: the screen's texts are kept, and
// what the learner would see appear is printed as lines, catalogue text as
// DisplayText shows it, so that no control byte reaches the terminal.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "exercise/question_type.h"
#include "exercise/score.h"
#include "exercise/view.h"

namespace saltwise {

class TTerminalView : public TExerciseView {
public:
    explicit TTerminalView(std::ostream& out);

    void SetQuestionCaption(const std::string&) override {}
    void SetQuestionEnabled(bool enabled) override { enabled_ = enabled; }
    void FocusQuestion() override {}

    void SetFormulaText(const std::string& text) override { formula_ = text; }
    void SetNameText(const std::string& text) override { name_ = text; }
    // Prints the evaluation line when it is not being cleared.
    void SetEvalText(const std::string& text) override;
    // Prints "Hint: " or "Note: " and the hint when it is not being cleared.
    void SetHintText(const std::string& text, THintKind kind) override;

    std::string UNameText() const override { return uName_; }
    void SetUNameText(const std::string& text) override { uName_ = text; }
    // The name box takes the focus once the formula is shown: prints the question.
    void FocusUName() override;
    std::string UFormulaText() const override { return uFormula_; }
    void SetUFormulaText(const std::string& text) override { uFormula_ = text; }
    // The formula box takes the focus once the name is shown: prints the question.
    void FocusUFormula() override;

    // Keeps the cell; prints the score line once row 3 has been written.
    void SetScoreCell(int32_t row, const std::string& text) override;

    void ShowModeControls(TQuestionType questionType) override { questionType_ = questionType; }
    // The terminal has no answer box to lock, no status bar and no menu: the
    // drill prints its own prompts.
    void SetAnswerReadOnly(bool) override {}
    void SetStatusText(const std::string&) override {}
    void SetPractiseEnabled(bool) override {}
    void SetPractiseWeakSpotsEnabled(bool) override {}
    // Prints the message's text as lines. The detail is left to the drill, which
    // prints its review as tab-separated lines.
    void ShowInformation(const std::string& title, const std::string& text,
                         const std::string& detail) override;

    // Types an answer into the answer box of the shown mode.
    void TypeAnswer(const std::string& answer);
    // Prints the score as last shown, or a score of nothing asked when none was.
    void PrintScore();
    bool QuestionEnabled() const { return enabled_; }

private:
    std::ostream& out_;
    bool enabled_ = true;
    TQuestionType questionType_ = TQuestionType::FindName;
    std::string formula_;
    std::string name_;
    std::string uName_;
    std::string uFormula_;
    TScoreCells score_;
};

// One line of the four score cells, e.g.
// "Questions    1  Correct    1  False    0  Success 100%".
std::string ScoreLine(const TScoreCells& cells);

}  // namespace saltwise
