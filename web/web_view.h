// The exercise view of the page: every view operation is passed on to the
// page's JavaScript object of the same name in lower camel case
// (SetQuestionCaption -> setQuestionCaption), which shows it in the page. The
// kind of question crosses as its word, "name" or "formula". Every text
// crosses as DisplayText (catalogue/display_text.h) shows it, so that no
// character a screen would obey reaches the page; the status line in the
// page's own words. The question, the evaluation, the hint and the review
// cross with their spoken form (nomenclature/spoken.h) beside them. Each
// operation crosses as one block of texts (web/packed_texts.h): its name, then
// its arguments, a yes or no as "1" or "" and a row as its digits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exercise/question_type.h"
#include "exercise/view.h"

namespace saltwise {

class TWebView final : public TExerciseView {
public:
    // page: the number under which web/page_api.js keeps the JavaScript
    // object with the view's operations.
    explicit TWebView(int32_t page);

    void SetQuestionCaption(const std::string& caption) override;
    void SetQuestionEnabled(bool enabled) override;
    void FocusQuestion() override;

    void SetFormulaText(const std::string& text) override;
    void SetNameText(const std::string& text) override;
    void SetEvalText(const std::string& text) override;
    // The page's hint line; the kind crosses as "hint" or "note".
    void SetHintText(const std::string& text, THintKind kind) override;

    std::string UNameText() const override;
    void SetUNameText(const std::string& text) override;
    void FocusUName() override;
    std::string UFormulaText() const override;
    void SetUFormulaText(const std::string& text) override;
    void FocusUFormula() override;

    void SetScoreCell(int32_t row, const std::string& text) override;
    void ShowModeControls(TQuestionType questionType) override;
    void SetAnswerReadOnly(bool readOnly) override;
    void SetStatusText(const std::string& text) override;
    void SetPractiseEnabled(bool enabled) override;
    void SetPractiseWeakSpotsEnabled(bool enabled) override;
    void ShowInformation(const std::string& title, const std::string& text,
                         const std::string& detail) override;

    // The page's error box: a call into the engine failed (web/page_call.h).
    void ShowError(const std::string& text) const;

private:
    // Passes on an operation: its name, then its arguments.
    void Call(const std::vector<std::string>& operation) const;
    // The text an operation without arguments reads from the page.
    std::string Read(const std::string& operation) const;

    int32_t page_;
};

}  // namespace saltwise
