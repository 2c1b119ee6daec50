/*
 * Reads the four entries in the order mode, questions, seed and title, filling the request step by
 * step and returning at the first problem with the entry's label in front of it. The title has no
 * failing case.
 */
#include "web/worksheet_entries.h"

#include <algorithm>
#include <string>

#include "exercise/settings.h"

namespace saltwise {

std::variant<TWorksheetRequest, std::string> ReadWorksheetEntries(const TWorksheetEntries& entries,
                                                                  int32_t mostQuestions) {
    TWorksheetRequest request;
    const TSetting<TWorksheetMode> mode = ReadSheetKind(entries.Mode);
    if (!mode.Value) {
        return "Questions to ask: " + mode.Problem;
    }
    request.Mode = *mode.Value;
    // With mostQuestions at 0 the limit passed on is 1, so the range never ends below its start.
    const TSetting<int32_t> questions =
        ReadSheetQuestions(entries.Questions, std::max(mostQuestions, 1));
    if (!questions.Value) {
        return "Number of questions: " + questions.Problem;
    }
    request.Questions = *questions.Value;
    const TSetting<uint32_t> seed = ReadSeed(entries.Seed);
    if (!seed.Value) {
        return "Seed: " + seed.Problem;
    }
    request.Seed = *seed.Value;
    request.Title = SheetTitle(entries.Title);
    return request;
}

}  // namespace saltwise
