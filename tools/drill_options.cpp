/*
 * Turns the arguments of the drill command into a TDrillParse, which carries both the options and
 * an error text. One pass goes through the arguments from left to right and stops at the first one
 * it rejects, so a non-empty Error means that the options may be only partly filled in. RunDrill
 * therefore looks at Error before it reads the options or prints DrillUsage.
 */
#include "tools/drill_options.h"

#include <charconv>

#include "catalogue/errors.h"

namespace saltwise {
namespace {

// The seed as an unsigned 32-bit decimal number, nothing before or after it.
std::optional<uint32_t> ParseSeed(const std::string& text) {
    uint32_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // The stop check refuses trailing text: "12x" parses as 12 but stops at the x. A minus sign, a
    // plus sign or a leading space fails at once, and 4294967296 sets the error because it does
    // not fit 32 bits.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace

std::string DrillUsage() {
    return "Usage: saltwise-cli drill [OPTIONS]\n"
           "\n"
           "Runs an exercise on the terminal: each question is printed, the answer is\n"
           "read as one line, and the evaluation and the score follow. At the end the\n"
           "false answers are listed, tab-separated (question, answer, correction), and\n"
           "a round of the missed compounds is offered.\n"
           "\n"
           "Options:\n"
           "  --dir DIR        read anions.txt and cations.txt from DIR\n"
           "  --mode MODE      name: find the name of a formula (the default);\n"
           "                   formula: find the formula of a name\n"
           "  --questions N    questions in the exercise (at least 10; default 20)\n"
           "  --seed N         a fixed seed for the random draw, for repeatable runs\n"
           "  --help           print this help\n"
           "\n"
           "Exit status: 0 when the exercise ran, to its end or to the end of the\n"
           "input; 2 when a catalogue cannot be read or holds no ion to ask.\n";
}

TDrillParse ParseDrillOptions(const TArgs& args) {
    TDrillParse parse;
    TDrillOptions& options = parse.Options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            // The scan goes on, so a wrong option after --help is still reported as an error.
            options.Help = true;
            continue;
        }
        // Tested before the value is looked for, so an unknown last option is called unknown, not
        // short of a value. It also leaves --seed as the one option for the final else.
        if (option != "--dir" && option != "--mode" && option != "--questions" &&
            option != "--seed") {
            parse.Error = "unknown option '" + option + "'";
            return parse;
        }
        if (i + 1 >= args.size()) {
            parse.Error = "option '" + option + "' needs a value";
            return parse;
        }
        // Steps over the value: in {"--seed", "7", "--help"} i goes from 0 to 1 here, and the loop
        // resumes at 2. The value is taken as it stands, even when it starts with dashes.
        const std::string& value = args[++i];
        if (option == "--dir") {
            options.Dir = value;
        } else if (option == "--mode") {
            if (value == "name") {
                options.QuestionType = TQuestionType::FindName;
            } else if (value == "formula") {
                options.QuestionType = TQuestionType::FindFormula;
            } else {
                parse.Error = "--mode: '" + value + "' is neither name nor formula";
                return parse;
            }
        } else if (option == "--questions") {
            try {
                options.Questions = QuestionsSettingFromText(value);
            } catch (const TConvertError& error) {
                parse.Error = std::string("--questions: ") + error.what();
                return parse;
            }
        } else {
            // An empty Seed means failure here, but without --seed it stays empty and RunDrill
            // falls back to the clock.
            options.Seed = ParseSeed(value);
            if (!options.Seed) {
                parse.Error = "--seed: '" + value + "' is not a number from 0 to 4294967295";
                return parse;
            }
        }
    }
    return parse;
}

}  // namespace saltwise
