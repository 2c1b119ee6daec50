#include "web/page_address.h"

#include <array>
#include <string>

namespace saltwise {
namespace {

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

TDrillParse ReadPageAddress(std::string_view fragment) {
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
            TDrillParse wrong;
            wrong.Error =
                "'" + std::string(pair) + "' is not seed=N, mode=name|formula or questions=N";
            return wrong;
        }
        args.push_back("--" + std::string(key));
        args.emplace_back(pair.substr(equals + 1));
    }
    TDrillParse parse = ParseDrillOptions(args);
    if (!parse.Error.empty()) {
        parse.Options = TDrillOptions();
    }
    return parse;
}

}  // namespace saltwise
