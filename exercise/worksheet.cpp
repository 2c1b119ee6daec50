/*
 * Draws a worksheet by playing an exercise through with nobody answering. BuildWorksheet sets the
 * exercise up, presses its button in turn for a question and for an empty answer, and copies each
 * question off the state and TSheetView while it is on show. The overload taking plain catalogues
 * only wraps them for the one that does the work. The remaining functions translate modes to and
 * from words and titles and bound the number of questions.
 */
#include "exercise/worksheet.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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
    // Each new text replaces the last, so the name must be copied before the exercise moves on.
    void SetNameText(const std::string& text) override { shownName_ = text; }
    const std::string& ShownName() const { return shownName_; }

private:
    std::string shownName_;
};

TWorksheetQuestion QuestionOnShow(const TExerciseState& state, const TSheetView& view,
                                  const TTeacherNames& names) {
    // The values go by position: the two empty braces are Shown and Alternate, filled in below. A
    // field added to TWorksheetQuestion in between would shift them.
    TWorksheetQuestion question{
        state.QuestionType,    {}, state.Formula, state.Name, {}, state.PositiveIonIndex,
        state.NegativeIonIndex};
    question.Shown =
        state.QuestionType == TQuestionType::FindName ? state.Formula : view.ShownName();
    // An alternate the teacher hides for this formula stays out of the key, leaving Alternate
    // empty.
    if (std::optional<std::string> alternate = AlternateOf(state.Name);
        alternate && names.Shows(state.Formula, *alternate)) {
        question.Alternate = std::move(*alternate);
    }
    return question;
}

// The sheet of a request, before its questions.
TWorksheet SheetOf(const TWorksheetRequest& request) {
    // Requested keeps the number wanted even if fewer questions follow, which is what Cut
    // compares. TopicsLine starts empty and BuildWorksheet does not fill it.
    return {request.Title, request.Seed, request.Mode, request.Questions, {}, request.Topics, {}};
}

}  // namespace

TWorksheet BuildWorksheet(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                          const TWorksheetRequest& request, const TExclusionRules& rules,
                          const TNamesRules& names) {
    // Returns before the matcher and the shared catalogues are built, as no question would use
    // them.
    if (request.Questions < 1) {
        return SheetOf(request);
    }
    TExclusionMatcher matcher(positiveIons, negativeIons, rules);
    return BuildWorksheet(ShareCatalogues(positiveIons, negativeIons, std::move(matcher)), request,
                          names);
}

TWorksheet BuildWorksheet(const TSharedCatalogues& catalogues, const TWorksheetRequest& request,
                          const TNamesRules& names) {
    TWorksheet sheet = SheetOf(request);
    if (request.Questions < 1) {
        return sheet;
    }
    // Declared before the exercise that is given it, so that it is destroyed after it.
    TSheetView view;
    TExercise exercise(view, request.Seed);
    exercise.TakeCatalogues(catalogues);
    exercise.SetNames(names);
    exercise.SetTopics(request.Topics);
    const TTeacherNames teacherNames(names);
    exercise.SetQuestionsOption(request.Questions);
    // Mixed has no question type of its own: it starts as FindName here, and SetMixedKinds then
    // turns the mixing on. All settings come before the first Press, which already draws a
    // question.
    exercise.ChooseMode(request.Mode == TWorksheetMode::FindFormula ? TQuestionType::FindFormula
                                                                    : TQuestionType::FindName);
    exercise.SetMixedKinds(request.Mode == TWorksheetMode::Mixed);

    exercise.Press();
    if (exercise.State().State != TCycleState::Answer) {
        return sheet;  // nothing to ask
    }
    sheet.Questions.reserve(static_cast<std::size_t>(exercise.State().QuestionsTotal));
    // Two questions take four presses: the one above, an empty answer, the next question, an empty
    // answer. The button going disabled after an answer marks the end, also when the exercise has
    // fewer questions than requested.
    for (;;) {
        sheet.Questions.push_back(QuestionOnShow(exercise.State(), view, teacherNames));
        exercise.Press();  // the empty answer
        if (!exercise.QuestionEnabled()) {
            return sheet;
        }
        exercise.Press();  // the next question
    }
}

std::string_view WorksheetModeWord(TWorksheetMode mode) {
    switch (mode) {
        case TWorksheetMode::FindName:
            return QuestionTypeWord(TQuestionType::FindName);
        case TWorksheetMode::FindFormula:
            return QuestionTypeWord(TQuestionType::FindFormula);
        case TWorksheetMode::Mixed:
            // Leaves the switch for the return below, which also serves a value outside the
            // enumerators.
            break;
    }
    return "mixed";
}

std::optional<TWorksheetMode> WorksheetModeOfWord(std::string_view word) {
    for (const TWorksheetMode mode : WorksheetModes) {
        // Compares with the words WorksheetModeWord gives, so the two directions cannot drift
        // apart; case counts.
        if (word == WorksheetModeWord(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view WorksheetModeTitle(TWorksheetMode mode) {
    switch (mode) {
        case TWorksheetMode::FindName:
            return "Find compound name";
        case TWorksheetMode::FindFormula:
            return "Find compound formula";
        case TWorksheetMode::Mixed:
            break;
    }
    return "Mixed";
}

int32_t WorksheetQuestionsDefault(int32_t questionsSetting, int32_t mostQuestions) {
    // The inner max keeps the upper bound from falling below 1, which std::clamp requires: a
    // setting of 50 with at most 20 gives 20, and with at most 0 gives 1.
    return std::clamp(questionsSetting, 1, std::max(mostQuestions, 1));
}

}  // namespace saltwise
