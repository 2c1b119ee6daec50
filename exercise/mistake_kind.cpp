/*
 * Sorts the many classes of hint into the shorter list of mistake kinds and gives each kind its
 * words. MistakeKindOf decides the kind by a switch; the table KindWords then serves both
 * directions, from a kind to its words through WordsOf and from a saved key back to the kind
 * through MistakeKindOfKey. A new kind needs its own row in the table, or WordsOf gives it the
 * words of Other.
 */
#include "exercise/mistake_kind.h"

#include <cstddef>

namespace saltwise {

namespace {

struct TKindWords {
    TMistakeKind Kind;
    std::string_view Name;
    // Keys stand in saved histories: once one is changed here, MistakeKindOfKey no longer finds
    // the kind for a history saved with the old key.
    std::string_view Key;
};

// Other must stay the last row, because WordsOf falls back on back(). The size must equal the
// number of rows too: a spare row would be filled with empty words and become that last one.
constexpr std::array<TKindWords, 16> KindWords = {{
    {TMistakeKind::None, "none", "none"},
    {TMistakeKind::RomanNumeral, "Roman numeral", "roman-numeral"},
    {TMistakeKind::NumeralNotWanted, "numeral where none belongs", "numeral-not-wanted"},
    {TMistakeKind::GreekPrefixes, "Greek prefixes (di-, tri-) in an ionic name", "greek-prefixes"},
    {TMistakeKind::Ending, "ending (-ide, -ite, -ate)", "ending"},
    {TMistakeKind::Prefix, "prefix (hypo-, per-)", "prefix"},
    {TMistakeKind::HydrogenPrefix, "hydrogen prefix", "hydrogen-prefix"},
    {TMistakeKind::AcidName, "acid name", "acid-name"},
    {TMistakeKind::IonMixedUp, "ion mixed up", "ion-mixed-up"},
    {TMistakeKind::Balance, "balancing the charges", "balance"},
    {TMistakeKind::LowestTerms, "lowest terms", "lowest-terms"},
    {TMistakeKind::Parentheses, "parentheses", "parentheses"},
    {TMistakeKind::Symbols, "symbols and letter case", "symbols"},
    {TMistakeKind::Spelling, "spelling", "spelling"},
    {TMistakeKind::WordOrder, "word order", "word-order"},
    {TMistakeKind::Other, "other", "other"},
}};

// The reference points into a table that lives as long as the program, so the views handed out
// from it stay valid.
const TKindWords& WordsOf(TMistakeKind kind) {
    for (const auto& words : KindWords) {
        if (words.Kind == kind) {
            return words;
        }
    }
    return KindWords.back();
}

}  // namespace

TMistakeKind MistakeKindOf(THintClass hintClass) {
    // There is no default case, so a compiler can warn when a new class is not listed; the return
    // after the switch catches a value that no case names.
    switch (hintClass) {
        case THintClass::None:
            return TMistakeKind::None;
        case THintClass::NumeralMissing:
        case THintClass::NumeralWrong:
        case THintClass::ArabicNumeral:
            return TMistakeKind::RomanNumeral;
        case THintClass::NumeralNotWanted:
            return TMistakeKind::NumeralNotWanted;
        case THintClass::GreekCounts:
            return TMistakeKind::GreekPrefixes;
        case THintClass::Ending:
        // Potassium iodine for potassium iodide is counted as a wrong ending, as the two words
        // differ there.
        case THintClass::ElementForIon:
            return TMistakeKind::Ending;
        case THintClass::Prefix:
            return TMistakeKind::Prefix;
        case THintClass::HydrogenPrefix:
            return TMistakeKind::HydrogenPrefix;
        case THintClass::AcidAsSalt:
        case THintClass::SaltAsAcid:
        case THintClass::OtherAcid:
            return TMistakeKind::AcidName;
        case THintClass::OtherPositiveIon:
        case THintClass::OtherNegativeIon:
        case THintClass::AmmoniaForAmmonium:
        case THintClass::IonNotInCatalogue:
            return TMistakeKind::IonMixedUp;
        case THintClass::Balance:
            return TMistakeKind::Balance;
        case THintClass::LowestTerms:
            return TMistakeKind::LowestTerms;
        case THintClass::Parentheses:
            return TMistakeKind::Parentheses;
        case THintClass::LetterCase:
        case THintClass::ZeroForO:
        case THintClass::NoSuchElement:
        case THintClass::ChargeInFormula:
        case THintClass::CountOfOne:
            return TMistakeKind::Symbols;
        case THintClass::Misspelt:
        case THintClass::BlankMissing:
            return TMistakeKind::Spelling;
        case THintClass::IonsReversed:
            return TMistakeKind::WordOrder;
        // TJudge gives Restated to an answer with an empty form, so a blank answer is counted
        // under Other.
        case THintClass::Restated:
        case THintClass::OtherForm:
        case THintClass::Molecule:
        case THintClass::NegativeIonOnly:
            return TMistakeKind::Other;
    }
    return TMistakeKind::Other;
}

std::string_view MistakeKindName(TMistakeKind kind) {
    return WordsOf(kind).Name;
}

std::string_view MistakeKindKey(TMistakeKind kind) {
    return WordsOf(kind).Key;
}

// The key must match exactly, letter case included: "ending" gives Ending, "Ending" gives nothing.
// The key "none" is refused although it has a row, so a saved word never yields the kind None.
std::optional<TMistakeKind> MistakeKindOfKey(std::string_view key) {
    for (const auto& words : KindWords) {
        if (words.Key == key && words.Kind != TMistakeKind::None) {
            return words.Kind;
        }
    }
    return std::nullopt;
}

}  // namespace saltwise
