// Replaces the global operator new and delete by versions over malloc and free
// that add up the bytes of every block (as malloc_usable_size gives them, so
// that the sizes of a free are known). The counts are the one piece of global
// mutable state of the worksheet benchmark: allocations can only be seen from
// here.
#include "bench/live_bytes.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace saltwise::bench {
namespace {

// Atomic because any thread may allocate or free at any time.
struct TCounts {
    std::atomic<int64_t> Live{0};
    std::atomic<int64_t> Peak{0};
};

// A local static is ready at first use, even when an allocation happens during the static
// initialisation of another file.
TCounts& Counts() {
    static TCounts counts;
    return counts;
}

// Adds a new block to the counts and raises the peak if needed. A null block becomes
// std::bad_alloc, as operator new must not return null.
void* Counted(void* block) {
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    TCounts& counts = Counts();
    // fetch_add returns the total before the addition, so the size is added once more to get the
    // new one.
    const int64_t live = counts.Live.fetch_add(static_cast<int64_t>(malloc_usable_size(block)),
                                               std::memory_order_relaxed) +
                         static_cast<int64_t>(malloc_usable_size(block));
    int64_t peak = counts.Peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
    // has stored one at least as high.
    while (live > peak &&
           !counts.Peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return block;
}

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which Counted would take for a failure.
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment for aligned_alloc: 20 bytes at 16 become 35 / 16 *
    // 16 = 32.
    const std::size_t rounded = (size + align - 1) / align * align;
    return Counted(std::aligned_alloc(align, rounded == 0 ? align : rounded));
}

void Free(void* block) noexcept {
    if (block != nullptr) {
        // The size must be read before the block is freed.
        Counts().Live.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)),
                                std::memory_order_relaxed);
        std::free(block);
    }
}

}  // namespace

int64_t LiveBytes() {
    return Counts().Live.load(std::memory_order_relaxed);
}

int64_t PeakBytes() {
    return Counts().Peak.load(std::memory_order_relaxed);
}

// Meant for a moment when no other thread allocates, as the read and the store are two steps.
void ResetPeakBytes() {
    Counts().Peak.store(LiveBytes(), std::memory_order_relaxed);
}

}  // namespace saltwise::bench

// The forms of new and delete below must stay replaced together: a block freed here without having
// been counted would pull Live too low.
void* operator new(std::size_t size) {
    return saltwise::bench::Allocate(size);
}
void* operator new[](std::size_t size) {
    return saltwise::bench::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return saltwise::bench::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return saltwise::bench::AllocateAligned(size, alignment);
}
void operator delete(void* block) noexcept {
    saltwise::bench::Free(block);
}
void operator delete[](void* block) noexcept {
    saltwise::bench::Free(block);
}
// The size passed in is ignored; Free asks malloc, so the amount subtracted matches the amount
// added.
void operator delete(void* block, std::size_t) noexcept {
    saltwise::bench::Free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    saltwise::bench::Free(block);
}
// Blocks from aligned_alloc are released by plain free, so the aligned forms share Free.
void operator delete(void* block, std::align_val_t) noexcept {
    saltwise::bench::Free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    saltwise::bench::Free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    saltwise::bench::Free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    saltwise::bench::Free(block);
}
