/*
 * Carries the exercise's view operations across to the page's JavaScript as packed blocks of
 * texts. The setters convert their arguments to display form and hand them to Call, which sends
 * them one way. The two getters go through Read, which also takes a block back and frees it. The
 * object keeps nothing but the page number, so what the learner has typed is fetched from the page
 * at each request.
 */
#include "web/web_view.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "catalogue/display_text.h"
#include "nomenclature/spoken.h"
#include "web/module_texts.h"
#include "web/packed_texts.h"
#include "web/page_words.h"

// The page's side, in web/page_imports.js: passes the operation of a block on
// to the view kept under the number page; the reading returns its text as a
// block that the caller frees.
extern "C" {
void saltwise_view_call(int32_t page, const char* block, std::size_t size);
char* saltwise_view_read(int32_t page, const char* block, std::size_t size);
}

namespace saltwise {
namespace {

// A text as the page shows it, and as a screen reader should say it.
struct TShownText {
    std::string Shown;
    std::string Spoken;
};

// The spoken form is made from the shown one, so both describe the same text; it must be made
// before shown is moved into the result.
TShownText Shown(const std::string& text) {
    std::string shown = DisplayLines(text);
    std::string spoken = SpokenText(shown);
    return {std::move(shown), std::move(spoken)};
}

}  // namespace

TWebView::TWebView(int32_t page) : page_(page) {}

void TWebView::Call(const std::vector<std::string>& operation) const {
    // The block lives only until this method returns, so the pointer handed over is good for the
    // length of the call and no longer.
    const std::string block = PackTexts(operation);
    saltwise_view_call(page_, block.data(), block.size());
}

std::string TWebView::Read(const std::string& operation) const {
    const std::string asked = PackTexts({operation});
    char* answer = saltwise_view_read(page_, asked.data(), asked.size());
    uint32_t size = 0;
    // The answer starts with four bytes that give the length of the packed texts after them. They
    // are copied out with memcpy, which asks nothing of the pointer's alignment.
    std::memcpy(&size, answer, sizeof size);
    std::vector<std::string> texts = CallTexts(answer + sizeof size, size);
    // The block is this method's to free, once the texts have been unpacked into strings of their
    // own.
    std::free(answer);
    // front() needs at least one text; an answer without texts reads as an empty string.
    return texts.empty() ? std::string() : std::move(texts.front());
}

void TWebView::SetQuestionCaption(const std::string& caption) {
    Call({"setQuestionCaption", DisplayText(caption)});
}

void TWebView::SetQuestionEnabled(bool enabled) {
    Call({"setQuestionEnabled", FlagText(enabled)});
}

void TWebView::FocusQuestion() {
    Call({"focusQuestion"});
}

void TWebView::SetFormulaText(const std::string& text) {
    const TShownText shown = Shown(DisplayText(text));
    Call({"setFormulaText", shown.Shown, shown.Spoken});
}

void TWebView::SetNameText(const std::string& text) {
    const TShownText shown = Shown(DisplayText(text));
    Call({"setNameText", shown.Shown, shown.Spoken});
}

void TWebView::SetEvalText(const std::string& text) {
    const TShownText shown = Shown(DisplayText(text));
    Call({"setEvalText", shown.Shown, shown.Spoken});
}

void TWebView::SetHintText(const std::string& text, THintKind kind) {
    const TShownText shown = Shown(DisplayText(text));
    // The kind stands between the shown and the spoken text, so the spoken form is the third
    // argument here and the second in the setters above. A kind other than Note crosses as "hint".
    Call({"setHintText", shown.Shown, std::string(kind == THintKind::Note ? "note" : "hint"),
          shown.Spoken});
}

std::string TWebView::UNameText() const {
    return Read("uNameText");
}

void TWebView::SetUNameText(const std::string& text) {
    Call({"setUNameText", DisplayText(text)});
}

void TWebView::FocusUName() {
    Call({"focusUName"});
}

std::string TWebView::UFormulaText() const {
    return Read("uFormulaText");
}

void TWebView::SetUFormulaText(const std::string& text) {
    Call({"setUFormulaText", DisplayText(text)});
}

void TWebView::FocusUFormula() {
    Call({"focusUFormula"});
}

void TWebView::SetScoreCell(int32_t row, const std::string& text) {
    Call({"setScoreCell", std::to_string(row), DisplayText(text)});
}

void TWebView::ShowModeControls(TQuestionType questionType) {
    Call({"showModeControls", std::string(QuestionTypeWord(questionType))});
}

void TWebView::SetAnswerReadOnly(bool readOnly) {
    Call({"setAnswerReadOnly", FlagText(readOnly)});
}

void TWebView::SetStatusText(const std::string& text) {
    // The status is put into the page's words first, and the result is then converted for display.
    Call({"setStatusText", DisplayText(PageStatusText(text))});
}

void TWebView::SetPractiseEnabled(bool enabled) {
    Call({"setPractiseEnabled", FlagText(enabled)});
}

void TWebView::SetPractiseWeakSpotsEnabled(bool enabled) {
    Call({"setPractiseWeakSpotsEnabled", FlagText(enabled)});
}

void TWebView::ShowInformation(const std::string& title, const std::string& text,
                               const std::string& detail) {
    // Only the detail gets a spoken form; the title and the text cross as shown, ahead of it.
    const TShownText shown = Shown(detail);
    Call({"showInformation", DisplayText(title), DisplayLines(text), shown.Shown, shown.Spoken});
}

void TWebView::ShowError(const std::string& text) const {
    Call({"showError", text});
}

}  // namespace saltwise
