/*
 * Makes the text pieces of a worksheet: catalogue text put through the display rule, formulas cut
 * into runs, the task line and the counts. Each function works from its arguments alone.
 */
#include "catalogue/display_text.h"
#include "exercise/sheet_text.h"

namespace saltwise {

std::string PrintableText(std::string_view text) {
    // The one rule of what catalogue text may reach a screen, a terminal or paper.
    return DisplayText(text);
}

std::vector<TFormulaRun> FormulaRuns(std::string_view formula) {
    std::vector<TFormulaRun> runs;
    for (const char c : formula) {
        const bool digit = c >= '0' && c <= '9';
        // A new run starts wherever digits and other characters change over: H2SO4 gives H, 2, SO,
        // 4, with 2 and 4 marked as subscripts. The empty test must come first, as back() needs an
        // element.
        if (runs.empty() || runs.back().Subscript != digit) {
            runs.push_back({std::string(), digit});
        }
        runs.back().Text += c;
    }
    return runs;
}

std::string_view WorksheetTask(TWorksheetMode mode) {
    switch (mode) {
        case TWorksheetMode::FindName:
            return "Find compound name: write the name of each formula.";
        case TWorksheetMode::FindFormula:
            return "Find compound formula: write the formula of each name.";
        // Leaves the switch for the return below it, which names both tasks.
        case TWorksheetMode::Mixed:
            break;
    }
    return "Write the name of each formula and the formula of each name.";
}

std::string WorksheetCutText(const TWorksheet& sheet) {
    const std::string count = std::to_string(sheet.Questions.size());
    return "the catalogues give " + count + " questions, not " + std::to_string(sheet.Requested) +
           "; the sheet has " + count;
}

std::string WorksheetAbout(const TWorksheet& sheet) {
    const std::size_t count = sheet.Questions.size();
    return std::to_string(count) + (count == 1 ? " question" : " questions") + ", seed " +
           std::to_string(sheet.Seed);
}

}  // namespace saltwise
