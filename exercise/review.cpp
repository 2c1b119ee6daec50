/*
 * Turns the record of answered questions into the texts shown at the end of an exercise.
 * CountCorrect and FalseCompounds draw on the record itself, while DetailLine and ReviewTabLines
 * lay out finished review lines, passing each field through OneLine so that it cannot break the
 * layout.
 */
#include "exercise/review.h"

#include <algorithm>

#include "catalogue/display_text.h"
#include "exercise/score.h"

namespace saltwise {
namespace {

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
// negative there and count as control characters.
bool IsControl(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F;
}

// The text with every control character as a blank, a field of one line, and
// whatever else a screen would obey shown as DisplayText shows it.
std::string OneLine(std::string text) {
    // Tabs and line feeds become blanks here, so those that ReviewTabLines adds remain the only
    // separators.
    std::replace_if(text.begin(), text.end(), IsControl, ' ');
    return DisplayText(text);
}

}  // namespace

std::string ScoreInWords(int32_t correct, int32_t asked) {
    return std::to_string(correct) + " of " + std::to_string(asked) + " correct (" +
           std::to_string(SuccessPercent(correct, asked)) + "%)";
}

int32_t CountCorrect(const std::vector<TAnsweredQuestion>& answered) {
    return static_cast<int32_t>(std::count_if(
        answered.begin(), answered.end(), [](const TAnsweredQuestion& a) { return a.Correct; }));
}

std::vector<TAskedCompound> FalseCompounds(const std::vector<TAnsweredQuestion>& answered) {
    std::vector<TAskedCompound> compounds;
    for (const TAnsweredQuestion& answer : answered) {
        if (!answer.Correct) {
            // A compound answered false twice is listed twice.
            compounds.push_back(answer.Compound);
        }
    }
    return compounds;
}

std::string ReviewedAnswer(const std::string& typed) {
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        return std::string(NoAnswerText);
    }
    return OneLine(typed);
}

std::string EndMessageText(int32_t correct, int32_t asked) {
    return std::string(ExerciseTerminatedText) + "\n" + ScoreInWords(correct, asked);
}

std::string DetailLine(const TReviewLine& line) {
    return OneLine(line.Asked) + " \u2014 your answer: " + ReviewedAnswer(line.Typed) +
           " \u2014 correct: " + OneLine(line.Correction);
}

std::string ReviewTabLines(const std::vector<TReviewLine>& review) {
    std::string lines;
    for (const TReviewLine& line : review) {
        lines += OneLine(line.Asked) + '\t' + ReviewedAnswer(line.Typed) + '\t' +
                 OneLine(line.Correction) + '\n';
    }
    return lines;
}

}  // namespace saltwise
