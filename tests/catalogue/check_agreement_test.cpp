// saltwise-cli check reads every byte as the loaders do: a catalogue that the
// loader cannot read is unreadable to check, on the same line and with the
// loader's message; one that loads has as many ions to check, and no finding
// claims that the loader reads a line otherwise than it does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/check_report.h"
#include "catalogue/errors.h"
#include "tests/support/catalogue_rows.h"

namespace saltwise::test {
namespace {

enum class TFile { PositiveIons, NegativeIons };

struct TAgreementCase {
    const char* Title;
    TFile File;
    std::string Bytes;
    int64_t FailingLine;  // the line the loader fails on; 0 when it loads
    int Errors;           // the errors check reports besides the failure
};

// GoogleTest prints a parameter through this function, so a failed case shows its title instead of
// the raw bytes.
void PrintTo(const TAgreementCase& c, std::ostream* os) {
    *os << c.Title;
}

// What the loader makes of the bytes: the number of ions, or the failure.
struct TLoaded {
    std::size_t Ions = 0;
    int64_t FailingLine = 0;
    std::string Message;
};

// Catches TRunTimeError alone, so an exception of another type fails the test instead of passing
// for an unreadable catalogue. After a failure Ions stays 0, and after success FailingLine stays
// 0.
TLoaded Load(TFile file, const std::string& bytes) {
    TLoaded loaded;
    try {
        loaded.Ions = file == TFile::PositiveIons ? ParsePositiveIons(bytes).size()
                                                  : ParseNegativeIons(bytes).size();
    } catch (const TRunTimeError& error) {
        loaded.FailingLine = error.LineNumber();
        loaded.Message = error.what();
    }
    return loaded;
}

class CheckAndLoader : public testing::TestWithParam<TAgreementCase> {};

TEST_P(CheckAndLoader, ReadTheSameBytesTheSameWay) {
    const TAgreementCase& c = GetParam();
    const TLoaded loaded = Load(c.File, c.Bytes);
    const TFileReport report = c.File == TFile::PositiveIons ? CheckPositiveIonsText(c.Bytes)
                                                             : CheckNegativeIonsText(c.Bytes);
    // Stops the test on a mismatch, since the expectations below use the loader's line to pick the
    // failure out of the findings.
    ASSERT_EQ(loaded.FailingLine, c.FailingLine) << loaded.Message;

    EXPECT_EQ(report.Unreadable, loaded.FailingLine > 0);
    EXPECT_EQ(report.FirstUnreadableLine, loaded.FailingLine);
    int errors = 0;
    bool failureTold = false;
    for (const TFinding& finding : report.Findings) {
        // A finding is the loader's failure when it is on the same line and begins with the
        // loader's message, so check may add words after it. Other errors, even on that line, are
        // counted separately.
        const bool isFailure = loaded.FailingLine > 0 && finding.Line == loaded.FailingLine &&
                               finding.Message.starts_with(loaded.Message);
        failureTold = failureTold || isFailure;
        errors += finding.Severity == TSeverity::Error && !isFailure ? 1 : 0;
    }
    // Holds in both directions: a failure has to appear among the findings, and a catalogue that
    // loads must not have one.
    EXPECT_EQ(failureTold, loaded.FailingLine > 0);
    EXPECT_EQ(errors, c.Errors);
    // The counts are compared only after a successful load, as a failed one leaves no number of
    // ions to compare.
    if (loaded.FailingLine == 0) {
        EXPECT_EQ(report.Entries, static_cast<int64_t>(loaded.Ions));
    }
}

const std::string PositiveIonsHeader = "* M\n";
const std::string NegativeIonsHeader = "* B\n";

INSTANTIATE_TEST_SUITE_P(
    Tools, CheckAndLoader,
    testing::Values(
        TAgreementCase{"TenByteSymbolBeforeItsName", TFile::PositiveIons,
                       PositiveIonsHeader + Row("Co(NH3)5Cl", "cobaltammine", "+2") + "\n", 0, 0},
        TAgreementCase{
            "SameChargesInOtherOrder", TFile::PositiveIons,
            PositiveIonsHeader + Row("Fe", "iron", "+2+3") + "\n" + Row("Fe", "iron", "+3+2"), 0,
            1},
        TAgreementCase{"ChargeListedTwice", TFile::PositiveIons,
                       PositiveIonsHeader + Row("Fe", "iron", "+2+2") + "\n", 0, 1},
        TAgreementCase{"TabInAName", TFile::PositiveIons,
                       PositiveIonsHeader + Row("Na", "so\tdium", "+1") + "\n", 0, 1},
        TAgreementCase{
            "NameRunningIntoTheCharges", TFile::PositiveIons,
            PositiveIonsHeader + Columns({{1, "K"}, {11, "potassium hydrogen"}, {29, "+1"}}), 2, 1},
        TAgreementCase{"FailureAfterAGoodLine", TFile::PositiveIons,
                       PositiveIonsHeader + Row("Na", "sodium", "+1") + "\r" +
                           Row("Ca", "calcium", "2 3") + "\r" + Row("K", "potassium", "x"),
                       3, 1},
        TAgreementCase{"NothingAfterCtrlZ", TFile::PositiveIons,
                       PositiveIonsHeader + Row("Na", "sodium", "+1") + "\x1a" + "broken line\n", 0,
                       0},
        TAgreementCase{
            "ControlBytesAloneMakeABlankLine", TFile::PositiveIons,
            PositiveIonsHeader + std::string("\0\t\x1b\x1f", 4) + "\n" + Row("Na", "sodium", "+1"),
            0, 0},
        TAgreementCase{"ByteOrderMarkBeforeAHeader", TFile::PositiveIons,
                       "\xEF\xBB\xBF" + PositiveIonsHeader + Row("Na", "sodium", "+1"), 1, 0},
        TAgreementCase{"NoCharges", TFile::PositiveIons,
                       PositiveIonsHeader + Row("Na", "sodium", "  "), 2, 0},
        TAgreementCase{"HydrogenCountAfterBlanks", TFile::NegativeIons,
                       NegativeIonsHeader + NegativeIonRow("PO4", "phosphate", "-3", "2") + "\n", 0,
                       0},
        TAgreementCase{"LineEndingInBlanksBeforeColumn31", TFile::NegativeIons,
                       NegativeIonsHeader + Row("OH", "hydroxide", "-1   ") + "\n", 0, 0},
        TAgreementCase{"BlankInColumn31WithTextAfterIt", TFile::NegativeIons,
                       NegativeIonsHeader + Row("OH", "hydroxide", "-1     x"), 2, 0},
        TAgreementCase{"OneDigitChargeWithABlank", TFile::NegativeIons,
                       NegativeIonsHeader + Row("F", "fluoride", "1 "), 2, 0},
        TAgreementCase{"TenByteSymbolOfANegativeIon", TFile::NegativeIons,
                       NegativeIonsHeader + Row("C6H5COOCl", "benzoate", "-1") + "\n" +
                           Row("Fe(CN)6Cl3", "hexacyanide", "-3"),
                       0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

}  // namespace
}  // namespace saltwise::test
