// The page's progress: the history kept in the browser's storage (the
// script hands the stored text in and stores what it is handed back), and
// what the Progress box shows of it, the chart as inline SVG among it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercise/history_text_store.h"
#include "exercise/progress.h"
#include "exercise/session.h"

namespace saltwise {

// The chart of the rates: a line over the last exercises, 0% at the bottom,
// as one <svg> element of width by height, labelled for screen readers with
// the title and every rate; nothing from a catalogue is in it.
std::string RatesSvg(const std::vector<TRate>& rates, int width = 480, int height = 160);

class TPageProgress {
public:
    // Keeping on: the stored text is the history, and the session records
    // into it; off: nothing is read or written.
    void Start(TSession& session, bool keep, std::string storedText);
    bool Keeping() const { return store_.has_value(); }
    // The history's progress and what the learner is told of reading it.
    TProgress Progress(std::string& notice);
    // Forgets the history; what the learner is told.
    std::string Forget();
    // The texts the page stores, since the last call.
    std::vector<TStoredText> TakeWrites();

private:
    std::optional<THistoryTextStore> store_;
};

}  // namespace saltwise
