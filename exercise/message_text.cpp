/*
 * Fits a message to a sentence or to a command line by changing its first character and its final
 * full stop.
 */
#include "exercise/message_text.h"

#include <cctype>

namespace saltwise {

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    return text;
}

std::string AsSentence(std::string_view message) {
    std::string text = WithFullStop(message);
    // WithFullStop returns at least the full stop, so front() exists even for an empty message.
    // The cast to unsigned char matters because toupper is undefined for most negative values.
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

std::string AsCommandLine(std::string_view message) {
    std::string text(message);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    // "No ions" becomes "no ions"; "NH4 ..." keeps its capitals.
    if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
        !std::isupper(static_cast<unsigned char>(text[1]))) {
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    }
    return text;
}

}  // namespace saltwise
