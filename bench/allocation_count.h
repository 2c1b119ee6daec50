// Counts the calls of the global operator new in the executable that links
// allocation_count.cpp (the engine benchmark only).
#pragma once

#include <cstdint>

namespace saltwise::bench {

// The number of allocations made through operator new since the program started.
int64_t AllocationCount();

}  // namespace saltwise::bench
