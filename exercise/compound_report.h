// The findings about the compounds of the catalogues as saltwise-cli check
// prints them: each a warning on a line of one of the two catalogues.
#pragma once

#include <cstddef>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/check_report.h"
#include "exercise/compound_checks.h"

namespace saltwise {

// A finding on a line of anions.txt (File 0) or of cations.txt (File 1).
struct TCompoundWarning {
    std::size_t File;
    TFinding Finding;
};

// The warnings of the findings, whose compounds index the kept ions; the
// messages name the two files as positiveIonsFile and negativeIonsFile.
std::vector<TCompoundWarning> CompoundWarnings(const std::vector<TCompoundFinding>& findings,
                                               const TKeptIons<TPositiveIon>& positiveIons,
                                               const TKeptIons<TNegativeIon>& negativeIons,
                                               const std::string& positiveIonsFile,
                                               const std::string& negativeIonsFile);

}  // namespace saltwise
