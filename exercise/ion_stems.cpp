#include "exercise/ion_stems.h"

#include <cstddef>
#include <utility>

namespace saltwise {
namespace {

// A name without a hypo- before -ite or a per- before -ate; `prefix` is set
// to the prefix taken off. Peroxide keeps its per-.
std::string_view WithoutPrefix(std::string_view name, std::string_view& prefix) {
    for (const auto& [start, ending] :
         {std::pair<std::string_view, std::string_view>{"hypo", "ite"}, {"per", "ate"}}) {
        if (name.starts_with(start) && name.ends_with(ending) && name.size() > start.size()) {
            prefix = start;
            return name.substr(start.size());
        }
    }
    prefix = {};
    return name;
}

// The name before its -ide, -ite or -ate; empty for a name of another ending.
std::string_view Stem(std::string_view name) {
    constexpr std::size_t EndingLength = 3;
    const bool ended = name.size() > EndingLength &&
                       (name.ends_with("ide") || name.ends_with("ite") || name.ends_with("ate"));
    return ended ? name.substr(0, name.size() - EndingLength) : std::string_view();
}

}  // namespace

THintClass StemMistake(std::string_view givenName, std::string_view askedName) {
    std::string_view givenPrefix;
    std::string_view askedPrefix;
    const std::string_view givenStem = Stem(WithoutPrefix(givenName, givenPrefix));
    const std::string_view askedStem = Stem(WithoutPrefix(askedName, askedPrefix));
    if (givenStem.empty() || givenStem != askedStem) {
        return THintClass::None;
    }
    return givenPrefix != askedPrefix ? THintClass::Prefix : THintClass::Ending;
}

}  // namespace saltwise
