/*
 * Cuts a rule line into words that are views into the caller's bytes, valid only while those live,
 * and shortens a long word before DisplayText turns it into message text.
 */
#include "catalogue/rule_lines.h"

#include "catalogue/display_text.h"

namespace saltwise {
namespace {

constexpr char CommentMark = '#';
constexpr std::size_t LongestQuotedWord = 40;

bool IsSeparator(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string_view> RuleWords(std::string_view line) {
    // Without a mark, find gives npos and the whole line stays; a mark inside a word ends it, so
    // "ab#c" gives "ab".
    line = line.substr(0, line.find(CommentMark));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSeparator(line[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsSeparator(line[at])) {
            ++at;
        }
        // Trailing blanks leave start at the line's end, which must not add an empty word.
        if (at > start) {
            words.push_back(line.substr(start, at - start));
        }
    }
    return words;
}

std::string ShortenedWord(std::string_view word) {
    if (word.size() <= LongestQuotedWord) {
        return DisplayText(word);
    }
    std::size_t end = LongestQuotedWord;
    // word[end] is the first byte dropped: a two-byte character at offsets 39 and 40 moves end
    // back to 39, dropping it whole.
    while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) {
        --end;  // do not split a UTF-8 character
    }
    return DisplayText(word.substr(0, end)) + "...";
}

std::string QuotedWord(std::string_view word) {
    return "\"" + ShortenedWord(word) + "\"";
}

}  // namespace saltwise
