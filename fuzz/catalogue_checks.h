// Properties of every catalogue the loaders return, whatever bytes they read.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/display_text.h"
#include "fuzz/checks.h"

namespace saltwise::fuzz {

// Symbol (columns 1-10) and Name (11-25): trimmed, within their columns, one line.
inline void CheckTexts(const std::string& symbol, const std::string& name) {
    Require(IsTrimmed(symbol), "Symbol begins or ends with a byte of 0 to 32");
    Require(IsTrimmed(name), "Name begins or ends with a byte of 0 to 32");
    Require(symbol.size() <= 10, "Symbol longer than its 10 columns");
    Require(name.size() <= 15, "Name longer than its 15 columns");
    Require(HoldsNoLineEnd(symbol) && HoldsNoLineEnd(name), "a text holds a line end or Ctrl-Z");
    // As shown on a screen: nothing the screen would obey, and text without
    // such characters unchanged.
    for (const std::string& text : {symbol, name}) {
        const std::string shown = DisplayText(text);
        Require(!FirstUnsafeCharacter(shown).has_value(), "a displayed text holds a control");
        Require(FirstUnsafeCharacter(text).has_value() || shown == text,
                "a text without controls changes on display");
    }
}

// Every charge is cut from a piece of at most two bytes: -9 ("-9") to 99 ("99").
inline bool IsTwoByteNumber(int32_t value) {
    return value >= -9 && value <= 99;
}

inline void CheckPositiveIons(const TPositiveIons& positiveIons) {
    for (const TPositiveIon& positiveIon : positiveIons) {
        CheckTexts(positiveIon.Symbol, positiveIon.Name);
        Require(!positiveIon.Charges.empty() && positiveIon.Charges.size() <= 5,
                "TPositiveIon without 1 to 5 charges");
        for (const int32_t charge : positiveIon.Charges) {
            Require(IsTwoByteNumber(charge), "charge outside what two bytes can write");
        }
    }
}

inline void CheckNegativeIons(const TNegativeIons& negativeIons) {
    for (const TNegativeIon& negativeIon : negativeIons) {
        CheckTexts(negativeIon.Symbol, negativeIon.Name);
        Require(IsTwoByteNumber(negativeIon.Charge), "Charge outside what two bytes can write");
        Require(negativeIon.MaxH >= 0 && negativeIon.MaxH <= 9,
                "MaxH is not the one digit of column 31");
    }
}

}  // namespace saltwise::fuzz
