// Catalogue text on its way to a screen or a terminal. A Symbol or Name may
// hold bytes that no learner can type and that a screen or terminal obeys
// instead of showing: control characters (a tab, NUL, BEL, BS, ESC and its
// sequences), Unicode bidirectional controls that make a text read backwards,
// line separators, invisible and format characters that make two texts look
// the same, and bytes that are not UTF-8. Such characters are found
// here, for saltwise-cli check, and shown visibly neutralised, for every
// place that displays catalogue text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// One character of a text that must not reach a screen as it stands.
struct TUnsafeCharacter {
    std::size_t Offset;  // where it begins in the text, in bytes
    std::size_t Length;  // its length in bytes
    char32_t CodePoint;  // the character; for a byte that is not UTF-8, the byte
    bool IsUtf8;         // false for a byte that is not part of UTF-8
};

// The unsafe characters of a text, in order: C0 controls (bytes 0 to 31), DEL,
// C1 controls (U+0080 to U+009F), the bidirectional controls (U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069), the line and paragraph
// separators U+2028 and U+2029, the invisible characters (U+00AD, U+115F,
// U+1160, U+180E, U+200B to U+200D, U+2060 to U+2064, U+3164, U+FE00 to
// U+FE0F, U+FEFF, U+FFA0, U+FFF9 to U+FFFB, U+E0000 to U+E007F, U+E0100 to
// U+E01EF), and each byte that is not part of UTF-8.
std::vector<TUnsafeCharacter> UnsafeCharacters(std::string_view text);

// The first unsafe character of a text, or nothing when it has none; costs no
// allocation.
std::optional<TUnsafeCharacter> FirstUnsafeCharacter(std::string_view text);

// The text with each unsafe character replaced by U+FFFD, the replacement
// character; any other UTF-8 text (accents, Greek, subscript digits) is
// returned as it is.
std::string DisplayText(std::string_view text);

// DisplayText for a text of several lines: each line as DisplayText shows it,
// the line feeds between them kept.
std::string DisplayLines(std::string_view text);

// How check names an unsafe character: "a tab (byte 9)", "the control
// character ESC (byte 27)", "the bidirectional control U+202E", "the
// invisible character U+200B", "the byte 0xE9, which is not UTF-8".
std::string DescribeUnsafeCharacter(const TUnsafeCharacter& character);

}  // namespace saltwise
