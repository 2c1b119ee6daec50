// The chemical elements by symbol and IUPAC name (aluminium, caesium,
// sulfur), for telling a typed symbol that is no element from one that is.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace saltwise {

struct TElement {
    std::string_view Symbol;  // Fe
    std::string_view Name;    // iron, in lower case
};

// The 118 elements in order of atomic number.
extern const std::array<TElement, 118> Elements;

// The element of a symbol, letter case as written (Co is cobalt, CO is not
// an element); nothing when no element has it.
std::optional<TElement> ElementOfSymbol(std::string_view symbol);

// The element of a name in lower case (iodine); nothing when no element has it.
std::optional<TElement> ElementOfName(std::string_view name);

}  // namespace saltwise
