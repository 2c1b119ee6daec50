// The integer conversion on arbitrary bytes, against a plain reading of its
// rules: blanks and tabs, an optional sign, an optional base mark, then digits
// of that base to the end, the value within 32 bits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "catalogue/integer.h"
#include "fuzz/checks.h"

namespace {

using saltwise::fuzz::Require;

// The value of a digit in the given base, or -1.
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

std::optional<int32_t> Expected(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at += 2;
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        ++at;
    } else if (!rest.empty() && rest[0] == '%') {
        base = 2;
        ++at;
    } else if (!rest.empty() && rest[0] == '&') {
        base = 8;
        ++at;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    constexpr int64_t limit = int64_t{1} << 31;  // magnitude of the lowest value
    int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> expected = Expected(text);
    try {
        const int32_t value = saltwise::StrToInt(text);
        Require(expected.has_value(), "a text that breaks the rules converted");
        Require(value == *expected, "converted to the wrong value");
        Require(saltwise::StrToInt(std::to_string(value)) == value,
                "the decimal text of a value does not convert back to it");
    } catch (const saltwise::TConvertError& error) {
        Require(!expected.has_value(), "a valid text failed to convert");
        // The text is quoted as the display rule shows it, NULs included.
        const std::string message = "\"" + saltwise::DisplayText(text) + "\" is an invalid integer";
        Require(std::string_view(error.what()) == message,
                "conversion error message is not \"<text>\" is an invalid integer");
    }
    return 0;
}
