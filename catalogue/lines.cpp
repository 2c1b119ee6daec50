/*
 * Cuts text into lines one Next at a time and counts line ends ahead of the reader. Each line is a
 * view into the caller's bytes, which must outlive it. Next asks EndOfLine for the end and steps
 * start_ past it; the two remembered positions are searched again only once start_ has passed
 * them.
 */
#include "catalogue/lines.h"

#include <algorithm>

namespace saltwise {
namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFile = '\x1a';  // Ctrl-Z
// Line ends are counted in blocks small enough for a one-byte count, which
// lets the compiler count many bytes at once.
constexpr std::size_t CountBlock = 255;

}  // namespace

// Members are initialised in declaration order, so text_ is cut before Find searches it.
TLineReader::TLineReader(std::string_view bytes)
    : text_(bytes.substr(0, bytes.find(EndOfFile))),
      nextCarriageReturn_(Find(CarriageReturn, 0)),
      nextLineFeed_(Find(LineFeed, 0)) {}

std::size_t TLineReader::Find(char c, std::size_t from) const {
    return std::min(text_.find(c, from), text_.size());
}

// Needs start_ before the end of text_, which Next has tested.
std::size_t TLineReader::EndOfLine() {
    // An empty line needs no search; runs of line ends are read quickly.
    if (text_[start_] == CarriageReturn || text_[start_] == LineFeed) {
        return start_;
    }
    if (nextCarriageReturn_ < start_) {
        nextCarriageReturn_ = Find(CarriageReturn, start_);
    }
    if (nextLineFeed_ < start_) {
        nextLineFeed_ = Find(LineFeed, start_);
    }
    return std::min(nextCarriageReturn_, nextLineFeed_);
}

bool TLineReader::Next(std::string_view& line) {
    if (start_ >= text_.size()) {
        return false;
    }
    const std::size_t end = EndOfLine();
    line = text_.substr(start_, end - start_);
    start_ = end;
    if (end < text_.size()) {
        // In "a\r\nb" the first line ends at 1 and start_ moves to 3, so the pair gives no empty
        // line between.
        const bool crlf =
            text_[end] == CarriageReturn && end + 1 < text_.size() && text_[end + 1] == LineFeed;
        start_ += crlf ? 2 : 1;
    }
    ++lineNumber_;
    return true;
}

int64_t EndOfFileLine(std::string_view bytes) {
    const std::size_t at = bytes.find(EndOfFile);
    if (at == std::string_view::npos) {
        return 0;
    }
    TLineReader reader(bytes.substr(0, at));
    std::string_view line;
    while (reader.Next(line)) {
    }
    // After a line end the Ctrl-Z stands on a line the reader never counted: "a\n" before it gives
    // 1 + 1 = 2, while "a" gives 1.
    const bool startsALine =
        at == 0 || bytes[at - 1] == CarriageReturn || bytes[at - 1] == LineFeed;
    return reader.LineNumber() + (startsALine ? 1 : 0);
}

std::size_t TLineReader::LineEndsLeft() const {
    std::string_view rest = text_.substr(start_);
    std::size_t count = 0;
    while (!rest.empty()) {
        const std::size_t blockSize = std::min(rest.size(), CountBlock);
        // Cannot wrap, as a block adds at most 255.
        unsigned char blockCount = 0;
        for (std::size_t i = 0; i < blockSize; ++i) {
            const bool lineEnd = rest[i] == CarriageReturn || rest[i] == LineFeed;
            blockCount += static_cast<unsigned char>(lineEnd);
        }
        count += blockCount;
        rest.remove_prefix(blockSize);
    }
    return count;
}

}  // namespace saltwise
