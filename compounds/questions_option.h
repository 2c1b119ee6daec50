// The number-of-questions entry of the Options menu, read into a setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace saltwise {

// No exercise is shorter than this.
constexpr int32_t kFewestQuestions = 10;

// The setting an entry stands for: none for an empty entry (the setting stays),
// otherwise the entry's integer value, raised to kFewestQuestions when below it.
// Throws TConvertError when the entry is not a valid integer.
std::optional<int32_t> QuestionsOptionFromEntry(const std::string& entry);

}  // namespace saltwise
