// What a history says of the learner: the success rate of the last exercises,
// and the mastery of every ion and every kind of mistake met, weakest first.
// Practice rounds count in the mastery (their answers are answers like any
// other) but not in the line of rates: a round of weak spots is meant to be
// hard, and would pull the line down. Every face shows this and only this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/history.h"
#include "exercise/mistake_kind.h"

namespace saltwise {

// How many exercises the line of rates shows, and how many of the last times
// an ion or kind was asked its mastery is made of.
inline constexpr int32_t RatesShown = 30;
inline constexpr int32_t MasteryTimes = 20;
// The most ions and kinds a practice round of weak spots is drawn on, and its
// length.
inline constexpr int32_t WeakIonsPractised = 4;
inline constexpr int32_t WeakKindsPractised = 3;
inline constexpr int32_t WeakSpotQuestions = 10;
// The width of a mastery bar, in characters.
inline constexpr int32_t MasteryBarWidth = 10;

// What the progress view says when there is nothing to show.
inline constexpr std::string_view NoProgressText =
    "No progress kept yet: it shows here once an exercise is finished.";
// Why a practice round of weak spots cannot be drawn.
inline constexpr std::string_view NoWeakSpotsText =
    "Nothing to practise: every ion and kind of mistake asked lately was answered right.";
// What the line of rates is, as the views title it.
inline constexpr std::string_view RatesTitle = "Success of the last exercises, oldest first";

// The success of one exercise.
struct TRate {
    std::string When;
    int32_t Asked = 0;
    int32_t Right = 0;
    int32_t Percent = 0;  // rounded as the Success cell is
};

// One ion or kind of mistake over the last MasteryTimes times it was asked.
struct TMastery {
    std::string Key;    // the ion as printed, or MistakeKindKey
    std::string Label;  // the ion, or MistakeKindName: what the views show
    int32_t Asked = 0;  // the times counted, at most MasteryTimes
    double Right = 0;   // of them right (in the oldest exercise counted, its share)
    double Mastery = 0;
    int32_t Percent = 0;  // the mastery in whole percent, rounded
};

struct TProgress {
    std::vector<TRate> Rates;        // the last RatesShown exercises, oldest first
    std::vector<TMastery> Ions;      // weakest first
    std::vector<TMastery> Mistakes;  // weakest first
    int32_t Exercises = 0;           // every exercise of the history
    int32_t PracticeRounds = 0;      // every practice round of the history
};

// The weak spots a practice round is drawn on.
struct TPracticeTarget {
    std::vector<std::string> IonKeys;
    std::vector<TMistakeKind> Kinds;
    int32_t Questions = WeakSpotQuestions;
    bool Empty() const { return IonKeys.empty() && Kinds.empty(); }
};

// The progress of a history.
TProgress ProgressOf(const THistory& history);

// A bar of MasteryBarWidth characters: '#' for the mastery, '-' for the rest.
std::string MasteryBar(double mastery);

// What the chart of the rates shows, for a screen reader: "Success of the
// last exercises, oldest first: 40%, 70%."
std::string RatesSpoken(const std::vector<TRate>& rates);

// How much the history holds: "2 exercises and 1 practice round kept".
std::string KeptText(const TProgress& progress);

// The text saltwise-cli progress prints: the rates, then a table of the ions
// and one of the kinds of mistake, each line with its bar; NoProgressText when
// the history is empty. Catalogue text passes the display rule.
std::string ProgressText(const TProgress& progress);

// The weakest ions and kinds, those below full mastery, weakest first.
TPracticeTarget PracticeTargetOf(const TProgress& progress);

}  // namespace saltwise
