// What the name builder and the exercise rely on the catalogue entries to keep.
// Loading does not enforce any of it; saltwise-cli check reports what breaks it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace saltwise {

// The group of the negative ions named by stem + "ide": upper-case A only.
constexpr char StemGroup = 'A';
// In a group A Name, the stem is the part before the first StemMark.
constexpr char StemMark = '_';

// An ion with several charges names them as the Roman numerals I to VI.
constexpr int32_t HighestNumeralCharge = 6;
// The most hydrogens an acid salt attaches to a negative ion.
constexpr int32_t MostHydrogens = 2;

// The symbols the program compares exactly, case-sensitive.
constexpr std::array<std::string_view, 2> RecognisedPositiveSymbols = {"H", "Hg"};
constexpr std::array<std::string_view, 6> RecognisedNegativeSymbols = {"O",  "N",  "S",
                                                                       "OH", "CN", "O2"};

}  // namespace saltwise
