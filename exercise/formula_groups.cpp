#include "exercise/formula_groups.h"

#include <string>
#include <unordered_map>

namespace saltwise {
namespace {

// Appends the bytes of a number to a key.
void AppendNumber(std::string& key, int32_t value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Numbers the keys in the order they are first met.
class TGroupNumbers {
public:
    int32_t Of(std::string key, std::vector<std::vector<int32_t>>& members) {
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

TFormulaGroups::TFormulaGroups(const TAnions& anions, const TCations& cations,
                               const TAskablePairs& pairs) {
    TGroupNumbers anionNumbers;
    anionGroupOf_.assign(static_cast<std::size_t>(pairs.ReachableAnions()), -1);
    for (int32_t a = 0; a < pairs.ReachableAnions(); ++a) {
        const int32_t block = pairs.AnionBlock(a);
        if (block < 0) {
            continue;
        }
        const TAnion& anion = anions[static_cast<std::size_t>(a)];
        std::string key = anion.Symbol;
        key += '\0';
        AppendNumber(key, block);
        for (const int32_t charge : anion.Charges) {
            AppendNumber(key, charge);
        }
        const int32_t group = anionNumbers.Of(std::move(key), anionMembers_);
        anionGroupOf_[static_cast<std::size_t>(a)] = group;
        anionMembers_[static_cast<std::size_t>(group)].push_back(a);
    }
    TGroupNumbers cationNumbers;
    cationGroupOf_.assign(static_cast<std::size_t>(pairs.ReachableCations()), -1);
    for (int32_t c = 0; c < pairs.ReachableCations(); ++c) {
        const TCation& cation = cations[static_cast<std::size_t>(c)];
        std::string key = cation.Symbol;
        key += '\0';
        AppendNumber(key, pairs.CationBlock(c));
        AppendNumber(key, cation.Charge);
        AppendNumber(key, cation.MaxH);
        const int32_t group = cationNumbers.Of(std::move(key), cationMembers_);
        cationGroupOf_[static_cast<std::size_t>(c)] = group;
        cationMembers_[static_cast<std::size_t>(group)].push_back(c);
    }
}

}  // namespace saltwise
