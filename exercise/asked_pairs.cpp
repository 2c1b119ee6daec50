#include "exercise/asked_pairs.h"

#include <cstddef>
#include <limits>

namespace saltwise {
namespace {

uint64_t PairKey(int32_t anionIndex, int32_t cationIndex) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(anionIndex)) << 32) |
           static_cast<uint32_t>(cationIndex);
}

}  // namespace

TAskedPairs::TAskedPairs(int32_t anions, int32_t cations, uint64_t mostBitmapPairs)
    : cations_(cations) {
    const uint64_t pairs = Bit(anions, 0);
    // A bit index fits std::size_t also where it has 32 bits (WebAssembly).
    if (pairs <= mostBitmapPairs && pairs <= std::numeric_limits<std::size_t>::max()) {
        bits_.assign(static_cast<std::size_t>(pairs), false);
    }
}

bool TAskedPairs::Insert(int32_t anionIndex, int32_t cationIndex) {
    if (bits_.empty()) {
        return keys_.insert(PairKey(anionIndex, cationIndex)).second;
    }
    auto bit = bits_[static_cast<std::size_t>(Bit(anionIndex, cationIndex))];
    const bool isNew = !bit;
    bit = true;
    return isNew;
}

bool TAskedPairs::Contains(int32_t anionIndex, int32_t cationIndex) const {
    if (bits_.empty()) {
        return keys_.contains(PairKey(anionIndex, cationIndex));
    }
    return bits_[static_cast<std::size_t>(Bit(anionIndex, cationIndex))];
}

void TAskedPairs::Clear(const std::vector<TDonePair>& asked) {
    if (!bits_.empty()) {
        for (const TDonePair& pair : asked) {
            bits_[static_cast<std::size_t>(Bit(pair.AnionIndex, pair.CationIndex))] = false;
        }
    }
    keys_.clear();
}

uint64_t TAskedPairs::Bit(int32_t anionIndex, int32_t cationIndex) const {
    return static_cast<uint64_t>(anionIndex) * static_cast<uint64_t>(cations_) +
           static_cast<uint64_t>(cationIndex);
}

}  // namespace saltwise
