#include "exercise/hints.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_limits.h"
#include "exercise/ion_text.h"
#include "exercise/reading.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

constexpr std::string_view Times = " \u00D7 ";

int64_t Magnitude(int64_t value) {
    return value < 0 ? -value : value;
}

bool IsAcid(const TPositiveIon& positiveIon) {
    return positiveIon.Symbol == HydrogenSymbol;
}

// What the hints say of the asked compound.
struct TAskedIons {
    explicit TAskedIons(const TJudgedCompound& asked)
        : Positive(IonText(asked.PositiveIon.Symbol, asked.PositiveIonCharge)),
          NegativeCharge(HydrogenatedCharge(asked.NegativeIon.Charge, asked.Hydrogens)),
          Negative(IonText(HydrogenatedSymbol(asked.NegativeIon.Symbol, asked.Hydrogens),
                           NegativeCharge)),
          PlainNegative(IonText(asked.NegativeIon.Symbol, asked.NegativeIon.Charge)),
          PositiveName(PositiveIonName(asked.PositiveIon, asked.PositiveIonCharge)),
          NegativeName(NegativeIonName(asked.NegativeIon, asked.Hydrogens)),
          PlainNegativeName(NegativeIonName(asked.NegativeIon, 0)),
          P(Magnitude(asked.PositiveIonCharge)),
          Q(Magnitude(NegativeCharge)),
          Formula(SubscriptFormula(std::string(asked.Formula))) {
        if (P != 0 && Q != 0) {
            const int64_t lcm = std::lcm(P, Q);
            PositiveCount = lcm / P;
            NegativeCount = lcm / Q;
        }
    }

    // The counts balance the charges; false when a charge is 0.
    bool Counted() const { return PositiveCount > 0; }

    std::string Positive;           // Fe³⁺
    int64_t NegativeCharge;         // the negative ion's charge with its hydrogens
    std::string Negative;           // HCO₃⁻: with its hydrogens
    std::string PlainNegative;      // CO₃²⁻: without them
    std::string PositiveName;       // iron(III)
    std::string NegativeName;       // hydrogen carbonate
    std::string PlainNegativeName;  // carbonate
    int64_t P;                      // the magnitudes of the two charges
    int64_t Q;
    int64_t PositiveCount = 0;
    int64_t NegativeCount = 0;
    std::string Formula;  // with subscript digits
};

// How an acid's name comes from its negative ion's: "-ate gives -ic acid";
// empty for a name of its own (water, hydrogen cyanide).
std::string_view AcidRule(const TNegativeIon& negativeIon, std::string_view acidName) {
    if (!acidName.ends_with(" acid")) {
        return {};
    }
    const std::string ion = NegativeIonName(negativeIon, 0);
    if (ion.ends_with("ide") && acidName.starts_with("hydro")) {
        return "-ide gives hydro-...-ic acid";
    }
    if (ion.ends_with("ate")) {
        return "-ate gives -ic acid";
    }
    if (ion.ends_with("ite")) {
        return "-ite gives -ous acid";
    }
    return {};
}

// A negative ion as a reading names it: hydrogen carbonate, HCO₃⁻.
std::string ReadNegativeName(const TNegativeIon& negativeIon, int32_t hydrogens) {
    return std::string(NameHydrogenPrefix(hydrogens)) + NegativeIonName(negativeIon, 0);
}

std::string ReadNegativeIon(const TNegativeIon& negativeIon, int32_t hydrogens) {
    return IonText(HydrogenatedSymbol(negativeIon.Symbol, hydrogens),
                   HydrogenatedCharge(negativeIon.Charge, hydrogens));
}

// A positive ion the answer names that the compound does not have. The
// charge is known from a numeral, or when the ion has only one.
std::string PositiveNotInCompound(const TPositiveIon& read, int32_t numeral,
                                  const TAskedIons& ions) {
    const bool numbered = numeral > 0 && NameShowsCharge(read);
    const std::string name = numbered ? PositiveIonName(read, numeral) : read.Name;
    const int64_t charge = numeral > 0 ? numeral : read.Charges.size() == 1 ? read.Charges[0] : 0;
    return name + ", " + IonText(read.Symbol, charge) + ", is not in this compound: it has " +
           ions.PositiveName + ", " + ions.Positive;
}

// A negative ion the answer names in place of the compound's: the right ion
// with the wrong ending, prefix or hydrogens, or another ion.
std::string NegativeNotInCompound(const TNegativeIon& read, int32_t hydrogens,
                                  const TAskedIons& ions) {
    return ReadNegativeName(read, hydrogens) + " is " + ReadNegativeIon(read, hydrogens) +
           ", but this compound has " + ions.NegativeName + ", " + ions.Negative;
}

// Why the numeral is wrong: how many negative ions balance which charge.
std::string ChargeBalance(const TAskedIons& ions) {
    std::string hint = ions.Negative + " has charge " + ChargeText(ions.NegativeCharge) + ", so " +
                       CountWord(ions.NegativeCount) + " of them " +
                       (ions.NegativeCount == 1 ? "balances " : "balance ");
    if (ions.PositiveCount > 1) {
        hint += CountWord(ions.PositiveCount) + " " + ions.PositiveName + " ions";
    } else {
        hint += ions.PositiveName;
    }
    return hint + ", " + ions.Positive;
}

// An acid named as a salt (hydrogen chloride for HCl).
std::string AcidAsSalt(const TJudgedCompound& asked, const TAskedIons& ions) {
    const std::string_view rule = AcidRule(asked.NegativeIon, asked.Name);
    if (rule.empty()) {
        return ions.Formula + " has a name of its own: " + std::string(asked.Name);
    }
    return ions.Formula + " is an acid, and " + std::string(rule) + ": " + std::string(asked.Name);
}

// The formula of the acid of a negative ion: H2SO4 for sulfate.
std::string AcidFormula(const TNegativeIon& negativeIon) {
    return SubscriptFormula(
        CompoundFormula(HydrogenIon().Symbol, 1, negativeIon.Symbol, negativeIon.Charge, 0));
}

// A salt named as the acid of a negative ion (sulfuric acid for Na2SO4);
// `acid` is the acid's name as the learner wrote it.
std::string SaltAsAcid(std::string_view acid, const TNegativeIon& read,
                       const TJudgedCompound& asked, const TAskedIons& ions) {
    return std::string(acid) + " is " + AcidFormula(read) + "; with " + ions.PositiveName + ", " +
           ions.Positive + ", in place of the hydrogen it is the salt " + std::string(asked.Name);
}

// The acid of another negative ion (nitrous acid for HNO3).
std::string OtherAcid(std::string_view acid, const TNegativeIon& read, const TJudgedCompound& asked,
                      const TAskedIons& ions) {
    std::string hint = std::string(acid) + " is " + AcidFormula(read) + ", from " +
                       NegativeIonName(read, 0) + ", " + IonText(read.Symbol, read.Charge) + "; " +
                       ions.Formula + " comes from " + ions.PlainNegativeName + ", " +
                       ions.PlainNegative;
    if (const std::string_view rule = AcidRule(asked.NegativeIon, asked.Name); !rule.empty()) {
        hint += ", and " + std::string(rule);
    }
    return hint + ": " + std::string(asked.Name);
}

// How near a reading comes to the asked compound: the positive ion counts
// most, then the negative ion, then its hydrogens. A reading that has at
// least one of the two ions comes to NegativeIonMatches or more.
constexpr int PositiveIonMatches = 4;
constexpr int NegativeIonMatches = 2;
constexpr int HydrogensMatch = 1;

int Closeness(const TPositiveIon* positive, const TNegativeIon* negative, int32_t hydrogens,
              const TJudgedCompound& asked) {
    int closeness = 0;
    if (positive != nullptr && SameIon(*positive, asked.PositiveIon)) {
        closeness += PositiveIonMatches;
    }
    if (negative != nullptr && SameIon(*negative, asked.NegativeIon)) {
        closeness += NegativeIonMatches;
    }
    if (hydrogens == asked.Hydrogens) {
        closeness += HydrogensMatch;
    }
    return closeness;
}

int Closeness(const TNameReading& reading, const TJudgedCompound& asked) {
    const TPositiveIon* positive =
        reading.Shape == TNameShape::Acid ? &HydrogenIon() : reading.Positive;
    return Closeness(positive, reading.Negative, reading.Hydrogens, asked);
}

// A salt reading: which ion differs, else what is wrong with the numeral.
std::string SaltHint(const TNameReading& reading, const TJudgedCompound& asked,
                     const TAskedIons& ions) {
    if (IsAcid(asked.PositiveIon) && IsAcid(*reading.Positive)) {
        return AcidAsSalt(asked, ions);
    }
    if (!SameIon(*reading.Positive, asked.PositiveIon)) {
        return PositiveNotInCompound(*reading.Positive, reading.NumeralValue, ions);
    }
    if (!SameIon(*reading.Negative, asked.NegativeIon) || reading.Hydrogens != asked.Hydrogens) {
        return NegativeNotInCompound(*reading.Negative, reading.Hydrogens, ions);
    }
    if (NameShowsCharge(asked.PositiveIon)) {
        if (reading.Numeral == TNumeralStyle::None) {
            return asked.PositiveIon.Name + " has several charges: write " + ions.PositiveName;
        }
        if (reading.NumeralValue != asked.PositiveIonCharge && ions.Counted()) {
            return ChargeBalance(ions);
        }
        if (reading.Numeral == TNumeralStyle::Arabic) {
            return "the charge is written as a Roman numeral: " + ions.PositiveName;
        }
    } else if (reading.Numeral != TNumeralStyle::None) {
        return asked.PositiveIon.Name + " has only one charge: no numeral";
    }
    if (reading.BlankMissing) {
        return "a blank stands between the two ions: " + std::string(asked.Name);
    }
    return NameWorking(asked);
}

// How near a formula reading comes to the asked compound; a reading with the
// letter case as typed comes before one that needs another case.
int Closeness(const TFormulaReading& reading, const TJudgedCompound& asked) {
    const bool caseDiffers = reading.PositivePart.CaseDiffers || reading.NegativePart.CaseDiffers;
    return 2 * Closeness(reading.Positive, reading.Negative, reading.Hydrogens, asked) +
           (caseDiffers ? 0 : 1);
}

// A symbol typed in the wrong letter case: which ion the typed letters are,
// if they are one, and how the meant ion is written.
std::string LetterCase(const TFormulaReading& reading, const TPositiveIons& positiveIons,
                       const TNegativeIons& negativeIons) {
    const bool positive = reading.PositivePart.CaseDiffers;
    const std::string_view typed =
        positive ? reading.PositivePart.Typed : reading.NegativePart.Typed;
    const std::string symbol =
        positive ? reading.Positive->Symbol
                 : HydrogenatedSymbol(reading.Negative->Symbol, reading.Hydrogens);
    const std::string name =
        positive ? reading.Positive->Name : ReadNegativeName(*reading.Negative, reading.Hydrogens);

    std::string_view letters = typed;
    while (!letters.empty() && letters.back() >= '0' && letters.back() <= '9') {
        letters.remove_suffix(1);
    }
    std::string other;
    for (const TPositiveIon& positiveIon : positiveIons) {
        if (positiveIon.Symbol == letters && positiveIon.Symbol != symbol) {
            other = positiveIon.Name;
            break;
        }
    }
    for (const TNegativeIon& negativeIon : negativeIons) {
        if (other.empty() && negativeIon.Symbol == letters && negativeIon.Symbol != symbol) {
            other = NegativeIonName(negativeIon, 0);
        }
    }
    if (!other.empty()) {
        return std::string(letters) + " is " + other + "; the " + name + " ion is " +
               SubscriptFormula(symbol);
    }
    return "letter case counts: " + name + " is " + SubscriptFormula(symbol) + ", not " +
           SubscriptFormula(std::string(typed));
}

// Parentheses that a part has and should not have, or lacks.
std::string Parentheses(std::string_view symbol, const TFormulaPart& typed,
                        const TAskedIons& ions) {
    const std::string shown = SubscriptFormula(std::string(symbol));
    if (!typed.Parenthesised) {
        return shown + " is taken " + TimesWord(typed.Count) +
               ", so it goes in parentheses: " + ions.Formula;
    }
    if (typed.Count == 1) {
        return shown + " is taken once, so it needs no parentheses: " + ions.Formula;
    }
    return shown + " is a single atom, so it needs no parentheses: " + ions.Formula;
}

// The parts of the asked formula as the formula builder wrote them, when the
// formula reads back as its own ions (H2O, NH3 and H3PO3 do not).
const TFormulaReading* AskedReading(const std::vector<TFormulaReading>& readings,
                                    const TJudgedCompound& asked, const TAskedIons& ions) {
    for (const TFormulaReading& reading : readings) {
        if (SameIon(*reading.Positive, asked.PositiveIon) &&
            SameIon(*reading.Negative, asked.NegativeIon) && reading.Hydrogens == asked.Hydrogens &&
            !reading.PositivePart.CaseDiffers && !reading.NegativePart.CaseDiffers &&
            reading.PositivePart.Count == ions.PositiveCount &&
            reading.NegativePart.Count == ions.NegativeCount) {
            return &reading;
        }
    }
    return nullptr;
}

// A formula reading of the asked ions: balance, lowest terms, parentheses,
// counts of 1, in this order.
std::string CountsHint(const TFormulaReading& reading, const TJudgedCompound& asked,
                       const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                       const TAskedIons& ions) {
    if (!ions.Counted()) {
        return FormulaWorking(asked);
    }
    const int64_t positiveCount = reading.PositivePart.Count;
    const int64_t negativeCount = reading.NegativePart.Count;
    const int64_t left = positiveCount * ions.P + negativeCount * ions.NegativeCharge;
    if (left != 0) {
        return ions.Positive + " and " + ions.Negative + ": " + std::to_string(positiveCount) +
               std::string(Times) + "(" + PrintedSignedNumber(ions.P) + ") and " +
               std::to_string(negativeCount) + std::string(Times) + "(" +
               PrintedSignedNumber(ions.NegativeCharge) + ") leave " + PrintedSignedNumber(left) +
               ", so the charges do not cancel: " + ions.Formula;
    }
    if (const int64_t divisor = std::gcd(positiveCount, negativeCount); divisor > 1) {
        return "the charges are balanced, but divide by " + std::to_string(divisor) + ": " +
               ions.Formula;
    }
    const std::vector<TFormulaReading> built =
        ReadFormula(asked.Formula, positiveIons, negativeIons);
    if (const TFormulaReading* expected = AskedReading(built, asked, ions)) {
        if (reading.PositivePart.Parenthesised != expected->PositivePart.Parenthesised) {
            return Parentheses(asked.PositiveIon.Symbol, reading.PositivePart, ions);
        }
        if (reading.NegativePart.Parenthesised != expected->NegativePart.Parenthesised) {
            return Parentheses(HydrogenatedSymbol(asked.NegativeIon.Symbol, asked.Hydrogens),
                               reading.NegativePart, ions);
        }
    }
    if (reading.PositivePart.OneWritten || reading.NegativePart.OneWritten) {
        return "a count of 1 is not written: " + ions.Formula;
    }
    return "these are the right ions in the right numbers, but the formula is written " +
           ions.Formula;
}

}  // namespace

std::string NameWorking(const TJudgedCompound& asked) {
    const TAskedIons ions(asked);
    const std::string name(asked.Name);
    if (IsAcid(asked.PositiveIon)) {
        const std::string start =
            ions.Positive + " with " + ions.PlainNegative + ", " + ions.PlainNegativeName + ", is ";
        const std::string_view rule = AcidRule(asked.NegativeIon, asked.Name);
        return rule.empty() ? start + name
                            : start + "an acid, and " + std::string(rule) + ": " + name;
    }
    if (ions.NegativeName == ions.PlainNegativeName) {
        return ions.Positive + " is " + ions.PositiveName + " and " + ions.PlainNegative + " is " +
               ions.PlainNegativeName + ": " + name;
    }
    return ions.Positive + " is " + ions.PositiveName + ", " + ions.PlainNegative + " is " +
           ions.PlainNegativeName + ", and with " + CountWord(asked.Hydrogens) +
           (asked.Hydrogens == 1 ? " hydrogen" : " hydrogens") + " it is " + ions.NegativeName +
           ", " + ions.Negative + ": " + name;
}

std::string FormulaWorking(const TJudgedCompound& asked) {
    const TAskedIons ions(asked);
    const std::string start = ions.Positive + " and " + ions.Negative + ": ";
    if (!ions.Counted()) {
        return start + ions.Formula;
    }
    if (ions.P == ions.Q) {
        return start + "the charges cancel one to one: " + ions.Formula;
    }
    return start + "the lowest common multiple of " + std::to_string(ions.P) + " and " +
           std::to_string(ions.Q) + " is " + std::to_string(std::lcm(ions.P, ions.Q)) + ", so " +
           std::to_string(ions.PositiveCount) + " " + ions.Positive + " and " +
           std::to_string(ions.NegativeCount) + " " + ions.Negative + ": " + ions.Formula;
}

std::string NameHint(std::string_view form, const std::vector<TNameReading>& readings,
                     const TJudgedCompound& asked) {
    const TNameReading* best = nullptr;
    for (const TNameReading& reading : readings) {
        if (best == nullptr || Closeness(reading, asked) > Closeness(*best, asked)) {
            best = &reading;
        }
    }
    // An answer that has neither ion of the compound shows no single mistake.
    if (best == nullptr || Closeness(*best, asked) < NegativeIonMatches) {
        return NameWorking(asked);
    }
    const TAskedIons ions(asked);
    switch (best->Shape) {
        case TNameShape::Acid:
            if (!IsAcid(asked.PositiveIon)) {
                return SaltAsAcid(form, *best->Negative, asked, ions);
            }
            if (!SameIon(*best->Negative, asked.NegativeIon)) {
                return OtherAcid(form, *best->Negative, asked, ions);
            }
            return NameWorking(asked);
        case TNameShape::NegativeOnly:
            if (IsAcid(asked.PositiveIon)) {
                return AcidAsSalt(asked, ions);
            }
            return ReadNegativeName(*best->Negative, best->Hydrogens) +
                   " is only the negative ion, " +
                   ReadNegativeIon(*best->Negative, best->Hydrogens) + "; the name begins with " +
                   ions.PositiveName + ", " + ions.Positive + ": " + std::string(asked.Name);
        case TNameShape::Salt:
            return SaltHint(*best, asked, ions);
    }
    return NameWorking(asked);
}

std::string FormulaHint(std::string_view form, const TJudgedCompound& asked,
                        const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    const std::vector<TFormulaReading> readings = ReadFormula(form, positiveIons, negativeIons);
    if (readings.empty()) {
        // Two slips that keep a formula from reading at all.
        std::string joined(form);
        std::erase(joined, ' ');
        if (joined != form && !ReadFormula(joined, positiveIons, negativeIons).empty()) {
            return "a formula has no blanks: " + SubscriptFormula(std::string(asked.Formula));
        }
        std::string lettered(form);
        std::replace(lettered.begin(), lettered.end(), '0', 'O');
        if (lettered != form && !ReadFormula(lettered, positiveIons, negativeIons).empty()) {
            return "0 is the digit zero; oxygen is the letter O: " +
                   SubscriptFormula(std::string(asked.Formula));
        }
        return FormulaWorking(asked);
    }
    const TFormulaReading* best = &readings.front();
    for (const TFormulaReading& reading : readings) {
        if (Closeness(reading, asked) > Closeness(*best, asked)) {
            best = &reading;
        }
    }
    const TAskedIons ions(asked);
    if (Closeness(best->Positive, best->Negative, best->Hydrogens, asked) < NegativeIonMatches) {
        return FormulaWorking(asked);
    }
    if (best->PositivePart.CaseDiffers || best->NegativePart.CaseDiffers) {
        return LetterCase(*best, positiveIons, negativeIons);
    }
    if (!SameIon(*best->Positive, asked.PositiveIon)) {
        return PositiveNotInCompound(*best->Positive, 0, ions);
    }
    if (!SameIon(*best->Negative, asked.NegativeIon) || best->Hydrogens != asked.Hydrogens) {
        return NegativeNotInCompound(*best->Negative, best->Hydrogens, ions);
    }
    return CountsHint(*best, asked, positiveIons, negativeIons, ions);
}

}  // namespace saltwise
