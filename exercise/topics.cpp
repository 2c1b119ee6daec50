/*
 * Turns the chosen groups into a test, a compact text and a readable line. An empty string of
 * letters means every group of that side, and each function here keeps to that reading.
 */
#include "exercise/topics.h"

#include "catalogue/display_text.h"

namespace saltwise {
namespace {

std::string Letters(const std::string& groups) {
    std::string text;
    for (const char letter : groups) {
        // The comma goes before each letter but the first: "AB" gives "A,B", and no letters give
        // "".
        text += (text.empty() ? "" : ",") + std::string(1, letter);
    }
    return text;
}

// One side's groups, each by its letter and title, or "every ... ion".
std::string SideText(const std::string& groups, const TIonGroups& titles, const char* every) {
    if (groups.empty()) {
        return every;
    }
    std::string text;
    for (const char letter : groups) {
        const TIonGroup* group = FindIonGroup(titles, letter);
        text += (text.empty() ? "" : "; ") + std::string(1, letter);
        // A letter without a group, or whose group has no title, is shown alone.
        if (group != nullptr && !group->Title.empty()) {
            text += " " + group->Title;
        }
    }
    return text;
}

}  // namespace

bool EveryTopic(const TTopics& topics) {
    // Balance alone changes how ions are drawn, so it counts as a topic choice even with both
    // sides empty.
    return topics.PositiveGroups.empty() && topics.NegativeGroups.empty() && !topics.Balance;
}

bool DrillsGroup(const std::string& groups, char letter) {
    return groups.empty() || groups.find(letter) != std::string::npos;
}

std::string TopicsText(const TTopics& topics) {
    // The slash is written even when both sides are empty, giving "/".
    return Letters(topics.PositiveGroups) + "/" + Letters(topics.NegativeGroups);
}

std::string TopicsLine(const TTopics& topics, const TIonGroups& positiveGroups,
                       const TIonGroups& negativeGroups) {
    if (EveryTopic(topics)) {
        return {};
    }
    return DisplayText(
        std::string("Topics") + (topics.Balance ? " (each group counted alike)" : "") + ": " +
        SideText(topics.PositiveGroups, positiveGroups, "every positive ion") + " / " +
        SideText(topics.NegativeGroups, negativeGroups, "every negative ion"));
}

}  // namespace saltwise
