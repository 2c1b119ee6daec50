/*
 * Numbers symbols in the order they first arrive, with one counter shared by two stores. Add asks
 * Find first, so a repeat gets its old number. Both split symbols by the same length test; were
 * they to differ, a stored symbol would be missed.
 */
#include "catalogue/symbol_index.h"

#include <cstring>

namespace saltwise {
namespace {

constexpr std::size_t FirstTableSize = 16;
constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15ull;  // Fibonacci hashing

}  // namespace

uint64_t TSymbolIndex::WordOf(std::string_view symbol) {
    // Bytes past the symbol stay zero, so equal symbols give equal words; a symbol over 8 bytes
    // would overrun the word.
    uint64_t word = 0;
    std::memcpy(&word, symbol.data(), symbol.size());
    return word;
}

std::size_t TSymbolIndex::SlotOf(uint64_t word, std::size_t length) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(((word ^ length) * Multiplier) >> 32) & mask;
    // The length counts too: "A" and "A" plus a zero byte share a word. Without a free slot, the
    // search for an absent symbol would never end.
    while (slots_[i].Length != 0 && (slots_[i].Word != word || slots_[i].Length != length)) {
        i = (i + 1) & mask;
    }
    return i;
}

int32_t TSymbolIndex::Add(std::string_view symbol) {
    const int32_t known = Find(symbol);
    if (known >= 0) {
        return known;
    }
    const int32_t number = size_++;
    if (symbol.empty() || symbol.size() > WordBytes) {
        long_.emplace(std::string(symbol), number);
        return number;
    }
    // With 16 slots the eighth symbol still fits (16 > 16 is false); the ninth (18 > 16) doubles
    // the table first.
    if ((shortSymbols_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const uint64_t word = WordOf(symbol);
    slots_[SlotOf(word, symbol.size())] = {word, static_cast<uint32_t>(symbol.size()), number};
    ++shortSymbols_;
    return number;
}

int32_t TSymbolIndex::Find(std::string_view symbol) const {
    if (symbol.empty() || symbol.size() > WordBytes) {
        const auto found = long_.find(symbol);
        return found == long_.end() ? -1 : found->second;
    }
    if (slots_.empty()) {
        return -1;
    }
    const TSlot& slot = slots_[SlotOf(WordOf(symbol), symbol.size())];
    return slot.Length == 0 ? -1 : slot.Number;
}

void TSymbolIndex::Grow() {
    const std::vector<TSlot> old = std::move(slots_);
    slots_.assign(old.empty() ? FirstTableSize : old.size() * 2, TSlot{});
    for (const TSlot& slot : old) {
        if (slot.Length != 0) {
            // The mask has changed, so each entry is placed anew.
            slots_[SlotOf(slot.Word, slot.Length)] = slot;
        }
    }
}

}  // namespace saltwise
