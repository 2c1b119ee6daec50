// The hydrogen counts the compound of one pair of ions can take: the counts an
// exercise draws from and the rows saltwise-cli list writes.
#pragma once

#include <cstdint>

#include "catalogue/catalogue.h"

namespace saltwise {

// Size() consecutive counts from First(); a value, cheap to copy and free of allocation.
class THydrogenCounts {
public:
    // Walks the counts in increasing order.
    class TIterator {
    public:
        TIterator(int32_t first, int32_t index) : first_(first), index_(index) {}
        int32_t operator*() const { return first_ + index_; }
        TIterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const TIterator&) const = default;

    private:
        int32_t first_;
        int32_t index_;
    };

    // The counts first to last; last is at least first.
    THydrogenCounts(int32_t first, int32_t last) : first_(first), size_(last - first + 1) {}

    int32_t First() const { return first_; }
    int32_t Size() const { return size_; }
    // The count at index 0 to Size() - 1.
    int32_t operator[](int32_t index) const { return first_ + index; }
    // Whether hydrogens can be attached at all, so that an exercise draws a count
    // (even from a single one); false for the count 0 alone.
    bool Attached() const { return first_ > 0; }

    TIterator begin() const { return {first_, 0}; }
    TIterator end() const { return {first_, size_}; }

private:
    int32_t first_;
    int32_t size_;
};

// 0 alone when the positive ion is hydrogen itself or the negative ion's MaxH is
// 0 or below; else 1 to MaxH.
THydrogenCounts HydrogenCounts(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon);

}  // namespace saltwise
