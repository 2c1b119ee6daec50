// Small catalogues for the exercise tests, and the steps a learner takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/exercise.h"
#include "tests/support/recording_view.h"

namespace saltwise::test {

inline TPositiveIon PositiveIon(std::string symbol, std::string name,
                                std::vector<int32_t> charges) {
    return TPositiveIon{'M', std::move(symbol), std::move(name), std::move(charges)};
}

inline TNegativeIon NegativeIon(char group, std::string symbol, std::string name, int32_t charge,
                                int32_t maxH = 0) {
    return TNegativeIon{group, std::move(symbol), std::move(name), charge, maxH};
}

// Five positive and five negative ions: 25 pairs.
inline TPositiveIons FivePositiveIons() {
    return {PositiveIon("Na", "sodium", {1}), PositiveIon("K", "potassium", {1}),
            PositiveIon("Ca", "calcium", {2}), PositiveIon("Fe", "iron", {2, 3}),
            PositiveIon("NH4", "ammonium", {1})};
}
inline TNegativeIons FiveNegativeIons() {
    return {NegativeIon('A', "Cl", "chlor_ine", -1), NegativeIon('A', "O", "ox_ygen", -2),
            NegativeIon('B', "SO4", "sulfate", -2, 1), NegativeIon('B', "NO3", "nitrate", -1),
            NegativeIon('B', "OH", "hydroxide", -1)};
}

// The correct answer of the question on show, as the learner would type it.
inline std::string CorrectAnswer(const TExercise& exercise) {
    const TExerciseState& state = exercise.State();
    return state.QuestionType == TQuestionType::FindName ? state.Name : state.Formula;
}

// Types an answer into the answer box of the running mode and presses "Answer".
inline void Answer(TExercise& exercise, TRecordingView& view, const std::string& answer) {
    if (exercise.State().QuestionType == TQuestionType::FindName) {
        view.UName = answer;
    } else {
        view.UFormula = answer;
    }
    exercise.Press();
}

// Chooses a mode and starts an exercise of one question on a catalogue of one pair.
inline void AskTheOnlyPair(TExercise& exercise, TQuestionType questionType) {
    exercise.ChooseMode(questionType);
    exercise.Press();
}

// The false-answer lines of an end message's detail: what follows the weak
// spots and the blank line below them (the whole detail when it has none).
inline std::string FalseAnswerLines(const std::string& detail) {
    if (detail.rfind("Weak spots:\n", 0) != 0) {
        return detail;
    }
    const std::size_t blank = detail.find("\n\n");
    return blank == std::string::npos ? std::string() : detail.substr(blank + 2);
}

}  // namespace saltwise::test
