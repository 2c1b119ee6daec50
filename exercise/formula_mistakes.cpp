#include "exercise/formula_mistakes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/ion_stems.h"
#include "exercise/ion_text.h"
#include "nomenclature/elements.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/other_ions.h"

namespace saltwise {
namespace {

// The longest text read as a formula that is typed in another order.
constexpr std::size_t LongestTurnedFormula = 40;
constexpr std::size_t MostCountDigits = 6;

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A count of digits at `at`, 1 when none; moves `at` past them. Nothing for
// a leading zero or more digits than a count has.
std::optional<int64_t> ReadCount(std::string_view text, std::size_t& at) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    if (end == at) {
        return 1;
    }
    if (text[at] == '0' || end - at > MostCountDigits) {
        return std::nullopt;
    }
    int64_t count = 0;
    for (std::size_t i = at; i < end; ++i) {
        count = count * 10 + (text[i] - '0');
    }
    at = end;
    return count;
}

// The symbols of a formula: an upper-case letter and the lower-case letters
// after it.
std::vector<std::string_view> Symbols(std::string_view formula) {
    std::vector<std::string_view> symbols;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        if (!IsUpper(formula[i])) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < formula.size() && IsLower(formula[end])) {
            ++end;
        }
        symbols.push_back(formula.substr(i, end - i));
    }
    return symbols;
}

// How many atoms of each element a group without brackets holds: CH3COO is
// C 2, H 3, O 2. Nothing when it is no such group.
std::optional<std::map<std::string, int64_t>> Atoms(std::string_view group) {
    std::map<std::string, int64_t> atoms;
    std::size_t at = 0;
    while (at < group.size()) {
        if (!IsUpper(group[at])) {
            return std::nullopt;
        }
        std::size_t end = at + 1;
        while (end < group.size() && IsLower(group[end])) {
            ++end;
        }
        const std::string symbol(group.substr(at, end - at));
        at = end;
        const std::optional<int64_t> count = ReadCount(group, at);
        if (!count) {
            return std::nullopt;
        }
        atoms[symbol] += *count;
    }
    return atoms;
}

// The negative ion of the compound as a hint names it: acetate, C₂H₃O₂⁻.
std::string AskedNegative(const TJudgedCompound& asked) {
    return NegativeIonName(asked.NegativeIon, asked.Hydrogens) + ", " +
           IonText(HydrogenatedSymbol(asked.NegativeIon.Symbol, asked.Hydrogens),
                   HydrogenatedCharge(asked.NegativeIon.Charge, asked.Hydrogens));
}

// The negative part of a typed formula: the group, with its count.
struct TTypedGroup {
    std::string_view Group;
    int64_t Count = 1;
    bool Bracketed = false;
};

// The ways the text after the positive ion reads as one group and a count:
// a bracketed group, or the whole text, or the text without its last digits.
std::vector<TTypedGroup> NegativeGroups(std::string_view rest) {
    std::vector<TTypedGroup> groups;
    if (rest.starts_with('(')) {
        const std::size_t close = rest.find(')');
        if (close == std::string_view::npos) {
            return groups;
        }
        std::size_t at = close + 1;
        const std::optional<int64_t> count = ReadCount(rest, at);
        if (count && at == rest.size()) {
            groups.push_back({rest.substr(1, close - 1), *count, true});
        }
        return groups;
    }
    groups.push_back({rest, 1, false});
    std::size_t digits = rest.size();
    while (digits > 0 && IsDigit(rest[digits - 1])) {
        --digits;
    }
    if (digits > 0 && digits < rest.size()) {
        std::size_t at = digits;
        if (const std::optional<int64_t> count = ReadCount(rest, at)) {
            groups.push_back({rest.substr(0, digits), *count, false});
        }
    }
    return groups;
}

// The positive part of a typed formula: where it ends, its count, and
// whether it is the asked ion.
struct TTypedPart {
    std::size_t End = 0;
    int64_t Count = 1;
    bool Asked = false;
};

// The positive part at the start of a formula: the asked ion, maybe in
// brackets, or else a bracketed group or one symbol, each with its count.
std::optional<TTypedPart> PositivePart(std::string_view form, std::string_view asked) {
    TTypedPart part;
    if (form.starts_with('(')) {
        const std::size_t close = form.find(')');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        part.Asked = form.substr(1, close - 1) == asked;
        part.End = close + 1;
    } else if (form.starts_with(asked) &&
               !(form.size() > asked.size() && IsLower(form[asked.size()]))) {
        part.Asked = true;
        part.End = asked.size();
        if (IsDigit(asked.back())) {
            return part;  // NH4 and Hg2 take no count without brackets
        }
    } else if (!form.empty() && IsUpper(form.front())) {
        part.End = 1;
        while (part.End < form.size() && IsLower(form[part.End])) {
            ++part.End;
        }
    } else {
        return std::nullopt;
    }
    const std::optional<int64_t> count = ReadCount(form, part.End);
    if (!count) {
        return std::nullopt;
    }
    part.Count = *count;
    return part;
}

}  // namespace

std::optional<THint> ChargeInFormula(std::string_view form, const TJudgedCompound& asked) {
    const bool charged = form.find_first_of("+-") != std::string_view::npos ||
                         form.find("\u207A") != std::string_view::npos ||
                         form.find("\u207B") != std::string_view::npos ||
                         form.find("\u2212") != std::string_view::npos;
    if (!charged) {
        return std::nullopt;
    }
    const std::string positive = IonText(asked.PositiveIon.Symbol, asked.PositiveIonCharge);
    const std::string negative =
        IonText(HydrogenatedSymbol(asked.NegativeIon.Symbol, asked.Hydrogens),
                HydrogenatedCharge(asked.NegativeIon.Charge, asked.Hydrogens));
    return THint{THintClass::ChargeInFormula, "a formula shows no charges: those of " + positive +
                                                  " and " + negative + " cancel in " +
                                                  SubscriptFormula(std::string(asked.Formula))};
}

std::vector<std::string> TurnedFormulas(std::string_view form) {
    std::vector<std::string> turned;
    if (form.size() > LongestTurnedFormula) {
        return turned;
    }
    for (std::size_t split = 1; split < form.size(); ++split) {
        if (IsUpper(form[split]) || form[split] == '(') {
            turned.push_back(std::string(form.substr(split)) + std::string(form.substr(0, split)));
        }
    }
    return turned;
}

std::optional<THint> SymbolOfNoElement(std::string_view form, const TJudgedCompound& asked) {
    // Symbols, counts and brackets only, each small letter right after the
    // capital of its symbol: "(III) sulfate" is a name, not a formula.
    bool formulaLike = !form.empty() && (IsUpper(form.front()) || form.front() == '(');
    for (std::size_t i = 0; formulaLike && i < form.size(); ++i) {
        const char c = form[i];
        formulaLike = IsUpper(c) || IsDigit(c) || c == '(' || c == ')' ||
                      (IsLower(c) && i > 0 && IsUpper(form[i - 1]));
    }
    if (!formulaLike) {
        return std::nullopt;
    }
    const std::vector<std::string_view> meant = Symbols(asked.Formula);
    for (const std::string_view typed : Symbols(form)) {
        if (std::find(meant.begin(), meant.end(), typed) != meant.end()) {
            continue;
        }
        const std::optional<TElement> element = ElementOfSymbol(typed);
        // The element of the compound whose name the typed letters begin.
        std::optional<TElement> begun;
        for (const std::string_view symbol : meant) {
            const std::optional<TElement> other = ElementOfSymbol(symbol);
            if (other && other->Name.size() >= typed.size() &&
                std::equal(typed.begin(), typed.end(), other->Name.begin(),
                           [](char a, char b) { return (IsUpper(a) ? a - 'A' + 'a' : a) == b; })) {
                begun = other;
                break;
            }
        }
        const std::string formula = SubscriptFormula(std::string(asked.Formula));
        if (!element) {
            std::string hint = std::string(typed) + " is the symbol of no element";
            if (begun) {
                hint += "; " + std::string(begun->Name) + " is " + std::string(begun->Symbol);
            }
            return THint{THintClass::NoSuchElement, hint + ": " + formula};
        }
        if (begun) {
            return THint{THintClass::NoSuchElement,
                         std::string(typed) + " is the symbol of " + std::string(element->Name) +
                             "; " + std::string(begun->Name) + " is " + std::string(begun->Symbol) +
                             ": " + formula};
        }
    }
    return std::nullopt;
}

std::optional<THint> OtherNegativeInFormula(std::string_view form, const TJudgedCompound& asked) {
    const std::string& positive = asked.PositiveIon.Symbol;
    const int64_t p = asked.PositiveIonCharge;
    const int64_t q = -HydrogenatedCharge(asked.NegativeIon.Charge, asked.Hydrogens);
    if (positive.empty() || p <= 0 || q <= 0) {
        return std::nullopt;
    }
    const std::optional<TTypedPart> typedPositive = PositivePart(form, positive);
    if (!typedPositive) {
        return std::nullopt;
    }
    const int64_t lcm = std::lcm(p, q);
    const auto rightCounts = [&](int64_t negativeCount) {
        return typedPositive->Count == lcm / p && negativeCount == lcm / q;
    };
    const std::string meantSymbol = HydrogenatedSymbol(asked.NegativeIon.Symbol, asked.Hydrogens);
    const std::string formula = SubscriptFormula(std::string(asked.Formula));
    const std::vector<TTypedGroup> groups = NegativeGroups(form.substr(typedPositive->End));
    if (!typedPositive->Asked) {
        // Another positive ion than any of the catalogues: no working of
        // counts that were right, where the compound's negative ion or a
        // bracketed group shows which counts the learner meant.
        for (const TTypedGroup& typed : groups) {
            if (typed.Group.empty() || !rightCounts(typed.Count)) {
                continue;
            }
            const std::string positiveIon = IonText(positive, p);
            if (typed.Group == meantSymbol) {
                return THint{THintClass::OtherPositiveIon,
                             "the counts are right, but this compound has " +
                                 PositiveIonName(asked.PositiveIon, asked.PositiveIonCharge) +
                                 ", " + positiveIon + ": " + formula};
            }
            if (typed.Bracketed) {
                return THint{THintClass::Restated, "the counts are right; the ions are " +
                                                       positiveIon + " and " +
                                                       IonText(meantSymbol, -q) + ": " + formula};
            }
        }
        return std::nullopt;
    }
    for (const TTypedGroup& typed : groups) {
        const std::vector<TOtherIon> ions = OtherIonsOfSymbol(typed.Group);
        if (ions.empty() || (typed.Group == meantSymbol)) {
            continue;
        }
        // Of two ions with one formula (MnO4), the one whose charge the
        // typed counts balance.
        const auto balanced = std::find_if(ions.begin(), ions.end(), [&](const TOtherIon& ion) {
            return typedPositive->Count * p == -typed.Count * int64_t{ion.Charge};
        });
        const TOtherIon& ion = balanced == ions.end() ? ions.front() : *balanced;
        const THintClass stem = StemMistake(ion.Name, NegativeIonName(asked.NegativeIon, 0));
        return THint{stem == THintClass::None ? THintClass::IonNotInCatalogue : stem,
                     std::string(ion.Name) + " would be " + IonText(ion.Symbol, ion.Charge) +
                         "; this compound has " + AskedNegative(asked)};
    }
    for (const TTypedGroup& typed : groups) {
        if (!rightCounts(typed.Count) || typed.Group.empty() || typed.Group == meantSymbol) {
            continue;
        }
        const auto atoms = Atoms(typed.Group);
        if (atoms && atoms == Atoms(meantSymbol)) {
            return THint{THintClass::OtherForm, SubscriptFormula(std::string(typed.Group)) +
                                                    " has the atoms of " + AskedNegative(asked) +
                                                    ", written in another order: " + formula};
        }
        return THint{THintClass::OtherNegativeIon, "the counts are right, but this compound has " +
                                                       AskedNegative(asked) + ": " + formula};
    }
    return std::nullopt;
}

}  // namespace saltwise
