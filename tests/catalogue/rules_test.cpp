// The rules a catalogue line breaks: each data line read as the loader reads
// it, then checked with its text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_reader.h"
#include "catalogue/data_lines.h"
#include "catalogue/errors.h"
#include "catalogue/rules.h"
#include "tests/support/catalogue_rows.h"

namespace saltwise {

void PrintTo(const TRuleBreak& broken, std::ostream* os) {
    *os << "{rule " << static_cast<int>(broken.Rule) << ", value " << broken.Value;
    if (!broken.Spelling.empty()) {
        *os << ", \"" << broken.Spelling << '"';
    }
    *os << '}';
}

namespace {

using test::Row;

// A data line below a header line and another data line: no layout rule applies.
TCatalogueLine DataLine(std::string_view text, bool headerAbove = true,
                        int64_t dataLinesAbove = 1) {
    TCatalogueLine line;
    line.Number = 3;
    line.Text = text;
    line.Group = 'M';
    line.HeaderAbove = headerAbove;
    line.DataLinesAbove = dataLinesAbove;
    return line;
}

// Reads the line into record; false when the loader cannot read it.
template <typename TRecord, typename TRead>
bool Loads(std::string_view text, TRead read, TRecord& record) {
    try {
        read(text, record);
        return true;
    } catch (const TConvertError&) {
        return false;
    }
}

TRuleBreaks AnionBreaks(const std::string& text) {
    TAnion anion{};
    const bool loads = Loads(text, ReadAnionLine, anion);
    return AnionLineBreaks(DataLine(text), loads ? &anion : nullptr);
}

TRuleBreaks CationBreaks(char group, const std::string& text) {
    TCation cation{};
    cation.Group = group;
    const bool loads = Loads(text, ReadCationLine, cation);
    return CationLineBreaks(DataLine(text), loads ? &cation : nullptr);
}

struct TAnionCase {
    const char* Title;
    std::string Text;
    TRuleBreaks Breaks;
};

class AnionLine : public testing::TestWithParam<TAnionCase> {};

TEST_P(AnionLine, BreaksTheseRules) {
    EXPECT_EQ(AnionBreaks(GetParam().Text), GetParam().Breaks);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, AnionLine,
    testing::Values(
        TAnionCase{"Clean", Row("Fe", "iron", "+2+3"), {}},
        TAnionCase{"ChargeZero", Row("Ba", "barium", "+0"), {{TRule::ChargeBelowOne, 0}}},
        TAnionCase{"NegativeCharge", Row("Ba", "barium", "-2"), {{TRule::ChargeBelowOne, -2}}},
        TAnionCase{"SixIsTheHighestNumeral", Row("Cr", "chromium", "+2+3+6"), {}},
        TAnionCase{"SeveralChargesBeyondSix",
                   Row("Mn", "manganese", "+2+7"),
                   {{TRule::ChargeBeyondNumerals, 7}}},
        TAnionCase{"OneChargeBeyondSixIsAllowed", Row("Os", "osmium", "+8"), {}},
        TAnionCase{"EveryBadChargeInOrder",
                   Row("X", "unknown", "+7+0-1"),
                   {{TRule::ChargeBeyondNumerals, 7},
                    {TRule::ChargeBelowOne, 0},
                    {TRule::ChargeBelowOne, -1}}},
        TAnionCase{
            "MercuryInCapitals", Row("HG", "mercury", "+1+2"), {{TRule::SymbolMisspelt, 0, "Hg"}}},
        TAnionCase{
            "HydrogenInLowerCase", Row("h", "hydrogen", "+1"), {{TRule::SymbolMisspelt, 0, "H"}}},
        TAnionCase{"MercuryAsWritten", Row("Hg", "mercury", "+1+2"), {}},
        TAnionCase{"NegativeSymbolsAreNotRecognisedHere", Row("oh", "odd", "+1"), {}},
        TAnionCase{"NoSymbol", Row("", "sodium", "+1"), {{TRule::NoSymbol}}},
        TAnionCase{"NoName", Row("Na", "", "+1"), {{TRule::NoName}}},
        // A charge shifted one column left: the Name takes its sign, the
        // charges field its digit.
        TAnionCase{"ChargeStartsInColumn25",
                   Row("Sb", "antimony      +", "3"),
                   {{TRule::NameEndsInNumber}}},
        TAnionCase{"NameEndsInADigit", Row("Fe", "iron 3", "+3"), {{TRule::NameEndsInNumber}}},
        TAnionCase{"NumeralInTheName", Row("Hg2", "mercury(I)", "+2"), {}},
        TAnionCase{"SymbolCut", Row("C2H3O2C2H3", "O2acetate", "+1"), {{TRule::SymbolCut}}},
        TAnionCase{
            "SymbolCutBeforeADigit", Row("(UO2)2(OH)", "2uranyl", "+2"), {{TRule::SymbolCut}}},
        TAnionCase{
            "SymbolCutBeforeABracket", Row("Cr(H2O)4Cl", "2]chromium", "+1"), {{TRule::SymbolCut}}},
        TAnionCase{"TenByteSymbolBeforeABlank", Row("C2H3O2C2H3", " acetate", "+1"), {}},
        // Read whole, as the loader reads it: a Name begins with a lower-case letter.
        TAnionCase{"TenByteSymbolBeforeItsName", Row("Co(NH3)5Cl", "cobaltammine", "+2"), {}},
        TAnionCase{"ChargeListedTwice", Row("Fe", "iron", "+2+2"), {{TRule::ChargeListedTwice, 2}}},
        TAnionCase{"ChargeListedThriceIsToldOnce",
                   Row("Fe", "iron", "+2+3+2+2"),
                   {{TRule::ChargeListedTwice, 2}}},
        TAnionCase{
            "TabInTheName", Row("Na", "so\tdium", "+1"), {{TRule::UnsafeCharacter, 13, "\t"}}},
        TAnionCase{"TabsAroundTheNameAreTrimmed", Row("Na", "\tsodium\t", "+1"), {}},
        TAnionCase{"NulInTheName",
                   Row("Na", std::string_view("so\0dium", 7), "+1"),
                   {{TRule::UnsafeCharacter, 13, std::string_view("\0", 1)}}},
        TAnionCase{"EscapeInTheSymbol",
                   Row("N\x1b[1ma", "sodium", "+1"),
                   {{TRule::UnsafeCharacter, 2, "\x1b"}}},
        TAnionCase{"DeleteEndsTheSymbol",
                   Row("Na\x7f", "sodium", "+1"),
                   {{TRule::UnsafeCharacter, 3, "\x7f"}}},
        TAnionCase{"RightToLeftOverrideInTheName",
                   Row("Na",
                       "\xE2\x80\xAE"
                       "muidos",
                       "+1"),
                   {{TRule::UnsafeCharacter, 11, "\xE2\x80\xAE"}}},
        TAnionCase{"OnlyTheFirstOfAFieldIsTold",
                   Row("Na", "s\ao\bd", "+1"),
                   {{TRule::UnsafeCharacter, 12, "\a"}}},
        TAnionCase{"Latin1ByteInTheName",
                   Row("Na", "caf\xE9", "+1"),
                   {{TRule::UnsafeCharacter, 14, "\xE9"}}},
        TAnionCase{"PlainUtf8IsText", Row("Fe\xE2\x82\x82", "\xCE\xB1-ferrite", "+2"), {}},
        TAnionCase{"SymbolCutIsNotToldOfALineThatDoesNotLoad",
                   Row("C2H3O2C2H3", "O2acetate", "  "),
                   {{TRule::NoCharges}}},
        TAnionCase{"NameCut",
                   Row("K", "potassium hydro", "gen+1"),
                   {{TRule::NameCut}, {TRule::ChargesUnreadable}}},
        TAnionCase{"FifteenByteNameBeforeTheCharges", Row("X", "abcdefghijklmno", "+1"), {}},
        TAnionCase{"TextAfterColumn35",
                   Row("K", "potassium", "+1        alkali"),
                   {{TRule::TextAfterLastColumn, 35}}},
        TAnionCase{"FiveChargesFillColumn35", Row("X", "unknown", "+1+2+3+4+5"), {}},
        TAnionCase{"TitleWithoutStar", "Positive ions", {{TRule::LineEndsBeforeNumbers}}},
        TAnionCase{"NoCharges", Row("Ca", "calcium", "    "), {{TRule::NoCharges}}},
        TAnionCase{"ChargesUnreadable", Row("Ca", "calcium", "2 3"), {{TRule::ChargesUnreadable}}},
        TAnionCase{"UnreadableWithTextAfterColumn35",
                   Row("Ca", "calcium", "2 3       x"),
                   {{TRule::ChargesUnreadable}, {TRule::TextAfterLastColumn, 35}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

struct TCationCase {
    const char* Title;
    char Group;
    std::string Text;
    TRuleBreaks Breaks;
};

class CationLine : public testing::TestWithParam<TCationCase> {};

TEST_P(CationLine, BreaksTheseRules) {
    EXPECT_EQ(CationBreaks(GetParam().Group, GetParam().Text), GetParam().Breaks);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, CationLine,
    testing::Values(
        TCationCase{"Clean", 'B', Row("PO4", "phosphate", "-3   2"), {}},
        TCationCase{"StemNamed", 'A', Row("Cl", "chlor_ine", "-1"), {}},
        TCationCase{"BellInTheName",
                    'A',
                    Row("Cl", "chlor\a_ine", "-1"),
                    {{TRule::UnsafeCharacter, 16, "\a"}}},
        TCationCase{
            "PositiveCharge", 'B', Row("OH", "hydroxide", "+1"), {{TRule::ChargeNotNegative}}},
        TCationCase{"ZeroCharge", 'B', Row("OH", "hydroxide", "-0"), {{TRule::ChargeNotNegative}}},
        TCationCase{"HydrogenCountAboveTwo",
                    'B',
                    Row("PO4", "phosphate", "-3   3"),
                    {{TRule::MaxHOutOfRange}}},
        TCationCase{"HydrogensCancelTheCharge",
                    'B',
                    Row("CO3", "carbonate", "-2   2"),
                    {{TRule::MaxHCancelsCharge}}},
        TCationCase{"OneHydrogenOnACharge2", 'B', Row("CO3", "carbonate", "-2   1"), {}},
        TCationCase{"PositiveChargeWithHydrogens",
                    'B',
                    Row("X", "unknown", "+1   1"),
                    {{TRule::ChargeNotNegative}}},
        TCationCase{"HydrogenCountInGroupA",
                    'A',
                    Row("S", "sulf_ur", "-2   1"),
                    {{TRule::MaxHInStemGroup}}},
        TCationCase{"GroupANameWithoutStem",
                    'A',
                    Row("Cl", "chloride", "-1"),
                    {{TRule::StemGroupNameWithoutStemMark}}},
        TCationCase{"GroupAWithoutName", 'A', Row("Cl", "", "-1"), {{TRule::NoName}}},
        TCationCase{"ChargeStartsInColumn25",
                    'A',
                    Row("Cl", "chlor_ine     -", "1"),
                    {{TRule::NameEndsInNumber}, {TRule::ChargeNotNegative}}},
        TCationCase{"StemMarkInLowerCaseGroup",
                    'a',
                    Row("Cl", "chlor_ine", "-1"),
                    {{TRule::StemMarkOutsideStemGroup}}},
        TCationCase{"HydroxideMisspelt",
                    'B',
                    Row("oH", "hydroxide", "-1"),
                    {{TRule::SymbolMisspelt, 0, "OH"}}},
        TCationCase{"PeroxideMisspelt",
                    'B',
                    Row("o2", "peroxide", "-2"),
                    {{TRule::SymbolMisspelt, 0, "O2"}}},
        TCationCase{"PositiveSymbolsAreNotRecognisedHere", 'B', Row("hg", "odd", "-1"), {}},
        TCationCase{"NoSymbol", 'B', Row("", "chloride", "-1"), {{TRule::NoSymbol}}},
        TCationCase{"SymbolCut", 'B', Row("C2H3O2C2H3", "O2acetate", "-1"), {{TRule::SymbolCut}}},
        TCationCase{"NameCut",
                    'B',
                    Row("HSO4", "hydrogen sulfat", "e"),
                    {{TRule::NameCut}, {TRule::ChargeUnreadable}}},
        TCationCase{"HydrogenCountInColumns28To30",
                    'B',
                    Row("PO4", "phosphate", "-3 2"),
                    {{TRule::TextInColumns28To30}}},
        TCationCase{"TextAfterColumn31",
                    'B',
                    Row("PO4", "phosphate", "-3   2 x"),
                    {{TRule::TextAfterLastColumn, 31}}},
        TCationCase{"TitleWithoutStar", 'B', "Negative ions", {{TRule::LineEndsBeforeNumbers}}},
        TCationCase{"ChargeWithATrailingBlank",
                    'B',
                    Row("Br", "brom_ine", "1 "),
                    {{TRule::ChargeUnreadable}}},
        TCationCase{"BlankInColumn31",
                    'B',
                    Row("PO4", "phosphate", "-3    2"),
                    {{TRule::MaxHUnreadable}, {TRule::TextAfterLastColumn, 31}}},
        TCationCase{
            "LetterInColumn31", 'B', Row("PO4", "phosphate", "-3   x"), {{TRule::MaxHUnreadable}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// What gives the program's compounds wrong names is an error; what loads and
// may be meant is a warning.
TEST(Severity, NamesThatMakeWrongCompoundNamesAreErrors) {
    for (const TRule rule : {TRule::StemGroupNameWithoutStemMark, TRule::StemMarkOutsideStemGroup,
                             TRule::NameEndsInNumber}) {
        EXPECT_EQ(SeverityOf(rule), TSeverity::Error) << static_cast<int>(rule);
    }
    EXPECT_EQ(SeverityOf(TRule::TextAfterLastColumn), TSeverity::Warning);
}

TEST(DataLine, BeforeEveryHeaderOnlyTheFirstIsTold) {
    const std::string text = Row("Na", "sodium", "+1");
    TAnion anion{};
    ReadAnionLine(text, anion);
    const TRuleBreaks first = {{TRule::DataBeforeHeader}};
    EXPECT_EQ(AnionLineBreaks(DataLine(text, false, 0), &anion), first);
    EXPECT_EQ(AnionLineBreaks(DataLine(text, false, 1), &anion), TRuleBreaks{});
    EXPECT_EQ(AnionLineBreaks(DataLine(text, true, 0), &anion), TRuleBreaks{});
    EXPECT_EQ(AnionLineBreaks(DataLine("Title", false, 0), nullptr),
              (TRuleBreaks{{TRule::DataBeforeHeader}, {TRule::LineEndsBeforeNumbers}}));
}

TEST(HeaderLine, WithoutColumnThreeHasNoGroup) {
    for (const std::string_view text : {"*", "* "}) {
        TCatalogueLine line = DataLine(text);
        line.IsHeader = true;
        EXPECT_EQ(HeaderLineBreaks(line), TRuleBreaks{{TRule::HeaderWithoutGroup}}) << text;
    }
    for (const std::string_view text : {"* A", "*  ", "**B metals"}) {
        TCatalogueLine line = DataLine(text);
        line.IsHeader = true;
        EXPECT_EQ(HeaderLineBreaks(line), TRuleBreaks{}) << text;
    }
}

TEST(WholeFile, ByteOrderMarkAtTheStartOnly) {
    EXPECT_EQ(FileStartBreaks("\xEF\xBB\xBF* M\n"), TRuleBreaks{{TRule::ByteOrderMark}});
    EXPECT_EQ(FileStartBreaks("\xEF\xBB"), TRuleBreaks{});
    EXPECT_EQ(FileStartBreaks("* M \xEF\xBB\xBF\n"), TRuleBreaks{});
    EXPECT_EQ(FileStartBreaks(""), TRuleBreaks{});
}

TEST(WholeFile, NeedsOneIon) {
    EXPECT_EQ(FileEndBreaks(0), TRuleBreaks{{TRule::NoIons}});
    EXPECT_EQ(FileEndBreaks(1), TRuleBreaks{});
}

}  // namespace
}  // namespace saltwise
