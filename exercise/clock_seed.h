// The seed of the random draw when none is given: the clock's tick count.
#pragma once

#include <cstdint>

namespace saltwise {

// The milliseconds of the monotonic clock, cut to 32 bits; taken once per run.
uint32_t ClockSeed();

}  // namespace saltwise
