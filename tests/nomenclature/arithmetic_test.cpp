/*
 * Pins down the integer arithmetic of GCD and LCM at the edges of 32 bits, with signs and zeros
 * included. LCM builds on GCD, so the sign of a negative divisor carries over into its quotient.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

struct TPairCase {
    int32_t A;
    int32_t B;
    int32_t Expected;
};

void PrintTo(const TPairCase& c, std::ostream* out) {
    *out << "(" << c.A << ", " << c.B << ") -> " << c.Expected;
}

class GcdTest : public testing::TestWithParam<TPairCase> {};

TEST_P(GcdTest, FollowsEuclidsRemainderForm) {
    const TPairCase& c = GetParam();
    EXPECT_EQ(GCD(c.A, c.B), c.Expected);
}

// For (12, -18) the remainders run 12, -6, 0, and the last divisor is -6. For (INT_MAX, INT_MIN)
// they run INT_MAX, -1, 0, which gives -1.
INSTANTIATE_TEST_SUITE_P(Gcd, GcdTest,
                         testing::Values(TPairCase{12, 18, 6}, TPairCase{18, 12, 6},
                                         TPairCase{3, 2, 1}, TPairCase{7, 7, 7}, TPairCase{1, 1, 1},
                                         TPairCase{5, 0, 5}, TPairCase{0, 4, 4},
                                         // The remainder takes the dividend's sign and the
                                         // result is the last divisor, sign included.
                                         TPairCase{-12, 18, 6}, TPairCase{12, -18, -6},
                                         // 64-bit remainders: INT_MIN % -1 is no fault.
                                         TPairCase{INT_MIN, -1, -1}, TPairCase{INT_MIN, 2, 2},
                                         TPairCase{INT_MIN, INT_MIN, INT_MIN},
                                         TPairCase{INT_MAX, INT_MIN, -1}));

class LcmTest : public testing::TestWithParam<TPairCase> {};

TEST_P(LcmTest, DividesTheProductByTheGcd) {
    const TPairCase& c = GetParam();
    EXPECT_EQ(LCM(c.A, c.B), c.Expected);
}

// 65536 * 65536 is 2^32 and fits only in 64 bits, yet the quotient by 65536 fits again. For (0, 0)
// the gcd is 0 as well, so the result 0 cannot come from a division.
INSTANTIATE_TEST_SUITE_P(
    Lcm, LcmTest,
    testing::Values(TPairCase{2, 3, 6}, TPairCase{4, 6, 12}, TPairCase{6, 4, 12},
                    TPairCase{3, 3, 3}, TPairCase{1, 5, 5}, TPairCase{0, 5, 0}, TPairCase{5, 0, 0},
                    TPairCase{0, 0, 0},
                    // The product is formed in 64 bits before dividing.
                    TPairCase{65536, 65536, 65536}, TPairCase{46340, 46341, 2147441940},
                    TPairCase{INT_MAX, 1, INT_MAX}, TPairCase{INT_MIN, 2, INT_MIN}));

TEST(LcmTest, WrapsAQuotientBeyond32Bits) {
    // 2147483647 * 2 does not fit; the conversion keeps the low 32 bits.
    EXPECT_EQ(LCM(INT_MAX, 2), -2);
    // The gcd is -1, so the quotient is 2^62 - 2^31, whose low 32 bits are those of INT_MIN.
    EXPECT_EQ(LCM(INT_MIN, INT_MAX), INT_MIN);
}

}  // namespace
}  // namespace saltwise
