#include "web/web_view.h"

#include <string>
#include <utility>

#include "catalogue/display_text.h"
#include "nomenclature/spoken.h"
#include "web/page_words.h"

namespace saltwise {
namespace {

// A text as the page shows it, and as a screen reader should say it.
struct TShownText {
    std::string Shown;
    std::string Spoken;
};

TShownText Shown(const std::string& text) {
    std::string shown = DisplayLines(text);
    std::string spoken = SpokenText(shown);
    return {std::move(shown), std::move(spoken)};
}

}  // namespace

TWebView::TWebView(emscripten::val page) : page_(std::move(page)) {}

void TWebView::SetQuestionCaption(const std::string& caption) {
    page_.call<void>("setQuestionCaption", DisplayText(caption));
}

void TWebView::SetQuestionEnabled(bool enabled) {
    page_.call<void>("setQuestionEnabled", enabled);
}

void TWebView::FocusQuestion() {
    page_.call<void>("focusQuestion");
}

void TWebView::SetFormulaText(const std::string& text) {
    const TShownText shown = Shown(DisplayText(text));
    page_.call<void>("setFormulaText", shown.Shown, shown.Spoken);
}

void TWebView::SetNameText(const std::string& text) {
    const TShownText shown = Shown(DisplayText(text));
    page_.call<void>("setNameText", shown.Shown, shown.Spoken);
}

void TWebView::SetEvalText(const std::string& text) {
    const TShownText shown = Shown(DisplayText(text));
    page_.call<void>("setEvalText", shown.Shown, shown.Spoken);
}

void TWebView::SetHintText(const std::string& text, THintKind kind) {
    const TShownText shown = Shown(DisplayText(text));
    page_.call<void>("setHintText", shown.Shown,
                     std::string(kind == THintKind::Note ? "note" : "hint"), shown.Spoken);
}

std::string TWebView::UNameText() const {
    return page_.call<std::string>("uNameText");
}

void TWebView::SetUNameText(const std::string& text) {
    page_.call<void>("setUNameText", DisplayText(text));
}

void TWebView::FocusUName() {
    page_.call<void>("focusUName");
}

std::string TWebView::UFormulaText() const {
    return page_.call<std::string>("uFormulaText");
}

void TWebView::SetUFormulaText(const std::string& text) {
    page_.call<void>("setUFormulaText", DisplayText(text));
}

void TWebView::FocusUFormula() {
    page_.call<void>("focusUFormula");
}

void TWebView::SetScoreCell(int32_t row, const std::string& text) {
    page_.call<void>("setScoreCell", row, DisplayText(text));
}

void TWebView::ShowModeControls(TQuestionType questionType) {
    page_.call<void>("showModeControls", std::string(QuestionTypeWord(questionType)));
}

void TWebView::SetAnswerReadOnly(bool readOnly) {
    page_.call<void>("setAnswerReadOnly", readOnly);
}

void TWebView::SetStatusText(const std::string& text) {
    page_.call<void>("setStatusText", DisplayText(PageStatusText(text)));
}

void TWebView::SetPractiseEnabled(bool enabled) {
    page_.call<void>("setPractiseEnabled", enabled);
}

void TWebView::SetPractiseWeakSpotsEnabled(bool enabled) {
    page_.call<void>("setPractiseWeakSpotsEnabled", enabled);
}

void TWebView::ShowInformation(const std::string& title, const std::string& text,
                               const std::string& detail) {
    const TShownText shown = Shown(detail);
    page_.call<void>("showInformation", DisplayText(title), DisplayLines(text), shown.Shown,
                     shown.Spoken);
}

void TWebView::ShowError(const std::string& text) const {
    page_.call<void>("showError", text);
}

}  // namespace saltwise
