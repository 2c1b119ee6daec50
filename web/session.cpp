/*
 * Turns the page's requests into calls on one exercise object, and turns failures of reading into
 * message texts, with an empty text for success. The exercise holds the ions, the mode and the
 * number of questions, and the worksheet methods read the ions and that number back through its
 * State(). The exclusions are held here as well, because the sheets need them beside the ions.
 * LoadCatalogues sets both together, so a sheet and the exercise draw on the same compounds. The
 * worksheet methods are const and build each sheet from this state on demand.
 */
#include "web/session.h"

#include <cctype>
#include <optional>
#include <utility>
#include <variant>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "catalogue/exclusions.h"
#include "catalogue/load_failure.h"
#include "exercise/catalogue_check.h"
#include "exercise/questions_setting.h"
#include "exercise/sheet_text.h"
#include "exercise/worksheet.h"
#include "web/page_address.h"

namespace saltwise {
namespace {

// A message in the command line's words as a sentence of the page: its first
// letter a capital and a full stop at its end.
std::string Sentence(std::string message) {
    // front() on an empty string is undefined, so an empty message skips the capital.
    if (!message.empty()) {
        // toupper takes only EOF or the values of an unsigned char; a plain char may be negative
        // for a byte of a UTF-8 letter.
        message.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
    }
    return ErrorBoxText(message);
}

}  // namespace

// A seed of 0 in the options counts as given: clockSeed steps in only when the option holds no
// value.
TWebSession::TWebSession(TExerciseView& view, const TDrillOptions& options, uint32_t clockSeed)
    : exercise_(view, options.Seed.value_or(clockSeed)) {
    exercise_.SetQuestionsOption(options.Questions);
    exercise_.ChooseMode(options.QuestionType);
}

std::string TWebSession::LoadCatalogues(const TCatalogueText& positiveIons,
                                        const TCatalogueText& negativeIons,
                                        const TCatalogueText& exclusions, TCatalogueSource source) {
    // Parsing fills locals, so an exception part of the way through leaves the drilled catalogues,
    // rules_ and source_ untouched.
    TPositiveIons positiveIonRecords;
    TNegativeIons negativeIonRecords;
    TExclusionRules rules;
    // Follows the file being read, so that the handlers below can name it; it has to move on
    // before each parse, or a failure would be put down to the file before.
    const std::string* loading = &positiveIons.FileName;
    try {
        positiveIonRecords = ParsePositiveIons(positiveIons.Bytes, positiveIons.FileName);
        loading = &negativeIons.FileName;
        negativeIonRecords = ParseNegativeIons(negativeIons.Bytes, negativeIons.FileName);
        // The exclusions come last because their parser takes the records of both ion files.
        if (!exclusions.FileName.empty()) {
            loading = &exclusions.FileName;
            rules = ParseExclusions(exclusions.Bytes, positiveIonRecords, negativeIonRecords,
                                    exclusions.FileName);
        }
    } catch (const TRunTimeError& error) {
        return LoadFailureText(*loading, error);
    } catch (const std::bad_alloc&) {
        return *loading + ": out of memory";
    }
    // The rules are passed on before they are moved into rules_; the other way round the exercise
    // would be given a moved-from object.
    exercise_.SetCatalogues(std::move(positiveIonRecords), std::move(negativeIonRecords), rules);
    rules_ = std::move(rules);
    source_ = source;
    ChooseMode(QuestionType());
    return {};
}

void TWebSession::ChooseMode(TQuestionType questionType) {
    exercise_.ChooseMode(questionType);
}

std::string TWebSession::QuestionsEntryDefault() const {
    return std::to_string(exercise_.State().QuestionsOption);
}

std::string TWebSession::EnterQuestions(const std::string& entry) {
    try {
        // An entry without a value leaves the setting alone and still counts as success; only a
        // conversion error gives a message.
        if (const std::optional<int32_t> setting = QuestionsOptionFromEntry(entry)) {
            exercise_.SetQuestionsOption(*setting);
        }
    } catch (const TConvertError& error) {
        return error.what();
    }
    return {};
}

int32_t TWebSession::MostWorksheetQuestions() const {
    const TExerciseState& state = exercise_.State();
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    return saltwise::MostWorksheetQuestions(state.PositiveIons, state.NegativeIons, rules_);
}

int32_t TWebSession::WorksheetQuestionsEntryDefault() const {
    return WorksheetQuestionsDefault(exercise_.State().QuestionsOption, MostWorksheetQuestions());
}

TWebWorksheet TWebSession::Worksheet(const TWorksheetEntries& entries) const {
    TWebWorksheet result;
    // Holds either a request or a message; the message alternative is dealt with first, so
    // std::get below cannot throw.
    const auto request = ReadWorksheetEntries(entries, MostWorksheetQuestions());
    if (const std::string* message = std::get_if<std::string>(&request)) {
        result.Message = *message;
        return result;
    }
    const TExerciseState& state = exercise_.State();
    const TWorksheet sheet = BuildWorksheet(state.PositiveIons, state.NegativeIons,
                                            std::get<TWorksheetRequest>(request), rules_);
    // A well-formed request can still yield no questions, and the message is then worked out from
    // the ions and the exclusions.
    if (sheet.Questions.empty()) {
        result.Message = EmptyWorksheetText(state.PositiveIons, state.NegativeIons, rules_);
        return result;
    }
    // The number of questions the sheet really has, so a sheet cut from 40 to 26 gets a link for
    // 26.
    const auto count = static_cast<int32_t>(sheet.Questions.size());
    result.Html = WorksheetHtml(sheet);
    result.About = WorksheetAbout(sheet);
    if (sheet.Cut()) {
        result.Notice = Sentence(WorksheetCutText(sheet));
    }
    // Just one of NoLink and Fragment is set from here on. The mixed case is tested first, so a
    // mixed sheet of opened catalogues gives the mode as its reason.
    if (sheet.Mode == TWorksheetMode::Mixed) {
        result.NoLink = "A mixed sheet has no exercise of its own on the page.";
    } else if (source_ == TCatalogueSource::Opened) {
        result.NoLink =
            "A link to the page drills its own catalogues, not those opened on this device.";
    } else {
        // Mixed is ruled out above, so a mode other than FindName means FindFormula here.
        const TQuestionType type = sheet.Mode == TWorksheetMode::FindName
                                       ? TQuestionType::FindName
                                       : TQuestionType::FindFormula;
        result.Fragment = PageAddressFragment(sheet.Seed, type, count);
    }
    result.FileName = "worksheet-" + std::to_string(sheet.Seed) + ".html";
    return result;
}

std::string CheckReport(const TCatalogueText& positiveIons, const TCatalogueText& negativeIons,
                        const TCatalogueText& exclusions) {
    // The readers hold references to the parameters, which outlive the call to CheckCatalogues
    // below.
    const TCheckSource positiveIonsSource{positiveIons.FileName,
                                          [&positiveIons] { return positiveIons.Bytes; }};
    const TCheckSource negativeIonsSource{negativeIons.FileName,
                                          [&negativeIons] { return negativeIons.Bytes; }};
    const TOptionalCheckSource exclusionsSource{exclusions.FileName,
                                                [&exclusions]() -> std::optional<std::string> {
                                                    // No value means that there is no exclusions file,
                                                    // which keeps it apart from a named file with no
                                                    // bytes.
                                                    if (exclusions.FileName.empty()) {
                                                        return std::nullopt;
                                                    }
                                                    return exclusions.Bytes;
                                                }};
    return CheckCatalogues(positiveIonsSource, negativeIonsSource, exclusionsSource).Report;
}

std::string ErrorBoxText(const std::string& message) {
    // "out of memory" becomes "out of memory.", while a message that already ends in a full stop
    // is returned unchanged; an empty one becomes a lone full stop.
    if (!message.empty() && message.back() == '.') {
        return message;
    }
    return message + ".";
}

std::string AboutTitle() {
    return "About \"Saltwise\"";
}

std::string AboutText() {
    return "Mineral chemistry:\r\n"
           "Nomenclature of ionic compounds exercise generator.\r\n\r\n"
           "Version 1.0 (web)";
}

}  // namespace saltwise
