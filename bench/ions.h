// Catalogues for the benchmarks: a table of real ions repeated to any length,
// as records and as catalogue file text; and the same with a Symbol of its own
// for every entry (the table's Symbol and three more characters, for up to
// 46,656 rounds of the table), so that no two pairs build one formula and no
// entry repeats another.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"

namespace saltwise::bench {

// `count` positive ions, cycling through a table of real ones.
TPositiveIons SamplePositiveIons(int32_t count);
// `count` negative ions, cycling through a table of real ones.
TNegativeIons SampleNegativeIons(int32_t count);

// The text of an anions.txt with `dataLines` data lines, SamplePositiveIons(dataLines)
// written out, with a header line wherever the group changes.
std::string PositiveIonsText(int64_t dataLines);
// The text of a cations.txt with `dataLines` data lines, SampleNegativeIons(dataLines)
// written out, with a header line wherever the group changes.
std::string NegativeIonsText(int64_t dataLines);

// SamplePositiveIons with a Symbol of its own for every entry.
TPositiveIons DistinctPositiveIons(int32_t count);
// SampleNegativeIons with a Symbol of its own for every entry.
TNegativeIons DistinctNegativeIons(int32_t count);

// DistinctPositiveIons(dataLines) as the text of an anions.txt that breaks no rule.
std::string DistinctPositiveIonsText(int64_t dataLines);
// DistinctNegativeIons(dataLines) as the text of a cations.txt that breaks no rule:
// the ions of group A without a hydrogen count.
std::string DistinctNegativeIonsText(int64_t dataLines);

// An exclusions.txt of `rules` rules that name the ions of the table of
// SamplePositiveIons and SampleNegativeIons: bare Symbols, charges, hydrogen counts and
// "*", most of them never, one in four allow.
std::string SampleRulesText(int32_t rules);

}  // namespace saltwise::bench
