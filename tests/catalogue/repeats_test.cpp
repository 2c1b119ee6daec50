// Finding an ion listed twice: which fields make two entries the same ion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/repeats.h"

namespace saltwise {
namespace {

using TRepeat = TRepeats::TRepeat;

// The repeats of two ions met on lines 2 and 5: none, or line 5 of line 2.
template <typename TIon>
std::vector<TRepeat> RepeatsOf(const TIon& first, const TIon& second) {
    TRepeats repeats;
    repeats.Meet(first, 2);
    repeats.Meet(second, 5);
    return repeats.Repeats();
}

struct TAnionPair {
    const char* Title;
    TAnion First;
    TAnion Second;
    bool Same;
};

class AnionPair : public testing::TestWithParam<TAnionPair> {};

TEST_P(AnionPair, IsTheSameIonBySymbolAndCharges) {
    EXPECT_EQ(RepeatsOf(GetParam().First, GetParam().Second),
              (GetParam().Same ? std::vector<TRepeat>{{5, 2}} : std::vector<TRepeat>{}));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, AnionPair,
    testing::Values(
        TAnionPair{"Equal", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {2, 3}}, true},
        TAnionPair{"OtherNameAndGroup", {'M', "Fe", "iron", {2}}, {'T', "Fe", "ferrum", {2}}, true},
        TAnionPair{"OtherCharges", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {3}}, false},
        // The same charges make the same ion, in any order and however often.
        TAnionPair{
            "ChargesInOtherOrder", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {3, 2}}, true},
        TAnionPair{
            "AChargeListedTwice", {'M', "Fe", "iron", {2}}, {'M', "Fe", "iron", {2, 2}}, true},
        TAnionPair{"OneChargeFewer", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {2}}, false},
        TAnionPair{
            "SymbolInOtherCase", {'M', "Co", "cobalt", {2}}, {'M', "CO", "cobalt", {2}}, false},
        // A Symbol may hold any byte but CR, LF and Ctrl-Z: one that ends in the
        // bytes of the number 1 is still not a shorter Symbol with one more charge.
        TAnionPair{"SymbolEndsInTheBytesOfACharge",
                   {'M', "N", "n", {1, 1}},
                   {'M', std::string("N\x01\0\0\0", 5), "n", {1}},
                   false}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

struct TCationPair {
    const char* Title;
    TCation First;
    TCation Second;
    bool Same;
};

class CationPair : public testing::TestWithParam<TCationPair> {};

TEST_P(CationPair, IsTheSameIonBySymbolChargeAndHydrogenCount) {
    EXPECT_EQ(RepeatsOf(GetParam().First, GetParam().Second),
              (GetParam().Same ? std::vector<TRepeat>{{5, 2}} : std::vector<TRepeat>{}));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, CationPair,
    testing::Values(
        TCationPair{"Equal", {'B', "SO4", "sulfate", -2, 1}, {'B', "SO4", "sulfate", -2, 1}, true},
        TCationPair{
            "OtherNameAndGroup", {'A', "S", "sulf_ur", -2, 0}, {'B', "S", "sulfide", -2, 0}, true},
        TCationPair{"OtherHydrogenCount",
                    {'B', "SO4", "sulfate", -2, 0},
                    {'B', "SO4", "sulfate", -2, 1},
                    false},
        TCationPair{
            "OtherCharge", {'B', "N", "nitride", -3, 0}, {'B', "N", "nitride", -2, 0}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(Repeats, NameTheFirstLineEachTime) {
    TRepeats repeats;
    const TAnion sodium{'M', "Na", "sodium", {1}};
    repeats.Meet(sodium, 2);
    repeats.Meet(sodium, 4);
    repeats.Meet(TAnion{'M', "K", "potassium", {1}}, 7);
    repeats.Meet(sodium, 9);
    EXPECT_EQ(repeats.Repeats(), (std::vector<TRepeat>{{4, 2}, {9, 2}}));
}

TEST(Repeats, PositiveAndNegativeIonsAreNeverTheSame) {
    TRepeats repeats;
    repeats.Meet(TCation{'B', "X", "x", -1, 0}, 2);
    repeats.Meet(TAnion{'M', "X", "x", {-1, 0}}, 3);
    EXPECT_TRUE(repeats.Repeats().empty());
}

TEST(Repeats, FindEveryRepeatAmongManyIons) {
    // Enough ions to fill many buckets.
    constexpr int32_t Ions = 50'000;
    TRepeats repeats;
    const auto cationOf = [](int32_t i) {
        return TCation{'B', "X" + std::to_string(i % 1000), "x", -1 - i / 1000, i % 3};
    };
    for (int32_t i = 0; i < Ions; ++i) {
        repeats.Meet(cationOf(i), i + 1);
    }
    std::vector<TRepeat> expected;
    for (int32_t i = 0; i < Ions; i += 7) {
        repeats.Meet(cationOf(i), Ions + 1 + i);
        expected.push_back({Ions + 1 + i, i + 1});
    }
    EXPECT_EQ(repeats.Repeats(), expected);
}

}  // namespace
}  // namespace saltwise
