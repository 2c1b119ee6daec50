/*
 * Gives ions with equal properties one group number by packing those properties into a byte string
 * and looking it up in a hash map. The constructor makes one pass over the positive ions and one
 * over the negative, each with its own numbering from 0. Each pass fills two tables that must
 * agree: ion to group, and group to ions. An ion with a negative block keeps -1 and joins no
 * group.
 */
#include "exercise/formula_groups.h"

#include <string>
#include <unordered_map>

namespace saltwise {
namespace {

// Appends the bytes of a number to a key.
void AppendNumber(std::string& key, int32_t value) {
    // Fixed width keeps neighbouring numbers apart: 1, 23 and 12, 3 give different keys.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Numbers the keys in the order they are first met.
class TGroupNumbers {
public:
    int32_t Of(std::string key, std::vector<std::vector<int32_t>>& members) {
        // The number offered is the current group count, used only if the key is new, so it
        // matches the index of the list added below: keys A, B, A give 0, 1, 0.
        const auto [it, isNew] = ids_.emplace(std::move(key), static_cast<int32_t>(members.size()));
        if (isNew) {
            members.emplace_back();
        }
        return it->second;
    }

private:
    std::unordered_map<std::string, int32_t> ids_;
};

}  // namespace

TFormulaGroups::TFormulaGroups(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                               const TAskablePairs& pairs) {
    TGroupNumbers positiveIonNumbers;
    positiveIonGroupOf_.assign(static_cast<std::size_t>(pairs.ReachablePositiveIons()), -1);
    for (int32_t a = 0; a < pairs.ReachablePositiveIons(); ++a) {
        const int32_t block = pairs.PositiveIonBlock(a);
        if (block < 0) {
            continue;
        }
        const TPositiveIon& positiveIon = positiveIons[static_cast<std::size_t>(a)];
        std::string key = positiveIon.Symbol;
        key += '\0';
        AppendNumber(key, block);
        // Charges count in their listed order: 2, 3 and 3, 2 make different keys.
        for (const int32_t charge : positiveIon.Charges) {
            AppendNumber(key, charge);
        }
        const int32_t group = positiveIonNumbers.Of(std::move(key), positiveIonMembers_);
        positiveIonGroupOf_[static_cast<std::size_t>(a)] = group;
        positiveIonMembers_[static_cast<std::size_t>(group)].push_back(a);
    }
    TGroupNumbers negativeIonNumbers;
    negativeIonGroupOf_.assign(static_cast<std::size_t>(pairs.ReachableNegativeIons()), -1);
    for (int32_t c = 0; c < pairs.ReachableNegativeIons(); ++c) {
        if (pairs.NegativeIonBlock(c) < 0) {
            continue;  // an ion of a topic not drilled
        }
        const TNegativeIon& negativeIon = negativeIons[static_cast<std::size_t>(c)];
        std::string key = negativeIon.Symbol;
        key += '\0';
        AppendNumber(key, pairs.NegativeIonBlock(c));
        AppendNumber(key, negativeIon.Charge);
        AppendNumber(key, negativeIon.MaxH);
        const int32_t group = negativeIonNumbers.Of(std::move(key), negativeIonMembers_);
        negativeIonGroupOf_[static_cast<std::size_t>(c)] = group;
        negativeIonMembers_[static_cast<std::size_t>(group)].push_back(c);
    }
}

}  // namespace saltwise
