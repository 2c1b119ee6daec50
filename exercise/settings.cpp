/*
 * Turns the texts typed for an exercise or a sheet into checked values. A reader hands back either
 * a Value or, with Value empty, a Problem in words, so callers test Value before using it. Whole
 * numbers pass through Converted, which turns the conversion's exception into such a Problem;
 * topics are split at the slash and each half goes through ReadSide. No state is kept between
 * calls.
 */
#include "exercise/settings.h"

#include <charconv>

#include "catalogue/catalogue_files.h"
#include "catalogue/errors.h"
#include "catalogue/integer.h"

namespace saltwise {
namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// A number by the integer conversion, or the conversion's message.
TSetting<int32_t> Converted(std::string_view text) {
    // StrToInt reports bad text by throwing, and only TConvertError is caught, so any other
    // exception still reaches the caller.
    try {
        return {StrToInt(std::string(text)), {}};
    } catch (const TConvertError& error) {
        return {std::nullopt, error.what()};
    }
}

// The letters of one side, each once, or what is wrong with them.
TSetting<std::string> ReadSide(std::string_view text, const TIonGroups& groups,
                               std::string_view fileName) {
    std::string letters;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // The size test also turns away an empty item, as in "T,,M", before front() reads it.
        if (item.size() != 1) {
            return {std::nullopt, Quoted(item) + " is not one group letter"};
        }
        if (FindIonGroup(groups, item.front()) == nullptr) {
            std::string known;
            for (const TIonGroup& group : groups) {
                known += (known.empty() ? "" : ", ") + std::string(1, group.Letter);
            }
            return {std::nullopt,
                    Quoted(item) + " is no group of " + std::string(fileName) +
                        (known.empty() ? "; it has no groups" : "; its groups are " + known)};
        }
        if (letters.find(item.front()) == std::string::npos) {
            letters += item.front();
        }
        if (comma == std::string_view::npos) {
            break;
        }
        // After "T," nothing is left, which the loop would take for the end of a finished list, so
        // the trailing comma is refused here.
        text.remove_prefix(comma + 1);
        if (text.empty()) {
            return {std::nullopt, "'' is not one group letter"};
        }
    }
    return {letters, {}};
}

}  // namespace

TSetting<TTopics> ReadTopics(std::string_view text, const TIonGroups& positiveGroups,
                             const TIonGroups& negativeGroups) {
    const std::size_t slash = text.find('/');
    // Exactly one slash is wanted: "TB" has none and "T/B/M" a second, while "/" alone passes as
    // two empty sides.
    if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
        return {std::nullopt, Quoted(text) + " is not POSITIVE/NEGATIVE, such as T/B"};
    }
    const TSetting<std::string> positive =
        ReadSide(text.substr(0, slash), positiveGroups, PositiveIonsFileName);
    if (!positive.Value) {
        return {std::nullopt, positive.Problem};
    }
    const TSetting<std::string> negative =
        ReadSide(text.substr(slash + 1), negativeGroups, NegativeIonsFileName);
    if (!negative.Value) {
        return {std::nullopt, negative.Problem};
    }
    return {TTopics{*positive.Value, *negative.Value, false}, {}};
}

TSetting<uint32_t> ReadSeed(std::string_view text) {
    uint32_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // from_chars stops without an error at the first character after the digits, so "12a" is
    // caught only by stop falling short of end; 4294967296 is caught by error.
    if (text.empty() || error != std::errc() || stop != end) {
        return {std::nullopt,
                Quoted(text) + " is not a number from 0 to " + std::to_string(HighestSeed)};
    }
    return {seed, {}};
}

TSetting<TQuestionType> ReadQuestionKind(std::string_view text) {
    if (const std::optional<TQuestionType> kind = QuestionTypeOfWord(text)) {
        return {kind, {}};
    }
    return {std::nullopt, Quoted(text) + " is neither name nor formula"};
}

TSetting<TWorksheetMode> ReadSheetKind(std::string_view text) {
    if (const std::optional<TWorksheetMode> mode = WorksheetModeOfWord(text)) {
        return {mode, {}};
    }
    return {std::nullopt, Quoted(text) + " is none of name, formula and mixed"};
}

TSetting<int32_t> ReadExerciseQuestions(std::string_view text) {
    TSetting<int32_t> questions = Converted(text);
    // For "3" the result has Typed 3, Value 10 and a note; the note and Typed take the number
    // before Value is overwritten. A failed conversion passes through with its Problem.
    if (questions.Value && *questions.Value < FewestQuestions) {
        const std::string fewest = std::to_string(FewestQuestions);
        questions.Note = std::to_string(*questions.Value) + " is below the minimum of " + fewest +
                         " questions: the minimum of " + fewest + " is used";
        questions.Typed = questions.Value;
        questions.Value = FewestQuestions;
    }
    return questions;
}

TSetting<int32_t> ReadSheetQuestions(std::string_view text, std::optional<int32_t> most) {
    const std::string range = most ? "from 1 to " + std::to_string(*most) : std::string();
    TSetting<int32_t> questions = Converted(text);
    if (!questions.Value) {
        if (most) {
            questions.Problem += "; give a whole number " + range;
        }
        return questions;
    }
    const int32_t value = *questions.Value;
    // With most 26, both 0 and 27 are refused here, so the test below meets a number under 1 only
    // when no most is given.
    if (most && (value < 1 || value > *most)) {
        return {std::nullopt, std::to_string(value) + " is not " + range};
    }
    if (value < 1) {
        return {std::nullopt, std::to_string(value) + " is below 1"};
    }
    return questions;
}

// Only a wholly empty text is replaced; a title of blanks stays as typed.
std::string SheetTitle(std::string_view text) {
    return text.empty() ? std::string(DefaultWorksheetTitle) : std::string(text);
}

uint32_t FreshSeed(uint32_t ticks) {
    return ticks;
}

}  // namespace saltwise
