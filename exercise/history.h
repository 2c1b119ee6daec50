// The learner's history: one record for each exercise finished (or ended by
// the end of the drill's input), saved as lines of text that begin with a
// version line. The format, one record after another:
//
//     saltwise history 1
//     exercise 2024-05-01T12:03:22Z name 20 17
//     ion 3 2 Fe³⁺
//     mistake 4 3 roman-numeral
//     practice 2024-05-01T12:10:40Z formula 5 3
//     ...
//
// A record's line gives whether it was an exercise or a practice round, the
// time in UTC, the kind of question (name, formula or mixed), the questions
// asked and those answered right; each ion and each kind of mistake asked in
// it follows with its asked and right counts before its key, so that a key may
// hold any character but a line end.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/review.h"
#include "exercise/tally.h"

namespace saltwise {

// The version this program writes, and the first line of every history.
inline constexpr int32_t HistoryVersion = 1;
inline constexpr std::string_view HistoryVersionLine = "saltwise history 1";

// One finished exercise or practice round.
struct TExerciseRecord {
    std::string When;       // the end, in UTC: "2024-05-01T12:03:22Z"
    std::string Kind;       // "name", "formula" or "mixed"
    bool Practice = false;  // a practice round, not an exercise
    int32_t Asked = 0;
    int32_t Right = 0;
    TTally Tally;  // per ion and per kind of mistake
    bool operator==(const TExerciseRecord&) const = default;
};

// The records in the order they were made, the oldest first.
struct THistory {
    std::vector<TExerciseRecord> Records;
    bool operator==(const THistory&) const = default;
};

// How a history's text was read.
enum class THistoryStatus {
    Read,     // every line read (an empty text is an empty history)
    Damaged,  // a line that is not of the format; Line names it
    Foreign,  // no version line: not a history of this program
    Newer,    // the version line of a later version of the program
};

struct THistoryRead {
    THistoryStatus Status = THistoryStatus::Read;
    THistory History;     // every record when Read, else empty
    int32_t Line = 0;     // the damaged line, from 1
    std::string Problem;  // what is wrong with it, in plain words
};

// Reads a history's text.
THistoryRead ReadHistory(std::string_view text);

// The text of one record, each line ended by a line feed.
std::string RecordText(const TExerciseRecord& record);

// The whole text of a history: the version line, then every record.
std::string HistoryText(const THistory& history);

// A time as a record keeps it: "2024-05-01T12:03:22Z".
std::string TimeStamp(std::chrono::system_clock::time_point time);
// The time stamp of now, to the second.
std::string TimeStampNow();

// The record of an exercise's answers, ended at `when`: the kind of its
// questions (mixed when it asked both), the questions asked and answered right,
// and its tally.
TExerciseRecord RecordOf(const std::vector<TAnsweredQuestion>& answered,
                         const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                         bool practice, std::string when);

}  // namespace saltwise
