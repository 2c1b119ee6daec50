/*
 * Connects the page's requests to the engine's session and shapes the answers as texts the page
 * can show. Opened files go through the check and then the load, and a successful load also
 * records where the catalogues came from. Worksheet later uses that record to decide whether its
 * sheet can have a link. The free functions at the end produce the check's report and pick its
 * first error for OpenCatalogues.
 */
#include "web/page_model.h"

#include <optional>
#include <variant>

#include "exercise/catalogue_check.h"
#include "exercise/message_text.h"
#include "exercise/sheet_text.h"
#include "exercise/worksheet.h"
#include "web/page_address.h"

namespace saltwise {

TPageModel::TPageModel(TExerciseView& view, const TExerciseSettings& settings, uint32_t clockSeed)
    : session_(view, clockSeed) {
    session_.Begin(settings, clockSeed);
}

std::string TPageModel::LoadCatalogues(const TCatalogueText& positiveIons,
                                       const TCatalogueText& negativeIons,
                                       const TCatalogueText& exclusions, TCatalogueSource source,
                                       const TCatalogueText& names) {
    if (const std::optional<TLoadFailure> failure =
            session_.LoadTexts(positiveIons, negativeIons, exclusions, names)) {
        return failure->Text;
    }
    // Set only after the load has succeeded, so that source_ keeps describing the catalogues
    // actually being drilled.
    source_ = source;
    return {};
}

TOpenedCatalogues TPageModel::OpenCatalogues(const TCatalogueText& positiveIons,
                                             const TCatalogueText& negativeIons,
                                             const TCatalogueText& exclusions,
                                             const TCatalogueText& names) {
    TOpenedCatalogues opened;
    opened.Report = CheckReport(positiveIons, negativeIons, exclusions, names);
    opened.Error = FirstCheckError(opened.Report);
    opened.Failure =
        LoadCatalogues(positiveIons, negativeIons, exclusions, TCatalogueSource::Opened, names);
    // Three outcomes: a failed load keeps Failure and Report; files that load but have an error
    // keep Error and Report; files without an error line keep none of them, so a report of
    // warnings alone is dropped.
    if (!opened.Failure.empty()) {
        opened.Error.clear();
    } else if (opened.Error.empty()) {
        opened.Report.clear();
    }
    return opened;
}

bool TPageModel::ExerciseUnderWay() const {
    return session_.State().State != TCycleState::Start && session_.Exercise().QuestionEnabled();
}

std::string TPageModel::TakeLinkTopics(const std::optional<std::string>& topics, bool balance) {
    // A link without topics= clears any earlier choice but still applies balance, whereas a
    // topics= that is present, even if empty, goes through EnterTopics and its checks.
    if (!topics) {
        session_.SetTopics({"", "", balance});
        return {};
    }
    const std::string problem = session_.EnterTopics(*topics, balance);
    return problem.empty() ? problem : "topics " + problem;
}

TWebWorksheet TPageModel::Worksheet(const TWorksheetEntries& entries) const {
    TWebWorksheet result;
    const auto request = ReadWorksheetEntries(entries, session_.MostWorksheetQuestions());
    // The entries yield either a request or a message saying what is wrong with them; a message
    // ends the work before any sheet is drawn.
    if (const std::string* message = std::get_if<std::string>(&request)) {
        result.Message = *message;
        return result;
    }
    TWorksheetRequest asked = std::get<TWorksheetRequest>(request);
    // The box's entries do not supply the topics, so they are copied from the session before the
    // sheet is made.
    asked.Topics = session_.Topics();
    const TSheetResult made = session_.Worksheet(asked);
    // A reference into made, which therefore has to live until the result is filled in.
    const TWorksheet& sheet = made.Sheet;
    if (sheet.Questions.empty()) {
        result.Message = made.NothingToAsk;
        return result;
    }
    result.Html = WorksheetHtml(sheet);
    result.About = WorksheetAbout(sheet);
    if (!made.Cut.empty()) {
        result.Notice = AsSentence(made.Cut);
    }
    // Tested before the source, so a mixed sheet from opened catalogues gives this reason. It also
    // leaves just two modes for the choice of type below.
    if (sheet.Mode == TWorksheetMode::Mixed) {
        result.NoLink = "A mixed sheet has no exercise of its own on the page.";
    } else if (source_ == TCatalogueSource::Opened) {
        result.NoLink =
            "A link to the page drills its own catalogues, not those opened on this device.";
    } else {
        const TQuestionType type = sheet.Mode == TWorksheetMode::FindName
                                       ? TQuestionType::FindName
                                       : TQuestionType::FindFormula;
        // Counts the questions the sheet really has, not those asked for, so the link of a
        // shortened sheet stops at the same number.
        const auto questions = static_cast<int32_t>(sheet.Questions.size());
        result.Fragment = PageAddressFragment(sheet.Seed, type, questions, sheet.Topics);
        // The fragment keeps the sheet's own number even when it is below the minimum. With a
        // minimum of 10, a sheet of 4 gets a note that the exercise goes on past question 4.
        if (questions < FewestQuestions) {
            result.LinkNote = "The link's exercise asks at least " +
                              std::to_string(FewestQuestions) +
                              " questions: it goes on past the sheet's last question, " +
                              std::to_string(questions) + ".";
        }
    }
    result.FileName = "worksheet-" + std::to_string(sheet.Seed) + ".html";
    return result;
}

namespace {

// A file of the page as the check reads it: none when it has no name.
TOptionalCheckSource OptionalSource(const TCatalogueText& text) {
    // The lambda holds text by reference, so the file must outlive the source made from it.
    // Returning nullopt tells a file that was not given from one that is merely empty.
    return {text.FileName, [&text]() -> std::optional<std::string> {
                if (text.FileName.empty()) {
                    return std::nullopt;
                }
                return text.Bytes;
            }};
}

}  // namespace

std::string CheckReport(const TCatalogueText& positiveIons, const TCatalogueText& negativeIons,
                        const TCatalogueText& exclusions, const TCatalogueText& names) {
    // These sources also refer to the caller's files instead of copying their bytes; they are used
    // up within this call.
    const TCheckSource positiveSource{positiveIons.FileName,
                                      [&positiveIons] { return positiveIons.Bytes; }};
    const TCheckSource negativeSource{negativeIons.FileName,
                                      [&negativeIons] { return negativeIons.Bytes; }};
    return CheckCatalogues(positiveSource, negativeSource, OptionalSource(exclusions),
                           OptionalSource(names))
        .Report;
}

std::string FirstCheckError(const std::string& report) {
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        // The last line may lack a newline, in which case it runs to the end of the report.
        end = end == std::string::npos ? report.size() : end;
        const std::string line = report.substr(start, end - start);
        // The colons and spaces are part of the match, so the word "error" elsewhere, as in a
        // summary, does not count.
        if (line.find(": error: ") != std::string::npos) {
            return line;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace saltwise
