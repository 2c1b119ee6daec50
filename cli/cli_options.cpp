/*
 * Parses command options in one pass and settles the catalogue folder. ParseOptions knows nothing
 * of any one command: the caller passes the options that take a value and the flags that do not.
 * ParseCatalogueOptions is that parser with --dir alone. Each function that returns nothing for
 * bad input has already written the reason to err, so callers need only stop.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "catalogue/catalogue_folder.h"
#include "catalogue/display_text.h"

namespace saltwise {

namespace {

// The second text ends the message "option '--dir' needs a folder".
constexpr TValueOption DirOption{"--dir", "a folder"};

}  // namespace

void ReportUsageError(std::ostream& err, std::string_view command, const std::string& problem) {
    err << "saltwise-cli " << command << ": " << problem << "\n"
        << "Run 'saltwise-cli " << command << " --help' for its options.\n";
}

std::optional<TParsedOptions> ParseOptions(const TArgs& args, std::span<const TValueOption> known,
                                           std::string_view command, std::ostream& err,
                                           std::span<const std::string_view> flags) {
    TParsedOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Parsing goes on after --help, so a later mistake is still reported; --help itself may be
        // repeated.
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            continue;
        }
        // Flags match whole arguments only, so a flag with "=value" after it falls through and is
        // refused as unknown.
        if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
            if (FlagGiven(options, arg)) {
                ReportUsageError(err, command, "option '" + arg + "' is given twice");
                return std::nullopt;
            }
            options.Flags.push_back(arg);
            continue;
        }
        const TValueOption* option = nullptr;
        std::optional<std::string> value;
        for (const TValueOption& candidate : known) {
            if (arg == candidate.Name) {
                option = &candidate;
                if (i + 1 < args.size()) {
                    // The next argument is taken whatever it looks like: in "--dir --help" the
                    // folder is "--help". Moving i on keeps it from being parsed as an option; arg
                    // still refers to the option itself.
                    value = args[++i];
                }
            } else if (arg.size() > candidate.Name.size() && arg.starts_with(candidate.Name) &&
                       arg[candidate.Name.size()] == '=') {
                option = &candidate;
                value = arg.substr(candidate.Name.size() + 1);
            }
            if (option != nullptr) {
                break;
            }
        }
        if (option == nullptr) {
            ReportUsageError(
                err, command,
                (arg.starts_with("-") ? "unknown option '" : "unexpected argument '") + arg + "'");
            return std::nullopt;
        }
        const std::string name(option->Name);
        // Covers both "--dir" as the last argument and "--dir=" with nothing after it.
        if (!value || value->empty()) {
            ReportUsageError(err, command,
                             "option '" + name + "' needs " + std::string(option->Needs));
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports false, so a repeat is caught even
        // when one is written "--dir x" and the other "--dir=y".
        if (!options.Values.emplace(name, *value).second) {
            ReportUsageError(err, command, "option '" + name + "' is given twice");
            return std::nullopt;
        }
    }
    return options;
}

bool FlagGiven(const TParsedOptions& parsed, std::string_view flag) {
    return std::find(parsed.Flags.begin(), parsed.Flags.end(), flag) != parsed.Flags.end();
}

std::optional<std::string> OptionValue(const TParsedOptions& parsed, std::string_view name) {
    const auto found = parsed.Values.find(std::string(name));
    if (found == parsed.Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<TCatalogueOptions> ParseCatalogueOptions(const TArgs& args, std::string_view command,
                                                       std::ostream& err) {
    const std::optional<TParsedOptions> parsed = ParseOptions(args, {&DirOption, 1}, command, err);
    if (!parsed) {
        return std::nullopt;
    }
    TCatalogueOptions options;
    options.Help = parsed->Help;
    // A value that got through parsing is not empty, so an empty Dir can stand for an option that
    // was not given.
    if (const auto dir = parsed->Values.find(std::string(DirOption.Name));
        dir != parsed->Values.end()) {
        options.Dir = dir->second;
    }
    return options;
}

// Checks only a folder the user named; an empty dirOption goes straight to CatalogueFolder, which
// makes the choice.
std::optional<std::string> ChooseCatalogueFolder(const std::string& dirOption,
                                                 std::string_view command, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!dirOption.empty()) {
        // Follows symbolic links, so a link to a folder is accepted. The error code form does not
        // throw on a failed lookup.
        const fs::file_status status = fs::status(dirOption, ec);
        if (fs::exists(status) && !fs::is_directory(status)) {
            err << "saltwise-cli " << command << ": --dir " << dirOption << ": not a folder\n";
            return std::nullopt;
        }
        // A lookup refused for lack of permission is not called a missing folder, since the folder
        // may well be there.
        if (!fs::exists(status) && ec != std::errc::permission_denied) {
            err << "saltwise-cli " << command << ": --dir " << dirOption << ": no such folder\n";
            return std::nullopt;
        }
    }
    return CatalogueFolder(dirOption);
}

}  // namespace saltwise
