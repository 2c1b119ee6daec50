// The options shared by the catalogue subcommands of saltwise-cli.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/errors.h"
#include "tools/commands.h"

namespace saltwise {

struct TCatalogueOptions {
    bool Help = false;  // --help or -h was given
    std::string Dir;    // --dir DIR, empty when not given
};

// Reads --dir DIR (or --dir=DIR) and --help; on any other argument writes a
// message naming the subcommand to err and returns nothing.
std::optional<TCatalogueOptions> ParseCatalogueOptions(const TArgs& args, std::string_view command,
                                                       std::ostream& err);

// The path of a catalogue file in a folder, written without "./" for the
// current folder so that findings read "anions.txt:3: ...".
std::string CatalogueFilePath(const std::string& folder, const std::string& fileName);

// A failed load as "file:line: message", or "file: message" when the failure
// is not tied to a line.
std::string LoadFailureText(const std::string& path, const TRunTimeError& error);

}  // namespace saltwise
