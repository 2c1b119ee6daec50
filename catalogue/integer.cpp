#include "catalogue/integer.h"

#include <string>

#include "catalogue/display_text.h"
#include "catalogue/errors.h"

namespace saltwise {
namespace {

constexpr int64_t HighestMagnitude = 2147483647;  // INT32_MAX
constexpr int64_t LowestMagnitude = 2147483648;   // -INT32_MIN

bool IsLeadingBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of one digit in base 16 and below, or -1 for a byte that is no digit.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

[[noreturn]] void Fail(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 24);
    // Quoted as a screen shows it: a NUL byte would end what() there.
    message += '"';
    message += DisplayText(text);
    message += "\" is an invalid integer";
    throw TConvertError(message);
}

// Consumes a base mark at the front of rest and returns the base it selects.
int TakeBaseMark(std::string_view& rest) {
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        rest.remove_prefix(1);
        return 16;
    }
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        return 16;
    }
    if (rest.starts_with('%')) {
        rest.remove_prefix(1);
        return 2;
    }
    if (rest.starts_with('&')) {
        rest.remove_prefix(1);
        return 8;
    }
    return 10;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
    // The catalogues' own forms, a sign and a digit ("+2", "-1") or a digit
    // alone, read directly; they mean what the general rules below make of them.
    if (text.size() == 2 && (text[0] == '+' || text[0] == '-') && IsDecimalDigit(text[1])) {
        const int32_t digit = text[1] - '0';
        return text[0] == '-' ? -digit : digit;
    }
    if (text.size() == 1 && IsDecimalDigit(text[0])) {
        return text[0] - '0';
    }

    std::string_view rest = text;
    while (!rest.empty() && IsLeadingBlank(rest.front())) {
        rest.remove_prefix(1);
    }

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    const int base = TakeBaseMark(rest);
    if (rest.empty()) {
        Fail(text);
    }

    // The magnitude never exceeds the limit, so it never overflows 64 bits, and
    // a long run of digits stops at the first one that takes it out of range.
    const int64_t limit = negative ? LowestMagnitude : HighestMagnitude;
    int64_t magnitude = 0;
    for (const char c : rest) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base) {
            Fail(text);
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            Fail(text);
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace saltwise
