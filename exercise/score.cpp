#include "exercise/score.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace saltwise {
namespace {

constexpr std::string::size_type ScoreCellWidth = 5;

// Rounds to the nearest integer, a tie going to the even one, whatever the
// floating-point environment's rounding mode.
double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

std::string FormatCount(int32_t value, const std::string& suffix) {
    std::string cell = std::to_string(value) + suffix;
    if (cell.size() < ScoreCellWidth) {
        cell.insert(0, ScoreCellWidth - cell.size(), ' ');
    }
    return cell;
}

int32_t SuccessPercent(int32_t correct, int32_t asked) {
    if (asked < 1) {
        return 0;
    }
    const double percent =
        RoundHalfToEven(static_cast<double>(correct) * 100.0 / static_cast<double>(asked));
    // Only counts that no exercise produces (more correct than asked) come near the limits.
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(percent, lowest, highest));
}

}  // namespace saltwise
