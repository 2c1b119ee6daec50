// The whole check of one set of catalogue files, wherever their bytes come
// from: a folder for saltwise-cli check, the files a learner opened for the
// web page. It compares the compounds the exercise can ask, so it stands on
// the exercise library.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace saltwise {

// One catalogue file to check: the name its findings are reported by, and
// the reading of its bytes, which throws as the loaders do when the file
// cannot be read.
struct TCheckSource {
    std::string Path;
    std::function<std::string()> Read;
};

// The exclusions file to check: as TCheckSource, read as none when it is absent.
struct TOptionalCheckSource {
    std::string Path;
    std::function<std::optional<std::string>()> Read;
};

// The check's outcome: 0 when no error was found (warnings allowed), 1 when a
// rule is broken, 2 when a file cannot be read or has a line the loaders
// cannot read.
enum class TCheckStatus { Clean = 0, Broken = 1, Unreadable = 2 };

// What a check found: its status, and the report, every finding a line.
struct TCheckOutcome {
    TCheckStatus Status;
    std::string Report;
};

// Checks both catalogues, the exclusions file and the names file (none
// without a Read). The report holds every
// finding, "file:line: error: message" or "...: warning: ...", the errors
// first and each kind in file and line order, then the summary line.
TCheckOutcome CheckCatalogues(const TCheckSource& positiveIons, const TCheckSource& negativeIons,
                              const TOptionalCheckSource& exclusions,
                              const TOptionalCheckSource& names = {});

}  // namespace saltwise
