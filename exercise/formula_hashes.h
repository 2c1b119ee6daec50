// Every compound some pairs can ask, filed by the hash of its formula: what
// the draw counts shared formulas by and what the answer index finds the
// names of a formula by. Made once for a draw's pairs and shared by both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "exercise/askable_pairs.h"

namespace saltwise {

// One compound under the hash of its formula.
struct TFormulaEntry {
    uint64_t Hash;
    TCompound Compound;
};

// Sorted by hash; compounds of one hash in the order std::sort leaves them
// from the order of the pairs.
using TFormulaHashes = std::vector<TFormulaEntry>;

// The hash a formula, or any text, is filed under.
uint64_t TextHash(const std::string& text);

// Files every compound pairs can ask under its formula.
std::shared_ptr<const TFormulaHashes> FormulaHashesOf(const TPositiveIons& positiveIons,
                                                      const TNegativeIons& negativeIons,
                                                      const TAskablePairs& pairs);

}  // namespace saltwise
