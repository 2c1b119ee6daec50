// The command line of the saltwise-cli subcommands: one reader of options for
// all of them, and the messages they share.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/errors.h"
#include "catalogue/load_failure.h"
#include "cli/commands.h"

namespace saltwise {

// An option that takes a value, and what the value is, for the message when it
// is missing: {"--dir", "a folder"}.
struct TValueOption {
    std::string_view Name;
    std::string_view Needs;
};

struct TParsedOptions {
    bool Help = false;                          // --help or -h was given
    std::vector<std::string> Flags;             // the flags given, such as --balance
    std::map<std::string, std::string> Values;  // option name -> value, for those given
};

// Reads --help (or -h) and the value options, each as "--name VALUE" or
// "--name=VALUE", at most once and never with an empty value, and the flags,
// each at most once; on any other argument writes a message naming the
// subcommand to err and returns nothing.
std::optional<TParsedOptions> ParseOptions(const TArgs& args, std::span<const TValueOption> known,
                                           std::string_view command, std::ostream& err,
                                           std::span<const std::string_view> flags = {});

// Whether a flag was given.
bool FlagGiven(const TParsedOptions& parsed, std::string_view flag);

// The value given for an option, or nothing when it was not given.
std::optional<std::string> OptionValue(const TParsedOptions& parsed, std::string_view name);

// Writes "saltwise-cli COMMAND: PROBLEM" and where to find the options to err.
void ReportUsageError(std::ostream& err, std::string_view command, const std::string& problem);

struct TCatalogueOptions {
    bool Help = false;  // --help or -h was given
    std::string Dir;    // --dir DIR, empty when not given
};

// Reads --dir DIR (or --dir=DIR) and --help; on any other argument writes a
// message naming the subcommand to err and returns nothing.
std::optional<TCatalogueOptions> ParseCatalogueOptions(const TArgs& args, std::string_view command,
                                                       std::ostream& err);

// The folder a subcommand reads the catalogues from (CatalogueFolder), or
// nothing when --dir names something that is not a folder; then writes why.
std::optional<std::string> ChooseCatalogueFolder(const std::string& dirOption,
                                                 std::string_view command, std::ostream& err);

}  // namespace saltwise
