#include "cli/drill_options.h"

#include <array>
#include <charconv>

#include "catalogue/errors.h"
#include "cli/answer_reader.h"
#include "cli/cli_options.h"
#include "exercise/question_type.h"

namespace saltwise {
namespace {

constexpr std::string_view DrillCommand = "drill";
constexpr std::array<TValueOption, 4> DrillOptionSpecs = {{{"--dir", "a folder"},
                                                           {"--mode", "a mode, name or formula"},
                                                           {"--questions", "a number"},
                                                           {"--seed", "a number"}}};

// The seed as an unsigned 32-bit decimal number, nothing before or after it.
std::optional<uint32_t> ParseSeed(const std::string& text) {
    uint32_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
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
           "read as one line (ended by LF, CR or CR LF), and the evaluation and the\n"
           "score follow. An answer line longer than " +
           std::to_string(LongestAnswer) +
           " bytes is judged false. At the end the false answers are listed,\n"
           "tab-separated (question, answer, correction), and a round of the missed\n"
           "compounds is offered.\n"
           "The compounds that exclusions.txt, beside the catalogues, keeps out are\n"
           "not asked, and names.txt, when there is one, gives the teacher's names.\n"
           "\n"
           "Options:\n"
           "  --dir DIR        read anions.txt, cations.txt, exclusions.txt and\n"
           "                   names.txt from DIR\n"
           "  --mode MODE      name: find the name of a formula (the default);\n"
           "                   formula: find the formula of a name\n"
           "  --questions N    questions in the exercise (at least 10; default 20)\n"
           "  --seed N         a fixed seed for the random draw, for repeatable runs\n"
           "  --help           print this help\n"
           "Each option may be written --option VALUE or --option=VALUE, once.\n"
           "\n"
           "Exit status: 0 when the exercise ran, to its end or to the end of the\n"
           "input; 2 when a catalogue or exclusions.txt cannot be read or there is no\n"
           "compound to ask, when the input cannot be read and when the output cannot\n"
           "be written.\n";
}

std::optional<TDrillOptions> ParseDrillOptions(const TArgs& args, std::ostream& err) {
    const auto parsed = ParseOptions(args, DrillOptionSpecs, DrillCommand, err);
    if (!parsed) {
        return std::nullopt;
    }
    TDrillOptions options;
    options.Help = parsed->Help;
    options.Dir = OptionValue(*parsed, "--dir").value_or("");
    if (const auto mode = OptionValue(*parsed, "--mode")) {
        if (const std::optional<TQuestionType> questionType = QuestionTypeOfWord(*mode)) {
            options.QuestionType = *questionType;
        } else {
            ReportUsageError(err, DrillCommand,
                             "--mode: '" + *mode + "' is neither name nor formula");
            return std::nullopt;
        }
    }
    if (const auto questions = OptionValue(*parsed, "--questions")) {
        try {
            options.Questions = QuestionsSettingFromText(*questions);
        } catch (const TConvertError& error) {
            ReportUsageError(err, DrillCommand, std::string("--questions: ") + error.what());
            return std::nullopt;
        }
    }
    if (const auto seed = OptionValue(*parsed, "--seed")) {
        options.Seed = ParseSeed(*seed);
        if (!options.Seed) {
            ReportUsageError(err, DrillCommand,
                             "--seed: '" + *seed + "' is not a number from 0 to 4294967295");
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace saltwise
