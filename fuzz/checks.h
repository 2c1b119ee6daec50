// What every fuzz target asserts with: a broken property stops the run at
// once with a message, so libFuzzer keeps the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace saltwise::fuzz {

// Aborts with the given message unless the condition holds.
inline void Require(bool condition, std::string_view what) {
    if (condition) {
        return;
    }
    std::fprintf(stderr, "property violated: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// True for the bytes 0 to 32 (blanks, tabs, control characters).
inline bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// True when the text neither begins nor ends with a byte of 0 to 32.
inline bool IsTrimmed(std::string_view text) {
    return text.empty() || (!IsBlankByte(text.front()) && !IsBlankByte(text.back()));
}

// True when the text holds none of the bytes that end a line or the file.
inline bool HoldsNoLineEnd(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\x1a", 3)) == std::string_view::npos;
}

// The text with every line feed written as carriage return plus line feed.
inline std::string WithCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (const char c : text) {
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return result;
}

}  // namespace saltwise::fuzz
