// Splitting catalogue bytes into lines and cutting fixed columns out of a line.
// Everything works on views into the caller's bytes; nothing is copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace saltwise {

// Walks the lines of a text. A line ends at CR, LF or CR LF (the line end is not
// part of the line); a last line without a line end counts; a Ctrl-Z byte ends
// the text, and nothing after it is read.
class TLineReader {
public:
    explicit TLineReader(std::string_view bytes);

    // Moves to the next line and stores it in line; false at the end of the text.
    bool Next(std::string_view& line);
    // The 1-based number of the line last returned by Next (0 before the first).
    int64_t LineNumber() const { return lineNumber_; }
    // The number of CR and LF bytes not yet passed: at least the number of
    // lines left less one.
    std::size_t LineEndsLeft() const;

private:
    // The position of the first c at or after from, or the end of the text.
    std::size_t Find(char c, std::size_t from) const;
    // Where the line that starts at start_ ends: its CR or LF, or the end of the text.
    std::size_t EndOfLine();

    std::string_view text_;  // the bytes before the first Ctrl-Z
    std::size_t start_ = 0;  // where the next line starts
    // The last CR and the last LF found, searching forward from the start of
    // the text. One that lies before start_ has been passed and is looked for
    // again when needed; one at or after it is the next of its kind (or the
    // end of the text). So no byte is searched twice for either, whether the
    // text has CR, LF or CR LF line ends.
    std::size_t nextCarriageReturn_ = 0;
    std::size_t nextLineFeed_ = 0;
    int64_t lineNumber_ = 0;
};

// The 1-based line that the text's first Ctrl-Z byte stands on, as
// TLineReader counts lines; 0 when the text has none.
int64_t EndOfFileLine(std::string_view bytes);

// True for the bytes 0 to 32: blanks, tabs and other control characters.
inline bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// True when every byte of the line is a blank or control byte (0 to 32).
inline bool IsBlankLine(std::string_view line) {
    for (const char c : line) {
        if (!IsBlankByte(c)) {
            return false;
        }
    }
    return true;
}

// The line's bytes in the 1-based columns first to last, as far as the line reaches.
inline std::string_view Cut(std::string_view line, std::size_t first, std::size_t last) {
    if (first > line.size()) {
        return {};
    }
    return line.substr(first - 1, last - first + 1);
}

// The text without bytes 0 to 32 at either end.
inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace saltwise
