// Finding an ion listed twice: which fields make two entries the same ion.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/repeats.h"
#include "catalogue/rules.h"

namespace saltwise {
namespace {

const TRuleBreaks New = {};

TRuleBreaks RepeatedFrom(int64_t firstLine) {
    return {{TRule::Repeated, firstLine}};
}

struct TAnionPair {
    const char* Title;
    TAnion First;
    TAnion Second;
    bool Same;
};

class AnionPair : public testing::TestWithParam<TAnionPair> {};

TEST_P(AnionPair, IsTheSameIonBySymbolAndCharges) {
    TRepeats repeats;
    EXPECT_EQ(repeats.Meet(GetParam().First, 2), New);
    EXPECT_EQ(repeats.Meet(GetParam().Second, 5), GetParam().Same ? RepeatedFrom(2) : New);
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
    TRepeats repeats;
    EXPECT_EQ(repeats.Meet(GetParam().First, 2), New);
    EXPECT_EQ(repeats.Meet(GetParam().Second, 5), GetParam().Same ? RepeatedFrom(2) : New);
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
    EXPECT_EQ(repeats.Meet(sodium, 2), New);
    EXPECT_EQ(repeats.Meet(sodium, 4), RepeatedFrom(2));
    EXPECT_EQ(repeats.Meet(sodium, 9), RepeatedFrom(2));
}

TEST(Repeats, PositiveAndNegativeIonsAreNeverTheSame) {
    TRepeats repeats;
    EXPECT_EQ(repeats.Meet(TCation{'B', "X", "x", -1, 0}, 2), New);
    EXPECT_EQ(repeats.Meet(TAnion{'M', "X", "x", {-1, 0}}, 3), New);
}

TEST(Repeats, FindEveryRepeatAmongManyIons) {
    // Enough ions to make any table grow many times over.
    constexpr int32_t Ions = 50'000;
    TRepeats repeats;
    for (int32_t i = 0; i < Ions; ++i) {
        const TCation cation{'B', "X" + std::to_string(i % 1000), "x", -1 - i / 1000, i % 3};
        ASSERT_EQ(repeats.Meet(cation, i + 1), New) << i;
    }
    for (int32_t i = Ions - 1; i >= 0; i -= 7) {
        const TCation cation{'B', "X" + std::to_string(i % 1000), "x", -1 - i / 1000, i % 3};
        ASSERT_EQ(repeats.Meet(cation, Ions + 1), RepeatedFrom(i + 1)) << i;
    }
}

}  // namespace
}  // namespace saltwise
