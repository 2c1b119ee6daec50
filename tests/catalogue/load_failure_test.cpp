#include "catalogue/load_failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/catalogue_set.h"
#include "catalogue/errors.h"
#include "tests/support/catalogue_rows.h"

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

// A message quotes a file's bytes as a screen shows them: a NUL byte is shown
// as U+FFFD, and the message goes on after it instead of ending there.
TEST(LoadFailureText, QuotesNulBytesAsTheReplacementCharacter) {
    using namespace std::string_literals;
    const std::string positiveIons = "* M\n" + Row("Na", "sodium", "+1") + "\n";
    const std::string negativeIons = "* A\n" + Row("Cl", "chlor_ine", "-1") + "\n";
    struct TCase {
        std::string PositiveIons;
        std::string Exclusions;
        std::string Names;
        std::string Text;
    };
    const TCase cases[] = {
        {"* M\n" + Row("Na", "sodium", "+\0"s + "2") + "\n", "", "",
         "anions.txt:2: \"+\xEF\xBF\xBD\" is an invalid integer"},
        {positiveIons, "never Na\0 with Cl\n"s, "",
         "exclusions.txt:1: \"Na\xEF\xBF\xBD\" is no Symbol of anions.txt"},
        {positiveIons, "", "na\0me NaCl table salt\n"s,
         "names.txt:1: unknown verb \"na\xEF\xBF\xBDme\""},
    };
    for (const TCase& c : cases) {
        const TCatalogueRead read =
            ReadCatalogueTexts({"anions.txt", c.PositiveIons}, {"cations.txt", negativeIons},
                               {c.Exclusions.empty() ? "" : "exclusions.txt", c.Exclusions},
                               {c.Names.empty() ? "" : "names.txt", c.Names});
        ASSERT_FALSE(read.Whole()) << c.Text;
        EXPECT_EQ(read.Failures.front().Text.substr(0, c.Text.size()), c.Text);
    }
}

}  // namespace
}  // namespace saltwise::test
