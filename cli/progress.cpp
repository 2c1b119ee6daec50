// saltwise-cli progress: the learner's history as the window's Progress
// dialog shows it, as text; --forget clears it.
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "exercise/history_file.h"
#include "exercise/progress.h"

namespace saltwise {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 2;
constexpr std::string_view ProgressCommand = "progress";
constexpr std::string_view ForgetFlag = "--forget";
constexpr std::array<std::string_view, 1> ProgressFlags = {ForgetFlag};
constexpr std::string_view ForgottenText = "Your progress is forgotten.";

// The two counts come from RatesShown and MasteryTimes, so the help stays right when either
// constant changes.
std::string ProgressUsage() {
    return "Usage: saltwise-cli progress [--forget]\n"
           "\n"
           "Prints the learner's progress kept by saltwise-cli drill and the window:\n"
           "the success of the last " +
           std::to_string(RatesShown) +
           " exercises (practice rounds left out), then every\n"
           "ion and every kind of mistake asked with its mastery, the share right of\n"
           "the last " +
           std::to_string(MasteryTimes) +
           " times it was asked (practice rounds counted), weakest first.\n"
           "The history is $XDG_STATE_HOME/saltwise/history.txt, or\n"
           "~/.local/state/saltwise/history.txt; nothing is ever sent anywhere.\n"
           "\n"
           "Options:\n"
           "  --forget  forget every exercise kept\n"
           "  --help    print this help\n"
           "\n"
           "Exit status: 0 when the progress was printed or forgotten; 2 when the\n"
           "history cannot be forgotten and when the output cannot be written.\n";
}

}  // namespace

// Help is answered before the history path is looked up, so it works even where no history folder
// can be found. Notices go to err, which keeps them apart from the progress text on out.
int RunProgress(const TArgs& args, std::ostream& out, std::ostream& err) {
    const auto parsed = ParseOptions(args, {}, ProgressCommand, err, ProgressFlags);
    if (!parsed) {
        return ExitFailure;
    }
    if (parsed->Help) {
        out << ProgressUsage();
        return ExitOk;
    }
    const std::string path = HistoryFilePath();
    if (path.empty()) {
        err << "saltwise-cli progress: " << NoHistoryFolderText << "\n";
        return ExitFailure;
    }
    THistoryFile history(path);
    const auto tell = [&err](const std::string& notice) {
        if (!notice.empty()) {
            err << "saltwise-cli progress: " << notice << "\n";
        }
    };
    if (FlagGiven(*parsed, ForgetFlag)) {
        const std::string notice = history.Forget();
        tell(notice);
        // The history is read again, and the records left decide the outcome, not the notice: with
        // a notice but no record left the command succeeds, with one record left it returns 2 and
        // prints no confirmation.
        const THistoryLoad left = history.Load();
        if (!left.History.Records.empty()) {
            return ExitFailure;
        }
        out << ForgottenText << "\n" << std::flush;
        // The flush comes before the test because out may be buffered: a short text would reach
        // the descriptor only later, and a write that failed then would go unseen here.
        return out ? ExitOk : ExitFailure;
    }
    const THistoryLoad load = history.Load();
    // A notice from loading does not end the command: the text is still made from the history that
    // was returned, and the status depends on the output alone.
    tell(load.Notice);
    out << ProgressText(ProgressOf(load.History)) << std::flush;
    return out ? ExitOk : ExitFailure;
}

}  // namespace saltwise
