// Real negative ions by name, formula and charge, whether a catalogue lists
// them or not: what a learner means by bromite or manganate, so that a hint
// can say which ion that is and which one the compound has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

struct TOtherIon {
    std::string_view Name;    // bromite, in lower case
    std::string_view Symbol;  // BrO2, with plain digits
    int32_t Charge;           // a negative number
};

// The ions of one element, the oxoanions of the halogens, of manganese,
// arsenic, selenium and the others, and the ions of carbon and nitrogen that
// school and IUPAC usage name, each once for each of its names.
inline constexpr std::size_t OtherIonCount = 64;
extern const std::array<TOtherIon, OtherIonCount> OtherIons;

// The ion of a name in the compared form (lower case, "sulf" spellings);
// nothing when the table has none.
std::optional<TOtherIon> OtherIonOfName(std::string_view name);

// The acid of an oxoanion of the table, named as CompoundName names acids:
// bromous acid for bromite; empty for an ion whose name ends in neither
// -ate nor -ite.
std::string OtherIonAcidName(const TOtherIon& ion);

// The ion of the table whose acid this is (bromous acid: bromite); nothing
// when no ion's acid has the name.
std::optional<TOtherIon> OtherIonOfAcidName(std::string_view acid);

// The ions of the table with this symbol as written (MnO4: permanganate and
// manganate), in table order.
std::vector<TOtherIon> OtherIonsOfSymbol(std::string_view symbol);

}  // namespace saltwise
