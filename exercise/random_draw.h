// The random draw of the exercise: a whole number from 0 to n - 1, the same for
// a given seed on every machine and standard library.
#pragma once

#include <cstdint>
#include <random>

namespace saltwise {

// Draws uniformly from 0 to n - 1 (0 when n is below 1) by rejection on the raw
// 32-bit outputs of the generator: of the 2^32 outputs, the highest
// 2^32 mod n ones are thrown away and drawn again, so that each of the n
// remainders of the rest comes equally often; the result is the remainder of
// the first output kept divided by n. std::mt19937 fixes its outputs for a seed,
// and this method fixes what becomes of them, unlike
// std::uniform_int_distribution, whose method each standard library chooses.
template <typename TGenerator>
int32_t RandomBelow(TGenerator& generator, int32_t n) {
    if (n < 1) {
        return 0;
    }
    constexpr uint64_t outputs = uint64_t{1} << 32;
    const uint64_t kept = outputs - outputs % static_cast<uint64_t>(n);
    for (;;) {
        const uint64_t output = static_cast<uint32_t>(generator());
        if (output < kept) {
            return static_cast<int32_t>(output % static_cast<uint64_t>(n));
        }
    }
}

// The generator of the exercise and the worksheets.
using TRandomGenerator = std::mt19937;

}  // namespace saltwise
