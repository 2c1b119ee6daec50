// The record of the questions answered in an exercise and the review made of
// it at the end: the score in words and one line for each false answer, in the
// order asked. The window, the text-mode drill and the web page all take their
// end texts from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// One compound as asked: the pair of ions, the charge drawn for the positive
// ion and the hydrogens attached to the negative one.
struct TAskedCompound {
    int32_t AnionIndex = 0;   // into aAnions
    int32_t CationIndex = 0;  // into aCations
    int32_t AnionCharge = 0;
    int32_t Hydrogens = 0;
    bool operator==(const TAskedCompound&) const = default;
};

// One answered question.
struct TAnsweredQuestion {
    TAskedCompound Compound;
    std::string Asked;       // as shown: the formula with subscript digits, or the name
    std::string Typed;       // the answer as typed
    std::string Correction;  // the correct answer as the evaluation line gave it
    bool Correct = false;
};

// The first line of the end message.
inline constexpr std::string_view ExerciseTerminatedText = "Exercise terminated...";
// What the review shows for an answer left empty or blank.
inline constexpr std::string_view NoAnswerText = "(no answer)";

// "17 of 20 correct (85%)", the percentage rounded as the Success cell is.
std::string ScoreInWords(int32_t correct, int32_t asked);

// The answers judged correct.
int32_t CountCorrect(const std::vector<TAnsweredQuestion>& answered);

// The compounds answered false, in the order asked.
std::vector<TAskedCompound> FalseCompounds(const std::vector<TAnsweredQuestion>& answered);

// A typed answer as the review shows it: "(no answer)" when it is empty or
// holds only blanks and tabs, else the text with every control character
// (a tab, a carriage return) as a blank, so that it stays on its line.
std::string ReviewedAnswer(const std::string& typed);

// The end message's text: "Exercise terminated..." and, on the line below,
// the score in words.
std::string EndMessageText(int32_t correct, int32_t asked);

// The end message's detail: one line per false answer, in the order asked,
// "NaCl — your answer: (no answer) — correct: sodium chloride"; empty when
// every answer was correct.
std::string ReviewDetail(const std::vector<TAnsweredQuestion>& answered);

// The drill's review lines: one per false answer, in the order asked, the
// question as shown, the answer as typed and the correction, separated by
// tabs; each line ends with a line feed.
std::string ReviewTabLines(const std::vector<TAnsweredQuestion>& answered);

}  // namespace saltwise
