/*
 * Remembers pairs of catalogue indexes, either as one bit for each possible pair or as 64-bit keys
 * in a hash set. The constructor chooses once; from then on an empty bits_ tells the other methods
 * to use keys_.
 */
#include "exercise/asked_pairs.h"

#include <cstddef>
#include <limits>

namespace saltwise {
namespace {

uint64_t PairKey(int32_t positiveIonIndex, int32_t negativeIonIndex) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(positiveIonIndex)) << 32) |
           static_cast<uint32_t>(negativeIonIndex);
}

}  // namespace

TAskedPairs::TAskedPairs(int32_t positiveIons, int32_t negativeIons, uint64_t mostBitmapPairs)
    : negativeIons_(negativeIons) {
    // The index just past the last pair is the number of pairs: 3 positive and 4 negative ions
    // give 3 * 4 + 0 = 12.
    const uint64_t pairs = Bit(positiveIons, 0);
    // A bit index fits std::size_t also where it has 32 bits (WebAssembly).
    if (pairs <= mostBitmapPairs && pairs <= std::numeric_limits<std::size_t>::max()) {
        bits_.assign(static_cast<std::size_t>(pairs), false);
    }
}

bool TAskedPairs::Insert(int32_t positiveIonIndex, int32_t negativeIonIndex) {
    if (bits_.empty()) {
        return keys_.insert(PairKey(positiveIonIndex, negativeIonIndex)).second;
    }
    // bit is a proxy into bits_, so assigning to it changes the stored bit; the old value must be
    // read first.
    auto bit = bits_[static_cast<std::size_t>(Bit(positiveIonIndex, negativeIonIndex))];
    const bool isNew = !bit;
    bit = true;
    return isNew;
}

bool TAskedPairs::Contains(int32_t positiveIonIndex, int32_t negativeIonIndex) const {
    if (bits_.empty()) {
        return keys_.contains(PairKey(positiveIonIndex, negativeIonIndex));
    }
    return bits_[static_cast<std::size_t>(Bit(positiveIonIndex, negativeIonIndex))];
}

void TAskedPairs::Clear(const std::vector<TDonePair>& asked) {
    if (!bits_.empty()) {
        // Only the listed bits are reset, so a recorded pair missing from asked would still count
        // as asked.
        for (const TDonePair& pair : asked) {
            bits_[static_cast<std::size_t>(Bit(pair.PositiveIonIndex, pair.NegativeIonIndex))] =
                false;
        }
    }
    keys_.clear();
}

uint64_t TAskedPairs::Bit(int32_t positiveIonIndex, int32_t negativeIonIndex) const {
    return static_cast<uint64_t>(positiveIonIndex) * static_cast<uint64_t>(negativeIons_) +
           static_cast<uint64_t>(negativeIonIndex);
}

}  // namespace saltwise
