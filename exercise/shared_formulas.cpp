#include "exercise/shared_formulas.h"

#include "exercise/answer_index.h"
#include "exercise/compound_texts.h"

namespace saltwise {

TSharedFormulas::TSharedFormulas(const TPositiveIons& positiveIons,
                                 const TNegativeIons& negativeIons, const TAskablePairs& pairs) {
    if (pairs.CompoundCount() > TAnswerIndex::MostCompounds) {
        return;
    }
    std::unordered_map<std::string, int32_t> counts;
    pairs.ForEachPair([&](int32_t a, int32_t c) {
        pairs.ForEachAsked(a, c, [&](int32_t k, int32_t h) {
            ++counts[FormulaOf(positiveIons, negativeIons, TCompound{a, k, c, h})];
        });
    });
    for (auto& [formula, count] : counts) {
        if (count > 1) {
            shared_.emplace(formula, count);
        }
    }
}

int32_t TSharedFormulas::CompoundsOf(const std::string& formula) const {
    const auto found = shared_.find(formula);
    return found == shared_.end() ? 1 : found->second;
}

}  // namespace saltwise
