#include "cli/worksheet_options.h"

#include <array>
#include <ostream>

#include "catalogue/errors.h"
#include "catalogue/integer.h"
#include "cli/cli_options.h"

namespace saltwise {
namespace {

constexpr std::string_view Command = "worksheet";

constexpr std::array<TValueOption, 6> WorksheetOptionNames = {{
    {"--dir", "a folder"},
    {"--mode", "name, formula or mixed"},
    {"--questions", "a number"},
    {"--seed", "a number"},
    {"--title", "a text"},
    {"--format", "text or html"},
}};

// The value of an option given, or nothing.
const std::string* Value(const TParsedOptions& parsed, const char* name) {
    const auto found = parsed.Values.find(name);
    return found == parsed.Values.end() ? nullptr : &found->second;
}

// A number of the program's integer conversion, at least `least`.
std::optional<int32_t> Number(const std::string& option, const std::string& text, int32_t least,
                              std::ostream& err) {
    try {
        const int32_t value = StrToInt(text);
        if (value >= least) {
            return value;
        }
        ReportUsageError(err, Command, option + ": " + text + " is below " + std::to_string(least));
    } catch (const TConvertError& error) {
        ReportUsageError(err, Command, option + ": " + error.what());
    }
    return std::nullopt;
}

}  // namespace

std::string WorksheetUsage() {
    return "Usage: saltwise-cli worksheet --mode MODE --questions N --seed S [OPTIONS]\n"
           "\n"
           "Prints a worksheet for a class and then its answer key: the questions the\n"
           "exercise of seed S asks, so that the same seed always gives the same sheet.\n"
           "The compounds that exclusions.txt, beside the catalogues, keeps out are\n"
           "not asked, and names.txt, when there is one, gives the teacher's names.\n"
           "\n"
           "Options:\n"
           "  --dir DIR        read anions.txt, cations.txt, exclusions.txt and\n"
           "                   names.txt from DIR\n"
           "  --mode MODE      name: find the name of each formula;\n"
           "                   formula: find the formula of each name;\n"
           "                   mixed: each question of either kind, drawn\n"
           "  --questions N    questions on the sheet (at least 1; cut to what the\n"
           "                   catalogues can give)\n"
           "  --seed S         the seed of the draw, from 0 to 2147483647\n"
           "  --title TEXT     the sheet's title (default: Ionic compounds)\n"
           "  --format FORMAT  text: plain UTF-8 text (the default);\n"
           "                   html: one page to print, the key on a page of its own\n"
           "  --help           print this help\n"
           "\n"
           "Exit status: 0 when the sheet was printed, also when it was cut to what the\n"
           "catalogues can give; 2 when a catalogue or exclusions.txt cannot be read or\n"
           "there is no compound to ask, or the sheet cannot be written.\n";
}

std::optional<TWorksheetOptions> ParseWorksheetOptions(const TArgs& args, std::ostream& err) {
    const std::optional<TParsedOptions> parsed =
        ParseOptions(args, WorksheetOptionNames, Command, err);
    if (!parsed) {
        return std::nullopt;
    }
    TWorksheetOptions options;
    options.Help = parsed->Help;
    if (options.Help) {
        return options;
    }
    if (const std::string* dir = Value(*parsed, "--dir")) {
        options.Dir = *dir;
    }
    for (const char* required : {"--mode", "--questions", "--seed"}) {
        if (Value(*parsed, required) == nullptr) {
            ReportUsageError(err, Command, std::string("option '") + required + "' is required");
            return std::nullopt;
        }
    }
    TWorksheetRequest& request = options.Request;
    const std::string& mode = *Value(*parsed, "--mode");
    if (const std::optional<TWorksheetMode> sheetMode = WorksheetModeOfWord(mode)) {
        request.Mode = *sheetMode;
    } else {
        ReportUsageError(err, Command, "--mode: '" + mode + "' is none of name, formula and mixed");
        return std::nullopt;
    }
    const auto questions = Number("--questions", *Value(*parsed, "--questions"), 1, err);
    if (!questions) {
        return std::nullopt;
    }
    request.Questions = *questions;
    const auto seed = Number("--seed", *Value(*parsed, "--seed"), 0, err);
    if (!seed) {
        return std::nullopt;
    }
    request.Seed = static_cast<uint32_t>(*seed);
    if (const std::string* title = Value(*parsed, "--title")) {
        request.Title = *title;
    }
    if (const std::string* format = Value(*parsed, "--format")) {
        if (*format == "text") {
            options.Format = TSheetFormat::Text;
        } else if (*format == "html") {
            options.Format = TSheetFormat::Html;
        } else {
            ReportUsageError(err, Command, "--format: '" + *format + "' is neither text nor html");
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace saltwise
