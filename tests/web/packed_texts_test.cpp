// The blocks texts cross to and from the page's JavaScript in: every list of
// texts comes back as it went, and a block cut short or running on is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/packed_texts.h"

namespace saltwise {
namespace {

TEST(PackedTexts, EveryListComesBackAsItWent) {
    const std::string large(70000, 'x');  // a length past two bytes
    const std::vector<std::vector<std::string>> lists = {
        {},
        {""},
        {"", "", ""},
        {"press"},
        {"loadCatalogues", "anions.txt", std::string("*  A\0Na\n", 8), "", ""},
        {"Ba\xc2\xb2\xe2\x81\xba", "\xff\xfe", large},
    };
    for (const auto& texts : lists) {
        EXPECT_EQ(UnpackTexts(PackTexts(texts)), texts) << texts.size();
    }
}

TEST(PackedTexts, TheLengthComesFirstLeastSignificantByteFirst) {
    EXPECT_EQ(PackTexts({"ab", ""}), std::string("\x02\0\0\0ab\0\0\0\0", 10));
    EXPECT_EQ(PackTexts({std::string(258, 'a')}).substr(0, 4), std::string("\x02\x01\0\0", 4));
}

TEST(PackedTexts, ABlockCutShortOrRunningOnIsNone) {
    const std::string whole = PackTexts({"seed", "42"});
    for (std::size_t size = 1; size < whole.size(); ++size) {
        if (size == 8) {
            continue;  // "seed" and nothing more is a block of its own
        }
        EXPECT_EQ(UnpackTexts(whole.substr(0, size)), std::nullopt) << size;
    }
    EXPECT_EQ(UnpackTexts(whole + "x"), std::nullopt);
    EXPECT_EQ(UnpackTexts(std::string("\xff\xff\xff\xff", 4)), std::nullopt);
}

}  // namespace
}  // namespace saltwise
