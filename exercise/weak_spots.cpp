/*
 * Ranks what went wrong in a run of questions and writes it as lines. WeakSpotsOf counts the kinds
 * of mistake from the answers but takes the ions from the tally, so both arguments must describe
 * the same run. WeakSpotLines formats the result and WeakSpotsText joins those lines.
 */
#include "exercise/weak_spots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "catalogue/display_text.h"

namespace saltwise {
namespace {

// An ion as a field of one line: a control character of its catalogue (a
// tab) as a blank, the rest as DisplayText shows it.
std::string OneLineIon(std::string key) {
    std::replace_if(
        key.begin(), key.end(),
        [](char byte) {
            // Where char is signed, the bytes of a UTF-8 sign such as ³ are negative and would
            // pass as below 0x20; the cast keeps them from being blanked.
            const auto code = static_cast<unsigned char>(byte);
            return code < 0x20 || code == 0x7F;
        },
        ' ');
    return DisplayText(key);
}

}  // namespace

TWeakSpots WeakSpotsOf(const std::vector<TAnsweredQuestion>& answered, const TTally& tally) {
    // Slot i counts the kind at MistakeKinds[i]; an answer whose Mistake is not in that list is
    // not counted.
    std::array<int32_t, MistakeKinds.size()> made{};
    for (const TAnsweredQuestion& answer : answered) {
        const auto kind = std::find(MistakeKinds.begin(), MistakeKinds.end(), answer.Mistake);
        if (kind != MistakeKinds.end()) {
            ++made[static_cast<std::size_t>(kind - MistakeKinds.begin())];
        }
    }
    // Indexes are sorted, not the counts, so each count stays tied to its kind. Counts 0, 2, 1, 2
    // give the order 1, 3, 2, 0: the stable sort leaves the tied 1 and 3 as they were.
    std::array<std::size_t, MistakeKinds.size()> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&made](std::size_t a, std::size_t b) { return made[a] > made[b]; });

    TWeakSpots weakSpots;
    for (const std::size_t at : order) {
        if (made[at] > 0) {
            weakSpots.Kinds.push_back(MistakeKinds[at]);
            weakSpots.KindCounts.push_back(made[at]);
        }
    }
    for (const TTallyCount& ion : tally.Ions) {
        // An ion never asked, 0 of 0, is left out too.
        if (ion.Right < ion.Asked) {
            weakSpots.Ions.push_back(ion);
        }
    }
    // Right / Asked compared as cross products: no rounding.
    std::stable_sort(weakSpots.Ions.begin(), weakSpots.Ions.end(),
                     [](const TTallyCount& a, const TTallyCount& b) {
                         // For 1 of 4 against 2 of 3 this compares 1 * 3 = 3 with 2 * 4 = 8, so
                         // the first is weaker. The products are 64-bit because two int32_t
                         // factors could overflow 32 bits.
                         const int64_t shareA = int64_t{a.Right} * b.Asked;
                         const int64_t shareB = int64_t{b.Right} * a.Asked;
                         if (shareA != shareB) {
                             return shareA < shareB;
                         }
                         // At equal shares the larger number of wrong answers goes first: 2 of 4
                         // before 1 of 2.
                         return a.Asked - a.Right > b.Asked - b.Right;
                     });
    return weakSpots;
}

std::vector<std::string> WeakSpotLines(const TWeakSpots& weakSpots) {
    std::vector<std::string> lines;
    if (weakSpots.Empty()) {
        return lines;
    }
    lines.emplace_back(WeakSpotsHeading);
    for (std::size_t at = 0; at < weakSpots.Kinds.size(); ++at) {
        lines.push_back(std::string(MistakeKindName(weakSpots.Kinds[at])) + ": " +
                        std::to_string(weakSpots.KindCounts[at]));
    }
    // Kinds and ions are tested apart, so a heading may be followed by either one alone.
    if (!weakSpots.Ions.empty()) {
        std::string ions = "Ions, right of asked: ";
        for (std::size_t at = 0; at < weakSpots.Ions.size(); ++at) {
            const TTallyCount& ion = weakSpots.Ions[at];
            if (at > 0) {
                ions += ", ";
            }
            ions += OneLineIon(ion.Key) + " " + std::to_string(ion.Right) + " of " +
                    std::to_string(ion.Asked);
        }
        lines.push_back(std::move(ions));
    }
    return lines;
}

std::string WeakSpotsText(const TWeakSpots& weakSpots) {
    std::string text;
    for (const std::string& line : WeakSpotLines(weakSpots)) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

}  // namespace saltwise
