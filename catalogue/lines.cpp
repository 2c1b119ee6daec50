#include "catalogue/lines.h"

#include <algorithm>

namespace saltwise {
namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFile = '\x1a';  // Ctrl-Z

bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool IsLineEnd(char c) {
    return c == CarriageReturn || c == LineFeed;
}

}  // namespace

TLineReader::TLineReader(std::string_view bytes) : rest_(bytes.substr(0, bytes.find(EndOfFile))) {}

bool TLineReader::Next(std::string_view& line) {
    if (rest_.empty()) {
        return false;
    }
    std::size_t end = 0;
    while (end < rest_.size() && !IsLineEnd(rest_[end])) {
        ++end;
    }
    line = rest_.substr(0, end);
    std::size_t next = end;
    if (next < rest_.size()) {
        const bool crlf =
            rest_[next] == CarriageReturn && next + 1 < rest_.size() && rest_[next + 1] == LineFeed;
        next += crlf ? 2 : 1;
    }
    rest_.remove_prefix(next);
    ++lineNumber_;
    return true;
}

std::size_t CountLineEnds(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find(EndOfFile));
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsLineEnd));
}

bool IsBlankLine(std::string_view line) {
    for (const char c : line) {
        if (!IsBlankByte(c)) {
            return false;
        }
    }
    return true;
}

std::string_view Cut(std::string_view line, std::size_t first, std::size_t last) {
    if (first > line.size()) {
        return {};
    }
    return line.substr(first - 1, last - first + 1);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace saltwise
