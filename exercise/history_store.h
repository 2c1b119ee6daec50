// Where a face keeps the learner's history: a file for the window and
// saltwise-cli (history_file.h), the browser's storage for the page
// (history_text_store.h). Each call returns what the learner is to be told
// (a damaged history kept aside, one of a newer version, a failed write), or
// "" when there is nothing to tell; a store tells each such thing once.
#pragma once

#include <string>

#include "exercise/history.h"

namespace saltwise {

// The history kept and what the learner is told of reading it.
struct THistoryLoad {
    THistory History;
    std::string Notice;
};

class THistoryStore {
public:
    virtual ~THistoryStore() = default;
    // The history kept; a damaged one is kept aside and an empty one begins.
    virtual THistoryLoad Load() = 0;
    // Adds a record to the history kept.
    virtual std::string Append(const TExerciseRecord& record) = 0;
    // Forgets every record.
    virtual std::string Forget() = 0;
};

// What the learner is told of a history read that was not whole: where it is
// kept aside (aside) and why, or that a newer version wrote it. name is the
// file or the storage's place; "" for a history read whole.
std::string HistoryReadNotice(const THistoryRead& read, const std::string& name,
                              const std::string& aside);

// What the learner is told when the history cannot be saved: where and why.
std::string HistoryWriteNotice(const std::string& name, const std::string& reason);

}  // namespace saltwise
