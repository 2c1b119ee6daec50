// What a worksheet prints beyond its questions, and the conversions every
// printed form shares: texts made safe to print, formulas split for subscripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercise/worksheet.h"

namespace saltwise {

inline constexpr std::string_view WorksheetLearnerLine =
    "Name: ______________________________   Date: ________________";
inline constexpr std::string_view WorksheetKeyHeading = "Answer key";
inline constexpr std::string_view WorksheetAlsoText = "also: ";

// What the learner does, for the line under the title.
std::string_view WorksheetTask(TWorksheetMode mode);
// The line under the task: the questions and the seed, e.g.
// "20 questions, seed 42", so that the same sheet can be made again.
std::string WorksheetAbout(const TWorksheet& sheet);
// What a cut sheet says of itself, for a message: "the catalogues give 5
// questions, not 20; the sheet has 5".
std::string WorksheetCutText(const TWorksheet& sheet);

// The text as DisplayText (catalogue/display_text.h) shows it: every control
// character (C0, DEL and C1), every bidirectional control and line separator,
// and every byte that is not part of well-formed UTF-8 replaced by U+FFFD, so
// that it prints as text and is never taken as a command by a terminal or
// printer, nor turns the writing direction.
std::string PrintableText(std::string_view text);

// One run of a formula: plain text, or digits to be set as subscripts.
struct TFormulaRun {
    std::string Text;
    bool Subscript;
    bool operator==(const TFormulaRun&) const = default;
};
// A plain-digit formula in runs, e.g. "Al2(SO4)3" -> Al, 2, (SO, 4, ), 3.
std::vector<TFormulaRun> FormulaRuns(std::string_view formula);

// The sheet as plain UTF-8 text: title, the learner's line, the task, the
// numbered questions ("1. " and an answer line), then the answer key.
std::string WorksheetText(const TWorksheet& sheet);

// The sheet as one self-contained HTML page (inline style, no scripts), the key
// on a page of its own when printed.
std::string WorksheetHtml(const TWorksheet& sheet);

}  // namespace saltwise
