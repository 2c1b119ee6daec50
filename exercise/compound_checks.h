// What a teacher would want to know of the compounds an exercise can ask: one
// formula under two names, one name for two formulas, the same compound from
// two lines of the same ions, and acids named from an ion that forms none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"

namespace saltwise {

enum class TCompoundIssue {
    FormulaUnderTwoNames,  // First and Second have one formula and two names
    NameOfTwoFormulas,     // First and Second have Text as name or alternate, and two formulas
    SameCompoundTwice,     // Second repeats First's formula and name from other lines
    HydroAcid,             // First: hydrogen with a group A ion that forms no hydro-...-ic acid
};

// One finding, about one compound or two, as the exercise draws them.
struct TCompoundFinding {
    TCompoundIssue Issue;
    TCompound First;
    TCompound Second;  // unused for HydroAcid
    std::string Text;  // the shared name, for NameOfTwoFormulas
    bool operator==(const TCompoundFinding&) const = default;
};

// Catalogues that can ask more compounds than this are not compared.
inline constexpr uint64_t MostComparedCompounds = uint64_t{1} << 20;

// The findings of every compound the catalogues and the rules leave askable,
// in the order saltwise-cli list writes the compounds; nothing when there are
// more than MostComparedCompounds of them.
std::optional<std::vector<TCompoundFinding>> FindCompoundIssues(const TPositiveIons& positiveIons,
                                                                const TNegativeIons& negativeIons,
                                                                const TExclusionMatcher& matcher);

}  // namespace saltwise
