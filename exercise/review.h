// The record of the questions answered in an exercise and the review made of
// it at the end: the score in words and one line for each false answer, in the
// order asked. The window, the text-mode drill and the web page all take their
// end texts from here.
//
// The record is kept small, for exercises of any length: the compound and what
// was shown of it, and the typed text of a false answer. The texts of a review
// line are built from it only for the false answers (TExercise::Review).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/mistake_kind.h"
#include "exercise/question_type.h"

namespace saltwise {

// One compound as asked: the pair of ions, the charge drawn for the positive
// ion and the hydrogens attached to the negative one.
struct TAskedCompound {
    int32_t PositiveIonIndex = 0;  // into PositiveIons
    int32_t NegativeIonIndex = 0;  // into NegativeIons
    int32_t PositiveIonCharge = 0;
    int32_t Hydrogens = 0;
    bool operator==(const TAskedCompound&) const = default;
};

// One answered question.
struct TAnsweredQuestion {
    TAskedCompound Compound;
    TQuestionType QuestionType = TQuestionType::FindName;
    bool AlternateShown = false;  // the alternate of the name was shown (FindFormula)
    bool Correct = false;
    std::string Typed;  // the answer as typed; kept for a false answer only
    // The kind of the answer's mistake; None when it was right at once. An
    // answer right on a second try is Correct and keeps its first mistake.
    TMistakeKind Mistake = TMistakeKind::None;
};

// One false answer as the review shows it.
struct TReviewLine {
    std::string Asked;       // as shown: the formula with subscript digits, or the name
    std::string Typed;       // the answer as typed
    std::string Correction;  // the correct answer as the evaluation line gave it
    bool operator==(const TReviewLine&) const = default;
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

// One line of the end message's detail, without a line end:
// "NaCl — your answer: (no answer) — correct: sodium chloride".
std::string DetailLine(const TReviewLine& line);

// The drill's review lines: one per false answer, in the order given, the
// question as shown, the answer as typed and the correction, separated by
// tabs; each line ends with a line feed.
std::string ReviewTabLines(const std::vector<TReviewLine>& review);

}  // namespace saltwise
