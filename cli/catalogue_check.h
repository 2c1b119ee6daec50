// The whole of saltwise-cli check over one set of catalogue files, wherever
// their bytes come from: a folder for the command, the files a learner opened
// for the web page.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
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

// Checks both catalogues, the exclusions file and the names file (none
// without a Read) as saltwise-cli check does, and writes to out every
// finding, "file:line: error: message" or "...: warning: ...", the errors
// first and each kind in file and line order, then the summary line. Whether
// the writing failed is left in out's state.
TCheckStatus CheckCatalogues(const TCheckSource& positiveIons, const TCheckSource& negativeIons,
                             const TOptionalCheckSource& exclusions, std::ostream& out,
                             const TOptionalCheckSource& names = {});

}  // namespace saltwise
