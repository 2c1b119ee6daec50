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
    // A new TRepeats for each pair, so no ion of an earlier case can count as met. Meet takes
    // either kind of ion, which lets one template serve both suites.
    TRepeats repeats;
    repeats.Meet(first, 2);
    repeats.Meet(second, 5);
    return repeats.Repeats();
}

// Two ions and whether they count as one. Title becomes part of the test's name, so it must be
// unique in its suite and hold only letters, digits and underscores.
struct TPositiveIonPair {
    const char* Title;
    TPositiveIon First;
    TPositiveIon Second;
    bool Same;
};

class PositiveIonPair : public testing::TestWithParam<TPositiveIonPair> {};

TEST_P(PositiveIonPair, IsTheSameIonBySymbolAndCharges) {
    // A repeat is written as its own line, then the line of the first entry: {5, 2}. The
    // parentheses keep the preprocessor from splitting the macro's argument at the comma inside
    // the braces.
    EXPECT_EQ(RepeatsOf(GetParam().First, GetParam().Second),
              (GetParam().Same ? std::vector<TRepeat>{{5, 2}} : std::vector<TRepeat>{}));
}

// Charges compare as sets: {2} equals {2, 2}, but {2, 3} does not equal {2}. In the last case,
// Symbol and charges joined as raw little-endian bytes would both read N followed by two four-byte
// ones, so a key must also keep where the Symbol ends. The length 5 is needed there because a
// plain literal would stop at its first NUL.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PositiveIonPair,
    testing::Values(
        TPositiveIonPair{"Equal", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {2, 3}}, true},
        TPositiveIonPair{
            "OtherNameAndGroup", {'M', "Fe", "iron", {2}}, {'T', "Fe", "ferrum", {2}}, true},
        TPositiveIonPair{
            "OtherCharges", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {3}}, false},
        // The same charges make the same ion, in any order and however often.
        TPositiveIonPair{
            "ChargesInOtherOrder", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {3, 2}}, true},
        TPositiveIonPair{
            "AChargeListedTwice", {'M', "Fe", "iron", {2}}, {'M', "Fe", "iron", {2, 2}}, true},
        TPositiveIonPair{
            "OneChargeFewer", {'M', "Fe", "iron", {2, 3}}, {'M', "Fe", "iron", {2}}, false},
        TPositiveIonPair{
            "SymbolInOtherCase", {'M', "Co", "cobalt", {2}}, {'M', "CO", "cobalt", {2}}, false},
        // A Symbol may hold any byte but CR, LF and Ctrl-Z: one that ends in the
        // bytes of the number 1 is still not a shorter Symbol with one more charge.
        TPositiveIonPair{"SymbolEndsInTheBytesOfACharge",
                         {'M', "N", "n", {1, 1}},
                         {'M', std::string("N\x01\0\0\0", 5), "n", {1}},
                         false}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// The same shape as the positive pair, with a single charge and a hydrogen count as the last two
// values of each ion.
struct TNegativeIonPair {
    const char* Title;
    TNegativeIon First;
    TNegativeIon Second;
    bool Same;
};

class NegativeIonPair : public testing::TestWithParam<TNegativeIonPair> {};

// Unlike the charges of a positive ion, the hydrogen count is part of what makes the ion: SO4 with
// 0 and SO4 with 1 are two entries.
TEST_P(NegativeIonPair, IsTheSameIonBySymbolChargeAndHydrogenCount) {
    EXPECT_EQ(RepeatsOf(GetParam().First, GetParam().Second),
              (GetParam().Same ? std::vector<TRepeat>{{5, 2}} : std::vector<TRepeat>{}));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, NegativeIonPair,
    testing::Values(
        TNegativeIonPair{
            "Equal", {'B', "SO4", "sulfate", -2, 1}, {'B', "SO4", "sulfate", -2, 1}, true},
        TNegativeIonPair{
            "OtherNameAndGroup", {'A', "S", "sulf_ur", -2, 0}, {'B', "S", "sulfide", -2, 0}, true},
        TNegativeIonPair{"OtherHydrogenCount",
                         {'B', "SO4", "sulfate", -2, 0},
                         {'B', "SO4", "sulfate", -2, 1},
                         false},
        TNegativeIonPair{
            "OtherCharge", {'B', "N", "nitride", -3, 0}, {'B', "N", "nitride", -2, 0}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(Repeats, NameTheFirstLineEachTime) {
    TRepeats repeats;
    const TPositiveIon sodium{'M', "Na", "sodium", {1}};
    repeats.Meet(sodium, 2);
    repeats.Meet(sodium, 4);
    repeats.Meet(TPositiveIon{'M', "K", "potassium", {1}}, 7);
    repeats.Meet(sodium, 9);
    EXPECT_EQ(repeats.Repeats(), (std::vector<TRepeat>{{4, 2}, {9, 2}}));
}

// Both ions carry X followed by the numbers -1 and 0, so a key built from these alone would match.
// The kind of ion has to count as well, since one TRepeats meets both.
TEST(Repeats, PositiveAndNegativeIonsAreNeverTheSame) {
    TRepeats repeats;
    repeats.Meet(TNegativeIon{'B', "X", "x", -1, 0}, 2);
    repeats.Meet(TPositiveIon{'M', "X", "x", {-1, 0}}, 3);
    EXPECT_TRUE(repeats.Repeats().empty());
}

TEST(Repeats, FindEveryRepeatAmongManyIons) {
    // Enough ions to fill many buckets.
    constexpr int32_t Ions = 50'000;
    TRepeats repeats;
    // Each i below Ions gives a different ion, because Symbol and charge together hold i: 12345
    // becomes X345 with charge -13. Every Symbol is shared by 50 ions, so a search by Symbol alone
    // would report false repeats.
    const auto negativeIonOf = [](int32_t i) {
        return TNegativeIon{'B', "X" + std::to_string(i % 1000), "x", -1 - i / 1000, i % 3};
    };
    // The first pass puts ion i on line i + 1 and must report nothing; a false repeat here would
    // make the final comparison fail.
    for (int32_t i = 0; i < Ions; ++i) {
        repeats.Meet(negativeIonOf(i), i + 1);
    }
    std::vector<TRepeat> expected;
    for (int32_t i = 0; i < Ions; i += 7) {
        repeats.Meet(negativeIonOf(i), Ions + 1 + i);
        expected.push_back({Ions + 1 + i, i + 1});
    }
    EXPECT_EQ(repeats.Repeats(), expected);
}

}  // namespace
}  // namespace saltwise
