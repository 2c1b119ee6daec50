// The weak spots an exercise's review begins with: each kind of mistake made
// with how often, most frequent first, and the ions answered wrongly with how
// often they were right of how often asked, weakest first. Plain text, no
// tabs, so that the drill's tab-separated review lines stay the only ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercise/mistake_kind.h"
#include "exercise/review.h"
#include "exercise/tally.h"

namespace saltwise {

// The heading of the weak spots.
inline constexpr std::string_view WeakSpotsHeading = "Weak spots:";

// The weak spots of a run of questions.
struct TWeakSpots {
    // The kinds of mistake made, most frequent first; a tie in the order of
    // MistakeKinds.
    std::vector<TMistakeKind> Kinds;
    std::vector<int32_t> KindCounts;  // how often each of Kinds was made
    // The ions answered wrongly at least once, weakest first: the smallest
    // share right, then the most wrong, then the order first asked.
    std::vector<TTallyCount> Ions;

    bool Empty() const { return Kinds.empty() && Ions.empty(); }
};

// The weak spots of the answers and their tally.
TWeakSpots WeakSpotsOf(const std::vector<TAnsweredQuestion>& answered, const TTally& tally);

// The lines shown, without line ends: the heading, one line per kind of
// mistake ("Roman numeral: 2"), and one line of the ions ("Ions right of
// asked: Fe³⁺ 1 of 4, Cl⁻ 2 of 3"); none at all without a mistake.
std::vector<std::string> WeakSpotLines(const TWeakSpots& weakSpots);

// The same lines joined by line feeds, without a last one; "" without a
// mistake.
std::string WeakSpotsText(const TWeakSpots& weakSpots);

}  // namespace saltwise
