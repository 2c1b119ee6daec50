#include "nomenclature/arithmetic.h"

#include "nomenclature/nomenclature.h"

namespace saltwise {

int64_t Gcd64(int64_t a, int64_t b) {
    if (b == 0) {
        return a;
    }
    for (;;) {
        const int64_t r = a % b;  // truncating: takes the sign of a
        if (r == 0) {
            return b;
        }
        a = b;
        b = r;
    }
}

int64_t Lcm64(int64_t a, int64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return a * b / Gcd64(a, b);
}

int32_t GCD(int32_t a, int32_t b) {
    // The result is a, b or a remainder smaller in magnitude than b: it fits.
    return static_cast<int32_t>(Gcd64(a, b));
}

int32_t LCM(int32_t a, int32_t b) {
    // A quotient beyond the 32-bit range keeps its low 32 bits, read as a signed
    // number (LCM(INT_MAX, 2) is -2): the conversion to uint32_t is taken modulo
    // 2^32, and so is the one back to int32_t.
    return static_cast<int32_t>(static_cast<uint32_t>(Lcm64(a, b)));
}

}  // namespace saltwise
