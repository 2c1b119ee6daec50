#include "nomenclature/hydrogen_counts.h"

#include "catalogue/entry_limits.h"

namespace saltwise {

THydrogenCounts HydrogenCounts(const TAnion& anion, const TCation& cation) {
    if (cation.MaxH <= 0 || anion.Symbol == HydrogenSymbol) {
        return {0, 0};
    }
    return {1, cation.MaxH};
}

}  // namespace saltwise
