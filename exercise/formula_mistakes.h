// Slips that keep a typed formula from reading as ions of the catalogues: a
// charge typed into it, a symbol that is no element of the compound, the
// ions the wrong way round, an ion the catalogues leave out, the right counts
// of another or otherwise written ion.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/hint_class.h"
#include "exercise/hints.h"

namespace saltwise {

// A formula with a charge typed into it: Ca2+Cl2, Na+Cl-.
std::optional<THint> ChargeInFormula(std::string_view form, const TJudgedCompound& asked);

// The formula turned at each place where a second part could begin (an
// upper-case letter or a bracket): Cl2Ca gives CaCl2. None for a text longer
// than any formula.
std::vector<std::string> TurnedFormulas(std::string_view form);

// A symbol written that is no element, or that stands for another element
// than the one of the compound it begins like: Fl for F, So for Na.
std::optional<THint> SymbolOfNoElement(std::string_view form, const TJudgedCompound& asked);

// The compound's positive ion followed by a negative ion that no catalogue
// line gives: an ion of the other ions' table (NaBrO2), the compound's ion
// written with its atoms in another order (CH3CO2), or another ion in the
// right counts.
std::optional<THint> OtherNegativeInFormula(std::string_view form, const TJudgedCompound& asked);

}  // namespace saltwise
