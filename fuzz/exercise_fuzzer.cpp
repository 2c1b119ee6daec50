// Whole exercises on catalogues parsed from fuzz bytes: mode switches, changes
// of the setting, right, wrong and arbitrary answers, run to the end or
// abandoned, and practice rounds of the compounds missed. After every step the
// screen must show what the cycle promises: no pair twice in one exercise, the
// evaluation and score of each answer, the end message with its review after
// exactly min(setting, pairs) questions, and practice rounds of exactly the
// compounds missed, as they were missed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "exercise/exercise.h"
#include "exercise/review.h"
#include "exercise/status_text.h"
#include "fuzz/catalogue_checks.h"
#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"
#include "tests/support/recording_view.h"

namespace {

using saltwise::fuzz::Require;
using saltwise::test::TFocus;

constexpr int MaxPresses = 800;  // keeps one input's run short
constexpr int MaxCatalogueBytes = 2048;

template <typename TList, typename TParse>
TList ParseOrEmpty(TParse parse, const std::string& bytes) {
    try {
        return parse(bytes);
    } catch (const saltwise::TRunTimeError&) {
        return {};  // the window goes on with an empty catalogue
    }
}

std::string Cell(int64_t value, const std::string& suffix) {
    std::string text = std::to_string(value) + suffix;
    if (text.size() < 5) {
        text.insert(0, 5 - text.size(), ' ');
    }
    return text;
}

// Drives the cycle and keeps what the screen must show.
class TDriver {
public:
    TDriver(saltwise::TAnions anions, saltwise::TCations cations, uint32_t seed)
        : exercise_(view_, seed),
          pairs_(static_cast<int64_t>(anions.size()) * static_cast<int64_t>(cations.size())),
          empty_(anions.empty() || cations.empty()),
          anionCount_(anions.size()),
          cationCount_(cations.size()) {
        exercise_.SetCatalogues(std::move(anions), std::move(cations));
    }

    void ChooseMode(saltwise::TQuestionType mode) {
        if (mode != mode_) {
            mistakes_.clear();
        }
        practising_ = false;
        exercise_.ChooseMode(mode);
        mode_ = mode;
        Require(view_.PractiseEnabled == !mistakes_.empty(),
                "Practise mistakes enabled without mistakes, or disabled with some");
        Require(!view_.AnswerReadOnly && view_.Status.empty(),
                "a mode switch leaves the answer box locked or a status text");
        Require(view_.Caption == "Start" && view_.Enabled, "a mode switch leaves no enabled Start");
        Require(view_.ShownMode == mode, "a mode switch shows the controls of another mode");
        Require(view_.Eval.empty() && view_.Hint.empty(),
                "a mode switch keeps the evaluation or the hint line");
        Require(mode == saltwise::TQuestionType::FindName
                    ? view_.Formula.empty() && view_.UName.empty()
                    : view_.Name.empty() && view_.UFormula.empty(),
                "a mode switch keeps the texts of its mode");
        for (const std::string& cell : view_.Score) {
            Require(cell.empty(), "a mode switch keeps the score");
        }
    }

    void SetOption(int32_t option) {
        option_ = option;
        exercise_.SetQuestionsOption(option);
    }

    // One press of the button, typing `answer` first when an answer is due.
    // Returns false when the button cannot be pressed.
    bool Press(const std::string& answer, bool formed = false) {
        if (!view_.Enabled || presses_ >= MaxPresses) {
            return false;
        }
        ++presses_;
        const std::string caption = view_.Caption;
        if (caption == "Start") {
            Start();
        } else if (caption == "Question") {
            Ask();
        } else {
            Require(caption == "Answer", "the caption is none of Start, Question, Answer");
            Evaluate(answer, formed);
        }
        return true;
    }

    // File, "Practise mistakes".
    void Practise() {
        const size_t messages = view_.Messages.size();
        if (mistakes_.empty()) {
            const bool enabled = view_.Enabled;
            const std::string caption = view_.Caption;
            const int32_t question = exercise_.State().iQuestion;
            exercise_.PractiseMistakes();
            Require(view_.Messages.size() == messages && view_.Enabled == enabled &&
                        view_.Caption == caption && exercise_.State().iQuestion == question,
                    "Practise mistakes without mistakes changed the exercise");
            return;
        }
        round_ = mistakes_;
        practising_ = true;
        total_ = static_cast<int64_t>(mistakes_.size());
        asked_ = 0;
        correct_ = 0;
        done_.clear();
        wrong_.clear();
        exercise_.PractiseMistakes();
        for (const std::string& cell : view_.Score) {
            Require(cell.empty(), "a practice round starts with the old score");
        }
        Require(view_.Enabled && !view_.AnswerReadOnly, "a practice round starts locked");
        CheckAsked(messages);
    }

    // The answer the cycle takes as right for the question shown.
    std::string RightAnswer() const {
        return mode_ == saltwise::TQuestionType::FindName ? exercise_.State().sName
                                                          : exercise_.State().sFormula;
    }

private:
    void Start() {
        const size_t messages = view_.Messages.size();
        if (empty_) {
            exercise_.btQuestionClick();
            Require(
                view_.Messages.size() == messages + 1 &&
                    view_.Messages.back().Title == "Ionic compounds" &&
                    view_.Messages.back().Text == "No ions to ask: the ion catalogues are empty.",
                "Start on an empty catalogue without its message");
            Require(view_.Caption == "Start" && view_.Enabled, "an empty catalogue leaves Start");
            return;
        }
        total_ = std::min<int64_t>(option_, pairs_);
        asked_ = 0;
        correct_ = 0;
        done_.clear();
        wrong_.clear();
        mistakes_.clear();
        Ask();
        Require(!view_.PractiseEnabled, "a new exercise keeps the mistakes of the last");
    }

    void Ask() {
        const size_t messages = view_.Messages.size();
        exercise_.btQuestionClick();
        CheckAsked(messages);
    }

    // The question just asked, `messages` the count of messages before it.
    void CheckAsked(size_t messages) {
        const saltwise::TExerciseState& state = exercise_.State();
        ++asked_;
        Require(state.iQuestion == asked_, "iQuestion does not count the questions asked");
        Require(state.iAnion >= 0 && static_cast<size_t>(state.iAnion) < anionCount_ &&
                    state.iCation >= 0 && static_cast<size_t>(state.iCation) < cationCount_,
                "a drawn index outside its catalogue");
        Require(done_.insert({state.iAnion, state.iCation}).second,
                "a pair asked twice in one exercise");
        Require(state.aDone.size() == done_.size(), "aDone does not hold the pairs asked");
        Require(view_.Caption == "Answer" && view_.Eval.empty() && view_.Hint.empty(),
                "a question not shown as asked");
        Require(view_.Messages.size() == messages, "a message while asking");
        Require(view_.Status == saltwise::QuestionOfText(static_cast<int32_t>(asked_),
                                                         static_cast<int32_t>(total_)),
                "the status bar does not count the question");
        if (practising_) {
            const auto missed = round_.find({state.iAnion, state.iCation});
            Require(missed != round_.end(), "a practice round asks a compound not missed");
            Require(missed != round_.end() && missed->second == state.sFormula,
                    "a practice round asks a compound with another charge or hydrogen count");
        }
        if (mode_ == saltwise::TQuestionType::FindName) {
            Require(view_.Formula == saltwise::SubscriptFormula(state.sFormula),
                    "mode 1 does not show the formula with subscripts");
            Require(view_.UName.empty() && view_.Focus == TFocus::UName,
                    "mode 1 answer box not emptied and focused");
        } else {
            const std::string alternate = saltwise::AlternateName(state.sName);
            Require(view_.Name == state.sName ||
                        (view_.Name == alternate && alternate.find('(') == std::string::npos),
                    "mode 2 shows neither the name nor an alternate without \"(\"");
            Require(view_.UFormula.empty() && view_.Focus == TFocus::UFormula,
                    "mode 2 answer box not emptied and focused");
        }
    }

    void Evaluate(const std::string& answer, bool formed) {
        const saltwise::TExerciseState& state = exercise_.State();
        const std::string name = state.sName;
        const std::string formula = state.sFormula;
        bool exact = false;
        if (mode_ == saltwise::TQuestionType::FindName) {
            view_.UName = answer;
            exact = answer == name || answer == saltwise::AlternateName(name);
        } else {
            view_.UFormula = answer;
            exact = answer == formula;
        }
        const std::pair<int32_t, int32_t> pair = {state.iAnion, state.iCation};
        const size_t messages = view_.Messages.size();
        exercise_.btQuestionClick();
        const bool right = view_.Eval == "This is correct.";
        correct_ += right ? 1 : 0;
        if (!right) {
            wrong_[pair] = formula;
        }

        const std::string correction =
            mode_ == saltwise::TQuestionType::FindName ? name : saltwise::SubscriptFormula(formula);
        Require(right || view_.Eval == "False! Correct is: " + correction,
                "the evaluation line is neither correct nor the correction");
        Require(!exact || right, "an answer typed as built is judged false");
        Require(!formed || right, "a right answer with a trailing blank is judged false");
        Require(exact == (right && view_.Hint.empty()),
                "a note for an exact answer, or none for one brought to form");
        Require(right || (!view_.Hint.empty() && view_.HintKind == saltwise::THintKind::Hint),
                "a false answer without its hint");
        Require(!right || exact ||
                    (view_.HintKind == saltwise::THintKind::Note &&
                     (view_.Hint.starts_with("Written as: ") ||
                      view_.Hint.starts_with("Systematic name: "))),
                "an answer brought to form without its note");
        Require(view_.Hint.find('\n') == std::string::npos, "a hint of more than one line");
        if (mode_ != saltwise::TQuestionType::FindName) {
            Require(view_.UFormula == saltwise::SubscriptFormula(answer),
                    "the typed formula is not shown back with subscripts");
        }
        const int64_t percent = std::llround(
            std::nearbyint(static_cast<double>(correct_) * 100.0 / static_cast<double>(asked_)));
        Require(view_.Score[0] == Cell(asked_, "") && view_.Score[1] == Cell(correct_, "") &&
                    view_.Score[2] == Cell(asked_ - correct_, "") &&
                    view_.Score[3] == Cell(percent, "%"),
                "the score cells do not show the count");
        if (asked_ < total_) {
            Require(view_.Caption == "Question" && view_.Enabled && view_.Focus == TFocus::Question,
                    "questions are left but the button does not offer the next");
            Require(view_.Messages.size() == messages, "an end message before the last question");
        } else {
            Require(view_.Messages.size() == messages + 1 &&
                        view_.Messages.back().Title == "Ionic compounds" &&
                        view_.Messages.back().Text ==
                            saltwise::EndMessageText(static_cast<int32_t>(correct_),
                                                     static_cast<int32_t>(asked_)),
                    "no end message after min(setting, pairs) questions");
            Require(!view_.Enabled && view_.Caption == "Answer",
                    "the button is not left disabled with Answer at the end");
            const std::string& detail = view_.Messages.back().Detail;
            const size_t lines =
                detail.empty()
                    ? 0
                    : static_cast<size_t>(std::count(detail.begin(), detail.end(), '\n')) + 1;
            Require(lines == wrong_.size(), "the review does not list every false answer once");
            mistakes_ = wrong_;
            practising_ = false;
            Require(view_.PractiseEnabled == !mistakes_.empty() &&
                        exercise_.Mistakes().size() == mistakes_.size(),
                    "the compounds missed are not kept for practice");
            Require(
                view_.AnswerReadOnly && view_.Status == saltwise::AfterEndText(!mistakes_.empty()),
                "the end leaves the answer box open or says nothing of what comes next");
        }
    }

    saltwise::test::TRecordingView view_;
    saltwise::TExercise exercise_;
    const int64_t pairs_;
    const bool empty_;
    const size_t anionCount_;
    const size_t cationCount_;
    saltwise::TQuestionType mode_ = saltwise::TQuestionType::FindName;
    int32_t option_ = 20;
    int64_t total_ = 0;
    int64_t asked_ = 0;
    int64_t correct_ = 0;
    std::set<std::pair<int32_t, int32_t>> done_;
    // The pairs answered false in the running exercise, the compounds missed in
    // the last that ended, and those of the running practice round, each with
    // the formula it was asked with.
    std::map<std::pair<int32_t, int32_t>, std::string> wrong_;
    std::map<std::pair<int32_t, int32_t>, std::string> mistakes_;
    std::map<std::pair<int32_t, int32_t>, std::string> round_;
    bool practising_ = false;
    int presses_ = 0;
};

int32_t DrawOption(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(1, 40)
                               : input.ConsumeIntegralInRange<int32_t>(1, INT32_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string anionBytes = input.ConsumeRandomLengthString(MaxCatalogueBytes);
    const std::string cationBytes = input.ConsumeRandomLengthString(MaxCatalogueBytes);
    saltwise::TAnions anions = ParseOrEmpty<saltwise::TAnions>(
        [](const std::string& bytes) { return saltwise::ParseAnions(bytes); }, anionBytes);
    saltwise::TCations cations = ParseOrEmpty<saltwise::TCations>(
        [](const std::string& bytes) { return saltwise::ParseCations(bytes); }, cationBytes);
    saltwise::fuzz::CheckAnions(anions);
    saltwise::fuzz::CheckCations(cations);

    TDriver driver(std::move(anions), std::move(cations), input.ConsumeIntegral<uint32_t>());
    driver.SetOption(DrawOption(input));
    driver.ChooseMode(saltwise::TQuestionType::FindName);
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
                driver.ChooseMode(saltwise::TQuestionType::FindName);
                break;
            case 1:
                driver.ChooseMode(saltwise::TQuestionType::FindFormula);
                break;
            case 2:
                driver.SetOption(DrawOption(input));
                break;
            case 3:
                driver.Press(driver.RightAnswer());
                break;
            case 4:
                driver.Press(input.ConsumeRandomLengthString(24));
                break;
            case 5:
                driver.Press(driver.RightAnswer() + " ", true);
                break;
            case 6:
                driver.Practise();
                break;
            default:  // runs the exercise to its end with right answers
                while (driver.Press(driver.RightAnswer())) {
                }
                break;
        }
    }
    return 0;
}
