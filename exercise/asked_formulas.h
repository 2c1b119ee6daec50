// The formulas asked in the running exercise, for a constant-time "was this
// formula asked?". Each is kept as the compound that gave it, filed under the
// hash of its formula: a table of 8 bytes a slot, never more than half full,
// whatever the length of the formulas. A hash met twice is told apart by
// building the formula of the compound filed under it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"

namespace saltwise {

class TAskedFormulas {
public:
    TAskedFormulas() = default;
    // Keeps references to the catalogues; they must outlive this and not change.
    TAskedFormulas(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

    // Where a formula not yet added would go: what Find learnt, so that Add
    // need not look again while nothing has been added in between.
    struct TPlace {
        uint32_t Hash = 0;
        std::size_t Slot = 0;
        uint64_t Version = 0;  // of the table when the place was found
    };

    // True when a compound with this formula has been added since the last
    // Clear; else stores in place where it would go.
    bool Find(std::string_view formula, TPlace& place) const;
    // Adds the compound, whose formula is not yet added; place is what Find
    // gave for that formula.
    void Add(const TPlace& place, const TCompound& compound);
    // True when a compound with this formula has been added since the last Clear.
    bool Contains(std::string_view formula) const {
        TPlace place;
        return Find(formula, place);
    }
    // Forgets every formula, in time proportional to those added.
    void Clear();
    // Makes room for the given number of formulas, so that adding them moves nothing.
    void Reserve(std::size_t formulas);
    std::size_t Size() const { return compounds_.size(); }

private:
    // 8 bytes: the low 32 bits of the formula's hash, which also place it.
    struct TSlot {
        uint32_t Hash = 0;
        uint32_t Entry = 0;  // index into compounds_ + 1; 0 where free
    };

    static uint32_t HashOf(std::string_view formula);
    // The first free slot on the probe path of hash.
    std::size_t FreeSlot(uint32_t hash) const;
    void Grow();

    const TPositiveIons* positiveIons_ = nullptr;
    const TNegativeIons* negativeIons_ = nullptr;
    std::vector<TCompound> compounds_;  // in the order added
    std::vector<std::size_t> places_;   // the slot of each
    std::vector<TSlot> slots_;          // a power of two in size, or empty
    uint64_t version_ = 0;              // changes whenever slots_ does
};

}  // namespace saltwise
