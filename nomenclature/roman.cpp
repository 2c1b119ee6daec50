/*
 * Writes a charge into the numeral's own buffer, in Roman form where the charge allows it and as
 * decimal digits otherwise. The constructor chooses between a ready-made numeral, one put together
 * by decimal places through Append, and plain digits. Each route leaves Size at the length that
 * Text relies on.
 */
#include "nomenclature/roman.h"

#include <charconv>

#include "nomenclature/nomenclature.h"

namespace saltwise {

namespace {

// RomanThousands ends at "MMM", so a value of 4000 would index past it.
constexpr int32_t LargestRomanNumeral = 3999;

// Standard subtractive notation, one table per decimal place, indexed by the digit.
constexpr std::array<std::string_view, 4> RomanThousands = {"", "M", "MM", "MMM"};
constexpr std::array<std::string_view, 10> RomanHundreds = {"",  "C",  "CC",  "CCC",  "CD",
                                                            "D", "DC", "DCC", "DCCC", "CM"};
constexpr std::array<std::string_view, 10> RomanTens = {"",  "X",  "XX",  "XXX",  "XL",
                                                        "L", "LX", "LXX", "LXXX", "XC"};
constexpr std::array<std::string_view, 10> RomanOnes = {"",  "I",  "II",  "III",  "IV",
                                                        "V", "VI", "VII", "VIII", "IX"};

}  // namespace

TChargeNumeral::TChargeNumeral(int32_t charge) {
    if (charge >= 1 && charge <= HighestNumeralCharge) {
        Append(RomanNumerals[static_cast<std::size_t>(charge - 1)]);
    } else if (charge > 0 && charge <= LargestRomanNumeral) {
        const auto value = static_cast<std::size_t>(charge);
        // A zero digit appends an empty string: 1904 gives "M", "CM", "" and "IV", so MCMIV.
        Append(RomanThousands[value / 1000]);
        Append(RomanHundreds[value / 100 % 10]);
        Append(RomanTens[value / 10 % 10]);
        Append(RomanOnes[value % 10]);
    } else {
        const auto [end, error] =
            std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), charge);
        (void)error;  // the buffer holds every 32-bit value
        // to_chars writes no terminator, so the length comes from its end pointer: -15 gives 3.
        Size = static_cast<std::size_t>(end - Buffer.data());
    }
}

void TChargeNumeral::Append(std::string_view part) {
    // The four places together are at most 15 characters long.
    part.copy(Buffer.data() + Size, part.size());
    Size += part.size();
}

}  // namespace saltwise
