// What kind of mistake a hint names, so that tests and a summary of a
// learner's weak spots can tell the hints apart without reading their text.
#pragma once

#include <string>

namespace saltwise {

enum class THintClass {
    None,                // no hint: the answer is correct
    Restated,            // no single mistake shows: the working of the right answer
    ElementForIon,       // potassium iodine: the element named for its ion
    Misspelt,            // flouride, sulfid
    IonsReversed,        // fluoride lithium, Cl2Ca: the negative ion first
    GreekCounts,         // dirubidium sulfate, iron trichloride
    AmmoniaForAmmonium,  // ammonia iodide
    IonNotInCatalogue,   // hypobromite for NaClO: a real ion that no catalogue line gives
    ChargeInFormula,     // Ca2+Cl2
    NoSuchElement,       // Fl, So: a symbol that is no element of the compound
    OtherForm,           // the right ions and counts, written otherwise (HOH)
    Molecule,            // NH3: not made of ions
    NumeralMissing,      // iron chloride
    NumeralWrong,        // iron(II) chloride for FeCl3
    NumeralNotWanted,    // sodium(I) chloride
    ArabicNumeral,       // iron(3) chloride
    BlankMissing,        // iron(III)chloride
    OtherPositiveIon,    // potassium for sodium
    OtherNegativeIon,    // nitrate for acetate
    Ending,              // -ide, -ite, -ate: sulfite for sulfate
    Prefix,              // hypo-, per-: perchlorate for chlorate
    HydrogenPrefix,      // carbonate for hydrogen carbonate, and the reverse
    NegativeIonOnly,     // hydrogen carbonate for NaHCO3
    AcidAsSalt,          // hydrogen sulfate for H2SO4
    SaltAsAcid,          // sulfuric acid for Na2SO4
    OtherAcid,           // nitrous acid for HNO3
    Balance,             // FeCl2 for FeCl3: the charges do not cancel
    LowestTerms,         // Ca2(SO4)2
    Parentheses,         // CaOH2, Na2(SO4)
    CountOfOne,          // Na1Cl1
    LetterCase,          // cacl2
    ZeroForO,            // KN03
};

// A hint and the mistake it names.
struct THint {
    THintClass Class = THintClass::Restated;
    std::string Text;
};

}  // namespace saltwise
