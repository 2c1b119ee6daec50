// The page's calls into the engine: a failure anywhere in one is the engine's
// message, naming the file read at the time, and opened files that fail
// leave the drilled catalogues as they were.
#include "web/page_call.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/recording_view.h"
#include "web/page_model.h"

namespace saltwise {
namespace {

using test::TRecordingView;

TEST(PageCall, GivesTheCallsResultOrItsFailureInTheEnginesWords) {
    const auto failed = [](const std::string& message) { return "failed: " + message; };
    EXPECT_EQ(PageCall([] { return std::string("NaCl"); }, failed), "NaCl");
    EXPECT_EQ(PageCall([]() -> std::string { throw std::bad_alloc(); }, failed),
              "failed: not enough memory");
    EXPECT_EQ(PageCall([]() -> std::string { throw std::runtime_error("no sheet"); }, failed),
              "failed: no sheet");
    int calls = 0;
    PageCall([] { throw std::length_error("vector"); },
             [&](const std::string& message) {
                 ++calls;
                 EXPECT_EQ(message, "not enough memory");
             });
    EXPECT_EQ(calls, 1);
}

// A call that reads the files in turn names the one it was reading.
TEST(PageCall, NamesTheFileTheCallWasReadingWhenItFailed) {
    const std::vector<std::string> files = {"anions.txt", "cations.txt", "exclusions.txt"};
    for (std::size_t failing = 0; failing <= files.size(); ++failing) {
        SCOPED_TRACE(failing);
        std::string reading;
        const std::string outcome = PageCall(
            [&] {
                for (std::size_t file = 0; file < files.size(); ++file) {
                    reading = files[file];
                    if (file == failing) {
                        throw std::bad_alloc();
                    }
                }
                reading.clear();
                if (failing == files.size()) {
                    throw std::bad_alloc();  // after the files: none is named
                }
                return std::string();
            },
            [](const std::string& message) { return message; }, reading);
        EXPECT_EQ(outcome, failing < files.size()
                               ? files[failing] + ": not enough memory to load the catalogue"
                               : "not enough memory");
    }
}

const std::string PositiveIons = "* M metals\nNa        sodium         +1\n";
const std::string NegativeIons = "* A stem ions\nCl        chlor_ine      -1\n";

struct TOpenCase {
    const char* What;
    std::string PositiveIons;
    std::string Failure;       // "" when the files load
    std::string Error;         // check's first error when they load all the same
    bool Report;               // whether the report is given
    std::string FirstFormula;  // of the first question afterwards
};

// Opened files load whole or not at all; the check's report comes with a
// failure or an error, and a failure leaves the catalogues drilled before.
TEST(PageModel, OpenedFilesAreCheckedAndLoadWholeOrNotAtAll) {
    const TOpenCase cases[] = {
        {"sound files", "* M\nK         potassium      +1\n", "", "", false, "KCl"},
        {"a line that cannot be read", "* M\nK         potassium      one\n",
         "my-anions.txt:2: \"on\" is an invalid integer", "", true, "NaCl"},
        {"a bidi override in a name", "* M\nK         potas\xE2\x80\xAEsium  +1\n", "",
         "my-anions.txt:2: error: ", true, "KCl"},
    };
    for (const TOpenCase& c : cases) {
        SCOPED_TRACE(c.What);
        TRecordingView view;
        TPageModel page(view, {}, 1);
        ASSERT_EQ(page.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                      {}, TCatalogueSource::Shipped),
                  "");
        const TOpenedCatalogues opened = page.OpenCatalogues({"my-anions.txt", c.PositiveIons},
                                                             {"my-cations.txt", NegativeIons});
        EXPECT_EQ(opened.Failure, c.Failure);
        EXPECT_EQ(opened.Error.substr(0, c.Error.size()), c.Error);
        EXPECT_EQ(opened.Error.empty(), c.Error.empty()) << opened.Error;
        EXPECT_EQ(!opened.Report.empty(), c.Report) << opened.Report;
        EXPECT_EQ(page.Source(),
                  c.Failure.empty() ? TCatalogueSource::Opened : TCatalogueSource::Shipped);
        page.Session().Press();
        EXPECT_EQ(view.Formula, c.FirstFormula);
    }
}

}  // namespace
}  // namespace saltwise
