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

// Placed in saltwise and not in the unnamed namespace below, because GoogleTest finds it through
// the namespace of its argument, and that lookup does not enter an unnamed namespace. The rule is
// shown as its number.
void PrintTo(const TRuleBreak& broken, std::ostream* os) {
    *os << "{rule " << static_cast<int>(broken.Rule) << ", value " << broken.Value;
    // Rules that carry no text leave Spelling empty, and the message then leaves it out.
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
    // The same letter for each line built here. The tests that depend on a group put it in the ion
    // instead, see NegativeIonBreaks.
    line.Group = 'M';
    line.HeaderAbove = headerAbove;
    line.DataLinesAbove = dataLinesAbove;
    return line;
}

// Reads the line into record; false when the loader cannot read it.
template <typename TRecord, typename TRead>
bool Loads(std::string_view text, TRead read, TRecord& record) {
    // Only TConvertError means that the line does not load; another exception passes through and
    // fails the test. After a failure record may be partly filled, so callers must not use it.
    try {
        read(text, record);
        return true;
    } catch (const TConvertError&) {
        return false;
    }
}

// Takes the path of one data line: read it, then check its text together with the ion, or with a
// null pointer when reading failed. The rules on the text still apply in that case.
TRuleBreaks PositiveIonBreaks(const std::string& text) {
    TPositiveIon positiveIon{};
    const bool loads = Loads(text, ReadPositiveIonLine, positiveIon);
    return PositiveIonLineBreaks(DataLine(text), loads ? &positiveIon : nullptr);
}

TRuleBreaks NegativeIonBreaks(char group, const std::string& text) {
    TNegativeIon negativeIon{};
    // Set before reading, since a data line does not hold its group; that comes from the header
    // above. The line from DataLine still says M, so the stem rules in these tests depend on the
    // letter in the ion.
    negativeIon.Group = group;
    const bool loads = Loads(text, ReadNegativeIonLine, negativeIon);
    return NegativeIonLineBreaks(DataLine(text), loads ? &negativeIon : nullptr);
}

// A data line and the full list of rules it breaks, in the order they must be told. An empty list
// means that nothing may be reported.
struct TPositiveIonCase {
    const char* Title;
    std::string Text;
    TRuleBreaks Breaks;
};

class PositiveIonLine : public testing::TestWithParam<TPositiveIonCase> {};

// The lists are compared whole, so an extra break or another order fails as much as a missing one.
TEST_P(PositiveIonLine, BreaksTheseRules) {
    EXPECT_EQ(PositiveIonBreaks(GetParam().Text), GetParam().Breaks);
}

// The number beside a rule is the charge at fault, or a column counted from 1: in "so\tdium" the
// tab is the third byte of a field that starts in column 11, so 13. For text after the last column
// it is that last column, 35. A charge above 6 is refused only beside others: "+2+7" breaks a
// rule, "+8" alone does not. A Symbol of ten bytes counts as cut when column 11 goes on with a
// capital or a digit, but not with a blank or a small letter. "potassium hydro" fills all 15 name
// columns, which pushes "ge" into the first charge.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PositiveIonLine,
    testing::Values(
        TPositiveIonCase{"Clean", Row("Fe", "iron", "+2+3"), {}},
        TPositiveIonCase{"ChargeZero", Row("Ba", "barium", "+0"), {{TRule::ChargeBelowOne, 0}}},
        TPositiveIonCase{
            "NegativeCharge", Row("Ba", "barium", "-2"), {{TRule::ChargeBelowOne, -2}}},
        TPositiveIonCase{"SixIsTheHighestNumeral", Row("Cr", "chromium", "+2+3+6"), {}},
        TPositiveIonCase{"SeveralChargesBeyondSix",
                         Row("Mn", "manganese", "+2+7"),
                         {{TRule::ChargeBeyondNumerals, 7}}},
        TPositiveIonCase{"OneChargeBeyondSixIsAllowed", Row("Os", "osmium", "+8"), {}},
        TPositiveIonCase{"EveryBadChargeInOrder",
                         Row("X", "unknown", "+7+0-1"),
                         {{TRule::ChargeBeyondNumerals, 7},
                          {TRule::ChargeBelowOne, 0},
                          {TRule::ChargeBelowOne, -1}}},
        TPositiveIonCase{
            "MercuryInCapitals", Row("HG", "mercury", "+1+2"), {{TRule::SymbolMisspelt, 0, "Hg"}}},
        TPositiveIonCase{
            "HydrogenInLowerCase", Row("h", "hydrogen", "+1"), {{TRule::SymbolMisspelt, 0, "H"}}},
        TPositiveIonCase{"MercuryAsWritten", Row("Hg", "mercury", "+1+2"), {}},
        TPositiveIonCase{"NegativeSymbolsAreNotRecognisedHere", Row("oh", "odd", "+1"), {}},
        TPositiveIonCase{"NoSymbol", Row("", "sodium", "+1"), {{TRule::NoSymbol}}},
        TPositiveIonCase{"NoName", Row("Na", "", "+1"), {{TRule::NoName}}},
        // A charge shifted one column left: the Name takes its sign, the
        // charges field its digit.
        TPositiveIonCase{"ChargeStartsInColumn25",
                         Row("Sb", "antimony      +", "3"),
                         {{TRule::NameEndsInNumber}}},
        TPositiveIonCase{
            "NameEndsInADigit", Row("Fe", "iron 3", "+3"), {{TRule::NameEndsInNumber}}},
        TPositiveIonCase{"NumeralInTheName", Row("Hg2", "mercury(I)", "+2"), {}},
        TPositiveIonCase{"SymbolCut", Row("C2H3O2C2H3", "O2acetate", "+1"), {{TRule::SymbolCut}}},
        TPositiveIonCase{
            "SymbolCutBeforeADigit", Row("(UO2)2(OH)", "2uranyl", "+2"), {{TRule::SymbolCut}}},
        TPositiveIonCase{
            "SymbolCutBeforeABracket", Row("Cr(H2O)4Cl", "2]chromium", "+1"), {{TRule::SymbolCut}}},
        TPositiveIonCase{"TenByteSymbolBeforeABlank", Row("C2H3O2C2H3", " acetate", "+1"), {}},
        // Read whole, as the loader reads it: a Name begins with a lower-case letter.
        TPositiveIonCase{"TenByteSymbolBeforeItsName", Row("Co(NH3)5Cl", "cobaltammine", "+2"), {}},
        TPositiveIonCase{
            "ChargeListedTwice", Row("Fe", "iron", "+2+2"), {{TRule::ChargeListedTwice, 2}}},
        TPositiveIonCase{"ChargeListedThriceIsToldOnce",
                         Row("Fe", "iron", "+2+3+2+2"),
                         {{TRule::ChargeListedTwice, 2}}},
        TPositiveIonCase{
            "TabInTheName", Row("Na", "so\tdium", "+1"), {{TRule::UnsafeCharacter, 13, "\t"}}},
        TPositiveIonCase{"TabsAroundTheNameAreTrimmed", Row("Na", "\tsodium\t", "+1"), {}},
        TPositiveIonCase{"NulInTheName",
                         Row("Na", std::string_view("so\0dium", 7), "+1"),
                         {{TRule::UnsafeCharacter, 13, std::string_view("\0", 1)}}},
        TPositiveIonCase{"EscapeInTheSymbol",
                         Row("N\x1b[1ma", "sodium", "+1"),
                         {{TRule::UnsafeCharacter, 2, "\x1b"}}},
        TPositiveIonCase{"DeleteEndsTheSymbol",
                         Row("Na\x7f", "sodium", "+1"),
                         {{TRule::UnsafeCharacter, 3, "\x7f"}}},
        TPositiveIonCase{"RightToLeftOverrideInTheName",
                         Row("Na",
                             "\xE2\x80\xAE"
                             "muidos",
                             "+1"),
                         {{TRule::UnsafeCharacter, 11, "\xE2\x80\xAE"}}},
        TPositiveIonCase{"OnlyTheFirstOfAFieldIsTold",
                         Row("Na", "s\ao\bd", "+1"),
                         {{TRule::UnsafeCharacter, 12, "\a"}}},
        TPositiveIonCase{"Latin1ByteInTheName",
                         Row("Na", "caf\xE9", "+1"),
                         {{TRule::UnsafeCharacter, 14, "\xE9"}}},
        TPositiveIonCase{"PlainUtf8IsText", Row("Fe\xE2\x82\x82", "\xCE\xB1-ferrite", "+2"), {}},
        TPositiveIonCase{"SymbolCutIsNotToldOfALineThatDoesNotLoad",
                         Row("C2H3O2C2H3", "O2acetate", "  "),
                         {{TRule::NoCharges}}},
        TPositiveIonCase{"NameCut",
                         Row("K", "potassium hydro", "gen+1"),
                         {{TRule::NameCut}, {TRule::ChargesUnreadable}}},
        TPositiveIonCase{"FifteenByteNameBeforeTheCharges", Row("X", "abcdefghijklmno", "+1"), {}},
        TPositiveIonCase{"TextAfterColumn35",
                         Row("K", "potassium", "+1        alkali"),
                         {{TRule::TextAfterLastColumn, 35}}},
        TPositiveIonCase{"FiveChargesFillColumn35", Row("X", "unknown", "+1+2+3+4+5"), {}},
        TPositiveIonCase{"TitleWithoutStar", "Positive ions", {{TRule::LineEndsBeforeNumbers}}},
        TPositiveIonCase{"NoCharges", Row("Ca", "calcium", "    "), {{TRule::NoCharges}}},
        TPositiveIonCase{
            "ChargesUnreadable", Row("Ca", "calcium", "2 3"), {{TRule::ChargesUnreadable}}},
        TPositiveIonCase{"UnreadableWithTextAfterColumn35",
                         Row("Ca", "calcium", "2 3       x"),
                         {{TRule::ChargesUnreadable}, {TRule::TextAfterLastColumn, 35}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// As the positive case, plus the group letter, because some rules on the name and the hydrogen
// count hold only in group A.
struct TNegativeIonCase {
    const char* Title;
    char Group;
    std::string Text;
    TRuleBreaks Breaks;
};

class NegativeIonLine : public testing::TestWithParam<TNegativeIonCase> {};

// The group goes in by way of the ion, so it has no effect on a line that does not load.
TEST_P(NegativeIonLine, BreaksTheseRules) {
    EXPECT_EQ(NegativeIonBreaks(GetParam().Group, GetParam().Text), GetParam().Breaks);
}

// The charge is in columns 26 and 27, the hydrogen count in column 31. "-3 2" puts its 2 in column
// 29, between the two; "-3    2" puts it in column 32, so column 31 is blank and the 2 is text
// after the end. Hydrogens must leave some charge: -2 with 2 gives 0 and is refused, -2 with 1
// leaves -1. A count of 3 on -3 is told only as out of range. The "brom_ine" line in group B does
// not load, so its stem mark is not told. A small 'a' is not the stem group.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, NegativeIonLine,
    testing::Values(
        TNegativeIonCase{"Clean", 'B', Row("PO4", "phosphate", "-3   2"), {}},
        TNegativeIonCase{"StemNamed", 'A', Row("Cl", "chlor_ine", "-1"), {}},
        TNegativeIonCase{"BellInTheName",
                         'A',
                         Row("Cl", "chlor\a_ine", "-1"),
                         {{TRule::UnsafeCharacter, 16, "\a"}}},
        TNegativeIonCase{
            "PositiveCharge", 'B', Row("OH", "hydroxide", "+1"), {{TRule::ChargeNotNegative}}},
        TNegativeIonCase{
            "ZeroCharge", 'B', Row("OH", "hydroxide", "-0"), {{TRule::ChargeNotNegative}}},
        TNegativeIonCase{"HydrogenCountAboveTwo",
                         'B',
                         Row("PO4", "phosphate", "-3   3"),
                         {{TRule::MaxHOutOfRange}}},
        TNegativeIonCase{"HydrogensCancelTheCharge",
                         'B',
                         Row("CO3", "carbonate", "-2   2"),
                         {{TRule::MaxHCancelsCharge}}},
        TNegativeIonCase{"OneHydrogenOnACharge2", 'B', Row("CO3", "carbonate", "-2   1"), {}},
        TNegativeIonCase{"PositiveChargeWithHydrogens",
                         'B',
                         Row("X", "unknown", "+1   1"),
                         {{TRule::ChargeNotNegative}}},
        TNegativeIonCase{"HydrogenCountInGroupA",
                         'A',
                         Row("S", "sulf_ur", "-2   1"),
                         {{TRule::MaxHInStemGroup}}},
        TNegativeIonCase{"GroupANameWithoutStem",
                         'A',
                         Row("Cl", "chloride", "-1"),
                         {{TRule::StemGroupNameWithoutStemMark}}},
        TNegativeIonCase{"GroupAWithoutName", 'A', Row("Cl", "", "-1"), {{TRule::NoName}}},
        TNegativeIonCase{"ChargeStartsInColumn25",
                         'A',
                         Row("Cl", "chlor_ine     -", "1"),
                         {{TRule::NameEndsInNumber}, {TRule::ChargeNotNegative}}},
        TNegativeIonCase{"StemMarkInLowerCaseGroup",
                         'a',
                         Row("Cl", "chlor_ine", "-1"),
                         {{TRule::StemMarkOutsideStemGroup}}},
        TNegativeIonCase{"HydroxideMisspelt",
                         'B',
                         Row("oH", "hydroxide", "-1"),
                         {{TRule::SymbolMisspelt, 0, "OH"}}},
        TNegativeIonCase{"PeroxideMisspelt",
                         'B',
                         Row("o2", "peroxide", "-2"),
                         {{TRule::SymbolMisspelt, 0, "O2"}}},
        TNegativeIonCase{"PositiveSymbolsAreNotRecognisedHere", 'B', Row("hg", "odd", "-1"), {}},
        TNegativeIonCase{"NoSymbol", 'B', Row("", "chloride", "-1"), {{TRule::NoSymbol}}},
        TNegativeIonCase{
            "SymbolCut", 'B', Row("C2H3O2C2H3", "O2acetate", "-1"), {{TRule::SymbolCut}}},
        TNegativeIonCase{"NameCut",
                         'B',
                         Row("HSO4", "hydrogen sulfat", "e"),
                         {{TRule::NameCut}, {TRule::ChargeUnreadable}}},
        TNegativeIonCase{"HydrogenCountInColumns28To30",
                         'B',
                         Row("PO4", "phosphate", "-3 2"),
                         {{TRule::TextInColumns28To30}}},
        TNegativeIonCase{"TextAfterColumn31",
                         'B',
                         Row("PO4", "phosphate", "-3   2 x"),
                         {{TRule::TextAfterLastColumn, 31}}},
        TNegativeIonCase{
            "TitleWithoutStar", 'B', "Negative ions", {{TRule::LineEndsBeforeNumbers}}},
        TNegativeIonCase{"ChargeWithATrailingBlank",
                         'B',
                         Row("Br", "brom_ine", "1 "),
                         {{TRule::ChargeUnreadable}}},
        TNegativeIonCase{"BlankInColumn31",
                         'B',
                         Row("PO4", "phosphate", "-3    2"),
                         {{TRule::MaxHUnreadable}, {TRule::TextAfterLastColumn, 31}}},
        TNegativeIonCase{
            "LetterInColumn31", 'B', Row("PO4", "phosphate", "-3   x"), {{TRule::MaxHUnreadable}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// What gives the program's compounds wrong names is an error; what loads and
// may be meant is a warning.
TEST(Severity, NamesThatMakeWrongCompoundNamesAreErrors) {
    // The rule's number is added to the message, since otherwise a failure in the loop would not
    // show which of the three it was.
    for (const TRule rule : {TRule::StemGroupNameWithoutStemMark, TRule::StemMarkOutsideStemGroup,
                             TRule::NameEndsInNumber}) {
        EXPECT_EQ(SeverityOf(rule), TSeverity::Error) << static_cast<int>(rule);
    }
    // The counterpart: text after the last column is not read, so the ion loads the same with it.
    EXPECT_EQ(SeverityOf(TRule::TextAfterLastColumn), TSeverity::Warning);
}

// The break depends on two values of the line: no header above and no data line above. Either one
// being otherwise keeps it silent, so a file without headers gets one message and not one for each
// line.
TEST(DataLine, BeforeEveryHeaderOnlyTheFirstIsTold) {
    const std::string text = Row("Na", "sodium", "+1");
    TPositiveIon positiveIon{};
    // Read directly and not through Loads: this row must load, and an exception should fail the
    // test.
    ReadPositiveIonLine(text, positiveIon);
    const TRuleBreaks first = {{TRule::DataBeforeHeader}};
    EXPECT_EQ(PositiveIonLineBreaks(DataLine(text, false, 0), &positiveIon), first);
    // One data line is already above, and that one was told.
    EXPECT_EQ(PositiveIonLineBreaks(DataLine(text, false, 1), &positiveIon), TRuleBreaks{});
    EXPECT_EQ(PositiveIonLineBreaks(DataLine(text, true, 0), &positiveIon), TRuleBreaks{});
    // The line does not load, yet its place in the file is still judged. The break of place comes
    // first, then the one of the text.
    EXPECT_EQ(PositiveIonLineBreaks(DataLine("Title", false, 0), nullptr),
              (TRuleBreaks{{TRule::DataBeforeHeader}, {TRule::LineEndsBeforeNumbers}}));
}

// The group letter is the third byte, so a header needs at least three bytes; what the third one
// is does not matter to this rule.
TEST(HeaderLine, WithoutColumnThreeHasNoGroup) {
    for (const std::string_view text : {"*", "* "}) {
        TCatalogueLine line = DataLine(text);
        // DataLine builds a data line, so the mark of a header has to be set by hand.
        line.IsHeader = true;
        EXPECT_EQ(HeaderLineBreaks(line), TRuleBreaks{{TRule::HeaderWithoutGroup}}) << text;
    }
    // "*  " has a blank as its third byte and passes, as does "**B metals", whose second byte is
    // not a blank.
    for (const std::string_view text : {"* A", "*  ", "**B metals"}) {
        TCatalogueLine line = DataLine(text);
        line.IsHeader = true;
        EXPECT_EQ(HeaderLineBreaks(line), TRuleBreaks{}) << text;
    }
}

// The mark is the three bytes EF BB BF. Two of them are not a mark, nor are all three further on
// in the file. The short and the empty text also make sure that the check copes with fewer than
// three bytes.
TEST(WholeFile, ByteOrderMarkAtTheStartOnly) {
    EXPECT_EQ(FileStartBreaks("\xEF\xBB\xBF* M\n"), TRuleBreaks{{TRule::ByteOrderMark}});
    EXPECT_EQ(FileStartBreaks("\xEF\xBB"), TRuleBreaks{});
    EXPECT_EQ(FileStartBreaks("* M \xEF\xBB\xBF\n"), TRuleBreaks{});
    EXPECT_EQ(FileStartBreaks(""), TRuleBreaks{});
}

// The argument is the number of ions in the file: 0 breaks the rule and 1 is already enough.
TEST(WholeFile, NeedsOneIon) {
    EXPECT_EQ(FileEndBreaks(0), TRuleBreaks{{TRule::NoIons}});
    EXPECT_EQ(FileEndBreaks(1), TRuleBreaks{});
}

}  // namespace
}  // namespace saltwise
