// The exercise cycle: one button drives an exercise of a fixed number of
// questions (start, ask, evaluate), draws pairs of ions never asked twice in
// one exercise, and keeps the score. It talks to the screen only through
// TExerciseView.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/view.h"

namespace saltwise {

// One asked pair of ions, told apart by its two catalogue indexes.
struct TDonePair {
    int32_t AnionIndex;
    int32_t CationIndex;
    bool operator==(const TDonePair&) const = default;
};

// What the next press of the question button does; the caption always shows it.
enum class TCycleState { Start, Answer, Question };

// The caption that shows a state: "Start", "Answer" or "Question".
std::string CaptionOf(TCycleState state);

// One score cell: value in decimal plus suffix, padded on the left to 5 characters.
std::string FormatCount(int32_t value, const std::string& suffix);

// correct * 100 / asked, rounded to nearest with ties to even; asked must be >= 1.
int32_t SuccessPercent(int32_t correct, int32_t asked);

// The state of the cycle, named as the window's fields are.
struct TExerciseState {
    int32_t iQuestionType = 1;      // 1 = find the name, anything else = find the formula
    int32_t iAnion = 0;             // index into aAnions of the current question
    int32_t iCation = 0;            // index into aCations of the current question
    int32_t iQuestionsTotal = 0;    // length of the running exercise
    int32_t iQuestionsOption = 20;  // the number-of-questions setting
    int32_t iQuestion = 0;          // questions asked so far, the current one included
    int32_t iCorrect = 0;           // answers judged correct so far
    std::string sFormula;           // correct formula, plain digits
    std::string sName;              // correct name
    std::string sUFormula;          // last formula typed
    std::string sUName;             // last name typed
    TAnions aAnions;
    TCations aCations;
    std::vector<TDonePair> aDone;  // pairs asked in the running exercise, in order
    TCycleState State = TCycleState::Start;
};

class TExercise {
public:
    explicit TExercise(TExerciseView& view, uint32_t seed = std::random_device{}());

    // Replaces the catalogues (done once, at window creation).
    void SetCatalogues(TAnions anions, TCations cations);
    // Seeds the random generator anew.
    void Seed(uint32_t seed);
    // The number-of-questions setting, read when an exercise starts.
    void SetQuestionsOption(int32_t questions);

    // One press of the question button: start, ask or evaluate, as the caption says.
    void btQuestionClick();
    // Chooses mode 1 (find the name) or 2 (find the formula): shows its controls,
    // empties the texts and the score, enables the button with "Start".
    void ChooseMode(int32_t questionType);

    const TExerciseState& State() const { return state_; }

private:
    // (implementation detail left to the exercise library)
    TExerciseView& view_;
    TExerciseState state_;
    std::mt19937 random_;
};

}  // namespace saltwise
