// Numbers for lists of small numbers, each distinct list numbered once: the
// lists are kept end to end in one array and found through an
// open-addressing table of their numbers, so that a million lists cost a
// few arrays rather than a tree node and a vector each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace saltwise {

class TListInterner {
public:
    // The number of the list: 0, 1, 2... in the order first interned.
    int32_t Intern(std::span<const int32_t> list);
    // The list of a number given by Intern.
    std::span<const int32_t> List(int32_t number) const;
    // How many distinct lists were interned.
    int32_t Size() const { return static_cast<int32_t>(hashes_.size()); }

private:
    static uint64_t HashOf(std::span<const int32_t> list);
    // The slot that holds the list, or the free slot where it would go.
    std::size_t SlotOf(std::span<const int32_t> list, uint64_t hash) const;
    void Grow();

    std::vector<int32_t> values_;      // every list, end to end
    std::vector<std::size_t> starts_;  // by number, and the end of the last: one more
    std::vector<uint64_t> hashes_;     // by number
    std::vector<int32_t> slots_;       // numbers; -1 where free; a power of two, at most half full
};

}  // namespace saltwise
