// The pairs of ions asked in the running exercise, kept for a constant-time
// "is this pair new?": one bit for every pair of the catalogues while they give
// few enough pairs, else a hash set of the pairs asked.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace saltwise {

// One asked pair of ions, told apart by its two catalogue indexes.
struct TDonePair {
    int32_t PositiveIonIndex;
    int32_t NegativeIonIndex;
    bool operator==(const TDonePair&) const = default;
};

class TAskedPairs {
public:
    // Up to this many pairs (16 MB of bits) the pairs are kept as bits.
    static constexpr uint64_t MostBitmapPairs = uint64_t{1} << 27;

    // No pair asked yet, of catalogues of `positive ions` and `negative ions` entries (neither
    // negative); bits when they give from 1 to mostBitmapPairs pairs, else a hash set.
    explicit TAskedPairs(int32_t positiveIons = 0, int32_t negativeIons = 0,
                         uint64_t mostBitmapPairs = MostBitmapPairs);

    // Records a pair of indexes into the catalogues; true when it is new.
    bool Insert(int32_t positiveIonIndex, int32_t negativeIonIndex);
    // True when the pair has been recorded since the last Clear.
    bool Contains(int32_t positiveIonIndex, int32_t negativeIonIndex) const;
    // Forgets every pair. `asked` holds each pair recorded since the last Clear, so
    // that the bits are cleared in time proportional to them.
    void Clear(const std::vector<TDonePair>& asked);
    // Whether the pairs are kept as bits rather than in a hash set.
    bool UsesBits() const { return !bits_.empty(); }

private:
    uint64_t Bit(int32_t positiveIonIndex, int32_t negativeIonIndex) const;

    int32_t negativeIons_;
    std::vector<bool> bits_;  // indexed positive ion * negative ions + negative ion
    std::unordered_set<uint64_t>
        keys_;  // positive ion in the high 32 bits, negative ion in the low
};

}  // namespace saltwise
