// Small text routines shared by the builders. Internal to the nomenclature
// library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace saltwise {

// Replaces the leftmost occurrence of pattern (exact bytes) by replacement.
void ReplaceFirst(std::string& text, std::string_view pattern, std::string_view replacement);

// The most a text can grow when each (from, to) pair of a table is applied once.
template <std::size_t N>
constexpr std::size_t MaxGrowth(
    const std::array<std::pair<std::string_view, std::string_view>, N>& pairs) {
    std::size_t growth = 0;
    for (const auto& [from, to] : pairs) {
        growth += to.size() > from.size() ? to.size() - from.size() : 0;
    }
    return growth;
}

// Appends the decimal text of value: "-" when negative, no leading zeros.
void AppendDecimal(std::string& text, int64_t value);

}  // namespace saltwise
