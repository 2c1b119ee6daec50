// The exercise's screen as plain fields, for tests that drive long runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exercise/view.h"

namespace saltwise::testing {

// Each setter overwrites its field, so a test sees the last value, while ShowInformation appends
// and so keeps the messages of the whole run in order. The fields are public: a test can write
// UName or UFormula directly, and the matching getter then returns that text.
class TRecordingView : public TExerciseView {
public:
    std::string QuestionCaption() const override { return Caption; }
    void SetQuestionCaption(const std::string& caption) override { Caption = caption; }
    void SetQuestionEnabled(bool enabled) override { Enabled = enabled; }
    void FocusQuestion() override {}

    void SetFormulaText(const std::string& text) override { Formula = text; }
    void SetNameText(const std::string& text) override { Name = text; }
    void SetEvalText(const std::string& text) override { Eval = text; }

    std::string UNameText() const override { return UName; }
    void SetUNameText(const std::string& text) override { UName = text; }
    void FocusUName() override {}
    std::string UFormulaText() const override { return UFormula; }
    void SetUFormulaText(const std::string& text) override { UFormula = text; }
    void FocusUFormula() override {}

    // Rows run from 0 to 3. at() throws std::out_of_range for row 4, and for row -1 too, since the
    // cast to size_t makes it a huge index.
    void SetScoreCell(int32_t row, const std::string& text) override {
        Cells.at(static_cast<size_t>(row)) = text;
    }
    void ShowModeControls(int32_t) override {}
    // Returns at once with nothing to dismiss, so a long run does not wait here.
    void ShowInformation(const std::string& title, const std::string& text) override {
        Messages.emplace_back(title, text);
    }

    std::string Caption;
    bool Enabled = true;
    std::string Formula;
    std::string Name;
    std::string Eval;
    std::string UName;
    std::string UFormula;
    std::array<std::string, 4> Cells;
    std::vector<std::pair<std::string, std::string>> Messages;
};

}  // namespace saltwise::testing
