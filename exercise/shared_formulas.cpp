/*
 * Finds the formulas that several askable compounds give by walking runs of entries with equal
 * hashes and counting the real formula texts inside each run. The walk relies on equal hashes
 * standing next to each other.
 */
#include "exercise/shared_formulas.h"

#include <cstddef>

#include "exercise/answer_index.h"
#include "exercise/compound_texts.h"

namespace saltwise {

TSharedFormulas::TSharedFormulas(const TPositiveIons& positiveIons,
                                 const TNegativeIons& negativeIons, const TAskablePairs& pairs) {
    if (pairs.CompoundCount() > TAnswerIndex::MostCompounds) {
        // Hashes() stays null and shared_ empty, so CompoundsOf answers 1 for every formula.
        return;
    }
    // Only the compounds of one hash are compared by their formulas, and
    // only shared formulas are kept.
    hashes_ = FormulaHashesOf(positiveIons, negativeIons, pairs);
    const TFormulaHashes& entries = *hashes_;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first + 1;
        while (end < entries.size() && entries[end].Hash == entries[first].Hash) {
            ++end;
        }
        if (end - first > 1) {
            std::unordered_map<std::string, int32_t> counts;
            for (std::size_t entry = first; entry < end; ++entry) {
                ++counts[FormulaOf(positiveIons, negativeIons, entries[entry].Compound)];
            }
            for (auto& [formula, count] : counts) {
                // Different formulas can have the same hash, so a count of 1 is a mere collision
                // and is dropped.
                if (count > 1) {
                    shared_.emplace(formula, count);
                }
            }
        }
        first = end;
    }
}

int32_t TSharedFormulas::CompoundsOf(const std::string& formula) const {
    const auto found = shared_.find(formula);
    return found == shared_.end() ? 1 : found->second;
}

}  // namespace saltwise
