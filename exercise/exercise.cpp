#include "exercise/exercise.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

constexpr int32_t FindTheName = 1;
constexpr int32_t ScoreRows = 4;

// The number of entries a draw can reach: indexes are 32-bit integers.
int32_t DrawableCount(std::size_t size) {
    constexpr std::size_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(size, highest));
}

// Up to this many pairs (16 MB of bits) the asked pairs are kept as a bitmap.
constexpr uint64_t kMostBitmapPairs = uint64_t{1} << 27;

// The bit of a pair in a bitmap of anions x cations bits.
uint64_t PairBit(int32_t anionIndex, int32_t cationIndex, int32_t cations) {
    return static_cast<uint64_t>(anionIndex) * static_cast<uint64_t>(cations) +
           static_cast<uint64_t>(cationIndex);
}

uint64_t PairKey(int32_t anionIndex, int32_t cationIndex) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(anionIndex)) << 32) |
           static_cast<uint32_t>(cationIndex);
}

}  // namespace

TExercise::TExercise(TExerciseView& view, uint32_t seed) : view_(view), random_(seed) {}

void TExercise::SetCatalogues(TAnions anions, TCations cations) {
    state_.aAnions = std::move(anions);
    state_.aCations = std::move(cations);
    state_.aDone.clear();
    doneKeys_.clear();
    drawableAnions_ = DrawableCount(state_.aAnions.size());
    drawableCations_ = DrawableCount(state_.aCations.size());
    chargedAnions_ = static_cast<uint64_t>(
        std::count_if(state_.aAnions.begin(), state_.aAnions.begin() + drawableAnions_,
                      [](const TAnion& anion) { return !anion.Charges.empty(); }));
    const uint64_t bits = PairBit(drawableAnions_, 0, drawableCations_);
    doneBits_.assign(bits <= kMostBitmapPairs ? bits : 0, false);
}

void TExercise::Seed(uint32_t seed) {
    random_.seed(seed);
}

void TExercise::SetQuestionsOption(int32_t questions) {
    state_.iQuestionsOption = questions;
}

uint64_t TExercise::PairCount() const {
    return chargedAnions_ * static_cast<uint64_t>(drawableCations_);
}

void TExercise::btQuestionClick() {
    if (!enabled_) {
        return;
    }
    const std::string caption = view_.QuestionCaption();
    if (caption == CaptionOf(TCycleState::Start)) {
        if (PairCount() == 0) {
            view_.ShowInformation(std::string(MessageTitle), std::string(NoIonsText));
            state_.State = TCycleState::Start;
            return;
        }
        StartExercise();
        AskQuestion();
    } else if (caption == CaptionOf(TCycleState::Question)) {
        AskQuestion();
    } else {
        EvaluateAnswer();
    }
}

void TExercise::ChooseMode(int32_t questionType) {
    state_.iQuestionType = questionType;
    view_.ShowModeControls(questionType);
    if (questionType == FindTheName) {
        view_.SetFormulaText("");
        view_.SetUNameText("");
    } else {
        view_.SetNameText("");
        view_.SetUFormulaText("");
    }
    view_.SetEvalText("");
    for (int32_t row = 0; row < ScoreRows; ++row) {
        view_.SetScoreCell(row, "");
    }
    enabled_ = true;
    view_.SetQuestionEnabled(true);
    SetCycleState(TCycleState::Start);
}

void TExercise::SetCycleState(TCycleState state) {
    state_.State = state;
    view_.SetQuestionCaption(CaptionOf(state));
}

void TExercise::StartExercise() {
    if (!doneBits_.empty()) {
        for (const TDonePair& pair : state_.aDone) {
            doneBits_[PairBit(pair.AnionIndex, pair.CationIndex, drawableCations_)] = false;
        }
    }
    state_.aDone.clear();
    doneKeys_.clear();
    // An exercise never asks for more pairs than there are, so a new pair is
    // always left to draw.
    const uint64_t pairs = PairCount();
    const int32_t option = state_.iQuestionsOption;
    state_.iQuestionsTotal =
        option > 0 && static_cast<uint64_t>(option) > pairs ? static_cast<int32_t>(pairs) : option;
    state_.iQuestion = 0;
    state_.iCorrect = 0;
}

void TExercise::AskQuestion() {
    if (state_.aDone.size() >= PairCount()) {
        // Only reachable when the catalogues were replaced during an exercise.
        EndExercise();
        return;
    }
    ++state_.iQuestion;
    DrawNewPair();

    const TAnion& anion = state_.aAnions[static_cast<size_t>(state_.iAnion)];
    const TCation& cation = state_.aCations[static_cast<size_t>(state_.iCation)];
    const int32_t anionCharge =
        anion.Charges[static_cast<size_t>(Random(DrawableCount(anion.Charges.size())))];
    // Hydrogen as the positive ion never gets hydrogens added to the negative one;
    // a negative MaxH adds none either.
    const int32_t hydrogens = cation.MaxH > 0 && anion.Symbol != "H" ? Random(cation.MaxH) + 1 : 0;

    state_.sFormula =
        CompoundFormula(anion.Symbol, anionCharge, cation.Symbol, cation.Charge, hydrogens);
    state_.sName = CompoundName(anion, cation, anionCharge, hydrogens);
    ShowQuestion();
}

void TExercise::DrawNewPair() {
    for (;;) {
        const int32_t anionIndex = Random(drawableAnions_);
        const int32_t cationIndex = Random(drawableCations_);
        // A positive ion without a charge forms no compound: its pairs are never new.
        if (state_.aAnions[static_cast<size_t>(anionIndex)].Charges.empty()) {
            continue;
        }
        bool isNew = false;
        if (!doneBits_.empty()) {
            auto bit = doneBits_[PairBit(anionIndex, cationIndex, drawableCations_)];
            isNew = !bit;
            bit = true;
        } else {
            isNew = doneKeys_.insert(PairKey(anionIndex, cationIndex)).second;
        }
        if (isNew) {
            state_.iAnion = anionIndex;
            state_.iCation = cationIndex;
            state_.aDone.push_back(TDonePair{anionIndex, cationIndex});
            return;
        }
    }
}

void TExercise::ShowQuestion() {
    if (state_.iQuestionType == FindTheName) {
        view_.SetFormulaText(SubscriptFormula(state_.sFormula));
        view_.SetUNameText("");
        view_.FocusUName();
    } else {
        view_.SetNameText(state_.sName);
        if (Random(2) == 0) {
            const std::string alternate = AlternateName(state_.sName);
            // An alternate that writes out an oxidation state is never shown.
            if (alternate.find('(') == std::string::npos) {
                view_.SetNameText(alternate);
            }
        }
        view_.SetUFormulaText("");
        view_.FocusUFormula();
    }
    view_.SetEvalText("");
    SetCycleState(TCycleState::Answer);
}

void TExercise::EvaluateAnswer() {
    bool correct = false;
    std::string correction;
    if (state_.iQuestionType == FindTheName) {
        state_.sUName = view_.UNameText();
        correct = state_.sUName == state_.sName || state_.sUName == AlternateName(state_.sName);
        correction = state_.sName;
    } else {
        state_.sUFormula = view_.UFormulaText();
        view_.SetUFormulaText(SubscriptFormula(state_.sUFormula));
        correct = state_.sUFormula == state_.sFormula;
        correction = SubscriptFormula(state_.sFormula);
    }

    if (correct) {
        view_.SetEvalText(std::string(CorrectText));
        ++state_.iCorrect;
    } else {
        view_.SetEvalText(std::string(FalsePrefix) + correction);
    }
    ShowScore();

    if (state_.iQuestion < state_.iQuestionsTotal) {
        SetCycleState(TCycleState::Question);
        view_.FocusQuestion();
    } else {
        EndExercise();
    }
}

void TExercise::ShowScore() {
    view_.SetScoreCell(0, FormatCount(state_.iQuestion, ""));
    view_.SetScoreCell(1, FormatCount(state_.iCorrect, ""));
    view_.SetScoreCell(2, FormatCount(state_.iQuestion - state_.iCorrect, ""));
    view_.SetScoreCell(3, FormatCount(SuccessPercent(state_.iCorrect, state_.iQuestion), "%"));
}

void TExercise::EndExercise() {
    view_.ShowInformation(std::string(MessageTitle), std::string(ExerciseTerminatedText));
    enabled_ = false;
    view_.SetQuestionEnabled(false);
    if (state_.State != TCycleState::Answer) {
        SetCycleState(TCycleState::Answer);
    }
}

int32_t TExercise::Random(int32_t n) {
    if (n < 1) {
        return 0;
    }
    std::uniform_int_distribution<int32_t> draw(0, n - 1);
    return draw(random_);
}

}  // namespace saltwise
