#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "exercise/clock_seed.h"
#include "exercise/exercise.h"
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
    std::string answer;
    while (exercise.QuestionEnabled()) {
        out << "Your answer: " << std::flush;
        if (!ReadAnswer(in, answer)) {
            out << '\n';
            view.PrintScore();
            return ExitOk;
        }
        view.TypeAnswer(answer);
        exercise.btQuestionClick();
        if (exercise.QuestionEnabled()) {
            exercise.btQuestionClick();
        }
    }
    out << std::flush;
    return ExitOk;
}

}  // namespace saltwise
