// Real negative ions that a catalogue may leave out, with their formulas and
// charges: what a learner means by bromite or manganate, so that a hint can
// say which ion that is and which one the compound has.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace saltwise {

struct TOtherIon {
    std::string_view Name;    // bromite, in lower case
    std::string_view Symbol;  // BrO2, with plain digits
    int32_t Charge;           // a negative number
};

// The oxoanions of the halogens, manganese, arsenic, selenium and others
// that school and IUPAC usage name, and the -ide ions of the elements that
// catalogues seldom list.
extern const std::array<TOtherIon, 37> OtherIons;

// The ion of a name in the compared form (lower case, "sulf" spellings);
// nothing when the table has none.
std::optional<TOtherIon> OtherIonOfName(std::string_view name);

// The first ion of the table with this symbol as written; nothing when the
// table has none.
std::optional<TOtherIon> OtherIonOfSymbol(std::string_view symbol);

}  // namespace saltwise
