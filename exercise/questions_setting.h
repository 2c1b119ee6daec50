// The number-of-questions setting: its value at start and its lower bound
// (settings.h reads a typed number into it).
#pragma once

#include <cstdint>

namespace saltwise {

// The setting when the program starts.
inline constexpr int32_t DefaultQuestions = 20;
// No exercise is shorter than this.
inline constexpr int32_t FewestQuestions = 10;

}  // namespace saltwise
