// The catalogues an exercise drills, with the exclusion matcher made for them
// and the pairs they can ask on every topic: made once when catalogues are
// taken and read-only from then on, so that the session's exercise and every
// sheet drawn from it share one copy.
#pragma once

#include <memory>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "exercise/askable_pairs.h"

namespace saltwise {

class TDrilledCatalogues {
public:
    // No ions at all.
    TDrilledCatalogues() = default;
    // Takes the catalogues and the matcher made for them, and works out the
    // pairs they ask.
    TDrilledCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                       TExclusionMatcher matcher);
    // The pairs point into the catalogues: never copied nor moved.
    TDrilledCatalogues(const TDrilledCatalogues&) = delete;
    TDrilledCatalogues& operator=(const TDrilledCatalogues&) = delete;

    const TPositiveIons& PositiveIons() const { return positiveIons_; }
    const TNegativeIons& NegativeIons() const { return negativeIons_; }
    const TExclusionMatcher& Matcher() const { return matcher_; }
    // The pairs an exercise can ask on every topic.
    const TAskablePairs& Pairs() const { return pairs_; }

private:
    TPositiveIons positiveIons_;
    TNegativeIons negativeIons_;
    TExclusionMatcher matcher_;
    TAskablePairs pairs_;
};

// Drilled catalogues as an exercise holds them: never null, never changed.
using TSharedCatalogues = std::shared_ptr<const TDrilledCatalogues>;

// Shares catalogues and the matcher made for them.
TSharedCatalogues ShareCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                                  TExclusionMatcher matcher);
// Shared catalogues without ions.
TSharedCatalogues NoCatalogues();

}  // namespace saltwise
