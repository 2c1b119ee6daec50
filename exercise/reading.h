// Reading an answer back into ions of the catalogues: which positive and
// negative ion a typed name or formula stands for, with the charge numeral,
// hydrogen prefix, counts and parentheses as the learner wrote them. The
// hints compare a reading with the compound that was asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"

namespace saltwise {

// Hydrogen as a positive ion, for reading acids when the catalogue of
// positive ions has none.
const TPositiveIon& HydrogenIon();

// Whether two positive ions are the same ion: the same symbol.
bool SameIon(const TPositiveIon& a, const TPositiveIon& b);
// Whether two negative ions are the same ion: the same symbol and charge (a
// catalogue lists sulfate twice, with and without hydrogen).
bool SameIon(const TNegativeIon& a, const TNegativeIon& b);

// How a name reads.
enum class TNameShape {
    Salt,          // a positive ion, maybe a numeral, and a negative ion: iron(III) chloride
    Acid,          // the acid of a negative ion: sulfuric acid, hydrochloric acid, water
    NegativeOnly,  // a negative ion's name alone: hydrogen carbonate
};

// How the charge of the positive ion was written in brackets.
enum class TNumeralStyle { None, Roman, Arabic };

struct TNameReading {
    TNameShape Shape = TNameShape::Salt;
    const TPositiveIon* Positive = nullptr;  // Salt only
    TNumeralStyle Numeral = TNumeralStyle::None;
    int32_t NumeralValue = 0;   // the charge the numeral gives
    bool BlankMissing = false;  // no blank between the two ions
    const TNegativeIon* Negative = nullptr;
    int32_t Hydrogens = 0;  // named by the hydrogen prefix
};

// Reads names in their compared form (NameForm) against two catalogues. The
// catalogues' names are brought to form once, when the reader is made; the
// reader keeps references to the catalogues, which must outlive it.
class TNameReader {
public:
    TNameReader(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

    // Every way the name reads, acids first; none when it names no ions of
    // the catalogues.
    std::vector<TNameReading> Read(std::string_view form) const;

private:
    struct TNegativeText {
        const TNegativeIon* Negative;
        int32_t Hydrogens;
    };
    void ReadSalts(std::string_view form, std::vector<TNameReading>& readings) const;

    // The positive ions by the form of their name, in catalogue order.
    std::unordered_map<std::string, std::vector<const TPositiveIon*>> positives_;
    std::size_t longestPositive_ = 0;  // the longest name form, in bytes
    std::unordered_multimap<std::string, TNegativeText> negatives_;
    std::unordered_multimap<std::string, const TNegativeIon*> acids_;
};

// One ion of a typed formula.
struct TFormulaPart {
    std::string_view Typed;  // the symbol as typed, a negative ion's hydrogen prefix included
    int64_t Count = 1;
    bool Parenthesised = false;
    bool OneWritten = false;   // a count of 1 written out
    bool CaseDiffers = false;  // Typed differs from the catalogue's symbol in letter case
};

struct TFormulaReading {
    const TPositiveIon* Positive = nullptr;
    const TNegativeIon* Negative = nullptr;
    int32_t Hydrogens = 0;  // the hydrogen prefix of the negative ion: H is 1, H2 is 2
    TFormulaPart PositivePart;
    TFormulaPart NegativePart;
};

// Every way a formula in its compared form (FormulaForm) reads as a positive
// ion and a negative ion of the catalogues, each maybe in parentheses and
// followed by a count. Symbols are matched without regard to letter case;
// each part tells whether its case differs. The typed texts of the parts
// point into `form`.
std::vector<TFormulaReading> ReadFormula(std::string_view form, const TPositiveIons& positiveIons,
                                         const TNegativeIons& negativeIons);

}  // namespace saltwise
