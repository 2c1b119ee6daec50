// The topics an exercise drills: the groups of each catalogue it draws from,
// and whether each group counts as much as the next.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/ion_groups.h"

namespace saltwise {

struct TTopics {
    std::string PositiveGroups;  // letters of anions.txt's groups; "" for every group
    std::string NegativeGroups;  // letters of cations.txt's groups; "" for every group
    bool Balance = false;        // a group of each side drawn uniformly, then an ion in it

    bool operator==(const TTopics&) const = default;
};

// True when the topics take every group of both sides and do not balance
// them: the exercise draws as it does without topics.
bool EveryTopic(const TTopics& topics);

// True when an ion of the group letter is drilled by a side's letters.
bool DrillsGroup(const std::string& groups, char letter);

// The topics as --topics and the link take them: "T/B", "T/", "/A,B".
std::string TopicsText(const TTopics& topics);

// The topics for an end box and a worksheet, their titles shown as plain
// text, the groups of a side parted by "; ", the sides by " / ": "Topics: T
// Metals with several charges / every negative ion"; with " (each group
// counted alike)" after "Topics" when balanced. "" for every topic.
std::string TopicsLine(const TTopics& topics, const TIonGroups& positiveGroups,
                       const TIonGroups& negativeGroups);

}  // namespace saltwise
