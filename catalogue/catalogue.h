// The two ion catalogues: the positive ions (TPositiveIon), read from
// anions.txt, and the negative ions (TNegativeIon), read from cations.txt. The
// files keep their historical names, which teachers' folders rely on; nothing
// else in the program calls a positive ion an anion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_files.h"

namespace saltwise {

// One positive ion: written first in a formula, named first in a name.
struct TPositiveIon {
    char Group;                    // group letter of the nearest header line above
    std::string Symbol;            // e.g. Na, Fe, NH4, H
    std::string Name;              // e.g. sodium, iron
    std::vector<int32_t> Charges;  // the charges the ion can have, in file order
};

// One negative ion: written second in a formula, named second in a name.
struct TNegativeIon {
    char Group;          // 'A' marks ions named by stem + "ide"
    std::string Symbol;  // e.g. Cl, OH, SO4
    std::string Name;    // e.g. sulfate; in group A "stem_rest", e.g. chlor_ine
    int32_t Charge;      // a negative number
    int32_t MaxH;        // 0, or the most hydrogens an acid salt attaches
};

using TPositiveIons = std::vector<TPositiveIon>;
using TNegativeIons = std::vector<TNegativeIon>;

// Reads "anions.txt" from the current working directory.
TPositiveIons LoadPositiveIons();
// Reads "cations.txt" from the current working directory.
TNegativeIons LoadNegativeIons();

// Reads the positive-ion catalogue from the given file.
TPositiveIons LoadPositiveIons(const std::string& fileName);
// Reads the negative-ion catalogue from the given file.
TNegativeIons LoadNegativeIons(const std::string& fileName);

// Parses positive-ion catalogue bytes already in memory; fileName only labels errors.
TPositiveIons ParsePositiveIons(std::string_view bytes,
                                const std::string& fileName = std::string(PositiveIonsFileName));
// Parses negative-ion catalogue bytes already in memory; fileName only labels errors.
TNegativeIons ParseNegativeIons(std::string_view bytes,
                                const std::string& fileName = std::string(NegativeIonsFileName));

}  // namespace saltwise
