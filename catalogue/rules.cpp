#include "catalogue/rules.h"

#include <algorithm>
#include <array>
#include <string>

#include "catalogue/columns.h"
#include "catalogue/display_text.h"
#include "catalogue/entry_limits.h"
#include "catalogue/errors.h"
#include "catalogue/integer.h"
#include "catalogue/lines.h"

namespace saltwise {
namespace {

constexpr std::string_view ByteOrderMarkBytes = "\xEF\xBB\xBF";
// The bytes a number field can start with; a Name that runs into one of them
// is taken for a Name that ends in column 25 before a number.
constexpr std::string_view NumberStarts = "+-0123456789$%&";

// The byte of a 1-based column, or 0 when the line ends before it.
char ColumnByte(std::string_view line, std::size_t column) {
    return column <= line.size() ? line[column - 1] : '\0';
}

// True when the line reaches the column and holds a byte above 32 there.
bool HoldsText(std::string_view line, std::size_t column) {
    return column <= line.size() && !IsBlankByte(line[column - 1]);
}

bool AnyText(std::string_view text) {
    return !IsBlankLine(text);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The bytes with which a formula goes on and a Name does not begin: a Name
// begins with a lower-case letter, as the names of ions do.
constexpr std::string_view FormulaGoesOn = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()[]";

// A Symbol that fills its columns and goes on in column 11 as a formula does
// has lost its end to the Name. A Symbol of exactly 10 bytes before a Name in
// column 11 is read whole, as the loader reads it. Told only of lines that load.
bool SymbolIsCut(std::string_view line) {
    return HoldsText(line, SymbolLastColumn) && SymbolLastColumn < line.size() &&
           FormulaGoesOn.find(line[SymbolLastColumn]) != std::string_view::npos;
}

// A Name that runs on into the number field mostly makes the line unreadable;
// this says why.
bool NameIsCut(std::string_view line) {
    const char afterName = ColumnByte(line, NameLastColumn + 1);
    return HoldsText(line, NameLastColumn) && HoldsText(line, NameLastColumn + 1) &&
           NumberStarts.find(afterName) == std::string_view::npos;
}

// Text in the columns from first on, which no field reads.
bool TextFrom(std::string_view line, std::size_t first) {
    return line.size() >= first && AnyText(line.substr(first - 1));
}

void AddIf(TRuleBreaks& breaks, bool broken, TRule rule, int64_t value = 0) {
    if (broken) {
        breaks.push_back({rule, value});
    }
}

// The first character of the field's text, as the loader cuts and trims it,
// that a screen or terminal would obey instead of showing it, or shows as
// nothing. A byte-order mark that begins the file has a warning of its own.
void AddUnsafeBreak(const TCatalogueLine& catalogueLine, std::size_t first, std::size_t last,
                    TRuleBreaks& breaks) {
    const std::string_view line = catalogueLine.Text;
    std::string_view text = Trim(Cut(line, first, last));
    if (catalogueLine.Number == 1 && first == SymbolFirstColumn &&
        text.starts_with(ByteOrderMarkBytes)) {
        text.remove_prefix(ByteOrderMarkBytes.size());
    }
    if (const auto unsafe = FirstUnsafeCharacter(text)) {
        const auto offset = static_cast<std::size_t>(text.data() - line.data()) + unsafe->Offset;
        const auto column = static_cast<int64_t>(offset + 1);
        breaks.push_back(
            {TRule::UnsafeCharacter, column, text.substr(unsafe->Offset, unsafe->Length)});
    }
}

// The rules of the line's place in the file and of the Symbol and Name columns.
void AddLayoutBreaks(const TCatalogueLine& line, bool loads, TRuleBreaks& breaks) {
    AddIf(breaks, line.DataLinesAbove == 0 && !line.HeaderAbove, TRule::DataBeforeHeader);
    AddIf(breaks, loads && SymbolIsCut(line.Text), TRule::SymbolCut);
    AddIf(breaks, NameIsCut(line.Text), TRule::NameCut);
    AddUnsafeBreak(line, SymbolFirstColumn, SymbolLastColumn, breaks);
    AddUnsafeBreak(line, NameFirstColumn, NameLastColumn, breaks);
}

// The bytes a number ends in. A Name that ends in one has taken in the start
// of a charge written one column too far left.
bool EndsInNumber(std::string_view name) {
    return !name.empty() &&
           std::string_view("+-0123456789").find(name.back()) != std::string_view::npos;
}

void AddFilledBreaks(const std::string& symbol, const std::string& name, TRuleBreaks& breaks) {
    AddIf(breaks, symbol.empty(), TRule::NoSymbol);
    AddIf(breaks, name.empty(), TRule::NoName);
    AddIf(breaks, EndsInNumber(name), TRule::NameEndsInNumber);
}

template <std::size_t N>
void AddSpellingBreaks(const std::string& symbol, const std::array<std::string_view, N>& exact,
                       TRuleBreaks& breaks) {
    for (const std::string_view written : exact) {
        if (symbol != written && EqualIgnoringCase(symbol, written)) {
            breaks.push_back({TRule::SymbolMisspelt, 0, written});
        }
    }
}

TRule PositiveIonReadFailure(std::string_view line) {
    if (line.size() < PositiveIonChargesFirstColumn) {
        return TRule::LineEndsBeforeNumbers;
    }
    if (!AnyText(Cut(line, PositiveIonChargesFirstColumn, PositiveIonChargesLastColumn))) {
        return TRule::NoCharges;
    }
    return TRule::ChargesUnreadable;
}

TRule NegativeIonReadFailure(std::string_view line) {
    if (line.size() < NegativeIonChargeFirstColumn) {
        return TRule::LineEndsBeforeNumbers;
    }
    try {
        StrToInt(Cut(line, NegativeIonChargeFirstColumn, NegativeIonChargeLastColumn));
    } catch (const TRunTimeError&) {
        return TRule::ChargeUnreadable;
    }
    return TRule::MaxHUnreadable;
}

void AddPositiveIonBreaks(const TPositiveIon& positiveIon, TRuleBreaks& breaks) {
    AddFilledBreaks(positiveIon.Symbol, positiveIon.Name, breaks);
    for (auto at = positiveIon.Charges.begin(); at != positiveIon.Charges.end(); ++at) {
        const int32_t charge = *at;
        // Told once, at the second time the charge is listed.
        AddIf(breaks, std::count(positiveIon.Charges.begin(), at, charge) == 1,
              TRule::ChargeListedTwice, charge);
        if (charge < 1) {
            breaks.push_back({TRule::ChargeBelowOne, charge});
        } else if (positiveIon.Charges.size() > 1 && charge > HighestNumeralCharge) {
            breaks.push_back({TRule::ChargeBeyondNumerals, charge});
        }
    }
    AddSpellingBreaks(positiveIon.Symbol, SingledOutPositiveSymbols, breaks);
}

void AddNegativeIonBreaks(const TNegativeIon& negativeIon, TRuleBreaks& breaks) {
    AddFilledBreaks(negativeIon.Symbol, negativeIon.Name, breaks);
    AddIf(breaks, negativeIon.Charge > -1, TRule::ChargeNotNegative);
    if (negativeIon.MaxH < 0 || negativeIon.MaxH > MostHydrogens) {
        breaks.push_back({TRule::MaxHOutOfRange});
    } else {
        AddIf(breaks, negativeIon.Charge <= -1 && negativeIon.Charge + negativeIon.MaxH > -1,
              TRule::MaxHCancelsCharge);
    }
    const bool stemGroup = negativeIon.Group == StemGroup;
    const bool hasStemMark = negativeIon.Name.find(StemMark) != std::string::npos;
    AddIf(breaks, stemGroup && negativeIon.MaxH > 0, TRule::MaxHInStemGroup);
    AddIf(breaks, stemGroup && !negativeIon.Name.empty() && !hasStemMark,
          TRule::StemGroupNameWithoutStemMark);
    AddIf(breaks, !stemGroup && hasStemMark, TRule::StemMarkOutsideStemGroup);
    AddSpellingBreaks(negativeIon.Symbol, SingledOutNegativeSymbols, breaks);
}

}  // namespace

TSeverity SeverityOf(TRule rule) {
    // Every rule is listed, so that the compiler asks for the severity of a new one.
    switch (rule) {
        case TRule::ByteOrderMark:
        case TRule::EndOfFileByte:
        case TRule::HeaderWithoutGroup:
        case TRule::DataBeforeHeader:
        case TRule::TextInColumns28To30:
        case TRule::TextAfterLastColumn:
            return TSeverity::Warning;
        case TRule::NoIons:
        case TRule::LineEndsBeforeNumbers:
        case TRule::NoCharges:
        case TRule::ChargesUnreadable:
        case TRule::ChargeUnreadable:
        case TRule::MaxHUnreadable:
        case TRule::SymbolCut:
        case TRule::NameCut:
        case TRule::NoSymbol:
        case TRule::NoName:
        case TRule::UnsafeCharacter:
        case TRule::ChargeBelowOne:
        case TRule::ChargeBeyondNumerals:
        case TRule::ChargeListedTwice:
        case TRule::ChargeNotNegative:
        case TRule::MaxHOutOfRange:
        case TRule::MaxHCancelsCharge:
        case TRule::MaxHInStemGroup:
        case TRule::StemGroupNameWithoutStemMark:
        case TRule::StemMarkOutsideStemGroup:
        case TRule::NameEndsInNumber:
        case TRule::SymbolMisspelt:
        case TRule::Repeated:
            return TSeverity::Error;
    }
    return TSeverity::Error;
}

bool IsReadFailure(TRule rule) {
    switch (rule) {
        case TRule::LineEndsBeforeNumbers:
        case TRule::NoCharges:
        case TRule::ChargesUnreadable:
        case TRule::ChargeUnreadable:
        case TRule::MaxHUnreadable:
            return true;
        default:
            return false;
    }
}

TRuleBreaks FileStartBreaks(std::string_view bytes) {
    TRuleBreaks breaks;
    AddIf(breaks, bytes.starts_with(ByteOrderMarkBytes), TRule::ByteOrderMark);
    return breaks;
}

TRuleBreaks FileEndBreaks(int64_t dataLines) {
    TRuleBreaks breaks;
    AddIf(breaks, dataLines == 0, TRule::NoIons);
    return breaks;
}

TRuleBreaks HeaderLineBreaks(const TCatalogueLine& line) {
    TRuleBreaks breaks;
    AddIf(breaks, line.Text.size() < GroupColumn, TRule::HeaderWithoutGroup);
    return breaks;
}

TRuleBreaks PositiveIonLineBreaks(const TCatalogueLine& line, const TPositiveIon* positiveIon) {
    TRuleBreaks breaks;
    AddLayoutBreaks(line, positiveIon != nullptr, breaks);
    if (positiveIon == nullptr) {
        breaks.push_back({PositiveIonReadFailure(line.Text)});
    }
    AddIf(breaks, TextFrom(line.Text, PositiveIonChargesLastColumn + 1), TRule::TextAfterLastColumn,
          PositiveIonChargesLastColumn);
    if (positiveIon != nullptr) {
        AddPositiveIonBreaks(*positiveIon, breaks);
    }
    return breaks;
}

TRuleBreaks NegativeIonLineBreaks(const TCatalogueLine& line, const TNegativeIon* negativeIon) {
    TRuleBreaks breaks;
    AddLayoutBreaks(line, negativeIon != nullptr, breaks);
    if (negativeIon == nullptr) {
        breaks.push_back({NegativeIonReadFailure(line.Text)});
    }
    AddIf(breaks,
          AnyText(Cut(line.Text, NegativeIonChargeLastColumn + 1, NegativeIonMaxHColumn - 1)),
          TRule::TextInColumns28To30);
    AddIf(breaks, TextFrom(line.Text, NegativeIonMaxHColumn + 1), TRule::TextAfterLastColumn,
          NegativeIonMaxHColumn);
    if (negativeIon != nullptr) {
        AddNegativeIonBreaks(*negativeIon, breaks);
    }
    return breaks;
}

}  // namespace saltwise
