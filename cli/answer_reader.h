// The learner's answers on the terminal drill: one a line.
#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

namespace saltwise {

// The longest answer line kept. Every correct answer is far shorter (the
// catalogue columns bound each Symbol and Name), so a longer line is judged
// false; only its first LongestAnswer bytes are kept.
inline constexpr std::size_t LongestAnswer = 64 * 1024;

// Reads answer lines from a stream buffer. A line ends at LF, CR or CR LF, as
// a catalogue line does; a last line without a line end counts. A CR is taken
// as the line's end at once, and an LF that follows it is passed over by the
// next read, so an answer ended by CR alone is judged without waiting for more
// input. A failure of the stream buffer (an exception) reaches the caller.
class TAnswerReader {
public:
    explicit TAnswerReader(std::streambuf& input);

    // The next line without its line end, at most LongestAnswer bytes of it;
    // nothing at the end of the input.
    std::optional<std::string> Next();
    // True when the line last read was longer than LongestAnswer bytes.
    bool LastWasCut() const { return lastWasCut_; }

private:
    std::streambuf& input_;
    bool afterCarriageReturn_ = false;
    bool lastWasCut_ = false;
};

}  // namespace saltwise
