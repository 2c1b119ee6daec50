// Whole-number helpers of the formula builder, at 64-bit width so that the
// magnitudes of any two 32-bit charges (2147483648 included) fit.
// Internal to the nomenclature library.
#pragma once

#include <cstdint>

namespace saltwise {

// Euclid's remainder form; Gcd64(a, 0) is a. Operands lie within +-2^32.
int64_t Gcd64(int64_t a, int64_t b);
// a * b / Gcd64(a, b); 0 when either is 0. Operands lie within +-2^31.
int64_t Lcm64(int64_t a, int64_t b);

}  // namespace saltwise
