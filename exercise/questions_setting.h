// The number-of-questions setting: its value at start, its lower bound, and the
// reading of a typed number into it. The window's Options entry and the
// command line's --questions share these rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace saltwise {

// The setting when the program starts.
inline constexpr int32_t DefaultQuestions = 20;
// No exercise is shorter than this.
inline constexpr int32_t FewestQuestions = 10;

// The setting a text stands for: its integer value, raised to FewestQuestions when
// below it. Throws TConvertError when the text is not a valid integer, the empty
// text included.
int32_t QuestionsSettingFromText(const std::string& text);

// The setting an entry of the number-of-questions box stands for: none for an
// empty entry (the setting stays), else QuestionsSettingFromText of the entry.
std::optional<int32_t> QuestionsOptionFromEntry(const std::string& entry);

}  // namespace saltwise
