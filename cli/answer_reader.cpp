/*
 * Reads byte by byte, keeping between calls only whether the last line ended at a CR. An empty
 * line gives an empty string, so it differs from the end of input.
 */
#include "cli/answer_reader.h"

namespace saltwise {
namespace {

constexpr int CarriageReturn = '\r';
constexpr int LineFeed = '\n';

}  // namespace

TAnswerReader::TAnswerReader(std::streambuf& input) : input_(input) {}

std::optional<std::string> TAnswerReader::Next() {
    using Traits = std::streambuf::traits_type;
    lastWasCut_ = false;
    int c = input_.sgetc();
    if (afterCarriageReturn_ && c == LineFeed) {
        c = input_.snextc();
    }
    afterCarriageReturn_ = false;
    if (c == Traits::eof()) {
        return std::nullopt;
    }
    std::string line;
    for (; c != Traits::eof(); c = input_.snextc()) {
        if (c == CarriageReturn || c == LineFeed) {
            afterCarriageReturn_ = c == CarriageReturn;
            // Takes the line end without peeking at the next byte, which could wait for input.
            input_.sbumpc();
            break;
        }
        if (line.size() < LongestAnswer) {
            line.push_back(Traits::to_char_type(c));
        } else {
            // The rest of a long line is still read, so that it does not turn up as the next
            // answer.
            lastWasCut_ = true;
        }
    }
    return line;
}

}  // namespace saltwise
