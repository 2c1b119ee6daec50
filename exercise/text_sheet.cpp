/*
 * Lays a worksheet out as plain text: a head, the numbered questions with a line to write on, then
 * the answer key under a heading of its own. Both loops walk the same questions in the same order,
 * which is what makes a number in the key fit its question.
 */
#include "exercise/sheet_text.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

constexpr std::string_view AnswerLine = "____________________________________";

// A name of the key, with its alternate where there is one.
std::string KeyNames(const TWorksheetQuestion& question) {
    std::string names = PrintableText(question.Name);
    if (!question.Alternate.empty()) {
        names += " (";
        names += WorksheetAlsoText;
        names += PrintableText(question.Alternate);
        names += ')';
    }
    return names;
}

}  // namespace

std::string WorksheetText(const TWorksheet& sheet) {
    const std::string title = PrintableText(sheet.Title);
    // Built once because it stands both under the task and in the key's head; without topics no
    // empty line is added.
    const std::string about =
        WorksheetAbout(sheet) +
        (sheet.TopicsLine.empty() ? "" : "\n" + PrintableText(sheet.TopicsLine));
    std::string text = title + "\n\n";
    text += WorksheetLearnerLine;
    text += "\n\n";
    text += WorksheetTask(sheet.Mode);
    text += "\n" + about + "\n\n";
    int32_t number = 0;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        // Only a formula gets subscripts; digits in a name stay as they are.
        const std::string shown = question.Kind == TQuestionType::FindName
                                      ? SubscriptFormula(PrintableText(question.Formula))
                                      : PrintableText(question.Shown);
        text += std::to_string(++number) + ". " + shown + "   ";
        text += AnswerLine;
        text += "\n\n";
    }
    text += WorksheetKeyHeading;
    text += ": " + title + "\n" + about + "\n\n";
    // The key counts from 1 again.
    number = 0;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        text += std::to_string(++number) + ". " + KeyNames(question) + " = " +
                SubscriptFormula(PrintableText(question.Formula)) + "\n";
    }
    return text;
}

}  // namespace saltwise
