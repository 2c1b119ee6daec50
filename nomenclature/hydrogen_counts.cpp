#include "nomenclature/hydrogen_counts.h"

#include "catalogue/entry_limits.h"

namespace saltwise {

THydrogenCounts HydrogenCounts(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon) {
    if (negativeIon.MaxH <= 0 || positiveIon.Symbol == HydrogenSymbol) {
        return {0, 0};
    }
    return {1, negativeIon.MaxH};
}

}  // namespace saltwise
