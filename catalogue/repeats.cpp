#include "catalogue/repeats.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

namespace saltwise {
namespace {

constexpr std::size_t FirstTableSize = 64;
constexpr std::size_t MostIons = std::numeric_limits<std::size_t>::max() / 8;

// Appends the bytes of a number to a key; every key part has a fixed size or
// a length in front, so that two different ions never give the same key.
template <typename TNumber>
void AppendNumber(std::string& key, TNumber number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    key.append(bytes, sizeof number);
}

void StartKey(std::string& key, char kind, const std::string& symbol) {
    key.clear();
    key += kind;
    AppendNumber(key, symbol.size());
    key += symbol;
}

}  // namespace

void TRepeats::Reserve(std::size_t ions) {
    // Far beyond any memory, and small enough that the table size stays defined.
    ions = std::min(ions, MostIons);
    entries_.reserve(ions);
    if (ions * 2 > slots_.size()) {
        Grow(ions * 2);
    }
}

TRuleBreaks TRepeats::Meet(const TAnion& anion, int64_t line) {
    StartKey(key_, '+', anion.Symbol);
    charges_.assign(anion.Charges.begin(), anion.Charges.end());
    std::sort(charges_.begin(), charges_.end());
    charges_.erase(std::unique(charges_.begin(), charges_.end()), charges_.end());
    for (const int32_t charge : charges_) {
        AppendNumber(key_, charge);
    }
    return MeetKey(line);
}

TRuleBreaks TRepeats::Meet(const TCation& cation, int64_t line) {
    StartKey(key_, '-', cation.Symbol);
    AppendNumber(key_, cation.Charge);
    AppendNumber(key_, cation.MaxH);
    return MeetKey(line);
}

TRuleBreaks TRepeats::MeetKey(int64_t line) {
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        Grow(slots_.size() * 2);
    }
    const std::size_t hash = std::hash<std::string_view>{}(key_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        TSlot& slot = slots_[i];
        if (slot.Entry == 0) {
            slot = {hash, entries_.size() + 1};
            entries_.push_back({keys_.size(), key_.size(), line});
            keys_ += key_;
            return {};
        }
        if (slot.Hash != hash) {
            continue;
        }
        const TEntry& entry = entries_[slot.Entry - 1];
        if (std::string_view(keys_).substr(entry.Offset, entry.Length) == key_) {
            return {{TRule::Repeated, entry.Line}};
        }
    }
}

void TRepeats::Grow(std::size_t size) {
    std::vector<TSlot> slots(std::bit_ceil(std::max(size, FirstTableSize)));
    const std::size_t mask = slots.size() - 1;
    for (const TSlot& slot : slots_) {
        if (slot.Entry == 0) {
            continue;
        }
        std::size_t i = slot.Hash & mask;
        while (slots[i].Entry != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = slot;
    }
    slots_ = std::move(slots);
}

}  // namespace saltwise
