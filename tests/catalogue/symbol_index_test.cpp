// Numbering Symbols: short ones as one word, long and empty ones in a map;
// a Symbol is told from another by every byte and by its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/symbol_index.h"

namespace saltwise {
namespace {

TEST(SymbolIndex, NumbersEachSymbolOnceInTheOrderAdded) {
    TSymbolIndex index;
    const std::vector<std::string> symbols = {
        "Na", "Cl", "C2H3O2",   "Cr2O7",     "NH4", "H", "ClO4", std::string("A\0", 2),
        "A",  "",   "ABCDEFGH", "ABCDEFGHI", "Hg2"};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        EXPECT_EQ(index.Add(symbols[i]), static_cast<int32_t>(i)) << i;
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        EXPECT_EQ(index.Add(symbols[i]), static_cast<int32_t>(i)) << i;
        EXPECT_EQ(index.Find(symbols[i]), static_cast<int32_t>(i)) << i;
    }
    EXPECT_EQ(index.Size(), static_cast<int32_t>(symbols.size()));
    for (const std::string& missing :
         {std::string("na"), std::string("N"), std::string("ABCDEFG"), std::string("ABCDEFGHIJ"),
          std::string("Hg"), std::string("A\0\0", 3)}) {
        EXPECT_EQ(index.Find(missing), -1) << missing;
    }
}

TEST(SymbolIndex, GrowsWithoutLosingASymbol) {
    TSymbolIndex index;
    EXPECT_EQ(index.Find("X"), -1);
    for (int32_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(index.Add("X" + std::to_string(i)), i);
    }
    for (int32_t i = 0; i < 5000; ++i) {
        EXPECT_EQ(index.Find("X" + std::to_string(i)), i);
    }
}

}  // namespace
}  // namespace saltwise
