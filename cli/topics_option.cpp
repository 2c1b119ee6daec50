/*
 * Carries the topics options from the parsed command line to a checked choice. TopicsOptionsOf
 * needs no catalogue, but ChosenTopics reads the letters against the session's groups, so the
 * session must have its catalogues loaded first.
 */
#include "cli/topics_option.h"

#include <ostream>

#include "exercise/settings.h"

namespace saltwise {

TTopicsOptions TopicsOptionsOf(const TParsedOptions& parsed) {
    return {OptionValue(parsed, TopicsOption.Name), FlagGiven(parsed, BalanceFlag)};
}

std::optional<TTopics> ChosenTopics(const TTopicsOptions& options, const TSession& session,
                                    std::string_view command, std::ostream& err) {
    TTopics topics;
    if (options.Text) {
        TSetting<TTopics> read =
            ReadTopics(*options.Text, session.PositiveGroups(), session.NegativeGroups());
        if (!read.Value) {
            ReportUsageError(err, command, std::string(TopicsOption.Name) + ": " + read.Problem);
            return std::nullopt;
        }
        topics = std::move(*read.Value);
    }
    // Set last, because the assignment above replaces the whole of topics.
    topics.Balance = options.Balance;
    return topics;
}

}  // namespace saltwise
