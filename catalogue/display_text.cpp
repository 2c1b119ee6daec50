#include "catalogue/display_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace saltwise {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr char32_t Delete = 0x7F;
constexpr char32_t LastC1Control = 0x9F;

// The names of the C0 controls, by byte.
constexpr std::array<std::string_view, 32> ControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

bool IsBidirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Characters a screen shows as nothing, or as a blank that is not one: the
// soft hyphen, the Mongolian vowel separator, the zero-width space and
// joiners, the word joiner and invisible operators, the Hangul fillers, the
// variation selectors, the zero-width no-break space (a byte order mark
// inside a line), the interlinear annotation controls and the tag characters.
bool IsInvisible(char32_t c) {
    return c == 0x00AD || c == 0x115F || c == 0x1160 || c == 0x180E ||
           (c >= 0x200B && c <= 0x200D) || (c >= 0x2060 && c <= 0x2064) || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsUnsafe(char32_t c) {
    return c < 0x20 || (c >= Delete && c <= LastC1Control) || c == 0x2028 || c == 0x2029 ||
           IsBidirectionalControl(c) || IsInvisible(c);
}

// A byte that does not begin a well-formed UTF-8 character.
constexpr char32_t NotUtf8 = 0xFFFFFFFF;

// The character that starts at text[at], and its length; NotUtf8 with length
// 1 when the bytes there are no well-formed UTF-8 (a stray continuation byte,
// a sequence cut short, an overlong form, a surrogate, or beyond U+10FFFF).
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, lowest = 0x10000;
    } else {
        return {NotUtf8, 1};
    }
    if (at + length > text.size()) {
        return {NotUtf8, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return {NotUtf8, 1};
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {NotUtf8, 1};
    }
    return {c, length};
}

// Calls found(character) for each unsafe character of the text, until it
// returns false.
template <typename TFound>
void ForEachUnsafe(std::string_view text, TFound found) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0x20 && lead < Delete) {
            ++at;  // printable ASCII, the common case
            continue;
        }
        const auto [c, length] = Decode(text, at);
        const bool goOn = c == NotUtf8  ? found(TUnsafeCharacter{at, 1, lead, false})
                          : IsUnsafe(c) ? found(TUnsafeCharacter{at, length, c, true})
                                        : true;
        if (!goOn) {
            return;
        }
        at += length;
    }
}

// The value in upper-case hexadecimal, at least digits long.
std::string Hex(char32_t value, std::size_t digits) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string text;
    for (; value != 0 || text.size() < digits; value >>= 4) {
        text.insert(text.begin(), HexDigits[value & 0xF]);
    }
    return text;
}

}  // namespace

std::vector<TUnsafeCharacter> UnsafeCharacters(std::string_view text) {
    std::vector<TUnsafeCharacter> unsafe;
    ForEachUnsafe(text, [&](const TUnsafeCharacter& c) {
        unsafe.push_back(c);
        return true;
    });
    return unsafe;
}

std::optional<TUnsafeCharacter> FirstUnsafeCharacter(std::string_view text) {
    std::optional<TUnsafeCharacter> first;
    ForEachUnsafe(text, [&](const TUnsafeCharacter& c) {
        first = c;
        return false;
    });
    return first;
}

std::string DisplayText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t copied = 0;
    ForEachUnsafe(text, [&](const TUnsafeCharacter& c) {
        shown.append(text.substr(copied, c.Offset - copied));
        shown.append(Replacement);
        copied = c.Offset + c.Length;
        return true;
    });
    shown.append(text.substr(copied));
    return shown;
}

std::string DisplayLines(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        shown += DisplayText(text.substr(start, end - start));
        if (end < text.size()) {
            shown += '\n';
        }
        start = end + 1;
    }
    return shown;
}

std::string DescribeUnsafeCharacter(const TUnsafeCharacter& character) {
    const char32_t c = character.CodePoint;
    if (!character.IsUtf8) {
        return "the byte 0x" + Hex(c, 2) + ", which is not UTF-8";
    }
    if (c == '\t') {
        return "a tab (byte 9)";
    }
    if (c < ControlNames.size()) {
        return "the control character " + std::string(ControlNames[c]) + " (byte " +
               std::to_string(c) + ")";
    }
    if (c == Delete) {
        return "the control character DEL (byte 127)";
    }
    if (c <= LastC1Control) {
        return "the control character U+" + Hex(c, 4);
    }
    if (c == 0x2028 || c == 0x2029) {
        return "the separator U+" + Hex(c, 4);
    }
    if (IsBidirectionalControl(c)) {
        return "the bidirectional control U+" + Hex(c, 4);
    }
    return "the invisible character U+" + Hex(c, 4);
}

}  // namespace saltwise
