/*
 * Checks which numbers of hydrogen atoms a pair of ions can take, and that the symbols treated
 * specially in naming do alter a name. A table of cases feeds one parameterized test, which reads
 * the same counts by iteration and by index, so both ways must agree. A separate test takes the
 * limit of INT_MAX, where walking the range would take too long. The last test compares names
 * built from a listed symbol with names built from its lower-case spelling.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/entry_limits.h"
#include "nomenclature/hydrogen_counts.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

struct TCountsCase {
    std::string PositiveIonSymbol;
    int32_t MaxH;
    // In ascending order, as the range must yield them. A pair without hydrogen has {0}, one count
    // of zero, rather than an empty list.
    std::vector<int32_t> Counts;
    bool Attached;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TCountsCase.
void PrintTo(const TCountsCase& c, std::ostream* out) {
    *out << "'" << c.PositiveIonSymbol << "' with MaxH " << c.MaxH;
}

class HydrogenCountsTest : public testing::TestWithParam<TCountsCase> {};

TEST_P(HydrogenCountsTest, GivesTheCountsAPairCanTake) {
    const TCountsCase& c = GetParam();
    const TPositiveIon positiveIon{'M', c.PositiveIonSymbol, "any", {1}};
    const TNegativeIon negativeIon{'B', "PO4", "phosphate", -3, c.MaxH};
    const THydrogenCounts counts = HydrogenCounts(positiveIon, negativeIon);

    std::vector<int32_t> walked;
    for (const int32_t count : counts) {
        walked.push_back(count);
    }
    EXPECT_EQ(walked, c.Counts);
    // Stops the test on a mismatch, since the loop below indexes c.Counts up to counts.Size() and
    // would otherwise read past its end.
    ASSERT_EQ(counts.Size(), static_cast<int32_t>(c.Counts.size()));
    for (int32_t i = 0; i < counts.Size(); ++i) {
        EXPECT_EQ(counts[i], c.Counts[static_cast<std::size_t>(i)]) << "index " << i;
    }
    EXPECT_EQ(counts.Attached(), c.Attached);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, HydrogenCountsTest,
    testing::Values(TCountsCase{"Na", 0, {0}, false}, TCountsCase{"Na", 1, {1}, true},
                    TCountsCase{"Na", 2, {1, 2}, true},
                    TCountsCase{"Ca", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
                    // A negative count attaches nothing.
                    TCountsCase{"Na", -1, {0}, false}, TCountsCase{"Na", INT_MIN, {0}, false},
                    // Hydrogen itself never takes a count, whatever the negative ion allows.
                    TCountsCase{"H", 2, {0}, false}, TCountsCase{"H", 1, {0}, false},
                    TCountsCase{"H", 0, {0}, false},
                    // The symbol is compared exactly.
                    TCountsCase{"h", 2, {1, 2}, true}, TCountsCase{"H ", 1, {1}, true},
                    TCountsCase{"Hg", 2, {1, 2}, true}));

TEST(HydrogenCounts, ReachesTheHighestCountWithoutOverflow) {
    const TPositiveIon sodium{'M', "Na", "sodium", {1}};
    const TNegativeIon ion{'B', "X", "x", -1, INT_MAX};
    const THydrogenCounts counts = HydrogenCounts(sodium, ion);
    EXPECT_EQ(counts.First(), 1);
    EXPECT_EQ(counts.Size(), INT_MAX);
    // The last index is 2147483646, and 1 + 2147483646 is exactly INT_MAX. Adding First() to
    // Size() before subtracting 1 would overflow.
    EXPECT_EQ(counts[counts.Size() - 1], INT_MAX);
}

std::string Lowered(std::string_view symbol) {
    std::string lowered(symbol);
    for (char& c : lowered) {
        // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

// Each listed symbol changes a name, so a catalogue that spells it otherwise
// gets other names: the lists hold no symbol the name builder ignores.
TEST(SingledOutSymbols, EachChangesTheNameOfSomeCompound) {
    const TNegativeIon chloride{StemGroup, "Cl", "chlor_ine", -1, 0};
    for (const std::string_view symbol : SingledOutPositiveSymbols) {
        // One listed charge keeps out the numeral that several charges bring, so a difference
        // between the names comes from the symbol.
        const TPositiveIon exact{'M', std::string(symbol), "element", {2}};
        const TPositiveIon lowered{'M', Lowered(symbol), "element", {2}};
        EXPECT_NE(CompoundName(exact, chloride, 2, 0), CompoundName(lowered, chloride, 2, 0))
            << symbol;
    }
    const TPositiveIon hydrogen{'M', std::string(HydrogenSymbol), "hydrogen", {1}};
    for (const std::string_view symbol : SingledOutNegativeSymbols) {
        // One differing group is enough, because a symbol may matter in one group and not in the
        // other.
        bool changes = false;
        for (const char group : {StemGroup, 'B'}) {
            const TNegativeIon exact{group, std::string(symbol), "stem_rest", -1, 0};
            const TNegativeIon lowered{group, Lowered(symbol), "stem_rest", -1, 0};
            changes = changes ||
                      CompoundName(hydrogen, exact, 1, 0) != CompoundName(hydrogen, lowered, 1, 0);
        }
        EXPECT_TRUE(changes) << symbol;
    }
}

}  // namespace
}  // namespace saltwise
