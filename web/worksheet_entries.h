// The entries of the page's worksheet box, as typed, and their reading into
// the request for a sheet: the same modes, ranges and defaults as the window's
// worksheet dialog.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "exercise/worksheet.h"

namespace saltwise {

struct TWorksheetEntries {
    std::string Mode;       // "name", "formula" or "mixed"
    std::string Questions;  // a whole number from 1 to the most the catalogues give
    std::string Seed;       // a whole number from 0 to HighestSeed
    std::string Title;      // empty for DefaultWorksheetTitle
};

// The request the entries stand for, or the message of the first entry that
// is wrong, such as "Number of questions: 40 is not from 1 to 26". No sheet
// offers fewer than 1 question, whatever mostQuestions is.
std::variant<TWorksheetRequest, std::string> ReadWorksheetEntries(const TWorksheetEntries& entries,
                                                                  int32_t mostQuestions);

}  // namespace saltwise
