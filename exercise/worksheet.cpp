#include "exercise/worksheet.h"

#include <algorithm>
#include <limits>

#include "exercise/exercise.h"
#include "exercise/silent_view.h"
#include "exercise/teacher_names.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

// The screen of the exercise a sheet is drawn from: it keeps the name shown
// in find-the-formula mode and leaves every answer box empty.
class TSheetView final : public TSilentView {
public:
    void SetNameText(const std::string& text) override { shownName_ = text; }
    const std::string& ShownName() const { return shownName_; }

private:
    std::string shownName_;
};

TWorksheetQuestion QuestionOnShow(const TExerciseState& state, const TSheetView& view,
                                  const TTeacherNames& names) {
    TWorksheetQuestion question{
        state.QuestionType,    {}, state.Formula, state.Name, {}, state.PositiveIonIndex,
        state.NegativeIonIndex};
    question.Shown =
        state.QuestionType == TQuestionType::FindName ? state.Formula : view.ShownName();
    if (std::string alternate = AlternateName(state.Name);
        alternate != state.Name && names.Shows(state.Formula, alternate)) {
        question.Alternate = std::move(alternate);
    }
    return question;
}

}  // namespace

TWorksheet BuildWorksheet(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                          const TWorksheetRequest& request, const TExclusionRules& rules,
                          const TNamesRules& names) {
    TWorksheet sheet{request.Title, request.Seed, request.Mode, request.Questions, {}};
    if (request.Questions < 1) {
        return sheet;
    }
    TSheetView view;
    TExercise exercise(view, request.Seed);
    exercise.SetCatalogues(positiveIons, negativeIons, rules);
    exercise.SetNames(names);
    const TTeacherNames teacherNames(names);
    exercise.SetQuestionsOption(request.Questions);
    exercise.ChooseMode(request.Mode == TWorksheetMode::FindFormula ? TQuestionType::FindFormula
                                                                    : TQuestionType::FindName);
    exercise.SetMixedKinds(request.Mode == TWorksheetMode::Mixed);

    exercise.Press();
    if (exercise.State().State != TCycleState::Answer) {
        return sheet;  // nothing to ask
    }
    sheet.Questions.reserve(static_cast<std::size_t>(exercise.State().QuestionsTotal));
    for (;;) {
        sheet.Questions.push_back(QuestionOnShow(exercise.State(), view, teacherNames));
        exercise.Press();  // the empty answer
        if (!exercise.QuestionEnabled()) {
            return sheet;
        }
        exercise.Press();  // the next question
    }
}

int32_t MostWorksheetQuestions(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                               const TExclusionRules& rules) {
    TSheetView view;
    TExercise exercise(view, 0);
    exercise.SetCatalogues(positiveIons, negativeIons, rules);
    constexpr uint64_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(exercise.PairCount(), highest));
}

std::optional<TWorksheetMode> WorksheetModeOfWord(std::string_view word) {
    if (const std::optional<TQuestionType> questionType = QuestionTypeOfWord(word)) {
        return *questionType == TQuestionType::FindName ? TWorksheetMode::FindName
                                                        : TWorksheetMode::FindFormula;
    }
    if (word == "mixed") {
        return TWorksheetMode::Mixed;
    }
    return std::nullopt;
}

int32_t FreshWorksheetSeed(uint32_t ticks) {
    return static_cast<int32_t>(ticks & static_cast<uint32_t>(HighestWorksheetSeed));
}

int32_t WorksheetQuestionsDefault(int32_t questionsSetting, int32_t mostQuestions) {
    return std::clamp(questionsSetting, 1, std::max(mostQuestions, 1));
}

std::string_view EmptyWorksheetText(const TPositiveIons& positiveIons,
                                    const TNegativeIons& negativeIons,
                                    const TExclusionRules& rules) {
    const bool ruledOut = !rules.empty() && !positiveIons.empty() && !negativeIons.empty();
    return ruledOut ? NoCompoundsText : NoIonsText;
}

}  // namespace saltwise
