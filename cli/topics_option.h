// --topics and --balance, which drill and worksheet share.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "exercise/session.h"
#include "exercise/topics.h"

namespace saltwise {

inline constexpr TValueOption TopicsOption = {"--topics", "groups, such as T/B"};
inline constexpr std::string_view BalanceFlag = "--balance";

// The two as given.
struct TTopicsOptions {
    std::optional<std::string> Text;  // --topics POSITIVE/NEGATIVE
    bool Balance = false;             // --balance
};

// Reads them from the options given.
TTopicsOptions TopicsOptionsOf(const TParsedOptions& parsed);

// The topics they choose among the groups of the session's catalogues, every
// group without --topics; on a wrong letter writes "saltwise-cli COMMAND:
// --topics: ..." to err and returns nothing.
std::optional<TTopics> ChosenTopics(const TTopicsOptions& options, const TSession& session,
                                    std::string_view command, std::ostream& err);

// The lines of --help that tell them.
inline constexpr std::string_view TopicsUsage =
    "  --topics P/N     only the groups P of anions.txt with the groups N of\n"
    "                   cations.txt: group letters as the header lines give\n"
    "                   them, comma-separated; an empty side takes every group\n"
    "                   of that side (T/B, T/, /A,B)\n"
    "  --balance        draw a group of each side first, each as often as the\n"
    "                   next, then an ion within it\n";

}  // namespace saltwise
