// The one line shown under a false answer, and the kind of mistake it names
// (hint_class.h): what went wrong, told in the ions of the question, or,
// when the answer shows no single mistake, the working that leads to the
// right answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/hint_class.h"
#include "exercise/name_words.h"
#include "exercise/reading.h"

namespace saltwise {

// The compound a question asks for: the drawn ions, charge and hydrogen
// count, and the formula (plain digits) and name built from them.
struct TJudgedCompound {
    const TPositiveIon& PositiveIon;
    const TNegativeIon& NegativeIon;
    int32_t PositiveIonCharge;
    int32_t Hydrogens;
    std::string_view Formula;
    std::string_view Name;
};

// The working of the name: the positive ion's name with its numeral, the
// negative ion's, any hydrogen prefix, and the name; for an acid the ending.
std::string NameWorking(const TJudgedCompound& asked);

// The working of the formula: the two ions with their charges, the lowest
// common multiple, the counts and the formula.
std::string FormulaWorking(const TJudgedCompound& asked);

// The hint after a false name in its compared form (NameForm): what its
// readings (TNameReader::Read) show, else the slips that, once mended, leave
// it closer to an accepted name, else the working.
THint NameHint(std::string_view form, const std::vector<std::string>& accepted,
               const TNameReader& reader, const TNameWords& words, const TJudgedCompound& asked);

// The hint after a false formula in its compared form (FormulaForm).
THint FormulaHint(std::string_view form, const TJudgedCompound& asked,
                  const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

}  // namespace saltwise
