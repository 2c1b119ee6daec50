// Hash maps keyed by a catalogue Symbol that can be searched with a view into
// a line, without copying the text first.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace saltwise {

struct TSymbolHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

template <typename TValue>
using TSymbolMap = std::unordered_map<std::string, TValue, TSymbolHash, std::equal_to<>>;

}  // namespace saltwise
