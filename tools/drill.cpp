#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "exercise/clock_seed.h"
#include "exercise/exercise.h"
#include "exercise/review.h"
#include "tools/catalogue_folder.h"
#include "tools/cli_options.h"
#include "tools/commands.h"
#include "tools/drill_options.h"
#include "tools/drill_view.h"

namespace saltwise {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 2;

// One line of input without its line end; a CR before the LF belongs to the line
// end (a file written on Windows). False at the end of the input.
bool ReadAnswer(std::istream& in, std::string& answer) {
    if (!std::getline(in, answer)) {
        return false;
    }
    if (!answer.empty() && answer.back() == '\r') {
        answer.pop_back();
    }
    return true;
}

// Answers the questions with the lines of the input until the exercise ends;
// false when the input ends first.
bool AnswerUntilTheEnd(TExercise& exercise, TTerminalView& view, std::istream& in,
                       std::ostream& out) {
    std::string answer;
    while (exercise.QuestionEnabled()) {
        out << "Your answer: " << std::flush;
        if (!ReadAnswer(in, answer)) {
            return false;
        }
        view.TypeAnswer(answer);
        exercise.btQuestionClick();
        if (exercise.QuestionEnabled()) {
            exercise.btQuestionClick();
        }
    }
    return true;
}

// Whether a reply to a [y/N] question says yes: y or yes, in any case.
bool SaysYes(std::string reply) {
    std::transform(reply.begin(), reply.end(), reply.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return reply == "y" || reply == "yes";
}

}  // namespace

int RunDrill(const TArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const TDrillParse parse = ParseDrillOptions(args);
    if (!parse.Error.empty()) {
        err << "saltwise-cli drill: " << parse.Error << "\n"
            << "Run 'saltwise-cli drill --help' for the options.\n";
        return ExitFailure;
    }
    const TDrillOptions& options = parse.Options;
    if (options.Help) {
        out << DrillUsage();
        return ExitOk;
    }

    const std::string folder = CatalogueFolder(options.Dir);
    const std::string anionsPath = CatalogueFilePath(folder, "anions.txt");
    const std::string cationsPath = CatalogueFilePath(folder, "cations.txt");
    TAnions anions;
    TCations cations;
    std::string loading = anionsPath;
    try {
        anions = LoadAnions(anionsPath);
        loading = cationsPath;
        cations = LoadCations(cationsPath);
    } catch (const TRunTimeError& error) {
        err << "saltwise-cli: " << LoadFailureText(loading, error) << "\n";
        return ExitFailure;
    } catch (const std::exception& error) {
        err << "saltwise-cli: " << loading << ": " << error.what() << "\n";
        return ExitFailure;
    }

    TTerminalView view(out);
    TExercise exercise(view, options.Seed.value_or(ClockSeed()));
    exercise.SetCatalogues(std::move(anions), std::move(cations));
    exercise.SetQuestionsOption(options.Questions);
    exercise.ChooseMode(options.QuestionType);

    exercise.btQuestionClick();
    if (exercise.State().State == TCycleState::Start) {
        // Nothing to ask; the exercise has said why.
        return ExitFailure;
    }
    for (;;) {
        if (!AnswerUntilTheEnd(exercise, view, in, out)) {
            // The review of the questions answered so far.
            out << '\n';
            view.PrintScore();
            const std::vector<TAnsweredQuestion>& answered = exercise.Answered();
            if (!answered.empty()) {
                out << ScoreInWords(CountCorrect(answered), static_cast<int32_t>(answered.size()))
                    << '\n'
                    << ReviewTabLines(exercise.Review());
            }
            break;
        }
        // "Exercise terminated..." and the score in words are printed; the
        // false answers follow.
        out << ReviewTabLines(exercise.Review());
        if (exercise.Mistakes().empty()) {
            break;
        }
        out << "Practise the mistakes? [y/N] " << std::flush;
        std::string reply;
        if (!ReadAnswer(in, reply)) {
            out << '\n';
            break;
        }
        if (!SaysYes(reply)) {
            break;
        }
        exercise.PractiseMistakes();
    }
    out << std::flush;
    return ExitOk;
}

}  // namespace saltwise
