// What saltwise-cli check reports for the text of one catalogue file: the
// rules of catalogue/rules.h that its lines break, each as a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/rules.h"

namespace saltwise {

// One thing wrong with a catalogue, or worth a second look.
struct TFinding {
    TSeverity Severity;
    int64_t Line;  // 1-based; 0 when the finding concerns the whole file
    std::string Message;
};

// What checking one file found.
struct TFileReport {
    std::vector<TFinding> Findings;   // in line order
    bool Unreadable = false;          // a line the loader cannot read
    int64_t FirstUnreadableLine = 0;  // the first such line, where the loader stops; 0: none
    int64_t Entries = 0;              // data lines, that is ions, in the file
};

// Checks the bytes of a positive-ion catalogue (anions.txt).
TFileReport CheckAnionsText(std::string_view bytes);

// Checks the bytes of a negative-ion catalogue (cations.txt).
TFileReport CheckCationsText(std::string_view bytes);

}  // namespace saltwise
