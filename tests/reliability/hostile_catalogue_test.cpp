// Catalogue files no one should write, and what the loaders must make of them:
// a clear error or a sound list, never a crash, a hang or a partial list.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_error.h"
#include "tests/support/load_outcome.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

using test::ExpectConvertError;
using test::LoadOutcome;
using test::RunInChild;
using test::TTempFolder;

// Limit for loads that might block. A hang then shows as TimedOut in one test instead of stalling
// the whole run.
constexpr auto ChildLimit = std::chrono::seconds(20);
// The customary number of the unprivileged user and group on Linux, used below for both.
constexpr uint32_t Nobody = 65534;

// Columns are fixed: the symbol fills 1 to 10, the name 11 to 25, and charges start at 26 with two
// columns each. Changing the number of blanks moves the fields.
const std::string PositiveIonLine = "Na        sodium         +1";
// The single digit for MaxH stands in column 31, so this line ends exactly at the last column that
// is read.
const std::string NegativeIonLine = "SO4       sulfate        -2   1";

bool IsTrimmed(const std::string& text) {
    // Bytes up to 32, the blank and the control characters, count as padding. Without the cast,
    // bytes from 0x80 on would be negative where char is signed and would be taken for padding
    // too. An empty text passes.
    return text.empty() || (static_cast<unsigned char>(text.front()) > 32 &&
                            static_cast<unsigned char>(text.back()) > 32);
}

// The limits follow from the columns: 10 for the symbol, 15 for the name, and room for five
// charges of two columns. An empty list passes, since a file may hold no ion at all.
void ExpectSound(const TPositiveIons& positiveIons) {
    for (const TPositiveIon& positiveIon : positiveIons) {
        EXPECT_TRUE(IsTrimmed(positiveIon.Symbol) && IsTrimmed(positiveIon.Name));
        EXPECT_LE(positiveIon.Symbol.size(), 10u);
        EXPECT_LE(positiveIon.Name.size(), 15u);
        EXPECT_GE(positiveIon.Charges.size(), 1u);
        EXPECT_LE(positiveIon.Charges.size(), 5u);
    }
}

void ExpectSound(const TNegativeIons& negativeIons) {
    for (const TNegativeIon& negativeIon : negativeIons) {
        EXPECT_TRUE(IsTrimmed(negativeIon.Symbol) && IsTrimmed(negativeIon.Name));
        EXPECT_LE(negativeIon.Symbol.size(), 10u);
        EXPECT_LE(negativeIon.Name.size(), 15u);
        // One column holds one digit, hence 0 to 9.
        EXPECT_TRUE(negativeIon.MaxH >= 0 && negativeIon.MaxH <= 9);
    }
}

std::string RandomBytes(uint32_t seed, size_t size, bool withCtrlZ) {
    std::mt19937 random(seed);
    // Draws int and narrows afterwards, because the standard doesn't allow char as the type of
    // this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // An unwanted 0x1A is drawn again rather than left out, so the result keeps the requested
        // size.
        do {
            c = static_cast<char>(byte(random));
        } while (!withCtrlZ && c == '\x1a');
    }
    return bytes;
}

// A line of 50 MB: the loaders read lines of any length, and bytes beyond the
// last column (35 in anions.txt, 31 in cations.txt) change nothing.
TEST(HostileCatalogue, FiftyMegabyteLineLoadsItsColumns) {
    constexpr size_t Filler = 50u << 20;
    TTempFolder folder;
    // The line has 27 characters and the 8 blanks fill it up to column 35, so the filler starts at
    // 36. Without them the letters would land in the charge columns and fail as an invalid
    // integer.
    const std::string positiveIons = folder.Write(
        "anions.txt", PositiveIonLine + std::string(8, ' ') + std::string(Filler, 'x'));
    const TPositiveIons loaded = LoadPositiveIons(positiveIons);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].Symbol, "Na");
    EXPECT_EQ(loaded[0].Name, "sodium");
    EXPECT_EQ(loaded[0].Charges, std::vector<int32_t>{1});

    // The filler follows MaxH directly, from column 32. It consists of digits so that reading one
    // column too many would give 17 instead of 1.
    const std::string negativeIons =
        folder.Write("cations.txt", NegativeIonLine + std::string(Filler, '7'));
    const TNegativeIons loadedNegativeIons = LoadNegativeIons(negativeIons);
    ASSERT_EQ(loadedNegativeIons.size(), 1u);
    EXPECT_EQ(loadedNegativeIons[0].Symbol, "SO4");
    EXPECT_EQ(loadedNegativeIons[0].MaxH, 1);
}

TEST(HostileCatalogue, FiftyMegabyteLineOfLettersFailsOnItsCharges) {
    TTempFolder folder;
    const std::string positiveIons = folder.Write("anions.txt", std::string(50u << 20, 'x'));
    // Each column holds an x, but symbol and name accept any letters. The first field to fail is
    // the charge in columns 26 and 27, which explains the two letters in the message.
    const TConvertError error = ExpectConvertError(
        [&positiveIons] { LoadPositiveIons(positiveIons); }, "\"xx\" is an invalid integer");
    EXPECT_EQ(error.LineNumber(), 1);
}

TEST(HostileCatalogue, OnlyNulBytesGiveEmptyLists) {
    TTempFolder folder;
    // One mebibyte without a line end. It must count as blank and give no record, rather than fail
    // on its missing charges.
    const std::string nuls(1u << 20, '\0');
    EXPECT_TRUE(LoadPositiveIons(folder.Write("anions.txt", nuls)).empty());
    EXPECT_TRUE(LoadNegativeIons(folder.Write("cations.txt", nuls)).empty());
}

class RandomBinary : public ::testing::TestWithParam<uint32_t> {};

// Random bytes load into sound records or fail with a conversion error; the
// file system never fails on them.
TEST_P(RandomBinary, LoadsSoundRecordsOrFailsClearly) {
    TTempFolder folder;
    for (const bool withCtrlZ : {true, false}) {
        // Both loaders get the same bytes, and each is tried on its own, so an error in the first
        // doesn't skip the second.
        const std::string bytes = RandomBytes(GetParam(), 256u << 10, withCtrlZ);
        const std::string positiveIons = folder.Write("anions.txt", bytes);
        const std::string negativeIons = folder.Write("cations.txt", bytes);
        try {
            ExpectSound(LoadPositiveIons(positiveIons));
        } catch (const TConvertError& error) {
            EXPECT_GE(error.LineNumber(), 1);
            EXPECT_EQ(error.FileName(), positiveIons);
        }
        try {
            ExpectSound(LoadNegativeIons(negativeIons));
        } catch (const TConvertError& error) {
            EXPECT_GE(error.LineNumber(), 1);
        }
    }
}

// Range leaves out its end, so the seeds are 1 to 16, each used with and without 0x1A.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBinary, ::testing::Range(1u, 17u));

// The form without arguments, in a working folder where anions.txt is a folder.
TEST(HostileCatalogue, FolderNamedPositiveIonsTxtIsADirectory) {
    TTempFolder folder;
    std::filesystem::create_directory(folder.Path() / "anions.txt");
    const auto result = RunInChild(
        [&] {
            // The working folder belongs to the whole process. Changing it in the child leaves it
            // as it was for the tests that follow.
            std::filesystem::current_path(folder.Path());
            return LoadOutcome([] { return LoadPositiveIons(); });
        },
        ChildLimit);
    ASSERT_FALSE(result.TimedOut);
    EXPECT_EQ(result.Report, "input/output error: Is a directory");
}

// Tests run as root in CI, and root reads any file; the load runs as nobody.
TEST(HostileCatalogue, FileWithoutReadPermissionIsAccessDenied) {
    TTempFolder folder;
    const std::string positiveIons = folder.Write("anions.txt", PositiveIonLine + "\n");
    std::filesystem::permissions(positiveIons, std::filesystem::perms::none);
    const auto result = RunInChild(
        [&]() -> std::string {
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups. Root's supplementary groups go first, since they could still grant
            // access. The change can't be undone, which is another reason for the child process.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
                return "skip: cannot become an unprivileged user";
            }
            // If the new user can't enter the folder, the load would fail because of the folder
            // and say nothing about the file's own permissions.
            if (::access(folder.Path().c_str(), X_OK) != 0) {
                return "skip: the folder is not traversable";
            }
            return LoadOutcome([&] { return LoadPositiveIons(positiveIons); });
        },
        ChildLimit);
    ASSERT_FALSE(result.TimedOut);
    // The child can only hand back text, so its reason for skipping travels as a prefix and the
    // skip itself happens here in the parent.
    if (result.Report.starts_with("skip: ")) {
        GTEST_SKIP() << result.Report;
    }
    EXPECT_EQ(result.Report, "input/output error: Access denied");
}

// Opening a FIFO for reading waits for a writer unless done without blocking;
// the load must come back at once with an error.
TEST(HostileCatalogue, FifoNamedNegativeIonsTxtFailsPromptly) {
    TTempFolder folder;
    const std::filesystem::path fifo = folder.Path() / "cations.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto result = RunInChild(
        [&] {
            std::filesystem::current_path(folder.Path());
            return LoadOutcome([] { return LoadNegativeIons(); });
        },
        ChildLimit);
    ASSERT_FALSE(result.TimedOut) << "loading a FIFO hangs";
    EXPECT_TRUE(result.Report.starts_with("input/output error: ")) << result.Report;
    // The exact reason is left open, but there must be one behind the prefix. It can't be "File
    // not found", because the FIFO exists.
    EXPECT_GT(result.Report.size(), std::string("input/output error: ").size());
    EXPECT_NE(result.Report, "input/output error: File not found");
}

// Covers a header with a title, one without, a blank line and three data lines. It is built from
// PositiveIonLine, which has to be defined earlier in this file, as such objects are initialised
// in order of definition.
const std::string PositiveIonLines =
    "* M Metals\n" + PositiveIonLine +
    "\nFe        iron           +2+3\n\n* N\nNH4       ammonium       +1\n";
const std::string NegativeIonLines =
    "* A\nCl        chlor_ine      -1\n* B\n" + NegativeIonLine + "\nOH        hydroxide      -1\n";

std::string Replaced(std::string text, char from, char to) {
    for (char& c : text) {
        c = c == from ? to : c;
    }
    return text;
}

// The line-feed text is parsed first as the reference. Comparing the groups shows that header
// lines are recognised after a lone carriage return as well.
TEST(HostileCatalogue, CarriageReturnsAloneEndLinesLikeLineFeeds) {
    const TPositiveIons lf = ParsePositiveIons(PositiveIonLines);
    const TPositiveIons cr = ParsePositiveIons(Replaced(PositiveIonLines, '\n', '\r'));
    ASSERT_EQ(lf.size(), 3u);
    ASSERT_EQ(cr.size(), lf.size());
    for (size_t i = 0; i < lf.size(); ++i) {
        EXPECT_EQ(cr[i].Group, lf[i].Group);
        EXPECT_EQ(cr[i].Symbol, lf[i].Symbol);
        EXPECT_EQ(cr[i].Name, lf[i].Name);
        EXPECT_EQ(cr[i].Charges, lf[i].Charges);
    }
    const TNegativeIons lfNegativeIons = ParseNegativeIons(NegativeIonLines);
    const TNegativeIons crNegativeIons = ParseNegativeIons(Replaced(NegativeIonLines, '\n', '\r'));
    ASSERT_EQ(lfNegativeIons.size(), 3u);
    ASSERT_EQ(crNegativeIons.size(), lfNegativeIons.size());
    for (size_t i = 0; i < lfNegativeIons.size(); ++i) {
        EXPECT_EQ(crNegativeIons[i].Group, lfNegativeIons[i].Group);
        EXPECT_EQ(crNegativeIons[i].Symbol, lfNegativeIons[i].Symbol);
        EXPECT_EQ(crNegativeIons[i].Charge, lfNegativeIons[i].Charge);
        EXPECT_EQ(crNegativeIons[i].MaxH, lfNegativeIons[i].MaxH);
    }
}

// The three bytes of a byte-order mark are the first bytes of the first line:
// a header line behind them is a data line without charges.
TEST(HostileCatalogue, ByteOrderMarkSpoilsTheFirstHeaderLine) {
    TTempFolder folder;
    const std::string positiveIons = folder.Write("anions.txt", "\xEF\xBB\xBF" + PositiveIonLines);
    // With the mark in front, the line no longer starts with "*". It is 13 bytes long, so the
    // charge column at 26 is empty, hence the empty text in the message.
    const TConvertError error = ExpectConvertError(
        [&positiveIons] { LoadPositiveIons(positiveIons); }, "\"\" is an invalid integer");
    EXPECT_EQ(error.LineNumber(), 1);
    EXPECT_EQ(error.FileName(), positiveIons);
}

TEST(HostileCatalogue, ByteOrderMarkStaysInTheFirstSymbol) {
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // \xBF. The mark's 3 bytes, "Cl" and 5 blanks fill the 10 symbol columns, so the name still
    // starts at column 11.
    const TNegativeIons negativeIons = ParseNegativeIons(
        "\xEF\xBB\xBF"
        "Cl     chlor_ine      -1\n");
    ASSERT_EQ(negativeIons.size(), 1u);
    EXPECT_EQ(negativeIons[0].Symbol,
              "\xEF\xBB\xBF"
              "Cl");
    EXPECT_EQ(negativeIons[0].Name, "chlor_ine");
    EXPECT_EQ(negativeIons[0].Charge, -1);
}

TEST(HostileCatalogue, MillionDataLinesAllLoad) {
    constexpr size_t Lines = 1'000'000;
    std::string positiveIons = "* M\n";
    std::string negativeIons = "* B\n";
    // Room for the lines with their line ends, plus 8 bytes that cover the 4 of the header, so the
    // text doesn't have to move while it grows.
    positiveIons.reserve(Lines * (PositiveIonLine.size() + 1) + 8);
    negativeIons.reserve(Lines * (NegativeIonLine.size() + 1) + 8);
    for (size_t i = 0; i < Lines; ++i) {
        positiveIons += PositiveIonLine + '\n';
        negativeIons += NegativeIonLine + '\n';
    }
    TTempFolder folder;
    const TPositiveIons loaded = LoadPositiveIons(folder.Write("anions.txt", positiveIons));
    ASSERT_EQ(loaded.size(), Lines);
    // The group of the single header at the top must still apply to the millionth line.
    EXPECT_EQ(loaded.back().Group, 'M');
    EXPECT_EQ(loaded.back().Name, "sodium");
    EXPECT_EQ(loaded.back().Charges, std::vector<int32_t>{1});
    const TNegativeIons loadedNegativeIons = ParseNegativeIons(negativeIons);
    ASSERT_EQ(loadedNegativeIons.size(), Lines);
    EXPECT_EQ(loadedNegativeIons.back().Symbol, "SO4");
    EXPECT_EQ(loadedNegativeIons.back().MaxH, 1);
}

}  // namespace
}  // namespace saltwise
