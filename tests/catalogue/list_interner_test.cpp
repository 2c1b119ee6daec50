// Numbering lists of numbers: each distinct list once, in the order first
// interned, told apart by every value and by its length.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "catalogue/list_interner.h"

namespace saltwise {
namespace {

// Interns lists in TListInterner and checks that numbers run from 0 in the order of first
// interning, that a repeated list gets its old number, and that List gives back the values kept
// under a number. The second test does the same with 5000 lists, to cover growth.
TEST(ListInterner, NumbersEachListOnceInTheOrderFirstInterned) {
    // Several lists differ only in a trailing zero or in order, such as {1, 2} and {1, 2, 0}.
    const std::vector<std::vector<int32_t>> lists = {
        {}, {0}, {0, 0}, {1}, {1, 2}, {2, 1}, {1, 2, 0}, {-1}, {0, -1}, {7, 7, 7, 7}};
    TListInterner interner;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(interner.Intern(lists[i]), static_cast<int32_t>(i)) << i;
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(interner.Intern(lists[i]), static_cast<int32_t>(i)) << i;
        const auto kept = interner.List(static_cast<int32_t>(i));
        EXPECT_EQ(std::vector<int32_t>(kept.begin(), kept.end()), lists[i]) << i;
    }
    EXPECT_EQ(interner.Size(), static_cast<int32_t>(lists.size()));
}

TEST(ListInterner, GrowsWithoutLosingAList) {
    TListInterner interner;
    for (int32_t i = 0; i < 5000; ++i) {
        // Asserts so that the first wrong number ends the test instead of upsetting thousands of
        // later checks.
        ASSERT_EQ(interner.Intern(std::vector<int32_t>{i, i % 7}), i);
    }
    for (int32_t i = 0; i < 5000; ++i) {
        EXPECT_EQ(interner.Intern(std::vector<int32_t>{i, i % 7}), i);
        EXPECT_EQ(interner.List(i)[0], i);
    }
    EXPECT_EQ(interner.Size(), 5000);
}

}  // namespace
}  // namespace saltwise
