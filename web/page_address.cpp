#include "web/page_address.h"

#include <array>
#include <optional>
#include <sstream>
#include <string>

namespace saltwise {
namespace {

// What saltwise-cli drill puts before the problem in its first line.
constexpr std::string_view DrillErrorPrefix = "saltwise-cli drill: ";

// The keys a link may carry, each standing for the drill option of its name.
constexpr std::array<std::string_view, 3> AddressKeys = {"seed", "mode", "questions"};

bool IsAddressKey(std::string_view key) {
    for (const std::string_view known : AddressKeys) {
        if (key == known) {
            return true;
        }
    }
    return false;
}

}  // namespace

TPageAddress ReadPageAddress(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    TArgs args;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        if (!IsAddressKey(key) || equals == std::string_view::npos) {
            TPageAddress wrong;
            wrong.Error =
                "'" + std::string(pair) + "' is not seed=N, mode=name|formula or questions=N";
            return wrong;
        }
        args.push_back("--" + std::string(key));
        args.emplace_back(pair.substr(equals + 1));
    }
    std::ostringstream problems;
    TPageAddress address;
    if (const std::optional<TDrillOptions> options = ParseDrillOptions(args, problems)) {
        address.Options = *options;
        return address;
    }
    // The problem is the first line of the drill's message, without its prefix.
    std::string problem = problems.str();
    problem = problem.substr(0, problem.find('\n'));
    if (problem.starts_with(DrillErrorPrefix)) {
        problem.erase(0, DrillErrorPrefix.size());
    }
    address.Error = problem.empty() ? "the link's settings cannot be read" : problem;
    return address;
}

std::string PageAddressFragment(uint32_t seed, TQuestionType questionType, int32_t questions) {
    return "seed=" + std::to_string(seed) + "&mode=" + std::string(QuestionTypeWord(questionType)) +
           "&questions=" + std::to_string(questions);
}

}  // namespace saltwise
