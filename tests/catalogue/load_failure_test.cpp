#include "catalogue/load_failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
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

// Whatever a page's call throws is told in the program's words: running out
// of memory and sizes past it alike, with the file being read when there is
// one, and a file that is not there is never said to be looked for in a folder.
TEST(FailureText, TellsEveryFailureInWordsWithTheFile) {
    struct TCase {
        const char* What;
        std::function<void()> Fail;
        std::string FileName;
        std::string Text;
    };
    const TCase cases[] = {
        {"memory, reading a file", [] { throw std::bad_alloc(); }, "anions.txt",
         "anions.txt: not enough memory to load the catalogue"},
        {"memory, no file", [] { throw std::bad_alloc(); }, "", "not enough memory"},
        {"a size past memory", [] { throw std::length_error("basic_string::_M_create"); },
         "cations.txt", "cations.txt: not enough memory to load the catalogue"},
        {"a size past memory, no file", [] { throw std::length_error("vector::reserve"); }, "",
         "not enough memory"},
        {"memory, named by the loader", [] { throw TOutOfMemoryError("data/anions.txt"); }, "",
         "data/anions.txt: not enough memory to load the catalogue"},
        {"a conversion at its line",
         [] {
             TConvertError error("\"x\" is an invalid integer");
             error.SetLocation("names.txt", 3);
             throw error;
         },
         "anions.txt", "names.txt:3: \"x\" is an invalid integer"},
        {"a conversion of an entry", [] { throw TConvertError("\"x\" is an invalid integer"); }, "",
         "\"x\" is an invalid integer"},
        {"a file not found, never looked for in a folder",
         [] { throw TInOutError(std::string(FileNotFoundText)); }, "anions.txt",
         "anions.txt: File not found"},
        {"any other error, quoting a bidi override",
         [] { throw std::runtime_error("bad \xE2\x80\xAE name"); }, "exclusions.txt",
         "exclusions.txt: bad \xEF\xBF\xBD name"},
        {"any other error, no file", [] { throw std::invalid_argument("stoul"); }, "", "stoul"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            c.Fail();
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::exception& error) {
            EXPECT_EQ(FailureText(error, c.FileName), c.Text);
        }
    }
}

}  // namespace
}  // namespace saltwise::test
