/*
 * Reads an answer, already in its compared form, back into ions of the catalogues and returns
 * every reading found instead of choosing one. For names, the TNameReader constructor spells out
 * the texts of the ions once into hash maps; Read then looks the answer up whole as an acid, split
 * in two as a salt, and whole again as a lone negative ion. Formulas use no index: ReadFormula
 * tries the ion pairs directly, while ReadPart and ReadCount move a position through the text.
 * Readings point at ions and do not copy them, so they hold only while the catalogues live.
 */
#include "exercise/reading.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/entry_limits.h"
#include "exercise/answer_form.h"
#include "exercise/ion_text.h"
#include "exercise/name_variants.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

// Nine digits keep a count at 999999999 or less, so the sum in ReadCount cannot overflow its
// int64_t.
constexpr std::size_t MostCountDigits = 9;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `piece` stands in text at `at`, ASCII letters compared without case.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view piece) {
    // The first test protects the subtraction, which is unsigned and would wrap round for a
    // position past the end. An empty piece matches at any position up to the end; the empty
    // prefix of a positive ion passes this way.
    if (at > text.size() || text.size() - at < piece.size()) {
        return false;
    }
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (LowerAscii(text[at + i]) != LowerAscii(piece[i])) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A count at `at`: no digits is a count of 1; a leading zero or more digits
// than any count has make no count. Moves `at` past the digits.
bool ReadCount(std::string_view text, std::size_t& at, TFormulaPart& part) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    if (end == at) {
        part.Count = 1;
        return true;
    }
    // Digits are taken greedily, so a refused count fails the whole part; no shorter run of digits
    // is tried.
    if (text[at] == '0' || end - at > MostCountDigits) {
        return false;
    }
    int64_t count = 0;
    for (std::size_t i = at; i < end; ++i) {
        count = count * 10 + (text[i] - '0');
    }
    part.Count = count;
    // Count is 1 both for no digits and for a typed 1; this flag tells the two apart.
    part.OneWritten = count == 1;
    at = end;
    return true;
}

// A symbol, maybe in parentheses, and its count at `at`: moves `at` past them.
bool ReadPart(std::string_view text, std::size_t& at, std::string_view prefix,
              std::string_view symbol, bool parenthesised, TFormulaPart& part) {
    // Work goes on in a copy, so a failure leaves `at` where it was. `part` may be half filled by
    // then, and the callers drop the reading that holds it.
    std::size_t i = at;
    if (parenthesised) {
        if (i >= text.size() || text[i] != '(') {
            return false;
        }
        ++i;
    }
    if (!MatchesAt(text, i, prefix) || !MatchesAt(text, i + prefix.size(), symbol)) {
        return false;
    }
    const std::size_t length = prefix.size() + symbol.size();
    part.Typed = text.substr(i, length);
    // MatchesAt ignored case, so an exact comparison is still needed: cl typed for Cl gets this
    // far and is marked here.
    part.CaseDiffers =
        part.Typed.substr(0, prefix.size()) != prefix || part.Typed.substr(prefix.size()) != symbol;
    part.Parenthesised = parenthesised;
    i += length;
    if (parenthesised) {
        if (i >= text.size() || text[i] != ')') {
            return false;
        }
        ++i;
    }
    if (!ReadCount(text, i, part)) {
        return false;
    }
    at = i;
    return true;
}

// The charge in the brackets after a positive ion's name: a Roman numeral in
// lower case (the compared form), or digits with a plus sign before or after.
bool ReadNumeral(std::string_view inner, TNameReading& reading) {
    // Only the table's side is lowered, so the text must be in lower case already. The charge is
    // the place in the table plus one: a match at index 2 gives 3.
    for (std::size_t i = 0; i < RomanNumerals.size(); ++i) {
        const std::string_view numeral = RomanNumerals[i];
        if (inner.size() == numeral.size() &&
            std::equal(inner.begin(), inner.end(), numeral.begin(),
                       [](char a, char b) { return a == LowerAscii(b); })) {
            reading.Numeral = TNumeralStyle::Roman;
            reading.NumeralValue = static_cast<int32_t>(i + 1);
            return true;
        }
    }
    // One sign at most is taken off, the leading one first: +3, 3+ and a bare 3 all give 3, while
    // +3+ leaves 3+ and fails the digit test below.
    if (inner.starts_with('+')) {
        inner.remove_prefix(1);
    } else if (inner.ends_with('+')) {
        inner.remove_suffix(1);
    }
    if (inner.empty() || inner.size() > 2 || !std::all_of(inner.begin(), inner.end(), IsDigit)) {
        return false;
    }
    reading.Numeral = TNumeralStyle::Arabic;
    reading.NumeralValue =
        inner.size() == 1 ? inner[0] - '0' : (inner[0] - '0') * 10 + inner[1] - '0';
    return true;
}

// Whether the negative ion still has a charge with this many hydrogens:
// chloride takes none, sulfide one, phosphate two.
bool TakesHydrogens(const TNegativeIon& negativeIon, int32_t hydrogens) {
    return HydrogenatedCharge(negativeIon.Charge, hydrogens) < 0;
}

bool HasHydrogen(const TPositiveIons& positiveIons) {
    return std::any_of(
        positiveIons.begin(), positiveIons.end(),
        [](const TPositiveIon& positiveIon) { return positiveIon.Symbol == HydrogenSymbol; });
}

}  // namespace

// A single object that lives until the program ends, so the pointers to it in the maps and
// readings stay valid whichever catalogue is in use.
const TPositiveIon& HydrogenIon() {
    static const TPositiveIon hydrogen{'H', std::string(HydrogenSymbol), "hydrogen", {1}};
    return hydrogen;
}

bool SameIon(const TPositiveIon& a, const TPositiveIon& b) {
    return a.Symbol == b.Symbol;
}

bool SameIon(const TNegativeIon& a, const TNegativeIon& b) {
    return a.Symbol == b.Symbol && a.Charge == b.Charge;
}

// The maps hold addresses of the catalogues' own elements, so whatever moves or replaces those
// elements makes the reader and its readings unusable, just as destroying the catalogues does.
TNameReader::TNameReader(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    // By name form, the ions in catalogue order; hydrogen last when the
    // catalogue has none.
    const auto add = [this](std::string form, const TPositiveIon* positiveIon) {
        if (!form.empty()) {
            // The length must be read before the next line moves the form away. ReadSalts uses the
            // maximum as the upper limit of its search.
            longestPositive_ = std::max(longestPositive_, form.size());
            positives_[std::move(form)].push_back(positiveIon);
        }
    };
    positives_.reserve(positiveIons.size() + 1);
    for (const TPositiveIon& positiveIon : positiveIons) {
        add(NameForm(positiveIon.Name), &positiveIon);
    }
    if (!HasHydrogen(positiveIons)) {
        add(NameForm(HydrogenIon().Name), &HydrogenIon());
    }

    for (const TNegativeIon& negativeIon : negativeIons) {
        // The ion's name, and its other name where it has one of one word
        // (diphosphate: pyrophosphate).
        const std::string name = NegativeIonName(negativeIon, 0);
        std::vector<std::string> names = {name};
        if (std::optional<std::string> other = AlternateOf(name);
            other && other->find(' ') == std::string::npos) {
            names.push_back(std::move(*other));
        }
        for (const std::string& base : names) {
            // Zero hydrogens is let through without the charge test, so each ion gets at least its
            // plain name; the loop then stops at the first number of hydrogens that leaves no
            // negative charge.
            for (int32_t hydrogens = 0; hydrogens <= MostHydrogens &&
                                        (hydrogens == 0 || TakesHydrogens(negativeIon, hydrogens));
                 ++hydrogens) {
                const std::string text = std::string(NameHydrogenPrefix(hydrogens)) + base;
                const std::string form = NameForm(text);
                for (const std::string& other : OtherIonNameForms(form)) {
                    // A multimap keeps equal texts side by side. An ion the catalogue lists twice
                    // therefore gives two readings, and nothing here removes repeats.
                    negatives_.emplace(other, TNegativeText{&negativeIon, hydrogens});
                }
                negatives_.emplace(form, TNegativeText{&negativeIon, hydrogens});
                // The other name of the prefixed ion (bicarbonate, monohydrogen
                // phosphate), not those that name a whole compound (hydrosulfuric acid).
                if (const std::optional<std::string> other = AlternateOf(text);
                    other && other->ends_with(base)) {
                    negatives_.emplace(NameForm(*other), TNegativeText{&negativeIon, hydrogens});
                }
            }
        }

        // The acid's name comes from naming the compound of hydrogen, at charge 1, with the ion
        // free of any hydrogen prefix. It is filed under its own form and its other forms, as the
        // ion names are above.
        const std::string acid = CompoundName(HydrogenIon(), negativeIon, 1, 0);
        const std::string acidForm = NameForm(acid);
        for (const std::string& other : OtherIonNameForms(acidForm)) {
            acids_.emplace(other, &negativeIon);
        }
        acids_.emplace(acidForm, &negativeIon);
        if (const std::optional<std::string> other = AlternateOf(acid)) {
            acids_.emplace(NameForm(*other), &negativeIon);
        }
    }
}

// One text may give readings of several shapes, and all are returned. Among entries with equal
// keys the order is the hash map's own, so callers should not depend on it.
std::vector<TNameReading> TNameReader::Read(std::string_view form) const {
    std::vector<TNameReading> readings;
    const std::string key(form);
    for (auto [at, end] = acids_.equal_range(key); at != end; ++at) {
        TNameReading reading;
        reading.Shape = TNameShape::Acid;
        reading.Negative = at->second;
        readings.push_back(reading);
    }
    ReadSalts(form, readings);
    for (auto [at, end] = negatives_.equal_range(key); at != end; ++at) {
        TNameReading reading;
        reading.Shape = TNameShape::NegativeOnly;
        reading.Negative = at->second.Negative;
        reading.Hydrogens = at->second.Hydrogens;
        readings.push_back(reading);
    }
    return readings;
}

void TNameReader::ReadSalts(std::string_view form, std::vector<TNameReading>& readings) const {
    // The names the answer begins with, looked up by each of its beginnings,
    // the longest first (mercury(I) before mercury): the cost is the
    // answer's, not the catalogue's.
    for (std::size_t length = std::min(form.size(), longestPositive_); length > 0; --length) {
        const std::string_view name = form.substr(0, length);
        const auto found = positives_.find(std::string(name));
        if (found == positives_.end()) {
            continue;
        }
        // A hit does not end the search, since shorter beginnings are tried too: where the
        // catalogue has both mercury(I) and mercury, the text mercury(i) chloride can be read with
        // either, the second time with a numeral of 1. Traced for iron(iii) chloride: the name is
        // iron, the brackets give 3, the blank is dropped and chloride is looked up.
        for (const TPositiveIon* positive : found->second) {
            TNameReading reading;
            reading.Positive = positive;
            std::string_view rest = form.substr(name.size());
            if (rest.starts_with(" (")) {
                rest.remove_prefix(1);  // a blank before a charge in digits, e.g. iron (3)
            }
            if (rest.starts_with('(')) {
                // A bracket that is never closed, or holds no readable charge, rules out this ion
                // only; the other ions and shorter names are still tried.
                const std::size_t close = rest.find(')');
                if (close == std::string_view::npos ||
                    !ReadNumeral(rest.substr(1, close - 1), reading)) {
                    continue;
                }
                rest.remove_prefix(close + 1);
            }
            if (rest.starts_with(' ')) {
                rest.remove_prefix(1);
            } else {
                // A missing blank does not stop the reading, so sodiumchloride is still recognised
                // and only marked.
                reading.BlankMissing = true;
            }
            if (rest.empty()) {
                continue;
            }
            // Each match gets its own copy of what was read of the positive ion, so several
            // negative ions can share that first half.
            for (auto [at, end] = negatives_.equal_range(std::string(rest)); at != end; ++at) {
                TNameReading salt = reading;
                salt.Negative = at->second.Negative;
                salt.Hydrogens = at->second.Hydrogens;
                readings.push_back(salt);
            }
        }
    }
}

// Every positive ion is tried at the start of the text, and only one that matches goes on to the
// negative ions. For Al2(SO4)3, Al with count 2 ends at position 3, then (SO4) with count 3
// reaches the end, 9, and the pair is kept.
std::vector<TFormulaReading> ReadFormula(std::string_view form, const TPositiveIons& positiveIons,
                                         const TNegativeIons& negativeIons) {
    std::vector<const TPositiveIon*> positives;
    positives.reserve(positiveIons.size() + 1);
    for (const TPositiveIon& positiveIon : positiveIons) {
        positives.push_back(&positiveIon);
    }
    if (!HasHydrogen(positiveIons)) {
        positives.push_back(&HydrogenIon());
    }

    std::vector<TFormulaReading> readings;
    for (const TPositiveIon* positive : positives) {
        // An empty symbol would match anywhere, so such an ion would seem to be in every formula;
        // the negative ions are filtered likewise below.
        if (positive->Symbol.empty()) {
            continue;
        }
        for (const bool positiveParenthesised : {false, true}) {
            TFormulaReading reading;
            reading.Positive = positive;
            std::size_t at = 0;
            if (!ReadPart(form, at, {}, positive->Symbol, positiveParenthesised,
                          reading.PositivePart)) {
                continue;
            }
            for (const TNegativeIon& negativeIon : negativeIons) {
                if (negativeIon.Symbol.empty()) {
                    continue;
                }
                for (int32_t hydrogens = 0;
                     hydrogens <= MostHydrogens &&
                     (hydrogens == 0 || TakesHydrogens(negativeIon, hydrogens));
                     ++hydrogens) {
                    // Both ways are tried, and the result is recorded, not judged: SO42 reads as
                    // SO4 with count 2 and no parentheses.
                    for (const bool negativeParenthesised : {false, true}) {
                        std::size_t end = at;
                        // Each attempt starts afresh from the end of the positive part, so nothing
                        // a failed attempt wrote carries over into the next.
                        TFormulaReading whole = reading;
                        // The negative part must also use up the text: anything left behind it
                        // refuses the pair.
                        if (!ReadPart(form, end, FormulaHydrogenPrefix(hydrogens),
                                      negativeIon.Symbol, negativeParenthesised,
                                      whole.NegativePart) ||
                            end != form.size()) {
                            continue;
                        }
                        whole.Negative = &negativeIon;
                        whole.Hydrogens = hydrogens;
                        readings.push_back(whole);
                    }
                }
            }
        }
    }
    return readings;
}

}  // namespace saltwise
