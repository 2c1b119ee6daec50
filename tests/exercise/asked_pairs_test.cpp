// The asked pairs behave alike whether they are kept as bits or in a hash set.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/asked_pairs.h"

namespace saltwise {
namespace {

// Checks that TAskedPairs picks its store by the number of possible pairs and that both stores
// then give the same answers. The threshold passed to the constructor forces either store on the
// same small grid of 3 x 4 = 12 pairs, so one set of tests runs on both. Insert reports whether a
// pair is new, and Clear takes the list of pairs to forget. A last test uses very large indexes,
// which only the hash set handles here.
constexpr int32_t PositiveIons = 3;
constexpr int32_t NegativeIons = 4;
// Widened before multiplying, so that the product has the 64-bit type of the threshold.
constexpr uint64_t Pairs = uint64_t{PositiveIons} * NegativeIons;

struct TStoreCase {
    std::string Label;
    int32_t PositiveIons;
    int32_t NegativeIons;
    uint64_t MostBitmapPairs;
    bool UsesBits;
};

void PrintTo(const TStoreCase& c, std::ostream* out) {
    *out << c.Label;
}

class AskedPairsStoreTest : public testing::TestWithParam<TStoreCase> {};

// The threshold is inclusive: 12 pairs with a threshold of 12 use bits, with 11 they do not.
TEST_P(AskedPairsStoreTest, KeepsBitsUpToTheThreshold) {
    const TStoreCase& c = GetParam();
    EXPECT_EQ(TAskedPairs(c.PositiveIons, c.NegativeIons, c.MostBitmapPairs).UsesBits(),
              c.UsesBits);
}

// With no pairs there is nothing to keep as bits. INT_MAX squared is 2^62 - 2^32 + 1, which cut to
// 32 bits would be 1 and pass for a tiny grid, so the count has to be made in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, AskedPairsStoreTest,
    testing::Values(TStoreCase{"the usual threshold", PositiveIons, NegativeIons,
                               TAskedPairs::MostBitmapPairs, true},
                    TStoreCase{"exactly at the threshold", PositiveIons, NegativeIons, Pairs, true},
                    TStoreCase{"one pair beyond", PositiveIons, NegativeIons, Pairs - 1, false},
                    TStoreCase{"no pairs", 0, NegativeIons, TAskedPairs::MostBitmapPairs, false},
                    TStoreCase{"more pairs than 32 bits count", INT_MAX, INT_MAX,
                               TAskedPairs::MostBitmapPairs, false}));

// The same behaviour from both stores: the threshold picks the store.
class AskedPairsTest : public testing::TestWithParam<uint64_t> {
protected:
    TAskedPairs Make() const {
        TAskedPairs pairs(PositiveIons, NegativeIons, GetParam());
        // Confirms that the parameter gave the store intended. It is an EXPECT because ASSERT
        // needs a function returning void.
        EXPECT_EQ(pairs.UsesBits(), GetParam() >= Pairs);
        return pairs;
    }
};

std::vector<TDonePair> EveryPair() {
    std::vector<TDonePair> every;
    for (int32_t positiveIon = 0; positiveIon < PositiveIons; ++positiveIon) {
        for (int32_t negativeIon = 0; negativeIon < NegativeIons; ++negativeIon) {
            every.push_back({positiveIon, negativeIon});
        }
    }
    return every;
}

TEST_P(AskedPairsTest, TellsEveryPairApartAndEachOnlyOnce) {
    TAskedPairs pairs = Make();
    const std::vector<TDonePair> every = EveryPair();
    for (const TDonePair& pair : every) {
        // If two pairs shared a bit or a key, the later one would be reported as already asked in
        // this first pass.
        EXPECT_TRUE(pairs.Insert(pair.PositiveIonIndex, pair.NegativeIonIndex))
            << pair.PositiveIonIndex << ", " << pair.NegativeIonIndex << " is new";
    }
    for (const TDonePair& pair : every) {
        EXPECT_FALSE(pairs.Insert(pair.PositiveIonIndex, pair.NegativeIonIndex))
            << pair.PositiveIonIndex << ", " << pair.NegativeIonIndex << " was asked";
    }
}

TEST_P(AskedPairsTest, ForgetsTheAskedPairsOnClear) {
    TAskedPairs pairs = Make();
    // Out of order on purpose of coverage: the last pair of the grid, the first, and one between.
    const std::vector<TDonePair> asked = {{2, 3}, {0, 0}, {1, 2}};
    for (const TDonePair& pair : asked) {
        pairs.Insert(pair.PositiveIonIndex, pair.NegativeIonIndex);
    }
    pairs.Clear(asked);
    // Tries the whole grid, so pairs that were never asked must still be new as well.
    for (const TDonePair& pair : EveryPair()) {
        EXPECT_TRUE(pairs.Insert(pair.PositiveIonIndex, pair.NegativeIonIndex))
            << pair.PositiveIonIndex << ", " << pair.NegativeIonIndex << " is new after the clear";
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, AskedPairsTest,
                         testing::Values(TAskedPairs::MostBitmapPairs, uint64_t{0}),
                         [](const auto& testInfo) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names.
                             return testInfo.param == 0 ? std::string("HashSet")
                                                        : std::string("Bits");
                         });

// Indexes of the whole 32-bit range, where a key of fewer bits would mix pairs up.
TEST(AskedPairs, TellsLargeIndexesApartInTheHashSet) {
    TAskedPairs pairs(INT_MAX, INT_MAX);
    ASSERT_FALSE(pairs.UsesBits());
    // INT_MAX - 1 is the largest index. A key that shifted the first index by only 16 bits would
    // give 65536 for both {1, 0} and {0, 65536}.
    const std::vector<TDonePair> distinct = {
        {0, 0},           {0, 1},     {1, 0},     {INT_MAX - 1, 0},
        {0, INT_MAX - 1}, {65536, 0}, {0, 65536}, {INT_MAX - 1, INT_MAX - 1}};
    for (const TDonePair& pair : distinct) {
        EXPECT_TRUE(pairs.Insert(pair.PositiveIonIndex, pair.NegativeIonIndex))
            << pair.PositiveIonIndex << ", " << pair.NegativeIonIndex;
    }
    for (const TDonePair& pair : distinct) {
        EXPECT_FALSE(pairs.Insert(pair.PositiveIonIndex, pair.NegativeIonIndex))
            << pair.PositiveIonIndex << ", " << pair.NegativeIonIndex;
    }
}

}  // namespace
}  // namespace saltwise
