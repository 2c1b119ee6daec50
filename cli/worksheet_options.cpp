/*
 * Turns the arguments of the worksheet command into a TWorksheetOptions, and holds its help text.
 * ParseOptions takes the arguments apart with the two tables of names, then each value is read by
 * the function for its setting. The first wrong value is reported to err and ends the parse, so a
 * caller gets usable options or nothing. The topics are passed along as text, to be checked later.
 */
#include "cli/worksheet_options.h"

#include <array>
#include <ostream>
#include <string_view>

#include "cli/cli_options.h"
#include "exercise/settings.h"

namespace saltwise {
namespace {

constexpr std::string_view Command = "worksheet";

// The options that take a value, each with the words that describe it. The count must follow the
// entries: with more than 7 the table does not compile, and with fewer the rest are filled with
// empty entries.
constexpr std::array<TValueOption, 7> WorksheetOptionNames = {{
    {"--dir", "a folder"},
    {"--mode", "name, formula or mixed"},
    {"--questions", "a number"},
    {"--seed", "a number"},
    {"--title", "a text"},
    {"--format", "text or html"},
    TopicsOption,
}};
constexpr std::array<std::string_view, 1> WorksheetFlags = {BalanceFlag};

// The value of an option given, or nothing.
const std::string* Value(const TParsedOptions& parsed, const char* name) {
    // A null pointer means that the option was not given, while an empty value in the map still
    // yields a pointer. The pointer leads into parsed and is valid only as long as that lives.
    const auto found = parsed.Values.find(name);
    return found == parsed.Values.end() ? nullptr : &found->second;
}

}  // namespace

std::string WorksheetUsage() {
    // TopicsUsage is a string_view, which + does not join to a literal, so it is made a string
    // first; the literals on both sides can then be joined to it.
    return "Usage: saltwise-cli worksheet --mode MODE --questions N --seed S [OPTIONS]\n"
           "\n"
           "Prints a worksheet for a class and then its answer key: the questions the\n"
           "exercise of seed S asks, so that the same seed always gives the same sheet;\n"
           "a sheet of chosen topics names them under its title.\n"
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
           "  --seed S         the seed of the draw, from 0 to 4294967295\n"
           "  --title TEXT     the sheet's title (default: Ionic compounds)\n"
           "  --format FORMAT  text: plain UTF-8 text (the default);\n"
           "                   html: one page to print, the key on a page of its own\n" +
           std::string(TopicsUsage) +
           "  --help           print this help\n"
           "\n"
           "Exit status: 0 when the sheet was printed, also when it was cut to what the\n"
           "catalogues can give; 2 when a catalogue or exclusions.txt cannot be read or\n"
           "there is no compound to ask, or the sheet cannot be written.\n";
}

std::optional<TWorksheetOptions> ParseWorksheetOptions(const TArgs& args, std::ostream& err) {
    const std::optional<TParsedOptions> parsed =
        ParseOptions(args, WorksheetOptionNames, Command, err, WorksheetFlags);
    if (!parsed) {
        return std::nullopt;
    }
    TWorksheetOptions options;
    options.Help = parsed->Help;
    // Returning here, before the required options are looked for, lets --help stand alone. The
    // other fields keep their defaults.
    if (options.Help) {
        return options;
    }
    if (const std::string* dir = Value(*parsed, "--dir")) {
        options.Dir = *dir;
    }
    options.Topics = TopicsOptionsOf(*parsed);
    // The reads of these three further down dereference Value without a test, so their presence
    // must be settled here. The first one missing in this order is named: with only --seed given,
    // the message is about --mode.
    for (const char* required : {"--mode", "--questions", "--seed"}) {
        if (Value(*parsed, required) == nullptr) {
            ReportUsageError(err, Command, std::string("option '") + required + "' is required");
            return std::nullopt;
        }
    }
    // Each setting's message under its option's name.
    const auto wrong = [&err](std::string_view option, const std::string& problem) {
        ReportUsageError(err, Command, std::string(option) + ": " + problem);
    };
    TWorksheetRequest& request = options.Request;
    const TSetting<TWorksheetMode> mode = ReadSheetKind(*Value(*parsed, "--mode"));
    if (!mode.Value) {
        wrong("--mode", mode.Problem);
        return std::nullopt;
    }
    request.Mode = *mode.Value;
    // The sheet is cut to what the catalogues give, so no number is too high.
    const TSetting<int32_t> questions = ReadSheetQuestions(*Value(*parsed, "--questions"));
    if (!questions.Value) {
        wrong("--questions", questions.Problem);
        return std::nullopt;
    }
    request.Questions = *questions.Value;
    const TSetting<uint32_t> seed = ReadSeed(*Value(*parsed, "--seed"));
    if (!seed.Value) {
        wrong("--seed", seed.Problem);
        return std::nullopt;
    }
    request.Seed = *seed.Value;
    // Without --title the request keeps the title it was constructed with.
    if (const std::string* title = Value(*parsed, "--title")) {
        request.Title = SheetTitle(*title);
    }
    // The match is exact, so "HTML" is refused like any unknown word. Without the option the
    // format stays Text.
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
