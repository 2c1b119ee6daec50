// Finding an ion listed twice in one catalogue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace saltwise {

// The ions of one catalogue, met line by line, and at the end the lines that
// repeat an ion of an earlier line. Two positive ions are the same when their
// Symbols are and they list the same charges, in any order and however often;
// two negative ions when their Symbol, Charge and MaxH are. Name and Group do
// not count.
//
// Meeting an ion only writes its key and the hash of it at the end of two
// lists; the repeats are found once, by sorting the hashes into buckets. So a
// catalogue of millions of lines is read in order, with no look-up in a large
// table for every line.
class TRepeats {
public:
    // A line that repeats an ion, and the line where the ion was first met.
    struct TRepeat {
        int64_t Line;
        int64_t FirstLine;
        bool operator==(const TRepeat&) const = default;
    };

    // Makes room for the given number of ions.
    void Reserve(std::size_t ions);
    // Remembers the ion of the given line; lines are met in rising order.
    void Meet(const TPositiveIon& positiveIon, int64_t line);
    void Meet(const TNegativeIon& negativeIon, int64_t line);
    // Every line that repeats an ion met on an earlier line, in line order.
    std::vector<TRepeat> Repeats() const;

private:
    // One ion met: its key is keys_ from Offset to the next entry's Offset.
    struct TEntry {
        uint64_t Hash;
        std::size_t Offset;
        int64_t Line;
    };

    struct TSorted;
    struct TBuckets;

    void Add(int64_t line);
    std::string_view KeyOf(const TEntry& entry) const;
    // The phases of Repeats.
    TBuckets Bucketed() const;
    void FindRepeatsInBucket(TSorted* first, TSorted* last, std::vector<int64_t>& firstLines) const;
    void FindRepeatsInRun(const TSorted* run, const TSorted* end,
                          std::vector<int64_t>& firstLines) const;

    std::string key_;               // the key being built
    std::vector<int32_t> charges_;  // a positive ion's charges, sorted, each once
    std::string keys_;
    std::vector<TEntry> entries_;
};

}  // namespace saltwise
