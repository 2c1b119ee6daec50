/*
 * Builds drilled catalogues and hands them out behind a shared pointer to const, filled or without
 * ions.
 */
#include "exercise/drilled_catalogues.h"

#include <utility>

namespace saltwise {

// pairs_ is built from the members, not from the parameters, which have been moved from by then;
// so it must stay declared after the three members it reads.
TDrilledCatalogues::TDrilledCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                                       TExclusionMatcher matcher)
    : positiveIons_(std::move(positiveIons)),
      negativeIons_(std::move(negativeIons)),
      matcher_(std::move(matcher)),
      pairs_(positiveIons_, negativeIons_, matcher_) {}

TSharedCatalogues ShareCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                                  TExclusionMatcher matcher) {
    return std::make_shared<const TDrilledCatalogues>(std::move(positiveIons),
                                                      std::move(negativeIons), std::move(matcher));
}

TSharedCatalogues NoCatalogues() {
    return std::make_shared<const TDrilledCatalogues>();
}

}  // namespace saltwise
