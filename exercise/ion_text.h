// Ions and charges as a chemistry text prints them: Fe³⁺, SO₄²⁻, charge 2−,
// 2 × (+3). The minus sign is U+2212, the charges are superscripts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace saltwise {

// A charge as it follows the word "charge": 1−, 2−, 3+; 0 for none.
std::string ChargeText(int64_t charge);

// A signed number as a chemistry text prints it, with U+2212 for minus: +3,
// −2, 0. Catalogue charges quoted back to a teacher use WrittenCharge.
std::string PrintedSignedNumber(int64_t value);

// An ion's symbol with subscript digits and its charge in superscripts:
// Fe³⁺, Na⁺, SO₄²⁻, H₂PO₄⁻; a charge of 0 writes the symbol alone.
std::string IonText(std::string_view symbol, int64_t charge);

// The charge a negative ion has with this many hydrogens: each one attached
// (1 or 2, as a formula writes them) raises it by one.
int64_t HydrogenatedCharge(int32_t charge, int32_t hydrogens);

// The symbol a negative ion has in a formula with this many hydrogens: HCO3;
// an ion that begins with hydrogen counts it with the others: H2PO3 for HPO3.
std::string HydrogenatedSymbol(std::string_view symbol, int32_t hydrogens);

// A small count as a word (one to ten), a larger one in digits.
std::string CountWord(int64_t count);

// How often something is taken: once, twice, three times, 12 times.
std::string TimesWord(int64_t count);

}  // namespace saltwise
