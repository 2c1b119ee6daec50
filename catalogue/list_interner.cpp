/*
 * Gives equal lists the same number by hashing them into a linear-probing table. Intern makes room
 * first, then looks the list up, and appends it only when SlotOf ends on a free slot. The numbers
 * index hashes_ and starts_, so all the arrays must grow together.
 */
#include "catalogue/list_interner.h"

#include <algorithm>

namespace saltwise {
namespace {

constexpr std::size_t FirstTableSize = 16;
constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15ull;  // Fibonacci hashing

}  // namespace

uint64_t TListInterner::HashOf(std::span<const int32_t> list) {
    uint64_t hash = list.size();
    for (const int32_t value : list) {
        hash = (hash ^ static_cast<uint32_t>(value)) * Multiplier;
        hash ^= hash >> 29;
    }
    return hash * Multiplier;
}

// The probe ends because at least half the slots are free. Comparing hashes first spares most
// comparisons of contents.
std::size_t TListInterner::SlotOf(std::span<const int32_t> list, uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;
    while (slots_[i] >= 0) {
        const auto number = static_cast<std::size_t>(slots_[i]);
        if (hashes_[number] == hash &&
            std::equal(list.begin(), list.end(),
                       values_.begin() + static_cast<std::ptrdiff_t>(starts_[number]),
                       values_.begin() + static_cast<std::ptrdiff_t>(starts_[number + 1]))) {
            return i;
        }
        i = (i + 1) & mask;
    }
    return i;
}

int32_t TListInterner::Intern(std::span<const int32_t> list) {
    // Counts the list about to come: 16 slots take 8 lists, and the ninth doubles the table. This
    // also creates the first table, without which SlotOf would have no slot to read.
    if ((hashes_.size() + 1) * 2 > slots_.size()) {
        Grow();
    }
    const uint64_t hash = HashOf(list);
    const std::size_t slot = SlotOf(list, hash);
    if (slots_[slot] >= 0) {
        return slots_[slot];
    }
    const auto number = static_cast<int32_t>(hashes_.size());
    // The leading 0 lets list n run from starts_[n] to starts_[n + 1]: {5, 7} and then {9} give 0,
    // 2, 3.
    if (starts_.empty()) {
        starts_.push_back(0);
    }
    values_.insert(values_.end(), list.begin(), list.end());
    starts_.push_back(values_.size());
    hashes_.push_back(hash);
    slots_[slot] = number;
    return number;
}

// The span points into values_, so interning a new list can invalidate it.
std::span<const int32_t> TListInterner::List(int32_t number) const {
    const auto n = static_cast<std::size_t>(number);
    return std::span<const int32_t>(values_).subspan(starts_[n], starts_[n + 1] - starts_[n]);
}

// Slots depend on the mask, so every number is placed again from its stored hash. The lists are
// distinct and need no comparing.
void TListInterner::Grow() {
    slots_.assign(slots_.empty() ? FirstTableSize : slots_.size() * 2, -1);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t number = 0; number < hashes_.size(); ++number) {
        std::size_t i = static_cast<std::size_t>(hashes_[number] >> 32) & mask;
        while (slots_[i] >= 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = static_cast<int32_t>(number);
    }
}

}  // namespace saltwise
