/*
 * Turns the arguments after "drill" into a TDrillOptions and holds the help text for them.
 * ParseDrillOptions has the shared ParseOptions check the arguments against the two tables below,
 * then converts the mode, the question count and the seed from the text it gets back. The topics
 * are only carried along, because they can be judged only once the catalogues are loaded. A
 * failure at either stage leaves its message on err and gives nothing back, so the caller only has
 * to stop.
 */
#include "cli/drill_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "catalogue/errors.h"
#include "cli/answer_reader.h"
#include "cli/cli_options.h"
#include "exercise/question_type.h"

namespace saltwise {
namespace {

constexpr std::string_view DrillCommand = "drill";
// ParseOptions refuses an option that is not in this table, so a new one needs an entry here as
// well as a read in ParseDrillOptions, spelt the same. The second text completes the message for a
// missing value.
constexpr std::array<TValueOption, 5> DrillOptionSpecs = {{{"--dir", "a folder"},
                                                           {"--mode", "a mode, name or formula"},
                                                           {"--questions", "a number"},
                                                           {"--seed", "a number"},
                                                           TopicsOption}};
constexpr std::string_view NoHistoryFlag = "--no-history";
constexpr std::string_view SecondTryFlag = "--second-try";
// BalanceFlag is not looked up in this file; it is listed so that ParseOptions accepts it, and
// travels in the parsed result handed to TopicsOptionsOf.
constexpr std::array<std::string_view, 3> DrillFlags = {BalanceFlag, NoHistoryFlag, SecondTryFlag};

}  // namespace

// LongestAnswer and TopicsUsage are spliced in, so the help follows them. The least and the
// default number of questions are typed into the text and must be kept in step with the settings
// by hand. TopicsUsage has to end with a line break, as --no-history follows it directly.
std::string DrillUsage() {
    return "Usage: saltwise-cli drill [OPTIONS]\n"
           "\n"
           "Runs an exercise on the terminal: each question is printed, the answer is\n"
           "read as one line (ended by LF, CR or CR LF), and the evaluation and the\n"
           "score follow. An answer line longer than " +
           std::to_string(LongestAnswer) +
           " bytes is judged false. At the end come the weak spots (the kinds of\n"
           "mistake made and the ions answered wrongly), then the false answers,\n"
           "tab-separated (question, answer, correction); a round of the missed\n"
           "compounds is offered, then one of new compounds of the weak spots, and\n"
           "the topics drilled, when chosen, are named.\n"
           "The compounds that exclusions.txt, beside the catalogues, keeps out are\n"
           "not asked, and names.txt, when there is one, gives the teacher's names.\n"
           "\n"
           "Options:\n"
           "  --dir DIR        read anions.txt, cations.txt, exclusions.txt and\n"
           "                   names.txt from DIR\n"
           "  --mode MODE      name: find the name of a formula (the default);\n"
           "                   formula: find the formula of a name\n"
           "  --questions N    questions in the exercise (at least 10; default 20)\n"
           "  --seed N         a fixed seed for the random draw, for repeatable runs\n" +
           std::string(TopicsUsage) +
           "  --no-history     record nothing in the learner's history (for a shared\n"
           "                   computer); without it each exercise that ends, or that\n"
           "                   the end of the input ends, is added to\n"
           "                   $XDG_STATE_HOME/saltwise/history.txt\n"
           "                   (~/.local/state/saltwise/history.txt)\n"
           "  --second-try     after a false answer show the hint without the\n"
           "                   correction and read the answer once more\n"
           "  --help           print this help\n"
           "Each option may be written --option VALUE or --option=VALUE, once.\n"
           "\n"
           "Exit status: 0 when the exercise ran, to its end or to the end of the\n"
           "input; 2 when a catalogue or exclusions.txt cannot be read or there is no\n"
           "compound to ask, when the input cannot be read and when the output cannot\n"
           "be written.\n";
}

std::optional<TDrillOptions> ParseDrillOptions(const TArgs& args, std::ostream& err) {
    const auto parsed = ParseOptions(args, DrillOptionSpecs, DrillCommand, err, DrillFlags);
    if (!parsed) {
        return std::nullopt;
    }
    TDrillOptions options;
    // Help does not end the parse here: a wrong setting found below still fails the call.
    options.Help = parsed->Help;
    // ParseOptions takes no empty value, so an empty Dir can only mean that --dir was not given.
    options.Dir = OptionValue(*parsed, "--dir").value_or("");
    options.Topics = TopicsOptionsOf(*parsed);
    options.KeepHistory = !FlagGiven(*parsed, NoHistoryFlag);
    options.SecondTry = FlagGiven(*parsed, SecondTryFlag);
    // Each setting's message under its option's name.
    const auto wrong = [&err](std::string_view option, const std::string& problem) {
        ReportUsageError(err, DrillCommand, std::string(option) + ": " + problem);
    };
    TExerciseSettings& settings = options.Settings;
    // The settings are checked in this fixed order, not in the order typed: with both --seed and
    // --questions wrong, only --questions is reported. An option not given leaves the default of
    // TExerciseSettings alone.
    if (const auto mode = OptionValue(*parsed, "--mode")) {
        const TSetting<TQuestionType> kind = ReadQuestionKind(*mode);
        if (!kind.Value) {
            wrong("--mode", kind.Problem);
            return std::nullopt;
        }
        settings.QuestionType = *kind.Value;
    }
    if (const auto questions = OptionValue(*parsed, "--questions")) {
        const TSetting<int32_t> count = ReadExerciseQuestions(*questions);
        if (!count.Value) {
            wrong("--questions", count.Problem);
            return std::nullopt;
        }
        settings.Questions = *count.Value;
        // A note comes with a usable count, so it is written to err and the parse goes on.
        if (!count.Note.empty()) {
            err << "saltwise-cli " << DrillCommand << ": --questions: " << count.Note << "\n";
        }
    }
    if (const auto seed = OptionValue(*parsed, "--seed")) {
        const TSetting<uint32_t> read = ReadSeed(*seed);
        if (!read.Value) {
            wrong("--seed", read.Problem);
            return std::nullopt;
        }
        // Seed takes the optional itself, so without --seed it keeps its default.
        settings.Seed = read.Value;
    }
    return options;
}

}  // namespace saltwise
