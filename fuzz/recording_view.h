// A screen for the exercise made of plain fields, so a fuzz target can watch
// every text, caption, focus and message the cycle produces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exercise/view.h"
#include "fuzz/checks.h"

namespace saltwise::fuzz {

enum class TFocus { None, Question, UName, UFormula };

class TRecordingView : public TExerciseView {
public:
    std::string QuestionCaption() const override { return Caption; }
    void SetQuestionCaption(const std::string& caption) override { Caption = caption; }
    void SetQuestionEnabled(bool enabled) override { Enabled = enabled; }
    void FocusQuestion() override { Focus = TFocus::Question; }

    void SetFormulaText(const std::string& text) override { Formula = text; }
    void SetNameText(const std::string& text) override { Name = text; }
    void SetEvalText(const std::string& text) override { Eval = text; }

    std::string UNameText() const override { return UName; }
    void SetUNameText(const std::string& text) override { UName = text; }
    void FocusUName() override { Focus = TFocus::UName; }
    std::string UFormulaText() const override { return UFormula; }
    void SetUFormulaText(const std::string& text) override { UFormula = text; }
    void FocusUFormula() override { Focus = TFocus::UFormula; }

    void SetScoreCell(int32_t row, const std::string& text) override {
        Require(row >= 0 && row < static_cast<int32_t>(Cells.size()), "a score row outside 0 to 3");
        Cells[static_cast<size_t>(row)] = text;
    }

    void ShowModeControls(int32_t questionType) override { ShownMode = questionType; }

    void ShowInformation(const std::string& title, const std::string& text) override {
        Messages.emplace_back(title, text);
    }

    std::string Caption;
    bool Enabled = true;
    TFocus Focus = TFocus::None;
    std::string Formula;
    std::string Name;
    std::string Eval;
    std::string UName;
    std::string UFormula;
    std::array<std::string, 4> Cells;
    int32_t ShownMode = 0;
    std::vector<std::pair<std::string, std::string>> Messages;
};

}  // namespace saltwise::fuzz
