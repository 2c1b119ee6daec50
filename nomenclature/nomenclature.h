// The nomenclature engine: pure functions that build the formula and the name
// of the compound of one positive ion (TPositiveIon) and one negative ion (TNegativeIon),
// its accepted alternate names, and the display form of a formula.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/entry_limits.h"

namespace saltwise {

// Roman numerals for the charges 1 to HighestNumeralCharge (index 0 is charge 1).
inline constexpr std::array<std::string_view, HighestNumeralCharge> RomanNumerals = {
    "I", "II", "III", "IV", "V", "VI"};

// (from, to) replacements of AlternateName, in their order of application.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 14> AlternateNamePairs =
    {{
        {"hydrogen sulfide", "hydrosulfuric acid"},
        {"hydrogen cyanide", "hydrocyanic acid"},
        {"hydrogen peroxide", "perhydroxic acid"},
        {"hydrogen carbonate", "bicarbonate"},
        {"hydrogen sulfate", "bisulfate"},
        {"hydrogen sulfite", "bisulfite"},
        {"hydrogen phosphate", "monohydrogen phosphate"},
        {"diphosphate", "pyrophosphate"},
        {"diphosphoric acid", "pyrophosphoric acid"},
        {"phosphonate", "phosphite"},
        {"phosphonic acid", "phosphorous acid"},
        {"zinc", "zinc(II)"},
        {"silver", "silver(I)"},
        {"cadmium", "cadmium(II)"},
    }};

// Alternates that are accepted but never shown as a question: names no school
// uses.
inline constexpr std::array<std::string_view, 1> UnshownAlternates = {"perhydroxic acid"};

// UTF-8 subscript digits U+2080..U+2089, indexed by digit value.
inline constexpr std::array<std::string_view, 10> SubscriptDigits = {
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
    "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};

// Greatest common divisor by Euclid's remainder form; GCD(a, 0) is a.
int32_t GCD(int32_t a, int32_t b);
// a * b / GCD(a, b), formed in 64 bits; 0 when either is 0.
int32_t LCM(int32_t a, int32_t b);

// The formula of the neutral compound, e.g. ("Al", 3, "SO4", -2, 0) -> "Al2(SO4)3".
std::string CompoundFormula(std::string positiveSymbol, int32_t positiveCharge,
                            std::string negativeSymbol, int32_t negativeCharge, int32_t hydrogens);

// The hydrogen a formula writes before a negative ion that carries this many:
// "H" for 1, "H2" for 2, nothing for any other count.
std::string_view FormulaHydrogenPrefix(int32_t hydrogens);

// The hydrogen a name writes before a negative ion that carries this many:
// "hydrogen " for 1, "dihydrogen " for 2, nothing for any other count.
std::string_view NameHydrogenPrefix(int32_t hydrogens);

// The English name of the compound, e.g. iron(III) sulfate, sulfuric acid.
std::string CompoundName(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon,
                         int32_t positiveCharge, int32_t hydrogens);

// Whether a salt name shows the positive ion's charge as a numeral: when the
// ion has several charges, and always for Hg.
bool NameShowsCharge(const TPositiveIon& positiveIon);

// The positive ion as a salt name begins, e.g. iron(III), mercury(II), sodium.
std::string PositiveIonName(const TPositiveIon& positiveIon, int32_t positiveCharge);

// The negative ion as a salt name ends, e.g. chloride, hydrogen carbonate.
std::string NegativeIonName(const TNegativeIon& negativeIon, int32_t hydrogens);

// The one alternate name accepted beside a name, e.g. sodium bicarbonate: the
// name with every matching pair of AlternateNamePairs applied; the name itself
// when none matches.
std::string AlternateName(const std::string& name);

// The alternate name of a name, or none when no pair matches (the program's
// one test of "alternate name or none").
std::optional<std::string> AlternateOf(const std::string& name);

// The alternate a question may show in place of the name: the alternate,
// unless it writes out an oxidation state (zinc(II) chloride) or is one of
// UnshownAlternates; none otherwise.
std::optional<std::string> ShowableAlternate(const std::string& name);

// Every name made by applying some of the pairs that match, at least one:
// AlternateName first, then the others (zinc phosphonate gives zinc(II)
// phosphite, zinc phosphite and zinc(II) phosphonate). Empty when no pair
// matches. A name that matches more than MostCombinedPairs pairs combines
// only the first of them, beside AlternateName.
std::vector<std::string> AlternateNames(const std::string& name);

// The most matching pairs AlternateNames combines in every way.
inline constexpr std::size_t MostCombinedPairs = 6;

// The formula with every ASCII digit turned into its subscript digit.
std::string SubscriptFormula(const std::string& formula);

}  // namespace saltwise
