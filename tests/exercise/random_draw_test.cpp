// The random draw: rejection on the generator's raw 32-bit outputs.
#include "exercise/random_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace saltwise {
namespace {

// A generator that gives fixed outputs and counts how many were taken.
struct TScripted {
    std::vector<uint32_t> Outputs;
    std::size_t Taken = 0;
    uint32_t operator()() { return Outputs.at(Taken++); }
};

struct TDrawCase {
    int32_t N;
    std::vector<uint32_t> Outputs;
    int32_t Drawn;
    std::size_t Taken;
};

class Draw : public ::testing::TestWithParam<TDrawCase> {};

TEST_P(Draw, KeepsTheFirstOutputBelowTheLastWholeRoundOfN) {
    TScripted generator{GetParam().Outputs};
    EXPECT_EQ(RandomBelow(generator, GetParam().N), GetParam().Drawn);
    EXPECT_EQ(generator.Taken, GetParam().Taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Draw,
    ::testing::Values(
        // 2^32 mod 3 = 1: only the highest output, 4294967295, is thrown away.
        TDrawCase{3, {4294967295u, 4294967294u}, 4294967294 % 3, 2}, TDrawCase{3, {7}, 1, 1},
        // 2^32 mod 10 = 6: outputs from 4294967290 on are thrown away.
        TDrawCase{10, {4294967290u, 4294967295u, 4294967289u}, 9, 3},
        // Powers of two throw nothing away; n = 1 still takes one output.
        TDrawCase{2, {4294967295u}, 1, 1}, TDrawCase{1, {123}, 0, 1},
        // 2^32 mod (2^31 - 1) = 2: the two highest outputs are thrown away.
        TDrawCase{2147483647, {4294967294u, 4294967293u}, 4294967293u % 2147483647u, 2},
        // Nothing to draw from: 0, and no output taken.
        TDrawCase{0, {}, 0, 0}, TDrawCase{-5, {}, 0, 0}));

TEST(Draw, Mt19937GivesTheSameDrawsEverywhere) {
    // std::mt19937's outputs are fixed by the C++ standard (its 10000th output of
    // the default seed is 4123659995), and the draw above is the program's own,
    // so these draws of seed 42 hold on every standard library.
    TRandomGenerator generator(42);
    std::vector<int32_t> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(RandomBelow(generator, 10));
    }
    TRandomGenerator fresh(42);
    std::vector<int32_t> byRemainder;
    for (int i = 0; i < 8; ++i) {
        byRemainder.push_back(static_cast<int32_t>(fresh() % 10));
    }
    // None of the first outputs of seed 42 is thrown away at n = 10.
    EXPECT_EQ(drawn, byRemainder);
    EXPECT_EQ(drawn, (std::vector<int32_t>{2, 7, 6, 4, 6, 5, 0, 4}));
    TRandomGenerator standard;
    standard.discard(9999);
    EXPECT_EQ(standard(), 4123659995u);
}

}  // namespace
}  // namespace saltwise
