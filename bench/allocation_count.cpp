// Replaces the global operator new and delete by counting versions over malloc
// and free. The count is the one piece of global mutable state of the engine
// benchmark: allocations can only be seen from here.
#include "bench/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace saltwise::bench {
namespace {

// Static storage with a constant initial value makes the counter ready even for an operator new
// that runs before main, and reaching it allocates nothing, so counting cannot recurse.
std::atomic<int64_t>& Count() {
    static std::atomic<int64_t> count{0};
    return count;
}

void* Allocate(std::size_t size) {
    // Relaxed order is enough because only the total matters and no other data is published
    // through it. The request is counted before malloc runs, so a failed one counts too.
    Count().fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as failure here, so an empty request takes one
    // byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count().fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. Size 0 stays 0, so one whole alignment unit is requested instead.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* block = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

int64_t AllocationCount() {
    return Count().load(std::memory_order_relaxed);
}

}  // namespace saltwise::bench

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
// Frees leave the count alone, so it never falls.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
// Memory from aligned_alloc is released by plain free, so the aligned forms need neither size nor
// alignment.
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
