// Loading the catalogues from files: the whole file is read, and every failure
// to open or read it is an input/output error located at the file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/expected_error.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

using test::ExpectConvertError;
using test::ExpectError;
using test::Fields;
using test::Row;

const std::string PositiveIonBytes =
    "* M\r\n" + Row("Na", "sodium", "+1") + "\r\n" + Row("Fe", "iron", "+2+3") + "\r\n";
// Ends its lines with LF where the positive ions use CR LF, so that both kinds are read. The "1"
// after the charge is the ion's MaxH.
const std::string NegativeIonBytes =
    "* A\n" + Row("Cl", "chlor_ine", "-1") + "\n* B\n" + Row("SO4", "sulfate", "-2   1") + "\n";

class CatalogueFile : public ::testing::Test {
protected:
    // Expects both loaders to fail on path with message, located at path, line 0.
    static void ExpectBothFail(const std::string& path, const std::string& message) {
        // Each lambda has a type of its own; wrapping both in std::function gives the list one
        // element type to loop over.
        for (const auto& load : {std::function<void()>([&] { LoadPositiveIons(path); }),
                                 std::function<void()>([&] { LoadNegativeIons(path); })}) {
            const TInOutError error = ExpectError<TInOutError>(load, message);
            EXPECT_EQ(error.FileName(), path);
            EXPECT_EQ(error.LineNumber(), 0);
        }
    }

    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    test::TTempFolder folder_;
};

// The group M comes from the "* M" line above the rows, and "+2+3" is split into two charges.
TEST_F(CatalogueFile, LoadsThePositiveIons) {
    const TPositiveIons positiveIons =
        LoadPositiveIons(folder_.Write("metals.txt", PositiveIonBytes));
    ASSERT_EQ(positiveIons.size(), 2u);
    EXPECT_EQ(Fields(positiveIons[0]), Fields(TPositiveIon{'M', "Na", "sodium", {1}}));
    EXPECT_EQ(Fields(positiveIons[1]), Fields(TPositiveIon{'M', "Fe", "iron", {2, 3}}));
}

TEST_F(CatalogueFile, LoadsTheNegativeIons) {
    const TNegativeIons negativeIons =
        LoadNegativeIons(folder_.Write("acids.txt", NegativeIonBytes));
    ASSERT_EQ(negativeIons.size(), 2u);
    EXPECT_EQ(Fields(negativeIons[0]), Fields(TNegativeIon{'A', "Cl", "chlor_ine", -1, 0}));
    EXPECT_EQ(Fields(negativeIons[1]), Fields(TNegativeIon{'B', "SO4", "sulfate", -2, 1}));
}

// A file without a byte is a valid, empty catalogue and not an error.
TEST_F(CatalogueFile, EmptyFileGivesEmptyLists) {
    const std::string path = folder_.Write("empty.txt", "");
    EXPECT_TRUE(LoadPositiveIons(path).empty());
    EXPECT_TRUE(LoadNegativeIons(path).empty());
}

TEST_F(CatalogueFile, ReadsALargeFileWhole) {
    std::string bytes = "* M\n";
    constexpr int Lines = 50000;
    for (int i = 0; i < Lines; ++i) {
        bytes += Row("E" + std::to_string(i), "element", "+1+2") + "\n";
    }
    // This row has no line end, so a loader that dropped an unfinished last line would return
    // 50000 ions instead of 50001.
    bytes += Row("Zz", "last", "+3");
    const TPositiveIons positiveIons = LoadPositiveIons(folder_.Write("large.txt", bytes));
    ASSERT_EQ(positiveIons.size(), static_cast<std::size_t>(Lines + 1));
    EXPECT_EQ(Fields(positiveIons[12345]), Fields(TPositiveIon{'M', "E12345", "element", {1, 2}}));
    EXPECT_EQ(Fields(positiveIons.back()), Fields(TPositiveIon{'M', "Zz", "last", {3}}));
}

TEST_F(CatalogueFile, ConversionErrorNamesTheFileAndLine) {
    const std::string path =
        folder_.Write("broken.txt", PositiveIonBytes + "\r\n" + Row("Cu", "copper", "1 2"));
    const TConvertError error =
        ExpectConvertError([&path] { LoadPositiveIons(path); }, "\"1 \" is an invalid integer");
    EXPECT_EQ(error.FileName(), path);
    EXPECT_EQ(error.LineNumber(), 5);
}

TEST_F(CatalogueFile, MissingFileIsNotFound) {
    ExpectBothFail((folder_.Path() / "missing.txt").string(), "File not found");
}

// The system reports a different error for a path that runs through a plain file than for a
// missing name, but the loaders must give the same message for both.
TEST_F(CatalogueFile, PathThroughAFileIsNotFound) {
    const std::string file = folder_.Write("plain.txt", PositiveIonBytes);
    ExpectBothFail(file + "/anions.txt", "File not found");
}

TEST_F(CatalogueFile, FolderIsADirectory) {
    const std::filesystem::path sub = folder_.Path() / "anions.txt";
    std::filesystem::create_directory(sub);
    ExpectBothFail(sub.string(), "Is a directory");
}

// Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
// does here: a loader that simply opened it would hang the test instead of failing it.
TEST_F(CatalogueFile, FifoIsRefusedWithoutWaitingForAWriter) {
    const std::string fifo = (folder_.Path() / "pipe.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ExpectBothFail(fifo, "Not a regular file");
}

TEST_F(CatalogueFile, DeviceIsRefused) {
    ExpectBothFail("/dev/null", "Not a regular file");
}

TEST_F(CatalogueFile, UnreadableFileIsAccessDenied) {
    // Permission bits do not stop root, so the file locked below would load and the test would
    // fail for no fault of the loader.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const std::string path = folder_.Write("locked.txt", PositiveIonBytes);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ExpectBothFail(path, "Access denied");
}

// LoadPositiveIons() and LoadNegativeIons() read their bare file names from the working folder.
class WorkingFolder : public CatalogueFile {
protected:
    void SetUp() override {
        // The working folder belongs to the whole process. It is saved before the change so that
        // TearDown can go back to it, which happens before the fixture and its temporary folder
        // are destroyed; later tests would otherwise run in a folder that is gone.
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.Path());
    }
    void TearDown() override { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

TEST_F(WorkingFolder, LoadsBothCatalogues) {
    folder_.Write("anions.txt", PositiveIonBytes);
    folder_.Write("cations.txt", NegativeIonBytes);
    EXPECT_EQ(LoadPositiveIons().size(), 2u);
    const TNegativeIons negativeIons = LoadNegativeIons();
    ASSERT_EQ(negativeIons.size(), 2u);
    EXPECT_EQ(negativeIons[1].Symbol, "SO4");
}

TEST_F(WorkingFolder, MissingCataloguesAreNotFound) {
    // The file name in the error is the bare default name, not a path completed with the working
    // folder.
    EXPECT_EQ(ExpectError<TInOutError>([] { LoadPositiveIons(); }, "File not found").FileName(),
              "anions.txt");
    EXPECT_EQ(ExpectError<TInOutError>([] { LoadNegativeIons(); }, "File not found").FileName(),
              "cations.txt");
}

}  // namespace
}  // namespace saltwise
