// The score of an exercise: its four rows and the text of each cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace saltwise {

// The rows of the score, in their order: questions asked, correct, false, success.
inline constexpr int32_t ScoreRows = 4;
// The title of each row.
inline constexpr std::array<std::string_view, ScoreRows> ScoreTitles = {"Questions", "Correct",
                                                                        "False", "Success"};
// The text of each row's cell.
using TScoreCells = std::array<std::string, ScoreRows>;

// One score cell: value in decimal plus suffix, padded on the left to 5 characters.
std::string FormatCount(int32_t value, const std::string& suffix);

// correct * 100 / asked, rounded to nearest with ties to even; 0 when asked is below 1.
int32_t SuccessPercent(int32_t correct, int32_t asked);

}  // namespace saltwise
