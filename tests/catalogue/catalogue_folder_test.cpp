// Where the catalogues are looked for when no folder is named: the current
// folder, then the installed data folder; and how catalogues found in neither
// are named.
#include "catalogue/catalogue_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

using test::TTempFolder;

// A working folder and an installed data folder, the working one current for
// as long as the fixture lives.
class CatalogueSearch : public testing::Test {
protected:
    void SetUp() override {
        // Saved before the change, so that TearDown can return to it.
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(work_.Path());
        // Read back from the system instead of taken from work_, because the system may report the
        // same folder under another spelling, for example with symbolic links resolved.
        workPath_ = std::filesystem::current_path().string();
    }
    // Runs before the fixture's members are destroyed, so the process has left work_ by the time
    // its destructor runs.
    void TearDown() override { std::filesystem::current_path(saved_); }

    std::string Installed() const { return installed_.Path().string(); }

    TTempFolder work_;
    TTempFolder installed_;
    std::string workPath_;

private:
    std::filesystem::path saved_;
};

// WorkFiles are created in the current folder. InstalledExists selects between the real installed
// folder and a path that is not there, and ChoosesInstalled being false means that "." is
// expected.
struct TSearchCase {
    const char* Name;
    std::vector<std::string> WorkFiles;
    bool InstalledExists;
    bool ChoosesInstalled;
};

class CatalogueSearchCases : public CatalogueSearch,
                             public testing::WithParamInterface<TSearchCase> {};

TEST_P(CatalogueSearchCases, ChoosesTheFolder) {
    for (const std::string& file : GetParam().WorkFiles) {
        // The files are written empty, so the choice has to rest on which names are present.
        work_.Write(file, "");
    }
    const std::string installed =
        GetParam().InstalledExists ? Installed() : Installed() + "/missing";
    const TCatalogueSearch search = FindCatalogueFolder(installed);
    EXPECT_EQ(search.Folder, GetParam().ChoosesInstalled ? installed : ".");
    // The installed folder is looked in only when the current one holds neither catalogue.
    std::vector<std::string> lookedIn{workPath_};
    // One ion catalogue in the current folder is enough to end the search there, while
    // exclusions.txt alone is not. A new case whose files include no ion catalogue would have to
    // be covered by this condition too.
    if (GetParam().WorkFiles.empty() ||
        GetParam().WorkFiles == std::vector<std::string>{"exclusions.txt"}) {
        lookedIn.push_back(installed);
    }
    EXPECT_EQ(search.LookedIn, lookedIn);
}

// NoneAnywhere expects "." although both folders were looked in: the installed folder is chosen
// only when it exists. The last argument turns Name into part of the test name, so it must consist
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Folders, CatalogueSearchCases,
    testing::Values(TSearchCase{"BothHere", {"anions.txt", "cations.txt"}, true, false},
                    TSearchCase{"PositiveIonsHere", {"anions.txt"}, true, false},
                    TSearchCase{"NegativeIonsHere", {"cations.txt"}, true, false},
                    TSearchCase{"OnlyExclusionsHere", {"exclusions.txt"}, true, true},
                    TSearchCase{"NoneHere", {}, true, true},
                    TSearchCase{"NoneAnywhere", {}, false, false}),
    [](const testing::TestParamInfo<TSearchCase>& param) { return param.param.Name; });

// The message marks the failure as a missing file: the same catalogue with "Access denied" yields
// no text in the tests below.
TLoadFailure NotFound(TCatalogueFile file) {
    return {file, "File not found", ""};
}

// PositiveIons goes with anions.txt and NegativeIons with cations.txt. The wording follows both
// lists: two failures give the plural and "and", and two folders looked in give "neither ... nor"
// in place of "not found in".
TEST(CataloguesNotFoundText, NamesEachMissingCatalogueAndEachFolderLookedIn) {
    const TCatalogueSearch here{".", {"/home/learner"}};
    const TCatalogueSearch both{"/usr/share/saltwise", {"/home/learner", "/usr/share/saltwise"}};
    EXPECT_EQ(CataloguesNotFoundText(both, {NotFound(TCatalogueFile::PositiveIons),
                                            NotFound(TCatalogueFile::NegativeIons)}),
              "The ion catalogues anions.txt and cations.txt were found neither in the current "
              "folder (/home/learner) nor in the installed data folder (/usr/share/saltwise)");
    EXPECT_EQ(CataloguesNotFoundText(here, {NotFound(TCatalogueFile::NegativeIons)}),
              "The ion catalogue cations.txt was not found in the current folder (/home/learner)");
    EXPECT_EQ(CataloguesNotFoundText(here, {NotFound(TCatalogueFile::PositiveIons)}),
              "The ion catalogue anions.txt was not found in the current folder (/home/learner)");
}

TEST(CataloguesNotFoundText, LeavesOtherFailuresToTheirOwnMessages) {
    const TCatalogueSearch here{".", {"/home/learner"}};
    EXPECT_EQ(CataloguesNotFoundText(here, {}), "");
    const TLoadFailure broken{TCatalogueFile::PositiveIons, "\"\" is an invalid integer", ""};
    // One failure of another kind silences the whole text, even beside a catalogue that really is
    // missing. A missing exclusions file does not count as a missing ion catalogue either.
    EXPECT_EQ(CataloguesNotFoundText(here, {broken, NotFound(TCatalogueFile::NegativeIons)}), "");
    EXPECT_EQ(CataloguesNotFoundText(here, {NotFound(TCatalogueFile::Exclusions)}), "");
    const TLoadFailure denied{TCatalogueFile::NegativeIons, "Access denied", ""};
    EXPECT_EQ(CataloguesNotFoundText(here, {denied}), "");
}

TEST(InstalledDataFolder, IsTheSaltwiseFolderOfTheDataFolder) {
    EXPECT_EQ(std::filesystem::path(InstalledDataFolder()).filename(), "saltwise");
    // An absolute path keeps the installed folder independent of the current folder, which the
    // search looks in separately.
    EXPECT_TRUE(std::filesystem::path(InstalledDataFolder()).is_absolute());
}

}  // namespace
}  // namespace saltwise
