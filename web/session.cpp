#include "web/session.h"

#include <optional>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "catalogue/exclusions.h"
#include "exercise/questions_setting.h"
#include "tools/cli_options.h"

namespace saltwise {
TWebSession::TWebSession(TExerciseView& view, const TDrillOptions& options, uint32_t clockSeed)
    : exercise_(view, options.Seed.value_or(clockSeed)) {
    exercise_.SetQuestionsOption(options.Questions);
    exercise_.ChooseMode(options.QuestionType);
}

std::string TWebSession::LoadCatalogues(const TCatalogueText& anions, const TCatalogueText& cations,
                                        const TCatalogueText& exclusions) {
    TAnions anionRecords;
    TCations cationRecords;
    TExclusionRules rules;
    const std::string* loading = &anions.FileName;
    try {
        anionRecords = ParseAnions(anions.Bytes, anions.FileName);
        loading = &cations.FileName;
        cationRecords = ParseCations(cations.Bytes, cations.FileName);
        if (!exclusions.FileName.empty()) {
            loading = &exclusions.FileName;
            rules =
                ParseExclusions(exclusions.Bytes, anionRecords, cationRecords, exclusions.FileName);
        }
    } catch (const TRunTimeError& error) {
        return LoadFailureText(*loading, error);
    } catch (const std::bad_alloc&) {
        return *loading + ": out of memory";
    }
    exercise_.SetCatalogues(std::move(anionRecords), std::move(cationRecords), rules);
    ChooseMode(QuestionType());
    return {};
}

void TWebSession::ChooseMode(TQuestionType questionType) {
    exercise_.ChooseMode(questionType);
}

std::string TWebSession::QuestionsEntryDefault() const {
    return std::to_string(exercise_.State().iQuestionsOption);
}

std::string TWebSession::EnterQuestions(const std::string& entry) {
    try {
        if (const std::optional<int32_t> setting = QuestionsOptionFromEntry(entry)) {
            exercise_.SetQuestionsOption(*setting);
        }
    } catch (const TConvertError& error) {
        return error.what();
    }
    return {};
}

std::string ErrorBoxText(const std::string& message) {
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
