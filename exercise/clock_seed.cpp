/*
 * Reads the steady clock in whole milliseconds; the cast keeps the count modulo 2^32.
 */
#include "exercise/clock_seed.h"

#include <chrono>

namespace saltwise {

uint32_t ClockSeed() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace saltwise
