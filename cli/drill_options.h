// The command line of saltwise-cli drill.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/topics_option.h"
#include "exercise/settings.h"

namespace saltwise {

struct TDrillOptions {
    std::string Dir;             // --dir: where the catalogues are; empty for the usual lookup
    TExerciseSettings Settings;  // --mode, --questions (never below 10), --seed
    TTopicsOptions Topics;       // --topics, --balance: read once the catalogues are
    bool SecondTry = false;      // --second-try: a false answer is answered once more
    bool Help = false;           // --help
    bool KeepHistory = true;     // false with --no-history: the history is neither read nor written
};

// Reads the arguments after "drill"; on the first wrong one writes why to err
// and returns nothing.
std::optional<TDrillOptions> ParseDrillOptions(const TArgs& args, std::ostream& err);

// The text printed for --help.
std::string DrillUsage();

}  // namespace saltwise
