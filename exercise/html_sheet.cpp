/*
 * Builds the worksheet as one HTML page with its style inside: a section of questions and, on a
 * new page, a section with the key. WorksheetHtml walks the sheet's questions twice in the same
 * order, so the numbers of the two lists agree. The sheet's own text passes through Escaped,
 * directly or by way of FormulaHtml, before it joins the page; the style, the fixed markup and the
 * counted numbers are added as they stand.
 */
#include "exercise/sheet_text.h"

#include "nomenclature/spoken.h"

namespace saltwise {
namespace {

// The page's style: the margins of @page leave the paper size to the printer,
// and the widths follow the page, so the sheet prints on A4 and on Letter.
constexpr std::string_view Style =
    "@page { margin: 15mm; }\n"
    "body { font-family: 'DejaVu Sans', Arial, Helvetica, sans-serif; font-size: 12pt;"
    " color: #000; background: #fff; margin: 0; }\n"
    "h1 { font-size: 18pt; margin: 0 0 5mm; }\n"
    "h2 { font-size: 15pt; margin: 0 0 4mm; }\n"
    ".learner { display: flex; gap: 3mm; margin: 0 0 5mm; }\n"
    ".learner .line { flex: 1; border-bottom: 1px solid #000; }\n"
    ".about { margin: 0 0 5mm; }\n"
    "ol { list-style: none; margin: 0; padding: 0; }\n"
    ".questions li { display: flex; align-items: baseline; gap: 3mm; margin: 0 0 7mm;"
    " break-inside: avoid; page-break-inside: avoid; }\n"
    ".questions .answer { flex: 1; min-width: 40mm; border-bottom: 1px solid #000; }\n"
    ".key li { margin: 0 0 2mm; }\n"
    ".key { break-before: page; page-break-before: always; }\n"
    ".spoken { position: absolute; width: 1px; height: 1px; overflow: hidden;"
    " clip-path: inset(50%); white-space: nowrap; }\n";

// Replaces the five characters that HTML gives a meaning, quotes among them, so the result also
// fits inside a quoted attribute. The text is read once and the result is never read again, so the
// ampersand of a replacement is not itself replaced.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : PrintableText(text)) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                // The bytes of a UTF-8 character beyond ASCII pass through here unchanged, since
                // none of them equals one of the five.
                escaped += c;
        }
    }
    return escaped;
}

// A formula with its digits in <sub>, hidden from screen readers, and beside
// it, hidden from the eye, the formula spelt for speech: read as printed,
// Sr(NO₃)₂ and Sr(NO₂)₂ sound alike.
std::string FormulaHtml(std::string_view formula) {
    std::string html = "<span aria-hidden=\"true\">";
    for (const TFormulaRun& run : FormulaRuns(formula)) {
        html += run.Subscript ? "<sub>" + Escaped(run.Text) + "</sub>" : Escaped(run.Text);
    }
    return html + "</span><span class=\"spoken\">" + Escaped(SpokenText(formula)) + "</span>";
}

// The style switches the list's own markers off, so the number has to be written as text; without
// it the items would show none.
std::string Number(int32_t number) {
    return "<span class=\"number\">" + std::to_string(number) + ". </span>";
}

}  // namespace

std::string WorksheetHtml(const TWorksheet& sheet) {
    const std::string title = Escaped(sheet.Title);
    // Made once for both sections. The line break is joined on outside Escaped, or it would be
    // printed as text, and an empty TopicsLine adds no break.
    const std::string about =
        Escaped(WorksheetAbout(sheet)) +
        (sheet.TopicsLine.empty() ? "" : "<br>\n" + Escaped(sheet.TopicsLine));
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
        "</title>\n<style>\n";
    html += Style;
    html += "</style>\n</head>\n<body>\n<section class=\"sheet\">\n<h1>" + title + "</h1>\n";
    html +=
        "<p class=\"learner\">Name: <span class=\"line\"></span> Date: "
        "<span class=\"line\"></span></p>\n";
    html += "<p class=\"task\">" + Escaped(WorksheetTask(sheet.Mode)) + "</p>\n";
    html += "<p class=\"about\">" + about + "</p>\n<ol class=\"questions\">\n";
    int32_t number = 0;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        // A FindName question prints its Formula with subscripts and the spelt form for speech;
        // the other kinds print Shown as plain text.
        const std::string shown = question.Kind == TQuestionType::FindName
                                      ? FormulaHtml(question.Formula)
                                      : Escaped(question.Shown);
        html += "<li>" + Number(++number) + "<span class=\"shown\">" + shown +
                "</span><span class=\"answer\"></span></li>\n";
    }
    // The class "key" is what the page break rule in Style goes by.
    html += "</ol>\n</section>\n<section class=\"key\">\n<h2>";
    html += Escaped(WorksheetKeyHeading);
    html += ": " + title + "</h2>\n<p class=\"about\">" + about + "</p>\n<ol>\n";
    // Counting starts again at 1, so item 3 of the key answers question 3. Both loops must keep
    // the same order and skip nothing.
    number = 0;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        html += "<li>" + Number(++number) + "<span class=\"name\">" + Escaped(question.Name) +
                "</span>";
        if (!question.Alternate.empty()) {
            html += " (" + Escaped(WorksheetAlsoText) + "<span class=\"alternate\">" +
                    Escaped(question.Alternate) + "</span>)";
        }
        html += " = <span class=\"formula\">" + FormulaHtml(question.Formula) + "</span></li>\n";
    }
    html += "</ol>\n</section>\n</body>\n</html>\n";
    return html;
}

}  // namespace saltwise
