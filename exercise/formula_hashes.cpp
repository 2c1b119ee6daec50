#include "exercise/formula_hashes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "exercise/compound_texts.h"

namespace saltwise {

uint64_t TextHash(const std::string& text) {
    return std::hash<std::string>{}(text);
}

std::shared_ptr<const TFormulaHashes> FormulaHashesOf(const TPositiveIons& positiveIons,
                                                      const TNegativeIons& negativeIons,
                                                      const TAskablePairs& pairs) {
    TFormulaHashes entries;
    // The count has 64 bits; where size_t has 32 (the page) a count past what
    // a vector can hold reserves nothing, and the list fails as it grows.
    if (const uint64_t count = pairs.CompoundCount(); count <= entries.max_size()) {
        entries.reserve(static_cast<std::size_t>(count));
    }
    pairs.ForEachPair([&](int32_t a, int32_t c) {
        pairs.ForEachAsked(a, c, [&](int32_t k, int32_t h) {
            const TCompound compound{a, k, c, h};
            entries.push_back(
                {TextHash(FormulaOf(positiveIons, negativeIons, compound)), compound});
        });
    });
    std::sort(entries.begin(), entries.end(),
              [](const TFormulaEntry& x, const TFormulaEntry& y) { return x.Hash < y.Hash; });
    return std::make_shared<const TFormulaHashes>(std::move(entries));
}

}  // namespace saltwise
