// SubscriptFormula on arbitrary bytes: no ASCII digit is left, each digit
// becomes its three-byte subscript, nothing else changes, and a second pass
// changes nothing more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"

namespace {

using saltwise::fuzz::Require;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text with every subscript digit written back as its ASCII digit.
std::string WithPlainDigits(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.size() >= 3 && rest.starts_with("\xE2\x82") &&
            static_cast<unsigned char>(rest[2]) >= 0x80 &&
            static_cast<unsigned char>(rest[2]) <= 0x89) {
            plain += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x80));
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string formula(reinterpret_cast<const char*>(data), size);
    const std::string shown = saltwise::SubscriptFormula(formula);
    size_t digits = 0;
    for (const char c : formula) {
        digits += IsDigit(c) ? 1 : 0;
    }
    for (const char c : shown) {
        Require(!IsDigit(c), "an ASCII digit is left");
    }
    Require(shown.size() == formula.size() + 2 * digits, "not every digit became three bytes");
    Require(WithPlainDigits(shown) == WithPlainDigits(formula), "bytes other than digits changed");
    Require(saltwise::SubscriptFormula(shown) == shown, "a second pass changes the text");
    return 0;
}
