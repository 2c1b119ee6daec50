// The settings of an exercise and of a worksheet as every face takes them in
// text: the seed, the kind of question, the number of questions and the
// title. Each has one range and one message in plain words; saltwise-cli puts
// its option's name before a message, the window and the page their entry's
// label or the link's key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/ion_groups.h"
#include "exercise/question_type.h"
#include "exercise/questions_setting.h"
#include "exercise/topics.h"
#include "exercise/worksheet.h"

namespace saltwise {

// The largest seed: every 32-bit seed of the draw can be typed everywhere.
inline constexpr uint32_t HighestSeed = 4294967295u;

// A setting read from its text: the value, or what is wrong with the text.
template <typename T>
struct TSetting {
    std::optional<T> Value;
    std::string Problem;          // "" when the text is read
    std::string Note = {};        // "" or how the value read differs from the text's
    std::optional<T> Typed = {};  // the text's own value, when a rule changed it
};

// What an exercise is asked with, wherever it is set.
struct TExerciseSettings {
    TQuestionType QuestionType = TQuestionType::FindName;
    int32_t Questions = DefaultQuestions;  // never below FewestQuestions
    std::optional<uint32_t> Seed;          // none: seeded from the clock
};

// A seed: decimal digits only, from 0 to HighestSeed.
// "'$10' is not a number from 0 to 4294967295".
TSetting<uint32_t> ReadSeed(std::string_view text);

// The kind of an exercise's questions: "name" or "formula".
// "'x' is neither name nor formula".
TSetting<TQuestionType> ReadQuestionKind(std::string_view text);

// The kind of a sheet's questions: "name", "formula" or "mixed".
// "'x' is none of name, formula and mixed".
TSetting<TWorksheetMode> ReadSheetKind(std::string_view text);

// The number of an exercise's questions, by the program's integer conversion,
// raised to FewestQuestions: "\"ten\" is an invalid integer". A number raised
// has the note "3 is below the minimum of 10 questions: the minimum of 10 is
// used".
TSetting<int32_t> ReadExerciseQuestions(std::string_view text);

// The number of a sheet's questions, by the program's integer conversion: at
// least 1 ("0 is below 1") and, where a box offers at most `most`, from 1 to
// it ("40 is not from 1 to 26"; "\"x\" is an invalid integer; give a whole
// number from 1 to 26").
TSetting<int32_t> ReadSheetQuestions(std::string_view text,
                                     std::optional<int32_t> most = std::nullopt);

// The topics "POSITIVE/NEGATIVE": each side a comma-separated list of group
// letters of its catalogue (anions.txt's for the positive side, cations.txt's
// for the negative), an empty side every group of it; balance is left off.
// "'TB' is not POSITIVE/NEGATIVE, such as T/B"; "'TM' is not one group
// letter"; "'X' is no group of anions.txt; its groups are H, M, T, P".
TSetting<TTopics> ReadTopics(std::string_view text, const TIonGroups& positiveGroups,
                             const TIonGroups& negativeGroups);

// A sheet's title as typed; an empty one stands for DefaultWorksheetTitle.
std::string SheetTitle(std::string_view text);

// A fresh seed for a sheet's box: the clock's tick count.
uint32_t FreshSeed(uint32_t ticks);

}  // namespace saltwise
