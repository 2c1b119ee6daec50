#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "nomenclature/arithmetic.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/text.h"

namespace saltwise {

namespace {

// Formulas that the plain assembly writes in an unusual way, corrected once each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FormulaFixUps = {{
    {"HOH", "H2O"},       // H with OH
    {"H2HPO3", "H3PO3"},  // H with HPO3
    {"H3N", "NH3"},       // H with N
}};
constexpr std::size_t FixUpGrowth = MaxGrowth(FormulaFixUps);

constexpr int64_t Magnitude(int64_t value) {
    return value < 0 ? -value : value;
}

// The negative ion as written: its hydrogen prefix ("", "H" or "H2") and its symbol.
struct TNegativeSymbol {
    std::string_view Prefix;
    std::string_view Symbol;

    std::size_t Length() const { return Prefix.size() + Symbol.size(); }
    char At(std::size_t i) const {
        return i < Prefix.size() ? Prefix[i] : Symbol[i - Prefix.size()];
    }
};

bool IsLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A repeated positive ion is parenthesised when its symbol has three or more characters.
bool PositiveNeedsParentheses(std::string_view symbol, int64_t count) {
    return count > 1 && symbol.size() > 2;
}

// A repeated negative ion is parenthesised when its symbol has three or more characters,
// or two whose second is not a lower-case letter (OH, CN, O2, HS but not Cl).
bool NegativeNeedsParentheses(const TNegativeSymbol& symbol, int64_t count) {
    const std::size_t length = symbol.Length();
    return count > 1 && (length > 2 || (length == 2 && !IsLowerLetter(symbol.At(1))));
}

std::size_t DecimalLength(int64_t value) {
    std::size_t length = 1;
    for (; value >= 10; value /= 10) {
        ++length;
    }
    return length;
}

// One ion of the formula with its count, as it is written.
struct TFormulaPart {
    std::string_view Prefix;
    std::string_view Symbol;
    bool Parenthesised;
    int64_t Count;

    std::size_t Length() const {
        return (Parenthesised ? 2 : 0) + Prefix.size() + Symbol.size() +
               (Count > 1 ? DecimalLength(Count) : 0);
    }
    void AppendTo(std::string& formula) const {
        if (Parenthesised) {
            formula += '(';
        }
        formula += Prefix;
        formula += Symbol;
        if (Parenthesised) {
            formula += ')';
        }
        if (Count > 1) {
            AppendDecimal(formula, Count);
        }
    }
};

}  // namespace

std::string_view FormulaHydrogenPrefix(int32_t hydrogens) {
    return hydrogens == 1 ? "H" : hydrogens == 2 ? "H2" : "";
}

std::string CompoundFormula(std::string positiveSymbol, int32_t positiveCharge,
                            std::string negativeSymbol, int32_t negativeCharge, int32_t hydrogens) {
    // Attached hydrogen lowers the negative ion's charge; 64 bits keep INT_MAX + 2 exact.
    const std::string_view hydrogenPrefix = FormulaHydrogenPrefix(hydrogens);
    const int64_t negativeIonCharge =
        int64_t{negativeCharge} + (hydrogenPrefix.empty() ? 0 : int64_t{hydrogens});
    const TNegativeSymbol negative{hydrogenPrefix, negativeSymbol};

    const int64_t p = Magnitude(positiveCharge);
    const int64_t q = Magnitude(negativeIonCharge);

    std::string formula;
    if (p == q || p == 0 || q == 0) {
        // Balanced as they stand, or a zero charge that no count can balance.
        formula.reserve(positiveSymbol.size() + negative.Length() + FixUpGrowth);
        formula += positiveSymbol;
        formula += hydrogenPrefix;
        formula += negativeSymbol;
    } else {
        const int64_t lcm = Lcm64(p, q);
        const int64_t positiveCount = lcm / p;
        const int64_t negativeCount = lcm / q;
        const TFormulaPart positivePart{{},
                                        positiveSymbol,
                                        PositiveNeedsParentheses(positiveSymbol, positiveCount),
                                        positiveCount};
        const TFormulaPart negativePart{hydrogenPrefix, negativeSymbol,
                                        NegativeNeedsParentheses(negative, negativeCount),
                                        negativeCount};
        formula.reserve(positivePart.Length() + negativePart.Length() + FixUpGrowth);
        positivePart.AppendTo(formula);
        negativePart.AppendTo(formula);
    }

    for (const auto& [pattern, replacement] : FormulaFixUps) {
        ReplaceFirst(formula, pattern, replacement);
    }
    return formula;
}

}  // namespace saltwise
