#include <cstddef>
#include <string>
#include <string_view>

#include "nomenclature/nomenclature.h"
#include "nomenclature/text.h"

namespace saltwise {

namespace {

constexpr char WordSeparator = ' ';

// The leftmost occurrence of words in text that stands as whole words: it begins at
// the start of text or after a blank and ends at the end of text or before a blank.
std::size_t FindWholeWords(std::string_view text, std::string_view words) {
    for (std::size_t at = text.find(words); at != std::string_view::npos;
         at = text.find(words, at + 1)) {
        const std::size_t end = at + words.size();
        const bool startsWord = at == 0 || text[at - 1] == WordSeparator;
        const bool endsWord = end == text.size() || text[end] == WordSeparator;
        if (startsWord && endsWord) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::string AlternateName(const std::string& name) {
    std::string alternate;
    alternate.reserve(name.size() + MaxGrowth(AlternateNamePairs));
    alternate = name;
    // Each pair at most once, so a to text that holds its from text ("zinc(II)") stays.
    for (const auto& [from, to] : AlternateNamePairs) {
        const std::size_t at = FindWholeWords(alternate, from);
        if (at != std::string_view::npos) {
            alternate.replace(at, from.size(), to);
        }
    }
    return alternate;
}

}  // namespace saltwise
