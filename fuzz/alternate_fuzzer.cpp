// AlternateName on arbitrary bytes, against a plain reading of its rules: the
// pairs in table order, each at most once, on the leftmost occurrence of its
// from text that stands as whole words (at the start or after a blank, and at
// the end or before a blank).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"

namespace {

using saltwise::fuzz::Require;

// Where the leftmost whole-word occurrence of `from` begins, or npos.
size_t FindWholeWords(const std::string& text, std::string_view from) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        const size_t end = at + from.size();
        const bool starts = at == 0 || text[at - 1] == ' ';
        const bool ends = end == text.size() || text[end] == ' ';
        if (starts && ends) {
            return at;
        }
    }
    return std::string::npos;
}

std::string Expected(std::string name) {
    for (const auto& [from, to] : saltwise::AlternateNamePairs) {
        const size_t at = FindWholeWords(name, from);
        if (at != std::string::npos) {
            name.replace(at, from.size(), to);
        }
    }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string alternate = saltwise::AlternateName(name);
    Require(alternate == Expected(name), "alternate name against the whole-word rules");
    return 0;
}
