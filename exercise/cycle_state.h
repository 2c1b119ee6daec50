// The state of the exercise cycle, which the question button's caption shows.
#pragma once

#include <string>

namespace saltwise {

// What the next press of the question button does; the caption always shows it.
enum class TCycleState { Start, Answer, Question };

// The caption that shows a state: "Start", "Answer" or "Question".
std::string CaptionOf(TCycleState state);

}  // namespace saltwise
