// The oxidation-state numeral of a salt name. Internal to the nomenclature
// library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace saltwise {

// A numeral held in place, so that writing it needs no allocation.
class TChargeNumeral {
public:
    // The Roman numeral of a charge from 1 to 3999 (I to VI from RomanNumerals), the
    // decimal text of 0, of a negative charge and of one above 3999.
    explicit TChargeNumeral(int32_t charge);

    std::string_view Text() const { return {Buffer.data(), Size}; }

private:
    void Append(std::string_view part);

    std::array<char, 16> Buffer{};  // MMMDCCCLXXXVIII and -2147483648 both fit
    std::size_t Size = 0;
};

}  // namespace saltwise
