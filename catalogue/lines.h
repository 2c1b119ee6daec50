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

private:
    std::string_view rest_;
    int64_t lineNumber_ = 0;
};

// The number of CR and LF bytes before the first Ctrl-Z: at least the number of lines less one.
std::size_t CountLineEnds(std::string_view bytes);

// True when every byte of the line is a blank or control byte (0 to 32).
bool IsBlankLine(std::string_view line);

// The line's bytes in the 1-based columns first to last, as far as the line reaches.
std::string_view Cut(std::string_view line, std::size_t first, std::size_t last);

// The text without bytes 0 to 32 at either end.
std::string_view Trim(std::string_view text);

}  // namespace saltwise
