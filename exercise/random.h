// The exercise's one pseudo-random generator and its uniform draws, the same
// for a given seed on every machine and standard library.
#pragma once

#include <cstdint>

#include "exercise/random_draw.h"

namespace saltwise {

class TRandom {
public:
    explicit TRandom(uint32_t seed) : generator_(seed) {}

    void Seed(uint32_t seed) { generator_.seed(seed); }

    // A whole number drawn uniformly from 0 to n - 1 (0 when n is below 1), as
    // RandomBelow draws it.
    int32_t Below(int32_t n) { return RandomBelow(generator_, n); }

    // The same for counts beyond 32 bits: below 2^31 as Below; else by
    // rejection on 64-bit values made of two outputs, the first the high half,
    // so that each of the n remainders of the values kept comes equally often.
    uint64_t Below64(uint64_t n) {
        constexpr uint64_t most32 = uint64_t{1} << 31;
        if (n < most32) {
            return static_cast<uint64_t>(Below(static_cast<int32_t>(n)));
        }
        // The highest (2^64 mod n) values are thrown away: 2^64 mod n is
        // (2^64 - n) mod n, computed without overflow.
        const uint64_t thrown = (0 - n) % n;
        for (;;) {
            const uint64_t high = static_cast<uint32_t>(generator_());
            const uint64_t low = static_cast<uint32_t>(generator_());
            const uint64_t value = (high << 32) | low;
            if (value <= ~uint64_t{0} - thrown) {
                return value % n;
            }
        }
    }

private:
    TRandomGenerator generator_;
};

}  // namespace saltwise
