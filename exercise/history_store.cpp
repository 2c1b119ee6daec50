/*
 * Words what the learner reads when a history cannot be read whole or cannot be saved, for the
 * file and the browser's storage alike. Names, reasons and the reader's problem pass through
 * DisplayText before they enter a sentence.
 */
#include "exercise/history_store.h"

#include "catalogue/display_text.h"

namespace saltwise {

std::string HistoryReadNotice(const THistoryRead& read, const std::string& name,
                              const std::string& aside) {
    const std::string shown = DisplayText(name);
    // Used for a damaged or foreign history only; for a newer one nothing is moved, and the stores
    // pass an empty aside.
    const std::string kept = "It is kept as " + DisplayText(aside) + ", and a new history begins.";
    switch (read.Status) {
        case THistoryStatus::Read:
            break;
        case THistoryStatus::Damaged:
            return "Your progress could not be read: " + shown + " is damaged at line " +
                   std::to_string(read.Line) + " (" + DisplayText(read.Problem) + "). " + kept;
        case THistoryStatus::Foreign:
            return "Your progress could not be read: " + shown +
                   " is not a Saltwise history (its first line is not \"" +
                   std::string(HistoryVersionLine) + "\"). " + kept;
        case THistoryStatus::Newer:
            return "Your progress is kept by a newer version of Saltwise in " + shown +
                   ". This version leaves it as it is and records nothing; update Saltwise to "
                   "keep your progress again.";
    }
    // Reached for a history read whole, which leaves nothing to tell.
    return {};
}

std::string HistoryWriteNotice(const std::string& name, const std::string& reason) {
    return "Your progress could not be saved in " + DisplayText(name) + ": " + DisplayText(reason) +
           ". The progress kept before is left as it was.";
}

}  // namespace saltwise
