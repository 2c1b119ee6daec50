// Building catalogue lines by columns, and comparing records field by field.
#pragma once

#include <ostream>
#include <string>
#include <tuple>

#include "catalogue/catalogue.h"

namespace saltwise::test {

// A data line: symbol padded to columns 1-10, name to columns 11-25, then rest
// from column 26 on.
inline std::string Row(const std::string& symbol, const std::string& name,
                       const std::string& rest) {
    std::string line = symbol;
    line.resize(10, ' ');
    line += name;
    line.resize(25, ' ');
    return line + rest;
}

inline auto Fields(const TAnion& anion) {
    return std::tie(anion.Group, anion.Symbol, anion.Name, anion.Charges);
}

inline auto Fields(const TCation& cation) {
    return std::tie(cation.Group, cation.Symbol, cation.Name, cation.Charge, cation.MaxH);
}

}  // namespace saltwise::test
