/*
 * Turns the arguments of a catalogue subcommand into a folder and a help flag, and builds the
 * paths and failure texts for messages. Parsing stops at the first bad argument, with one message
 * on err and an empty result.
 */
#include "tools/cli_options.h"

#include <filesystem>
#include <ostream>

namespace saltwise {

namespace {

constexpr std::string_view kDirOption = "--dir";

void ReportUsageError(std::ostream& err, std::string_view command, const std::string& problem) {
    err << "saltwise-cli " << command << ": " << problem << "\n"
        << "Run 'saltwise-cli " << command << " --help' for its options.\n";
}

}  // namespace

std::optional<TCatalogueOptions> ParseCatalogueOptions(const TArgs& args, std::string_view command,
                                                       std::ostream& err) {
    TCatalogueOptions options;
    bool dirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help does not end the scan, so a bad argument after it still fails the call.
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            continue;
        }
        std::optional<std::string> dir;
        if (arg == kDirOption) {
            if (i + 1 == args.size()) {
                ReportUsageError(err, command, "option '--dir' needs a folder");
                return std::nullopt;
            }
            // Steps past the value so that the loop does not read it as an argument of its own;
            // "--dir --help" names a folder "--help".
            dir = args[++i];
        } else if (arg.starts_with("--dir=")) {
            // Skips the six bytes of "--dir="; with nothing after them dir is empty and refused
            // below, since an empty Dir means not given.
            dir = arg.substr(kDirOption.size() + 1);
        }
        if (dir) {
            if (dir->empty()) {
                ReportUsageError(err, command, "option '--dir' needs a folder");
                return std::nullopt;
            }
            if (dirGiven) {
                ReportUsageError(err, command, "option '--dir' is given twice");
                return std::nullopt;
            }
            dirGiven = true;
            options.Dir = *dir;
            continue;
        }
        if (arg.starts_with("-")) {
            ReportUsageError(err, command, "unknown option '" + arg + "'");
        } else {
            ReportUsageError(err, command, "unexpected argument '" + arg + "'");
        }
        return std::nullopt;
    }
    return options;
}

std::string CatalogueFilePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || folder == ".") {
        return fileName;
    }
    return (std::filesystem::path(folder) / fileName).string();
}

std::string LoadFailureText(const std::string& path, const TRunTimeError& error) {
    // A line number of 0 or less leaves just the path.
    const std::string where =
        error.LineNumber() > 0 ? path + ":" + std::to_string(error.LineNumber()) : path;
    return where + ": " + error.what();
}

}  // namespace saltwise
