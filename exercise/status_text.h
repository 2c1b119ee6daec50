// The status bar's texts: where the learner stands during an exercise, and
// what to do next once it has ended.
#pragma once

#include <cstdint>
#include <string>

namespace saltwise {

// "Question 10 of 20".
std::string QuestionOfText(int32_t question, int32_t total);

// After the end of an exercise: how to start the next one, and, when
// compounds were missed, how to practise them. Short enough for one line of
// the window's status bar.
std::string AfterEndText(bool canPractise);

}  // namespace saltwise
