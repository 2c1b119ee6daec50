/*
 * Keeps a set of compounds keyed by formula text without storing the text: an open-addressing
 * table holds hashes and entry numbers, and a formula is rebuilt from the catalogues only when a
 * full hash matches. A Find that fails fills a place with the free slot it reached, and Add takes
 * that place to insert without probing again. Each change to the table raises a version, which
 * tells Add whether the slot is still good.
 */
#include "exercise/asked_formulas.h"

#include <functional>

#include "exercise/compound_texts.h"

namespace saltwise {
namespace {

// A power of two, kept so by doubling: probing masks with size - 1 in place of a remainder.
constexpr std::size_t FirstTableSize = 64;

}  // namespace

TAskedFormulas::TAskedFormulas(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons)
    : positiveIons_(&positiveIons), negativeIons_(&negativeIons) {}

uint32_t TAskedFormulas::HashOf(std::string_view formula) {
    return static_cast<uint32_t>(std::hash<std::string_view>{}(formula));
}

bool TAskedFormulas::Find(std::string_view formula, TPlace& place) const {
    place.Hash = HashOf(formula);
    place.Version = version_;
    if (slots_.empty()) {
        place.Slot = 0;
        return false;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(place.Hash) & mask;; i = (i + 1) & mask) {
        const TSlot& slot = slots_[i];
        // Entry is the index in compounds_ plus one, so 0 marks a free slot. At least half the
        // slots stay free, which ends this loop.
        if (slot.Entry == 0) {
            place.Slot = i;
            return false;
        }
        if (slot.Hash == place.Hash &&
            FormulaOf(*positiveIons_, *negativeIons_, compounds_[slot.Entry - 1]) == formula) {
            return true;
        }
    }
}

std::size_t TAskedFormulas::FreeSlot(uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash) & mask;
    while (slots_[i].Entry != 0) {
        i = (i + 1) & mask;
    }
    return i;
}

void TAskedFormulas::Add(const TPlace& place, const TCompound& compound) {
    std::size_t slot = place.Slot;
    // With 64 slots the 32nd compound still fits (32 * 2 = 64); the 33rd doubles the table first.
    if ((compounds_.size() + 1) * 2 > slots_.size()) {
        Grow();
        slot = FreeSlot(place.Hash);
    } else if (place.Version != version_) {
        slot = FreeSlot(place.Hash);
    }
    ++version_;
    compounds_.push_back(compound);
    slots_[slot] = {place.Hash, static_cast<uint32_t>(compounds_.size())};
    places_.push_back(slot);
}

void TAskedFormulas::Clear() {
    // A table grown for a long exercise is kept for the next one.
    for (const std::size_t place : places_) {
        slots_[place] = {};
    }
    compounds_.clear();
    places_.clear();
    ++version_;
}

void TAskedFormulas::Reserve(std::size_t formulas) {
    compounds_.reserve(formulas);
    places_.reserve(formulas);
    while (formulas * 2 > slots_.size()) {
        Grow();
    }
}

void TAskedFormulas::Grow() {
    std::vector<TSlot> slots(slots_.empty() ? FirstTableSize : slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (const TSlot& slot : slots_) {
        if (slot.Entry == 0) {
            continue;
        }
        std::size_t i = static_cast<std::size_t>(slot.Hash) & mask;
        while (slots[i].Entry != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = slot;
        // Slots move on growth, and Clear relies on places_ naming the current ones.
        places_[slot.Entry - 1] = i;
    }
    slots_ = std::move(slots);
    ++version_;
}

}  // namespace saltwise
