/*
 * Spells the formulas in a text for speech and leaves the other words as they are. SpokenText cuts
 * the text at blanks and newlines, sets trailing punctuation aside and offers each remaining word
 * to SpokenFormula. That function walks the word from left to right, with DigitAt and SignAt
 * recognising the multi-byte UTF-8 characters. A character that fits no formula makes it return
 * nothing, and the word is then copied unchanged.
 */
#include "nomenclature/spoken.h"

#include <optional>
#include <vector>

namespace saltwise {
namespace {

// The digit a subscript or superscript digit stands for, and its length in
// bytes; nothing for any other character.
struct TDigit {
    char Digit;
    std::size_t Length;
    bool Superscript;
};

std::optional<TDigit> DigitAt(std::string_view text, std::size_t at) {
    // Positions past the end read as 0, so a sequence cut short matches nothing. The cast matters
    // where char is signed, since a byte such as 0xE2 would otherwise compare as negative.
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    if (byte(0) >= '0' && byte(0) <= '9') {
        return TDigit{text[at], 1, false};
    }
    // Subscript digits are E2 82 80 to E2 82 89, so the last byte gives the value: 0x83 is 3.
    if (byte(0) == 0xE2 && byte(1) == 0x82 && byte(2) >= 0x80 && byte(2) <= 0x89) {
        return TDigit{static_cast<char>('0' + (byte(2) - 0x80)), 3, false};
    }
    // Superscript 0 and 4 to 9 share the prefix E2 81, while 1, 2 and 3 have two-byte codes of
    // their own, handled below.
    if (byte(0) == 0xE2 && byte(1) == 0x81 &&
        (byte(2) == 0xB0 || (byte(2) >= 0xB4 && byte(2) <= 0xB9))) {
        return TDigit{static_cast<char>('0' + (byte(2) - 0xB0)), 3, true};
    }
    if (byte(0) == 0xC2 && (byte(1) == 0xB9 || byte(1) == 0xB2 || byte(1) == 0xB3)) {
        // Superscript 1 (B9) lies apart from 2 and 3 (B2, B3), so only those two can be computed
        // from the byte.
        const char digit = byte(1) == 0xB9 ? '1' : static_cast<char>('0' + (byte(1) - 0xB0));
        return TDigit{digit, 2, true};
    }
    return std::nullopt;
}

// The sign a superscript plus or minus stands for; 0 for any other character.
char SignAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 3) == "\u207A") {
        return '+';
    }
    if (text.substr(at, 3) == "\u207B") {
        return '-';
    }
    return 0;
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}

// The spoken form of one word when it is a formula; nothing otherwise.
std::optional<std::string> SpokenFormula(std::string_view word) {
    std::vector<std::string> parts;
    std::string part;
    const auto endPart = [&] {
        if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    };
    const auto say = [&](const std::string& words) { part += (part.empty() ? "" : " ") + words; };
    int symbols = 0;
    bool marked = false;        // a count, a bracket or a charge
    bool afterBracket = false;  // the count after a closing bracket is a part of its own
    std::size_t at = 0;
    while (at < word.size()) {
        const char c = word[at];
        if (IsCapital(c)) {
            std::string letters(1, c);
            ++at;
            // Just one small letter is taken. In "Hello" the second one reaches the charge branch,
            // which rejects the word.
            if (at < word.size() && IsSmall(word[at])) {
                letters += ' ';
                letters += word[at];
                ++at;
            }
            if (afterBracket) {
                endPart();
                // Clearing the flag keeps a later count from ending the part: (OH)Cl₂O ends in "C
                // l 2 O", not "C l 2, O".
                afterBracket = false;
            }
            say(letters);
            ++symbols;
        } else if (c == '(' || c == ')') {
            endPart();
            parts.push_back(c == '(' ? "open bracket" : "close bracket");
            marked = true;
            afterBracket = c == ')';
            ++at;
        } else if (const std::optional<TDigit> digit = DigitAt(word, at);
                   digit && !digit->Superscript) {
            std::string count;
            // Consecutive digits form one number, so C₁₂ is said with "12" and not with "1 2".
            while (at < word.size()) {
                const std::optional<TDigit> next = DigitAt(word, at);
                if (!next || next->Superscript) {
                    break;
                }
                count += next->Digit;
                at += next->Length;
            }
            say(count);
            marked = true;
            if (afterBracket) {
                endPart();
                afterBracket = false;
            }
        } else {
            // A charge: superscript digits and a sign, at the end of the word.
            std::string size;
            while (const std::optional<TDigit> next = DigitAt(word, at)) {
                if (!next->Superscript) {
                    return std::nullopt;
                }
                size += next->Digit;
                at += next->Length;
            }
            const char sign = at < word.size() ? SignAt(word, at) : 0;
            // The sign must fill the last three bytes: in Ba²⁺ it starts at byte 4 of 7. A
            // superscript number without a sign, or a charge with no symbol before it, rejects the
            // word.
            if (sign == 0 || at + 3 != word.size() || symbols == 0) {
                return std::nullopt;
            }
            at += 3;
            endPart();
            parts.push_back((size.empty() ? "" : size + " ") + (sign == '+' ? "plus" : "minus"));
            marked = true;
        }
    }
    endPart();
    // Brackets and counts without a symbol, such as "12", stay as written.
    if (symbols == 0 || (symbols == 1 && !marked)) {
        return std::nullopt;
    }
    std::string spoken;
    for (const std::string& each : parts) {
        spoken += (spoken.empty() ? "" : ", ") + each;
    }
    return spoken;
}

// Whether a character ends a sentence's word rather than a formula.
bool IsPunctuation(char c) {
    return c == ',' || c == '.' || c == ':' || c == ';' || c == '!' || c == '?';
}

}  // namespace

std::string SpokenText(std::string_view text) {
    std::string spoken;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t blank = text.find_first_of(" \n", at);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        std::string_view word = text.substr(at, end - at);
        std::size_t trail = word.size();
        // "NaCl." is tried as "NaCl" and gets its full stop back afterwards; with the stop left
        // on, it would not pass as a formula.
        while (trail > 0 && IsPunctuation(word[trail - 1])) {
            --trail;
        }
        const std::optional<std::string> formula =
            trail == 0 ? std::nullopt : SpokenFormula(word.substr(0, trail));
        spoken += formula ? *formula + std::string(word.substr(trail)) : std::string(word);
        // Putting back the exact separator preserves newlines and runs of blanks, which show up
        // here as empty words.
        if (end < text.size()) {
            spoken += text[end];
        }
        at = end + 1;
    }
    return spoken;
}

}  // namespace saltwise
