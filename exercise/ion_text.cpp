/*
 * Writes charges, ions and small counts as text for the reader, without any state. MagnitudeDigits
 * supplies bare digits, and its callers place the sign before or after them. HydrogenatedSymbol
 * and HydrogenatedCharge belong together: given the same number of hydrogens, their results go to
 * IonText to print the ion with its hydrogens.
 */
#include "exercise/ion_text.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

constexpr std::string_view Minus = "\u2212";
constexpr std::string_view SuperscriptPlus = "\u207A";
constexpr std::string_view SuperscriptMinus = "\u207B";
constexpr std::array<std::string_view, 10> SuperscriptDigits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
constexpr std::array<std::string_view, 11> CountWords = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// The magnitude of a value as decimal digits; values come from 32-bit
// charges and counts, so the magnitude always fits.
std::string MagnitudeDigits(int64_t value) {
    // Negating in 64 bits holds even for the lowest 32-bit value, whose magnitude does not fit 32
    // bits.
    return std::to_string(value < 0 ? -value : value);
}

}  // namespace

std::string ChargeText(int64_t charge) {
    if (charge == 0) {
        return "0";
    }
    return MagnitudeDigits(charge) + std::string(charge < 0 ? Minus : "+");
}

std::string PrintedSignedNumber(int64_t value) {
    if (value == 0) {
        return "0";
    }
    return std::string(value < 0 ? Minus : "+") + MagnitudeDigits(value);
}

std::string IonText(std::string_view symbol, int64_t charge) {
    std::string text = SubscriptFormula(std::string(symbol));
    if (charge == 0) {
        return text;
    }
    // A magnitude of 1 is left out: charge 1 on Na adds just the plus, while -2 on SO4 adds a
    // superscript 2 and then the minus.
    if (charge != 1 && charge != -1) {
        for (const char digit : MagnitudeDigits(charge)) {
            text += SuperscriptDigits[static_cast<std::size_t>(digit - '0')];
        }
    }
    text += charge < 0 ? SuperscriptMinus : SuperscriptPlus;
    return text;
}

int64_t HydrogenatedCharge(int32_t charge, int32_t hydrogens) {
    // A count for which FormulaHydrogenPrefix writes nothing leaves the charge alone, so symbol
    // and charge stay in step; with one hydrogen, -2 becomes -1.
    return int64_t{charge} + (FormulaHydrogenPrefix(hydrogens).empty() ? 0 : hydrogens);
}

std::string HydrogenatedSymbol(std::string_view symbol, int32_t hydrogens) {
    const std::string_view prefix = FormulaHydrogenPrefix(hydrogens);
    // An ion that begins with its own hydrogen (HPO3) takes the others into
    // that count: H2PO3, never HHPO3.
    const bool ownHydrogen =
        symbol.starts_with('H') && (symbol.size() == 1 || symbol[1] < 'a' || symbol[1] > 'z');
    if (prefix.empty() || !ownHydrogen) {
        return std::string(prefix) + std::string(symbol);
    }
    // `digits` ends at the first character after the ion's own count. If it is still 1, no count
    // is written, which means one hydrogen: HPO3 with one more gives 1 + 1, so H2PO3, and H2PO2
    // with one more gives H3PO2.
    std::size_t digits = 1;
    int64_t own = 0;
    while (digits < symbol.size() && symbol[digits] >= '0' && symbol[digits] <= '9') {
        own = own * 10 + (symbol[digits] - '0');
        ++digits;
    }
    const int64_t count = hydrogens + (digits == 1 ? 1 : own);
    return "H" + std::to_string(count) + std::string(symbol.substr(digits));
}

std::string CountWord(int64_t count) {
    // Negative counts and those above ten have no word and are written in digits.
    if (count >= 0 && count < static_cast<int64_t>(CountWords.size())) {
        return std::string(CountWords[static_cast<std::size_t>(count)]);
    }
    return std::to_string(count);
}

std::string TimesWord(int64_t count) {
    if (count == 1) {
        return "once";
    }
    if (count == 2) {
        return "twice";
    }
    return CountWord(count) + " times";
}

}  // namespace saltwise
