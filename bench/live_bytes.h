// Counts the bytes held through the global operator new in the executable
// that links live_bytes.cpp (the worksheet benchmark only): those held now,
// and the most held at once since the last reset of the peak.
#pragma once

#include <cstdint>

namespace saltwise::bench {

// The bytes allocated through operator new and not yet freed.
int64_t LiveBytes();
// The most bytes held at once since the last ResetPeakBytes (or the start).
int64_t PeakBytes();
// Starts the peak again from the bytes held now.
void ResetPeakBytes();

}  // namespace saltwise::bench
