#include "exercise/asked_pairs.h"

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
    if (pairs <= mostBitmapPairs) {
        bits_.assign(pairs, false);
    }
}

bool TAskedPairs::Insert(int32_t anionIndex, int32_t cationIndex) {
    if (bits_.empty()) {
        return keys_.insert(PairKey(anionIndex, cationIndex)).second;
    }
    auto bit = bits_[Bit(anionIndex, cationIndex)];
    const bool isNew = !bit;
    bit = true;
    return isNew;
}

void TAskedPairs::Clear(const std::vector<TDonePair>& asked) {
    if (!bits_.empty()) {
        for (const TDonePair& pair : asked) {
            bits_[Bit(pair.AnionIndex, pair.CationIndex)] = false;
        }
    }
    keys_.clear();
}

uint64_t TAskedPairs::Bit(int32_t anionIndex, int32_t cationIndex) const {
    return static_cast<uint64_t>(anionIndex) * static_cast<uint64_t>(cations_) +
           static_cast<uint64_t>(cationIndex);
}

}  // namespace saltwise
