// Lines of the fixed-column catalogue format, written as a teacher types them,
// and the catalogue records compared field by field. The columns are written
// out here on purpose, not taken from the loaders: a test of the loaders must
// not share their idea of where a column begins. No line end is added; the
// caller joins the lines with the line ends its test is about.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "catalogue/catalogue.h"

namespace saltwise::test {

// Each text from its 1-based column on, in rising column order, blanks filling
// the gap before it; a text that reaches past the next field's column is cut
// there.
inline std::string Columns(std::initializer_list<std::pair<std::size_t, std::string_view>> fields) {
    std::string line;
    for (const auto& [column, text] : fields) {
        line.resize(column - 1, ' ');
        line += text;
    }
    return line;
}

// A data line of either catalogue: Symbol from column 1, Name from 11, the
// rest (the charges, or the charge and the hydrogen count) from 26.
inline std::string Row(std::string_view symbol, std::string_view name, std::string_view rest) {
    return Columns({{1, symbol}, {11, name}, {26, rest}});
}

// A data line of cations.txt: the charge from column 26 and, unless empty, the
// hydrogen count in column 31.
inline std::string NegativeIonRow(std::string_view symbol, std::string_view name,
                                  std::string_view charge, std::string_view maxH) {
    if (maxH.empty()) {
        return Row(symbol, name, charge);
    }
    return Columns({{1, symbol}, {11, name}, {26, charge}, {31, maxH}});
}

inline auto Fields(const TPositiveIon& positiveIon) {
    return std::tie(positiveIon.Group, positiveIon.Symbol, positiveIon.Name, positiveIon.Charges);
}

inline auto Fields(const TNegativeIon& negativeIon) {
    return std::tie(negativeIon.Group, negativeIon.Symbol, negativeIon.Name, negativeIon.Charge,
                    negativeIon.MaxH);
}

}  // namespace saltwise::test
