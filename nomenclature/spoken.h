// Formulas as a speech engine should say them. Shown with subscript and
// superscript digits, Sr(NO₃)₂ and Sr(NO₂)₂ sound alike and Ba²⁺ is read as
// "B A two"; spelt out, every element symbol, count, bracket and charge is
// heard. A formula is never replaced by the compound's name, which would give
// the answer of a name question away.
#pragma once

#include <string>
#include <string_view>

namespace saltwise {

// The text with each formula in it spelt for speech, the rest as it is.
// Each letter of an element symbol is said on its own, counts follow their
// symbol, a bracket and what follows it are parts of their own, and a charge
// is said as its size and sign:
//   "Sr(NO₃)₂" -> "S r, open bracket, N O 3, close bracket, 2"
//   "Ba²⁺"     -> "B a, 2 plus"
//   "Hint: Cl⁻ and NaCl" -> "Hint: C l, minus and N a C l"
// A word is taken as a formula when it is made of element symbols (a capital
// and at most one small letter), counts, brackets and a final charge, and has
// more than one symbol or any count, bracket or charge: "No", "I" and "As"
// stay words.
std::string SpokenText(std::string_view text);

}  // namespace saltwise
