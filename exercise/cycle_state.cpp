/*
 * Maps each state of the question button to its caption, with "Start" for a value outside the
 * three.
 */
#include "exercise/cycle_state.h"

namespace saltwise {

std::string CaptionOf(TCycleState state) {
    switch (state) {
        case TCycleState::Start:
            return "Start";
        case TCycleState::Answer:
            return "Answer";
        case TCycleState::Question:
            return "Question";
    }
    return "Start";
}

}  // namespace saltwise
