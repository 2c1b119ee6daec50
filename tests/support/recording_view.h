// A view that keeps every text the exercise writes as a plain string; shared by
// the exercise tests, the long runs and the exercise fuzz target.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exercise/question_type.h"
#include "exercise/view.h"

namespace saltwise::test {

// None holds until a first focus call; a later call replaces the earlier one, so a test sees where
// the focus ended, not the path it took.
enum class TFocus { None, Question, UName, UFormula };

// The defaulted comparison covers title, text and detail, so a test can compare whole messages, or
// the whole list, in one check.
struct TMessage {
    std::string Title;
    std::string Text;
    std::string Detail;
    bool operator==(const TMessage&) const = default;
};

// Stands in for the window: setters overwrite their field, so the latest value remains, while
// messages pile up in order. The fields are public because tests both read them and set them.
class TRecordingView : public TExerciseView {
public:
    void SetQuestionCaption(const std::string& caption) override { Caption = caption; }
    void SetQuestionEnabled(bool enabled) override { Enabled = enabled; }
    void FocusQuestion() override { Focus = TFocus::Question; }

    void SetFormulaText(const std::string& text) override { Formula = text; }
    void SetNameText(const std::string& text) override { Name = text; }
    void SetEvalText(const std::string& text) override { Eval = text; }
    void SetHintText(const std::string& text, THintKind kind) override {
        Hint = text;
        HintKind = kind;
    }

    // The exercise reads its answer from here, so a test plays the user by assigning UName before
    // it acts. SetUNameText writes the same field and replaces that entry.
    std::string UNameText() const override { return UName; }
    void SetUNameText(const std::string& text) override { UName = text; }
    void FocusUName() override { Focus = TFocus::UName; }
    std::string UFormulaText() const override { return UFormula; }
    void SetUFormulaText(const std::string& text) override { UFormula = text; }
    void FocusUFormula() override { Focus = TFocus::UFormula; }

    // The array has four rows, 0 to 3. Any other row makes at() throw; a negative one does too, as
    // the cast turns it into a huge index.
    void SetScoreCell(int32_t row, const std::string& text) override {
        Score.at(static_cast<size_t>(row)) = text;
    }
    void ShowModeControls(TQuestionType questionType) override { ShownMode = questionType; }
    void SetAnswerReadOnly(bool readOnly) override { AnswerReadOnly = readOnly; }
    void SetStatusText(const std::string& text) override { Status = text; }
    void SetPractiseEnabled(bool enabled) override { PractiseEnabled = enabled; }
    void SetPractiseWeakSpotsEnabled(bool enabled) override { PractiseWeakSpotsEnabled = enabled; }
    // Returns at once with nothing to dismiss, so a run goes on past its messages.
    void ShowInformation(const std::string& title, const std::string& text,
                         const std::string& detail) override {
        Messages.push_back({title, text, detail});
    }

    // The "never set" marks here and below tell a text that was never written from one that was
    // written as empty.
    std::string Caption = "never set";
    bool Enabled = false;
    TFocus Focus = TFocus::None;
    std::string Formula;
    std::string Name;
    std::string Eval;
    std::string Hint = "never set";
    THintKind HintKind = THintKind::Hint;
    std::string UName;
    std::string UFormula;
    std::array<std::string, 4> Score = {"never set", "never set", "never set", "never set"};
    // Stays empty until ShowModeControls is called, so a missing call is not mistaken for either
    // mode.
    std::optional<TQuestionType> ShownMode;
    bool AnswerReadOnly = false;
    std::string Status = "never set";
    bool PractiseEnabled = false;
    bool PractiseWeakSpotsEnabled = false;
    std::vector<TMessage> Messages;
};

}  // namespace saltwise::test
