/*
 * Prints the exercise as plain lines while the session drives it through the setters. The formula,
 * the name and the score cells are only stored when set; the question is printed when an answer
 * box takes the focus and the score when its last cell is filled, so the texts must be set before
 * those calls.
 */
#include "cli/drill_view.h"

#include <ostream>

#include "catalogue/display_text.h"
#include "exercise/score.h"

namespace saltwise {
namespace {

constexpr int32_t LastScoreRow = ScoreRows - 1;

}  // namespace

std::string ScoreLine(const TScoreCells& cells) {
    std::string line;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (row > 0) {
            line += "  ";
        }
        line += ScoreTitles[row];
        line += cells[row];
    }
    return line;
}

TTerminalView::TTerminalView(std::ostream& out) : out_(out) {}

void TTerminalView::SetEvalText(const std::string& text) {
    if (!text.empty()) {
        out_ << DisplayText(text) << '\n';
    }
}

void TTerminalView::SetHintText(const std::string& text, THintKind kind) {
    if (!text.empty()) {
        out_ << (kind == THintKind::Note ? "Note: " : "Hint: ") << DisplayText(text) << '\n';
    }
}

void TTerminalView::FocusUName() {
    out_ << "What is the name of " << DisplayText(formula_) << '\n';
}

void TTerminalView::FocusUFormula() {
    out_ << "What is the formula of " << DisplayText(name_) << '\n';
}

void TTerminalView::SetScoreCell(int32_t row, const std::string& text) {
    if (row < 0 || row > LastScoreRow) {
        return;
    }
    score_[static_cast<size_t>(row)] = text;
    // The last cell completes the line, so the rows before it must be written first, or their old
    // texts are printed. Clearing the last cell prints nothing.
    if (row == LastScoreRow && !text.empty()) {
        out_ << ScoreLine(score_) << '\n';
    }
}

void TTerminalView::ShowInformation(const std::string&, const std::string& text,
                                    const std::string&) {
    out_ << DisplayLines(text) << '\n';
}

void TTerminalView::TypeAnswer(const std::string& answer) {
    if (questionType_ == TQuestionType::FindName) {
        uName_ = answer;
    } else {
        uFormula_ = answer;
    }
}

void TTerminalView::PrintScore() {
    // An empty last cell means no finished score is held, so a line of zeros is printed instead.
    if (score_[LastScoreRow].empty()) {
        out_ << ScoreLine({FormatCount(0, ""), FormatCount(0, ""), FormatCount(0, ""),
                           FormatCount(0, "%")})
             << '\n';
    } else {
        out_ << ScoreLine(score_) << '\n';
    }
}

}  // namespace saltwise
