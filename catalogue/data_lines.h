// Reading the fields of one data line of a catalogue into its record, as the
// loaders do for every data line.
#pragma once

#include <string_view>

#include "catalogue/catalogue.h"

namespace saltwise {

// Sets Symbol, Name and Charges of positiveIon from a data line of anions.txt; Group
// is left as it is. Throws TConvertError on a charge that does not convert,
// leaving the fields read so far.
void ReadPositiveIonLine(std::string_view line, TPositiveIon& positiveIon);

// Sets Symbol, Name, Charge and MaxH of negativeIon from a data line of cations.txt,
// in column order; Group is left as it is. Throws TConvertError on the first
// number that does not convert, leaving the fields read so far.
void ReadNegativeIonLine(std::string_view line, TNegativeIon& negativeIon);

}  // namespace saltwise
