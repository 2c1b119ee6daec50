// Catalogues for the benchmarks: a table of real ions repeated to any length,
// as records and as catalogue file text.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"

namespace saltwise::bench {

// `count` positive ions, cycling through a table of real ones.
TAnions SampleAnions(int32_t count);
// `count` negative ions, cycling through a table of real ones.
TCations SampleCations(int32_t count);

// The text of an anions.txt with `dataLines` data lines, SampleAnions(dataLines)
// written out, with a header line wherever the group changes.
std::string AnionsText(int64_t dataLines);
// The text of a cations.txt with `dataLines` data lines, SampleCations(dataLines)
// written out, with a header line wherever the group changes.
std::string CationsText(int64_t dataLines);

}  // namespace saltwise::bench
