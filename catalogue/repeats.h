// Finding an ion listed twice in one catalogue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"

namespace saltwise {

// The ions of one catalogue met so far. Two positive ions are the same when
// their Symbols are and they list the same charges, in any order and however
// often; two negative ions when their Symbol, Charge and MaxH are. Name and
// Group do not count.
class TRepeats {
public:
    // Makes room for the given number of ions, so that meeting them moves nothing.
    void Reserve(std::size_t ions);
    // Remembers the ion of the given line; when the same ion was met before,
    // returns a Repeated break naming the line it was first met on.
    TRuleBreaks Meet(const TAnion& anion, int64_t line);
    TRuleBreaks Meet(const TCation& cation, int64_t line);

private:
    // One ion met: its key is keys_[Offset, Offset + Length).
    struct TEntry {
        std::size_t Offset;
        std::size_t Length;
        int64_t Line;
    };
    // A place in the table: the hash of an entry's key beside the entry's
    // index + 1, so that a probe reads no entry whose hash differs; 0 where free.
    struct TSlot {
        std::size_t Hash = 0;
        std::size_t Entry = 0;
    };

    // Looks up key_, the fields of the ion being met, and remembers it when new.
    TRuleBreaks MeetKey(int64_t line);
    // Makes the table at least the given size and places every entry again.
    void Grow(std::size_t size);

    // A table with open addressing and linear probing, so that a catalogue of
    // millions of lines costs no allocation per line: the keys lie one after
    // the other in keys_, and slots_ is a power of two in size, at most half full.
    std::string key_;
    std::vector<int32_t> charges_;  // a positive ion's charges, sorted, each once
    std::string keys_;
    std::vector<TEntry> entries_;
    std::vector<TSlot> slots_;
};

}  // namespace saltwise
