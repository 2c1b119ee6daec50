// The two ion catalogues: the positive ions of anions.txt (TAnion) and the
// negative ions of cations.txt (TCation). The record names run against the
// chemical sense of the words on purpose; every part of the program uses them
// in this sense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// One positive ion: written first in a formula, named first in a name.
struct TAnion {
    char Group;                    // group letter of the nearest header line above
    std::string Symbol;            // e.g. Na, Fe, NH4, H
    std::string Name;              // e.g. sodium, iron
    std::vector<int32_t> Charges;  // the charges the ion can have, in file order
};

// One negative ion: written second in a formula, named second in a name.
struct TCation {
    char Group;          // 'A' marks ions named by stem + "ide"
    std::string Symbol;  // e.g. Cl, OH, SO4
    std::string Name;    // e.g. sulfate; in group A "stem_rest", e.g. chlor_ine
    int32_t Charge;      // a negative number
    int32_t MaxH;        // 0, or the most hydrogens an acid salt attaches
};

using TAnions = std::vector<TAnion>;
using TCations = std::vector<TCation>;

// Reads "anions.txt" from the current working directory.
TAnions LoadAnions();
// Reads "cations.txt" from the current working directory.
TCations LoadCations();

// Reads the positive-ion catalogue from the given file.
TAnions LoadAnions(const std::string& fileName);
// Reads the negative-ion catalogue from the given file.
TCations LoadCations(const std::string& fileName);

// Parses positive-ion catalogue bytes already in memory; fileName only labels errors.
TAnions ParseAnions(std::string_view bytes, const std::string& fileName = "anions.txt");
// Parses negative-ion catalogue bytes already in memory; fileName only labels errors.
TCations ParseCations(std::string_view bytes, const std::string& fileName = "cations.txt");

}  // namespace saltwise
