// The ion symbols and the group letter that the formula and name builders
// single out. Each is compared exactly, whole text and case-sensitive, so a
// catalogue must spell them as written here.
#pragma once

#include <array>
#include <string_view>

namespace saltwise {

// Positive ions (TAnion).
inline constexpr std::string_view HydrogenSymbol = "H";  // names acids, takes no hydrogen count
inline constexpr std::string_view MercurySymbol = "Hg";  // always named mercury(II)

// Negative ions (TCation) of the stem group with a fixed name beside hydrogen.
inline constexpr std::string_view OxygenSymbol = "O";    // water
inline constexpr std::string_view NitrogenSymbol = "N";  // hydrogen nitride
inline constexpr std::string_view SulfurSymbol = "S";    // hydrogen sulfide

// Negative ions of the other groups with a fixed name beside hydrogen.
inline constexpr std::string_view HydroxideSymbol = "OH";  // water
inline constexpr std::string_view CyanideSymbol = "CN";    // hydrogen cyanide
inline constexpr std::string_view PeroxideSymbol = "O2";   // hydrogen peroxide

// The group of the negative ions named by their stem and "ide".
inline constexpr char StemGroup = 'A';

// Every symbol above, by the kind of ion it stands for, for a check of a catalogue's spelling.
inline constexpr std::array<std::string_view, 2> SingledOutPositiveSymbols = {HydrogenSymbol,
                                                                              MercurySymbol};
inline constexpr std::array<std::string_view, 6> SingledOutNegativeSymbols = {
    OxygenSymbol, NitrogenSymbol, SulfurSymbol, HydroxideSymbol, CyanideSymbol, PeroxideSymbol};

}  // namespace saltwise
