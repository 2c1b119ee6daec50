#include "web/worksheet_entries.h"

#include <algorithm>
#include <optional>

#include "catalogue/errors.h"
#include "catalogue/integer.h"

namespace saltwise {
namespace {

// The whole number an entry holds when it lies from least to most; otherwise
// the entry's message, under its label.
std::variant<int32_t, std::string> NumberEntry(const std::string& label, const std::string& text,
                                               int32_t least, int32_t most) {
    const std::string range = " from " + std::to_string(least) + " to " + std::to_string(most);
    try {
        const int32_t value = StrToInt(text);
        if (value >= least && value <= most) {
            return value;
        }
        return label + ": " + text + " is not" + range;
    } catch (const TConvertError& error) {
        return label + ": " + error.what() + "; give a whole number" + range;
    }
}

}  // namespace

std::variant<TWorksheetRequest, std::string> ReadWorksheetEntries(const TWorksheetEntries& entries,
                                                                  int32_t mostQuestions) {
    TWorksheetRequest request;
    const std::optional<TWorksheetMode> mode = WorksheetModeOfWord(entries.Mode);
    if (!mode) {
        return "Questions to ask: '" + entries.Mode + "' is none of name, formula and mixed";
    }
    request.Mode = *mode;
    const auto questions =
        NumberEntry("Number of questions", entries.Questions, 1, std::max(mostQuestions, 1));
    if (const std::string* message = std::get_if<std::string>(&questions)) {
        return *message;
    }
    request.Questions = std::get<int32_t>(questions);
    const auto seed = NumberEntry("Seed", entries.Seed, 0, HighestWorksheetSeed);
    if (const std::string* message = std::get_if<std::string>(&seed)) {
        return *message;
    }
    request.Seed = static_cast<uint32_t>(std::get<int32_t>(seed));
    if (!entries.Title.empty()) {
        request.Title = entries.Title;
    }
    return request;
}

}  // namespace saltwise
