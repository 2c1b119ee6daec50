#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The name with those pairs of AlternateNamePairs applied whose index `chosen`
// holds, in table order, each at most once, so that a to text that holds its
// from text ("zinc(II)") stays.
template <typename TChosen>
std::string Applied(const std::string& name, TChosen chosen) {
    std::string alternate;
    alternate.reserve(name.size() + MaxGrowth(AlternateNamePairs));
    alternate = name;
    for (std::size_t i = 0; i < AlternateNamePairs.size(); ++i) {
        if (!chosen(i)) {
            continue;
        }
        const auto& [from, to] = AlternateNamePairs[i];
        const std::size_t at = FindWholeWords(alternate, from);
        if (at != std::string_view::npos) {
            alternate.replace(at, from.size(), to);
        }
    }
    return alternate;
}

}  // namespace

std::string AlternateName(const std::string& name) {
    return Applied(name, [](std::size_t) { return true; });
}

std::optional<std::string> AlternateOf(const std::string& name) {
    std::string alternate = AlternateName(name);
    if (alternate == name) {
        return std::nullopt;
    }
    return alternate;
}

std::optional<std::string> ShowableAlternate(const std::string& name) {
    std::optional<std::string> alternate = AlternateOf(name);
    if (!alternate || alternate->find('(') != std::string::npos) {
        return std::nullopt;
    }
    for (const std::string_view unshown : UnshownAlternates) {
        if (FindWholeWords(*alternate, unshown) != std::string_view::npos) {
            return std::nullopt;
        }
    }
    return alternate;
}

std::vector<std::string> AlternateNames(const std::string& name) {
    std::vector<std::string> names;
    const std::optional<std::string> alternate = AlternateOf(name);
    if (!alternate) {
        return names;
    }
    names.push_back(*alternate);
    // The pairs that match the name, at most MostCombinedPairs of them.
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < AlternateNamePairs.size() && matching.size() < MostCombinedPairs;
         ++i) {
        if (FindWholeWords(name, AlternateNamePairs[i].first) != std::string_view::npos) {
            matching.push_back(i);
        }
    }
    const std::size_t combinations = std::size_t{1} << matching.size();
    for (std::size_t mask = 1; mask < combinations; ++mask) {
        std::string combined = Applied(name, [&](std::size_t i) {
            const auto at = std::find(matching.begin(), matching.end(), i);
            return at != matching.end() &&
                   (mask >> static_cast<std::size_t>(at - matching.begin()) & 1U) != 0;
        });
        if (combined != name && std::find(names.begin(), names.end(), combined) == names.end()) {
            names.push_back(std::move(combined));
        }
    }
    return names;
}

}  // namespace saltwise
