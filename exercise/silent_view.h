// A view that shows nothing: it keeps only whether the button is enabled, and
// answers every question with an empty text. The worksheet builder draws its sheets on it, and the
// benchmarks run exercises on it.
#pragma once

#include <cstdint>
#include <string>

#include "exercise/view.h"

namespace saltwise {

class TSilentView : public TExerciseView {
public:
    void SetQuestionCaption(const std::string&) override {}
    void SetQuestionEnabled(bool enabled) override { enabled_ = enabled; }
    void FocusQuestion() override {}

    void SetFormulaText(const std::string&) override {}
    void SetNameText(const std::string&) override {}
    void SetEvalText(const std::string&) override {}
    void SetHintText(const std::string&, THintKind) override {}

    std::string UNameText() const override { return {}; }
    void SetUNameText(const std::string&) override {}
    void FocusUName() override {}
    std::string UFormulaText() const override { return {}; }
    void SetUFormulaText(const std::string&) override {}
    void FocusUFormula() override {}

    void SetScoreCell(int32_t, const std::string&) override {}
    void ShowModeControls(TQuestionType) override {}
    void SetAnswerReadOnly(bool) override {}
    void SetStatusText(const std::string&) override {}
    void SetPractiseEnabled(bool) override {}
    void SetPractiseWeakSpotsEnabled(bool) override {}
    void ShowInformation(const std::string&, const std::string&, const std::string&) override {}

    // Whether the question button is enabled.
    bool QuestionEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

}  // namespace saltwise
