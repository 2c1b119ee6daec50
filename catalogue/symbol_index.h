// Numbers for a few Symbols, found fast among millions of catalogue lines:
// a Symbol of up to 8 bytes, as nearly all are, is looked up as one 64-bit
// word in a small open-addressing table; a longer one in a hash map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/symbol_map.h"

namespace saltwise {

class TSymbolIndex {
public:
    // The number of the symbol: 0, 1, 2... in the order first added.
    int32_t Add(std::string_view symbol);
    // The number of the symbol, or -1 when it was never added.
    int32_t Find(std::string_view symbol) const;
    int32_t Size() const { return size_; }

private:
    static constexpr std::size_t WordBytes = 8;

    struct TSlot {
        uint64_t Word = 0;
        uint32_t Length = 0;  // 0 where free; symbols here have 1 to 8 bytes
        int32_t Number = 0;
    };

    static uint64_t WordOf(std::string_view symbol);
    // The slot that holds the short symbol, or the free slot where it would go.
    std::size_t SlotOf(uint64_t word, std::size_t length) const;
    void Grow();

    std::vector<TSlot> slots_;  // a power of two in size, at most half full
    std::size_t shortSymbols_ = 0;
    TSymbolMap<int32_t> long_;  // the empty symbol and those of more than 8 bytes
    int32_t size_ = 0;
};

}  // namespace saltwise
