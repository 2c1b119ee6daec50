#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_folder.h"
#include "catalogue/errors.h"
#include "catalogue/exclusions.h"
#include "cli/answer_reader.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/drill_options.h"
#include "cli/drill_view.h"
#include "cli/topics_option.h"
#include "exercise/clock_seed.h"
#include "exercise/exercise.h"
#include "exercise/history_file.h"
#include "exercise/review.h"
#include "exercise/session.h"
#include "exercise/weak_spots.h"

namespace saltwise {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 2;
// Ends the kept part of an answer line cut at LongestAnswer bytes.
constexpr std::string_view CutMark = "\u2026";

// How reading a line for a prompt ended.
enum class TRead { Line, EndOfInput, Failed };

// Writes the prompt and reads one line for it. Failed when the prompt cannot
// be written (the caller reports the failed output) or the line cannot be read
// (said on err).
TRead Prompt(std::string_view prompt, TAnswerReader& answers, std::ostream& out, std::ostream& err,
             std::string& line) {
    out << prompt << std::flush;
    if (!out) {
        return TRead::Failed;
    }
    try {
        std::optional<std::string> read = answers.Next();
        if (!read) {
            return TRead::EndOfInput;
        }
        // A cut line is judged false: it is far longer than any correct answer,
        // and the mark of the cut keeps a judge that passes over blanks from
        // taking a correct answer at its start for the whole line.
        line = answers.LastWasCut() ? *read + std::string(CutMark) : std::move(*read);
        return TRead::Line;
    } catch (const std::exception& error) {
        err << "saltwise-cli drill: cannot read the answers: " << error.what() << "\n";
        return TRead::Failed;
    }
}

// Answers the questions with the lines of the input until the exercise ends
// (Line), the input ends first (EndOfInput) or reading or writing fails.
TRead AnswerUntilTheEnd(TSession& session, TTerminalView& view, TAnswerReader& answers,
                        std::ostream& out, std::ostream& err) {
    std::string answer;
    while (session.Exercise().QuestionEnabled()) {
        const TRead read = Prompt("Your answer: ", answers, out, err, answer);
        if (read != TRead::Line) {
            return read;
        }
        view.TypeAnswer(answer);
        session.Press();
        // With --second-try a false answer waits for its second answer.
        if (session.Exercise().QuestionEnabled() &&
            session.State().State == TCycleState::Question) {
            session.Press();
        }
    }
    return TRead::Line;
}

// Whether a reply to a [y/N] question says yes: y or yes, in any case.
bool SaysYes(std::string reply) {
    std::transform(reply.begin(), reply.end(), reply.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return reply == "y" || reply == "yes";
}

// The topics drilled, after the review of an exercise the input ended, when
// they are not every group; an exercise that ends names them in its end box.
void PrintTopics(const TSession& session, std::ostream& out) {
    if (const std::string topics = session.TopicsLine(); !topics.empty()) {
        out << topics << '\n';
    }
}

// The weak spots of the exercise, a line each, none without a mistake.
void PrintWeakSpots(const TSession& session, std::ostream& out) {
    for (const std::string& line : WeakSpotLines(session.Exercise().WeakSpots())) {
        out << line << '\n';
    }
}

// How a [y/N] question was answered.
enum class TReply { Yes, No, EndOfInput, Failed };

TReply Ask(std::string_view prompt, TAnswerReader& answers, std::ostream& out, std::ostream& err) {
    std::string reply;
    switch (Prompt(prompt, answers, out, err, reply)) {
        case TRead::Failed:
            return TReply::Failed;
        case TRead::EndOfInput:
            out << '\n';
            return TReply::EndOfInput;
        case TRead::Line:
            break;
    }
    return SaysYes(reply) ? TReply::Yes : TReply::No;
}

}  // namespace

int RunDrill(const TArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto parsed = ParseDrillOptions(args, err);
    if (!parsed) {
        return ExitFailure;
    }
    const TDrillOptions& options = *parsed;
    if (options.Help) {
        out << DrillUsage();
        return ExitOk;
    }

    const auto folder = ChooseCatalogueFolder(options.Dir, "drill", err);
    if (!folder) {
        return ExitFailure;
    }
    TTerminalView view(out);
    TSession session(view);
    const std::vector<TLoadFailure> failures = session.LoadFolder(*folder);
    if (!failures.empty()) {
        err << "saltwise-cli: " << failures.front().Text << "\n";
        return ExitFailure;
    }
    const std::optional<TTopics> topics = ChosenTopics(options.Topics, session, "drill", err);
    if (!topics) {
        return ExitFailure;
    }
    session.SetTopics(*topics);
    session.Begin(options.Settings, ClockSeed());
    std::optional<THistoryFile> history;
    if (options.KeepHistory) {
        if (std::string path = HistoryFilePath(); !path.empty()) {
            history.emplace(std::move(path));
            session.SetHistory(&*history);
        } else {
            err << "saltwise-cli drill: " << NoHistoryFolderText << "\n";
        }
    }
    session.SetSecondTry(options.SecondTry);

    session.Press();
    if (session.State().State == TCycleState::Start) {
        // Nothing to ask; the exercise has said why.
        return ExitFailure;
    }
    TAnswerReader answers(*in.rdbuf());
    for (;;) {
        const TRead answering = AnswerUntilTheEnd(session, view, answers, out, err);
        if (answering == TRead::Failed) {
            return ExitFailure;
        }
        if (answering == TRead::EndOfInput) {
            // The review of the questions answered so far.
            out << '\n';
            view.PrintScore();
            const std::vector<TAnsweredQuestion>& answered = session.Exercise().Answered();
            if (!answered.empty()) {
                out << ScoreInWords(CountCorrect(answered), static_cast<int32_t>(answered.size()))
                    << '\n';
                PrintWeakSpots(session, out);
                out << ReviewTabLines(session.Exercise().Review());
            }
            PrintTopics(session, out);
            session.RecordUnfinished();
            break;
        }
        // "Exercise terminated..." and the score in words are printed; the
        // weak spots and the false answers follow.
        PrintWeakSpots(session, out);
        out << ReviewTabLines(session.Exercise().Review());
        if (session.Exercise().Mistakes().empty()) {
            break;
        }
        const TReply mistakes = Ask("Practise the mistakes? [y/N] ", answers, out, err);
        if (mistakes == TReply::Failed) {
            return ExitFailure;
        }
        if (mistakes == TReply::Yes) {
            session.PractiseMistakes();
            continue;
        }
        if (mistakes == TReply::EndOfInput) {
            break;
        }
        const TReply weakSpots = Ask("Practise the weak spots? [y/N] ", answers, out, err);
        if (weakSpots == TReply::Failed) {
            return ExitFailure;
        }
        if (weakSpots != TReply::Yes) {
            break;
        }
        session.PractiseWeakSpots();
    }
    out << std::flush;
    return out ? ExitOk : ExitFailure;
}

}  // namespace saltwise
