// The kinds of mistake a learner is told about: a short fixed list, each with
// the name the learner reads and a word that stays the same in a saved history.
// The hint's own reasoning (THintClass) decides the kind of a false answer.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "exercise/hint_class.h"

namespace saltwise {

enum class TMistakeKind {
    None,              // no mistake: the answer was right the first time
    RomanNumeral,      // iron chloride, iron(II) chloride for FeCl3, iron(3) chloride
    NumeralNotWanted,  // sodium(I) chloride
    GreekPrefixes,     // dirubidium sulfate, iron trichloride
    Ending,            // -ide, -ite, -ate; potassium iodine
    Prefix,            // hypo-, per-
    HydrogenPrefix,    // carbonate for hydrogen carbonate, and the reverse
    AcidName,          // hydrogen sulfate for H2SO4, nitrous acid for HNO3
    IonMixedUp,        // another ion than the one asked
    Balance,           // FeCl2 for FeCl3: the charges do not cancel
    LowestTerms,       // Ca2(SO4)2
    Parentheses,       // CaOH2, Na2(SO4)
    Symbols,           // symbols, letter case, a charge or a 1 written into a formula
    Spelling,          // flouride, iron(III)chloride
    WordOrder,         // chloride sodium, Cl2Ca
    Other,             // none of the above
};

// Every kind but None, in the order of the list above.
inline constexpr std::array<TMistakeKind, 15> MistakeKinds = {
    TMistakeKind::RomanNumeral, TMistakeKind::NumeralNotWanted, TMistakeKind::GreekPrefixes,
    TMistakeKind::Ending,       TMistakeKind::Prefix,           TMistakeKind::HydrogenPrefix,
    TMistakeKind::AcidName,     TMistakeKind::IonMixedUp,       TMistakeKind::Balance,
    TMistakeKind::LowestTerms,  TMistakeKind::Parentheses,      TMistakeKind::Symbols,
    TMistakeKind::Spelling,     TMistakeKind::WordOrder,        TMistakeKind::Other,
};

// The kind of mistake a false answer's hint names; None for THintClass::None.
TMistakeKind MistakeKindOf(THintClass hintClass);

// The name the learner reads: "Roman numeral", "ending (-ide, -ite, -ate)".
std::string_view MistakeKindName(TMistakeKind kind);

// The word a saved history keeps for the kind: "roman-numeral", "ending".
std::string_view MistakeKindKey(TMistakeKind kind);

// The kind a saved word stands for; none for a word of no kind.
std::optional<TMistakeKind> MistakeKindOfKey(std::string_view key);

}  // namespace saltwise
