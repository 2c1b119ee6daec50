// What the name builder and the exercise rely on the catalogue entries to keep:
// the symbols they single out, the stem group, the numerals and the hydrogen
// counts. Loading does not enforce any of it; saltwise-cli check reports what
// breaks it. Each symbol is compared exactly, whole text and case-sensitive, so
// a catalogue must spell it as written here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace saltwise {

// Positive ions (TPositiveIon).
inline constexpr std::string_view HydrogenSymbol = "H";  // names acids, takes no hydrogen count
inline constexpr std::string_view MercurySymbol = "Hg";  // always named mercury(II)

// Negative ions (TNegativeIon) of the stem group with a fixed name beside hydrogen.
inline constexpr std::string_view OxygenSymbol = "O";    // water
inline constexpr std::string_view NitrogenSymbol = "N";  // ammonia
inline constexpr std::string_view SulfurSymbol = "S";    // hydrogen sulfide

// Negative ions of the other groups with a fixed name beside hydrogen.
inline constexpr std::string_view HydroxideSymbol = "OH";  // water
inline constexpr std::string_view CyanideSymbol = "CN";    // hydrogen cyanide
inline constexpr std::string_view PeroxideSymbol = "O2";   // hydrogen peroxide

// Every symbol above, by the kind of ion it stands for, for a check of a catalogue's spelling.
inline constexpr std::array<std::string_view, 2> SingledOutPositiveSymbols = {HydrogenSymbol,
                                                                              MercurySymbol};
inline constexpr std::array<std::string_view, 6> SingledOutNegativeSymbols = {
    OxygenSymbol, NitrogenSymbol, SulfurSymbol, HydroxideSymbol, CyanideSymbol, PeroxideSymbol};

// The group of the negative ions named by stem + "ide": upper-case A only.
inline constexpr char StemGroup = 'A';
// In a group A Name, the stem is the part before the first StemMark.
inline constexpr char StemMark = '_';

// An ion with several charges names them as the Roman numerals I to VI.
inline constexpr int32_t HighestNumeralCharge = 6;
// The most hydrogens an acid salt attaches to a negative ion.
inline constexpr int32_t MostHydrogens = 2;

}  // namespace saltwise
