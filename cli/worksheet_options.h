// The command line of saltwise-cli worksheet.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/topics_option.h"
#include "exercise/worksheet.h"

namespace saltwise {

enum class TSheetFormat { Text, Html };

struct TWorksheetOptions {
    bool Help = false;                         // --help
    std::string Dir;                           // --dir, empty for the usual lookup
    TWorksheetRequest Request;                 // --mode, --questions, --seed, --title
    TSheetFormat Format = TSheetFormat::Text;  // --format
    TTopicsOptions Topics;                     // --topics, --balance: read once the catalogues are
};

// Reads the arguments after "worksheet"; --mode, --questions and --seed are
// required (unless --help is given). On a wrong argument writes its message to
// err and returns nothing.
std::optional<TWorksheetOptions> ParseWorksheetOptions(const TArgs& args, std::ostream& err);

// The text printed for --help.
std::string WorksheetUsage();

}  // namespace saltwise
