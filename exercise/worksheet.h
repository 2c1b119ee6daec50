// A worksheet for a class: the questions of a seeded exercise on paper, with
// their answer key. The sheet is drawn by running a real exercise of that seed,
// so it asks exactly what the exercise (the window's or saltwise-cli drill's)
// asks with the same catalogues, exclusion rules, mode and seed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"
#include "catalogue/names_file.h"
#include "exercise/drilled_catalogues.h"
#include "exercise/question_type.h"
#include "exercise/questions_setting.h"
#include "exercise/topics.h"

namespace saltwise {

// The title of a sheet when none is given.
inline constexpr std::string_view DefaultWorksheetTitle = "Ionic compounds";

// Which questions a sheet asks: all of one kind, or each of a kind drawn for it.
enum class TWorksheetMode { FindName, FindFormula, Mixed };

// Every mode, in the order the worksheet boxes offer them.
inline constexpr std::array<TWorksheetMode, 3> WorksheetModes = {
    TWorksheetMode::FindName, TWorksheetMode::FindFormula, TWorksheetMode::Mixed};

// The word of a mode: "name", "formula" or "mixed".
std::string_view WorksheetModeWord(TWorksheetMode mode);
// The mode a word stands for: "name", "formula" or "mixed"; none for any other.
std::optional<TWorksheetMode> WorksheetModeOfWord(std::string_view word);
// The mode as a worksheet box offers it: "Find compound name", "Find compound
// formula" or "Mixed".
std::string_view WorksheetModeTitle(TWorksheetMode mode);

struct TWorksheetRequest {
    TWorksheetMode Mode = TWorksheetMode::FindName;
    int32_t Questions = DefaultQuestions;  // questions wanted; none below 1
    uint32_t Seed = 0;                     // the exercise's seed
    std::string Title{DefaultWorksheetTitle};
    TTopics Topics = {};  // the groups drawn from; every group unless set
};

// One question of a sheet and its answers.
struct TWorksheetQuestion {
    TQuestionType Kind;        // FindName: the formula is shown; FindFormula: a name
    std::string Shown;         // the plain formula, or the name as the exercise shows it
    std::string Formula;       // the formula with plain digits
    std::string Name;          // the name
    std::string Alternate;     // the accepted alternate name, empty when it is the name
    int32_t PositiveIonIndex;  // the pair, as indexes into the catalogues
    int32_t NegativeIonIndex;
};

struct TWorksheet {
    std::string Title;
    uint32_t Seed = 0;
    TWorksheetMode Mode = TWorksheetMode::FindName;
    int32_t Requested = 0;  // the questions asked for
    std::vector<TWorksheetQuestion> Questions;
    TTopics Topics = {};
    std::string TopicsLine = {};  // the topics drilled as TopicsLine gives them; "" for every topic

    // Whether the catalogues gave fewer questions than were asked for.
    bool Cut() const { return static_cast<int64_t>(Questions.size()) < Requested; }
};

// Draws a sheet: the first request.Questions questions of the exercise of
// request.Seed on these catalogues and rules, drawn from request.Topics (in
// Mixed mode with each question's kind drawn first), cut to what the exercise
// can ask, named as the teacher's names say. No questions below 1.
TWorksheet BuildWorksheet(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                          const TWorksheetRequest& request, const TExclusionRules& rules = {},
                          const TNamesRules& names = {});
// The same on the catalogues an exercise drills, shared with it, not copied.
TWorksheet BuildWorksheet(const TSharedCatalogues& catalogues, const TWorksheetRequest& request,
                          const TNamesRules& names = {});

// The questions a worksheet box offers at first: the exercise's setting, cut to
// the range from 1 to mostQuestions (at least 1).
int32_t WorksheetQuestionsDefault(int32_t questionsSetting, int32_t mostQuestions);

}  // namespace saltwise
