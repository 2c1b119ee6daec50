// What makes a catalogue line wrong or suspicious. Errors are lines the loader
// cannot read and entries that give wrong compounds; warnings are what loads
// but likely does not say what its writer meant. Each function looks at one
// line, or at the file as a whole, and returns the rules it breaks in a fixed
// order; a clean line costs no allocation.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_reader.h"

namespace saltwise {

enum class TSeverity { Error, Warning };

enum class TRule {
    // The file as a whole.
    ByteOrderMark,  // it begins with a UTF-8 byte-order mark
    NoIons,         // it has no data line
    EndOfFileByte,  // a Ctrl-Z byte ends it early; the finding's line is the byte's
    // Header lines.
    HeaderWithoutGroup,  // the line ends before column 3
    // Data lines that do not load: which field the loader failed on.
    LineEndsBeforeNumbers,  // the line ends before column 26
    NoCharges,              // anions.txt: columns 26 to 35 are blank
    ChargesUnreadable,      // anions.txt: a piece of the charges
    ChargeUnreadable,       // cations.txt: columns 26 and 27
    MaxHUnreadable,         // cations.txt: column 31
    // The layout of data lines.
    DataBeforeHeader,     // the first data line stands above every header line
    SymbolCut,            // the Symbol fills column 10 and goes on in column 11 as a formula does
    NameCut,              // the Name fills column 25 and runs on into column 26
    TextInColumns28To30,  // cations.txt: text where no field is read
    TextAfterLastColumn,  // text after the last column read; Value: that column
    // The entries.
    NoSymbol,
    NoName,
    UnsafeCharacter,       // a Symbol or Name holds a character a screen obeys (display_text.h);
                           // Value: its column; Spelling: its bytes
    ChargeBelowOne,        // a positive ion's charge; Value: the charge
    ChargeBeyondNumerals,  // one of several charges above 6; Value: the charge
    ChargeListedTwice,     // a positive ion lists a charge again; Value: the charge
    ChargeNotNegative,     // a negative ion's charge is above -1
    MaxHOutOfRange,        // the hydrogen count is not 0, 1 or 2
    MaxHCancelsCharge,     // Charge + MaxH is above -1
    MaxHInStemGroup,       // a hydrogen count in group A
    StemGroupNameWithoutStemMark,  // a group A Name without "_"
    StemMarkOutsideStemGroup,      // a "_" in a Name outside group A
    NameEndsInNumber,              // the Name ends in a sign or a digit: a charge in column 25
    SymbolMisspelt,                // a recognised symbol in another case; Spelling: its own
    Repeated,                      // the same ion listed before; Value: the first line
};

// One rule broken, with the value it concerns where the rule has one.
struct TRuleBreak {
    TRule Rule;
    int64_t Value = 0;
    std::string_view Spelling = {};

    bool operator==(const TRuleBreak&) const = default;
};

using TRuleBreaks = std::vector<TRuleBreak>;

// Whether breaking the rule is an error or a warning.
TSeverity SeverityOf(TRule rule);

// True for the rules that mean the loader cannot read the line.
bool IsReadFailure(TRule rule);

// The rules the first bytes of a file break; bytes is the whole file.
TRuleBreaks FileStartBreaks(std::string_view bytes);

// The rules a whole file breaks, given how many data lines it has.
TRuleBreaks FileEndBreaks(int64_t dataLines);

// The rules a header line breaks.
TRuleBreaks HeaderLineBreaks(const TCatalogueLine& line);

// The rules a data line of anions.txt breaks. positiveIon is the line's record as
// the loader reads it (ReadPositiveIonLine), or null when the loader cannot read the
// line; then the rules include why.
TRuleBreaks PositiveIonLineBreaks(const TCatalogueLine& line, const TPositiveIon* positiveIon);

// The rules a data line of cations.txt breaks, as PositiveIonLineBreaks does; the
// group rules take the record's Group.
TRuleBreaks NegativeIonLineBreaks(const TCatalogueLine& line, const TNegativeIon* negativeIon);

}  // namespace saltwise
