// The reading shared by the teacher's rule files beside the catalogues
// (exclusions.txt, names.txt): lines ended by LF, CR LF or CR, a UTF-8
// byte-order mark skipped, "#" starting a comment that runs to the end of the
// line, words parted by blanks and tabs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// The words of a line before its comment, split at blanks and tabs.
std::vector<std::string_view> RuleWords(std::string_view line);

// A word as an error message quotes it: in double quotes, a long one cut on a
// character boundary and ended by "...", shown as the display rule shows it
// (a NUL byte too, which would end the message's what()).
std::string QuotedWord(std::string_view word);

// The word itself as QuotedWord shows it, without the quotes.
std::string ShortenedWord(std::string_view word);

// Calls handle(lineNumber, line) for every line of bytes.
template <typename THandle>
void ForEachRuleLine(std::string_view bytes, THandle handle) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    int64_t number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        handle(++number, bytes.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        const std::size_t next =
            bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2
                                                                                   : end + 1;
        bytes.remove_prefix(next);
    }
}

}  // namespace saltwise
