/*
 * Edits strings in place, replacing one match or appending a number.
 */
#include "nomenclature/text.h"

#include <array>
#include <charconv>

namespace saltwise {

void ReplaceFirst(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern would be found at position 0 and put the replacement in front of the text.
    if (pattern.empty()) {
        return;
    }
    const std::size_t at = text.find(pattern);
    if (at != std::string::npos) {
        text.replace(at, pattern.size(), replacement);
    }
}

void AppendDecimal(std::string& text, int64_t value) {
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;  // 24 bytes hold every 64-bit value
    // The end pointer bounds the copy because to_chars adds no terminator.
    text.append(digits.data(), end);
}

}  // namespace saltwise
