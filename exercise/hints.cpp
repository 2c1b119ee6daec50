#include "exercise/hints.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/entry_limits.h"
#include "exercise/answer_form.h"
#include "exercise/formula_mistakes.h"
#include "exercise/ion_stems.h"
#include "exercise/ion_text.h"
#include "exercise/name_mistakes.h"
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
THint PositiveNotInCompound(const TPositiveIon& read, int32_t numeral, const TAskedIons& ions) {
    const bool numbered = numeral > 0 && NameShowsCharge(read);
    const std::string name = numbered ? PositiveIonName(read, numeral) : read.Name;
    const int64_t charge = numeral > 0 ? numeral : read.Charges.size() == 1 ? read.Charges[0] : 0;
    return {THintClass::OtherPositiveIon, name + ", " + IonText(read.Symbol, charge) +
                                              ", is not in this compound: it has " +
                                              ions.PositiveName + ", " + ions.Positive};
}

// Whether a negative ion's symbol begins with a hydrogen of its own (HPO3).
bool HoldsHydrogen(std::string_view symbol) {
    return symbol.starts_with('H') && (symbol.size() == 1 || symbol[1] < 'a' || symbol[1] > 'z');
}

// What is wrong with a negative ion that is not the compound's: its ending
// (-ide, -ite, -ate), its prefix (hypo-, per-), its hydrogens, or all of it.
THintClass NegativeMistake(const TNegativeIon& read, int32_t hydrogens,
                           const TJudgedCompound& asked) {
    if (SameIon(read, asked.NegativeIon)) {
        return hydrogens != asked.Hydrogens ? THintClass::HydrogenPrefix
                                            : THintClass::OtherNegativeIon;
    }
    const THintClass stem =
        StemMistake(NegativeIonName(read, 0), NegativeIonName(asked.NegativeIon, 0));
    return stem == THintClass::None ? THintClass::OtherNegativeIon : stem;
}

// A negative ion the answer names in place of the compound's: the right ion
// with the wrong ending, prefix or hydrogens, or another ion; `typed` is the
// ion's name as the learner wrote it.
THint NegativeNotInCompound(const TNegativeIon& read, int32_t hydrogens, std::string_view typed,
                            const TJudgedCompound& asked, const TAskedIons& ions) {
    const THintClass mistake = NegativeMistake(read, hydrogens, asked);
    if (mistake == THintClass::HydrogenPrefix && asked.Hydrogens == 0 &&
        HoldsHydrogen(asked.NegativeIon.Symbol)) {
        return {mistake, ions.NegativeName + ", " + ions.Negative +
                             ", already holds its hydrogen; " + std::string(typed) + " would be " +
                             ReadNegativeIon(read, hydrogens)};
    }
    return {mistake, std::string(typed) + " is " + ReadNegativeIon(read, hydrogens) +
                         ", but this compound has " + ions.NegativeName + ", " + ions.Negative};
}

// The negative ion's name as the answer in its compared form ends with it:
// the catalogue's name or one of its other names (bicarbonate, phosphite).
std::string TypedNegativeName(std::string_view form, const TNegativeIon& read, int32_t hydrogens) {
    const std::string base = NegativeIonName(read, 0);
    const std::string named = ReadNegativeName(read, hydrogens);
    const std::vector<std::string> names = {
        named, AlternateName(named),
        std::string(NameHydrogenPrefix(hydrogens)) + AlternateName(base)};
    for (const std::string& name : names) {
        const std::string typed = NameForm(name);
        if (form == typed || (form.size() > typed.size() && form.ends_with(typed) &&
                              form[form.size() - typed.size() - 1] == ' ')) {
            return name;
        }
    }
    return named;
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

// An acid named as a salt (hydrogen sulfate for H2SO4). A binary compound
// of hydrogen (hydrogen chloride, hydrogen selenide) is rightly named so as
// a compound; the hint then only gives its name as an acid.
THint AcidAsSalt(const TJudgedCompound& asked, const TAskedIons& ions, bool hydrogenName) {
    const std::string_view rule = AcidRule(asked.NegativeIon, asked.Name);
    if (rule.empty()) {
        return {THintClass::AcidAsSalt,
                ions.Formula + " has a name of its own: " + std::string(asked.Name)};
    }
    if (hydrogenName && asked.NegativeIon.Group == 'A') {
        return {THintClass::AcidAsSalt,
                "as an acid in water, " + ions.Formula + " is named " + std::string(asked.Name)};
    }
    return {THintClass::AcidAsSalt, ions.Formula + " is an acid, and " + std::string(rule) + ": " +
                                        std::string(asked.Name)};
}

// The formula of the acid of a negative ion: H2SO4 for sulfate.
std::string AcidFormula(const TNegativeIon& negativeIon) {
    return SubscriptFormula(
        CompoundFormula(HydrogenIon().Symbol, 1, negativeIon.Symbol, negativeIon.Charge, 0));
}

// A salt named as the acid of a negative ion (sulfuric acid for Na2SO4);
// `acid` is the acid's name as the learner wrote it.
THint SaltAsAcid(std::string_view acid, const TNegativeIon& read, const TJudgedCompound& asked,
                 const TAskedIons& ions) {
    return {THintClass::SaltAsAcid, std::string(acid) + " is " + AcidFormula(read) + "; with " +
                                        ions.PositiveName + ", " + ions.Positive +
                                        ", in place of the hydrogen it is the salt " +
                                        std::string(asked.Name)};
}

// The acid of another negative ion (nitrous acid for HNO3).
THint OtherAcid(std::string_view acid, const TNegativeIon& read, const TJudgedCompound& asked,
                const TAskedIons& ions) {
    std::string hint = std::string(acid) + " is " + AcidFormula(read) + ", from " +
                       NegativeIonName(read, 0) + ", " + IonText(read.Symbol, read.Charge) + "; " +
                       ions.Formula + " comes from " + ions.PlainNegativeName + ", " +
                       ions.PlainNegative;
    if (const std::string_view rule = AcidRule(asked.NegativeIon, asked.Name); !rule.empty()) {
        hint += ", and " + std::string(rule);
    }
    return {THintClass::OtherAcid, hint + ": " + std::string(asked.Name)};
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
THint SaltHint(std::string_view form, const TNameReading& reading, const TJudgedCompound& asked,
               const TAskedIons& ions) {
    const bool sameNegative =
        SameIon(*reading.Negative, asked.NegativeIon) && reading.Hydrogens == asked.Hydrogens;
    if (IsAcid(asked.PositiveIon) && IsAcid(*reading.Positive) && sameNegative) {
        return AcidAsSalt(asked, ions, true);
    }
    if (!SameIon(*reading.Positive, asked.PositiveIon)) {
        return PositiveNotInCompound(*reading.Positive, reading.NumeralValue, ions);
    }
    if (!sameNegative) {
        return NegativeNotInCompound(*reading.Negative, reading.Hydrogens,
                                     TypedNegativeName(form, *reading.Negative, reading.Hydrogens),
                                     asked, ions);
    }
    if (NameShowsCharge(asked.PositiveIon)) {
        if (reading.Numeral == TNumeralStyle::None) {
            return {THintClass::NumeralMissing,
                    asked.PositiveIon.Name + " has several charges: write " + ions.PositiveName};
        }
        if (reading.NumeralValue != asked.PositiveIonCharge && ions.Counted()) {
            return {THintClass::NumeralWrong, ChargeBalance(ions)};
        }
        if (reading.Numeral == TNumeralStyle::Arabic) {
            return {THintClass::ArabicNumeral,
                    "the charge is written as a Roman numeral: " + ions.PositiveName};
        }
    } else if (reading.Numeral != TNumeralStyle::None) {
        return {THintClass::NumeralNotWanted,
                asked.PositiveIon.Name + " has only one charge: no numeral"};
    }
    if (reading.BlankMissing) {
        return {THintClass::BlankMissing,
                "a blank stands between the two ions: " + std::string(asked.Name)};
    }
    return {THintClass::Restated, NameWorking(asked)};
}

// Whether the counts of a formula reading balance the charges of its ions
// for one of the positive ion's charges: RbClO4 reads as perchlorate, not as
// four hypochlorites.
bool Balanced(const TFormulaReading& reading) {
    const int64_t negative = reading.NegativePart.Count *
                             HydrogenatedCharge(reading.Negative->Charge, reading.Hydrogens);
    return std::any_of(
        reading.Positive->Charges.begin(), reading.Positive->Charges.end(),
        [&](int32_t charge) { return reading.PositivePart.Count * charge + negative == 0; });
}

// How near a formula reading comes to the asked compound; of two readings
// as near, one whose counts balance comes first, then one with the letter
// case as typed.
int Closeness(const TFormulaReading& reading, const TJudgedCompound& asked) {
    const bool caseDiffers = reading.PositivePart.CaseDiffers || reading.NegativePart.CaseDiffers;
    return 4 * Closeness(reading.Positive, reading.Negative, reading.Hydrogens, asked) +
           (Balanced(reading) ? 2 : 0) + (caseDiffers ? 0 : 1);
}

// A symbol typed in the wrong letter case: which ion the typed letters are,
// if they are one, and how the meant ion is written.
std::string LetterCaseText(const TFormulaReading& reading, const TPositiveIons& positiveIons,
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
THint CountsHint(const TFormulaReading& reading, const TJudgedCompound& asked,
                 const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                 const TAskedIons& ions) {
    if (!ions.Counted()) {
        return {THintClass::Restated, FormulaWorking(asked)};
    }
    const int64_t positiveCount = reading.PositivePart.Count;
    const int64_t negativeCount = reading.NegativePart.Count;
    const int64_t left = positiveCount * ions.P + negativeCount * ions.NegativeCharge;
    if (left != 0 && positiveCount == ions.NegativeCount && negativeCount == ions.PositiveCount) {
        // The counts crossed the wrong way: Al3O2 for Al2O3.
        return {THintClass::Balance,
                ions.Positive + " and " + ions.Negative + ": the counts are the wrong way round; " +
                    std::to_string(ions.PositiveCount) + std::string(Times) + "(" +
                    PrintedSignedNumber(ions.P) + ") and " + std::to_string(ions.NegativeCount) +
                    std::string(Times) + "(" + PrintedSignedNumber(ions.NegativeCharge) +
                    ") cancel: " + ions.Formula};
    }
    if (left != 0) {
        return {THintClass::Balance,
                ions.Positive + " and " + ions.Negative + ": " + std::to_string(positiveCount) +
                    std::string(Times) + "(" + PrintedSignedNumber(ions.P) + ") and " +
                    std::to_string(negativeCount) + std::string(Times) + "(" +
                    PrintedSignedNumber(ions.NegativeCharge) + ") leave " +
                    PrintedSignedNumber(left) + ", so the charges do not cancel: " + ions.Formula};
    }
    if (const int64_t divisor = std::gcd(positiveCount, negativeCount); divisor > 1) {
        return {THintClass::LowestTerms, "the charges are balanced, but divide by " +
                                             std::to_string(divisor) + ": " + ions.Formula};
    }
    const std::vector<TFormulaReading> built =
        ReadFormula(asked.Formula, positiveIons, negativeIons);
    if (const TFormulaReading* expected = AskedReading(built, asked, ions)) {
        if (reading.PositivePart.Parenthesised != expected->PositivePart.Parenthesised) {
            return {THintClass::Parentheses,
                    Parentheses(asked.PositiveIon.Symbol, reading.PositivePart, ions)};
        }
        if (reading.NegativePart.Parenthesised != expected->NegativePart.Parenthesised) {
            return {THintClass::Parentheses,
                    Parentheses(HydrogenatedSymbol(asked.NegativeIon.Symbol, asked.Hydrogens),
                                reading.NegativePart, ions)};
        }
    }
    if (reading.PositivePart.OneWritten || reading.NegativePart.OneWritten) {
        return {THintClass::CountOfOne, "a count of 1 is not written: " + ions.Formula};
    }
    return {THintClass::OtherForm,
            "these are the right ions in the right numbers, but the formula is written " +
                ions.Formula};
}

// A compound that is not made of ions, whatever the answer: NH3.
std::optional<THint> MoleculeHint(const TJudgedCompound& asked, bool nameAsked) {
    if (asked.Formula != "NH3") {
        return std::nullopt;
    }
    const std::string formula = SubscriptFormula(std::string(asked.Formula));
    return THint{THintClass::Molecule,
                 nameAsked ? formula + " is a molecule, not made of ions; its name is ammonia"
                           : "ammonia is a molecule, not made of ions; its formula is " + formula};
}

// The hint of the nearest reading of a name; Restated when none comes near.
THint ReadingHint(std::string_view form, const std::vector<TNameReading>& readings,
                  const TJudgedCompound& asked) {
    const TNameReading* best = nullptr;
    for (const TNameReading& reading : readings) {
        if (best == nullptr || Closeness(reading, asked) > Closeness(*best, asked)) {
            best = &reading;
        }
    }
    // An answer that has neither ion of the compound shows no single mistake.
    if (best == nullptr || Closeness(*best, asked) < NegativeIonMatches) {
        return {THintClass::Restated, NameWorking(asked)};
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
            return {THintClass::Restated, NameWorking(asked)};
        case TNameShape::NegativeOnly:
            if (IsAcid(asked.PositiveIon)) {
                return AcidAsSalt(asked, ions, false);
            }
            return {THintClass::NegativeIonOnly,
                    TypedNegativeName(form, *best->Negative, best->Hydrogens) +
                        " is only the negative ion, " +
                        ReadNegativeIon(*best->Negative, best->Hydrogens) +
                        "; the name begins with " + ions.PositiveName + ", " + ions.Positive +
                        ": " + std::string(asked.Name)};
        case TNameShape::Salt:
            return SaltHint(form, *best, asked, ions);
    }
    return {THintClass::Restated, NameWorking(asked)};
}

// Whether a name in its compared form is one of the accepted names.
bool IsAccepted(std::string_view form, const std::vector<std::string>& accepted) {
    return std::any_of(accepted.begin(), accepted.end(),
                       [&](const std::string& text) { return NameForm(text) == form; });
}

// A name mended slip by slip, each slip found in what the one before left:
// its notes, the kind of its first slip, and what is left.
struct TMendedName {
    std::vector<std::string> Notes;
    THintClass First = THintClass::Restated;
    std::string Form;
};

// The slips of a name that reads as no ions of the compound, mended in turn.
TMendedName MendName(std::string_view form, const TNameReader& reader, const TNameWords& words) {
    TMendedName mended{{}, THintClass::Restated, std::string(form)};
    const auto take = [&](const std::optional<TNameMend>& mend) {
        if (!mend) {
            return;
        }
        if (mended.Notes.empty()) {
            mended.First = mend->Class;
        }
        mended.Notes.push_back(mend->Note);
        mended.Form = mend->Form;
    };
    // Counts and ammonia before the spelling, so that dirubidium and ammonia
    // are not taken for misspellings of rubidium and ammonium.
    take(MendGreekCounts(mended.Form, words));
    take(MendAmmonia(mended.Form, words));
    take(MendElementForIon(mended.Form, words));
    take(MendSpelling(mended.Form, words));
    take(MendElementForIon(mended.Form, words));
    if (reader.Read(mended.Form).empty()) {
        take(MendOrder(mended.Form, reader));
    }
    return mended;
}

// The notes of a name's slips as one line, a clause each.
std::string Clauses(const std::vector<std::string>& notes) {
    std::string text;
    for (const std::string& note : notes) {
        text += (text.empty() ? "" : "; ") + note;
    }
    return text;
}

// The hint of the nearest reading of a formula: Restated when none has an
// ion of the compound, nothing when the formula reads not at all.
std::optional<THint> FormulaReadingHint(std::string_view form, const TJudgedCompound& asked,
                                        const TPositiveIons& positiveIons,
                                        const TNegativeIons& negativeIons) {
    const std::vector<TFormulaReading> readings = ReadFormula(form, positiveIons, negativeIons);
    if (readings.empty()) {
        return std::nullopt;
    }
    const TFormulaReading* best = &readings.front();
    for (const TFormulaReading& reading : readings) {
        if (Closeness(reading, asked) > Closeness(*best, asked)) {
            best = &reading;
        }
    }
    const TAskedIons ions(asked);
    if (Closeness(best->Positive, best->Negative, best->Hydrogens, asked) < NegativeIonMatches) {
        return THint{THintClass::Restated, FormulaWorking(asked)};
    }
    if (best->PositivePart.CaseDiffers || best->NegativePart.CaseDiffers) {
        return THint{THintClass::LetterCase, LetterCaseText(*best, positiveIons, negativeIons)};
    }
    if (!SameIon(*best->Positive, asked.PositiveIon)) {
        return PositiveNotInCompound(*best->Positive, 0, ions);
    }
    if (!SameIon(*best->Negative, asked.NegativeIon) || best->Hydrogens != asked.Hydrogens) {
        return NegativeNotInCompound(*best->Negative, best->Hydrogens,
                                     ReadNegativeName(*best->Negative, best->Hydrogens), asked,
                                     ions);
    }
    return CountsHint(*best, asked, positiveIons, negativeIons, ions);
}

// A formula that reads once its ions are turned round: Cl2Ca.
std::optional<THint> TurnedFormulaHint(std::string_view form, const TJudgedCompound& asked,
                                       const TPositiveIons& positiveIons,
                                       const TNegativeIons& negativeIons) {
    for (const std::string& turned : TurnedFormulas(form)) {
        const std::optional<THint> hint =
            FormulaReadingHint(turned, asked, positiveIons, negativeIons);
        if (!hint || hint->Class == THintClass::Restated) {
            continue;
        }
        const std::string start = "the positive ion is written first";
        if (turned == asked.Formula || hint->Class == THintClass::OtherForm) {
            return THint{THintClass::IonsReversed,
                         start + ": " + SubscriptFormula(std::string(asked.Formula))};
        }
        return THint{THintClass::IonsReversed, start + ", and " + hint->Text};
    }
    return std::nullopt;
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

THint NameHint(std::string_view form, const std::vector<std::string>& accepted,
               const TNameReader& reader, const TNameWords& words, const TJudgedCompound& asked) {
    if (const std::optional<THint> molecule = MoleculeHint(asked, true)) {
        return *molecule;
    }
    const std::vector<TNameReading> readings = reader.Read(form);
    const THint read = ReadingHint(form, readings, asked);
    if (read.Class != THintClass::Restated) {
        return read;
    }
    const TMendedName mended = MendName(form, reader, words);
    if (mended.Notes.empty()) {
        // An ion of the other ions' table only where the catalogues have none.
        if (readings.empty()) {
            if (const std::optional<THint> other = OtherIonInName(form, asked)) {
                return *other;
            }
        }
        return read;
    }
    const std::string notes = Clauses(mended.Notes);
    if (IsAccepted(mended.Form, accepted)) {
        if (mended.First == THintClass::IonsReversed) {
            return {mended.First, notes + ": " + std::string(asked.Name)};
        }
        return {mended.First, notes};
    }
    const std::vector<TNameReading> mendedReadings = reader.Read(mended.Form);
    THint left = ReadingHint(mended.Form, mendedReadings, asked);
    if (left.Class == THintClass::Restated && mendedReadings.empty()) {
        if (const std::optional<THint> other = OtherIonInName(mended.Form, asked)) {
            left = *other;
        }
    }
    // An answer that, mended, still has neither ion of the compound shows
    // more than its slips: it gets the working alone.
    if (left.Class == THintClass::Restated) {
        return left;
    }
    return {mended.First, notes + ", and " + left.Text};
}

THint FormulaHint(std::string_view form, const TJudgedCompound& asked,
                  const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    if (const std::optional<THint> molecule = MoleculeHint(asked, false)) {
        return *molecule;
    }
    // A formula that reads as neither ion of the compound may still show a
    // slip: SNi reads as tin iodide, but is NiS turned round.
    if (std::optional<THint> read = FormulaReadingHint(form, asked, positiveIons, negativeIons);
        read && read->Class != THintClass::Restated) {
        return *read;
    }
    const std::string formula = SubscriptFormula(std::string(asked.Formula));
    // A slip that keeps a formula from reading at all (blanks are passed over
    // before the answer is judged).
    std::string lettered(form);
    std::replace(lettered.begin(), lettered.end(), '0', 'O');
    if (lettered != form && !ReadFormula(lettered, positiveIons, negativeIons).empty()) {
        return {THintClass::ZeroForO, "0 is the digit zero; oxygen is the letter O: " + formula};
    }
    if (std::optional<THint> charged = ChargeInFormula(form, asked)) {
        return *charged;
    }
    if (std::optional<THint> turned = TurnedFormulaHint(form, asked, positiveIons, negativeIons)) {
        return *turned;
    }
    if (std::optional<THint> symbol = SymbolOfNoElement(form, asked)) {
        return *symbol;
    }
    if (std::optional<THint> other = OtherNegativeInFormula(form, asked)) {
        return *other;
    }
    return {THintClass::Restated, FormulaWorking(asked)};
}

}  // namespace saltwise
