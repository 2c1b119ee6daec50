#include "catalogue/load_failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/errors.h"

namespace saltwise::test {
namespace {

// A catalogue missing from the current folder is said to be looked for there.
TEST(LoadFailureText, AFileNotFoundInTheCurrentFolderNamesTheFolder) {
    const std::string current = std::filesystem::current_path().string();
    TInOutError notFound("File not found");
    EXPECT_EQ(LoadFailureText("anions.txt", notFound),
              "anions.txt: File not found (looked in the current folder, " + current + ")");
    EXPECT_EQ(LoadFailureText("data/anions.txt", notFound), "data/anions.txt: File not found");
    TConvertError convert("\"x\" is an invalid integer");
    convert.SetLocation("anions.txt", 3);
    EXPECT_EQ(LoadFailureText("anions.txt", convert), "anions.txt:3: \"x\" is an invalid integer");
    EXPECT_EQ(LoadFailureText("data/anions.txt", TOutOfMemoryError("data/anions.txt")),
              "data/anions.txt: not enough memory to load the catalogue");
}

}  // namespace
}  // namespace saltwise::test
