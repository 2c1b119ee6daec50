// Whole exercises on catalogues parsed from fuzz bytes, with exclusion rules
// made from the catalogues' ions: mode switches, changes of the setting,
// right, wrong and arbitrary answers, run to the end or abandoned, and practice
// rounds of the compounds missed. After every step the screen must show what
// the cycle promises: no pair and no formula twice in one exercise, no
// excluded compound, the evaluation and score of each answer judged against
// every askable compound, the end message with its review after
// min(setting, pairs) questions, or earlier only when no undrawn pair can give
// a formula not yet asked, and practice rounds of exactly the compounds
// missed, as they were missed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/review.h"
#include "exercise/status_text.h"
#include "exercise/weak_spots.h"
#include "fuzz/catalogue_checks.h"
#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"
#include "tests/support/recording_view.h"

namespace {

using saltwise::fuzz::Require;
using saltwise::test::TFocus;

// Counted over the whole input, not per exercise. It also ends the run-to-the-end loop when the
// button stays enabled.
constexpr int MaxPresses = 800;  // keeps one input's run short
constexpr int MaxCatalogueBytes = 2048;

// TList appears just as the return type, so callers must name it, while TParse is deduced. An
// exception other than TRunTimeError passes through and ends the run.
template <typename TList, typename TParse>
TList ParseOrEmpty(TParse parse, const std::string& bytes) {
    try {
        return parse(bytes);
    } catch (const saltwise::TRunTimeError&) {
        return {};  // the window goes on with an empty catalogue
    }
}

// The rules as a teacher reads them: the last rule that covers a compound decides.
bool NaivelyAsked(const saltwise::TExclusionRules& rules, const saltwise::TPositiveIon& positiveIon,
                  int32_t charge, const saltwise::TNegativeIon& negativeIon, int32_t hydrogens) {
    // Walking from the back makes the first covering rule found the last one written. With "never
    // * with *" followed by "allow Na with Cl", the compound of Na and Cl is asked and the others
    // are not.
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        // A form without a charge covers all charges of its symbol. Symbols are compared, not
        // indexes, so catalogue entries that share a symbol are covered together.
        const bool positive = std::any_of(
            rule->Positives.begin(), rule->Positives.end(), [&](const saltwise::TPositiveForm& f) {
                return f.Symbol.empty() ||
                       (f.Symbol == positiveIon.Symbol && (!f.Charge || *f.Charge == charge));
            });
        // Hydrogens is tested for presence before its value, because a form that holds 0 differs
        // from one that leaves the count open.
        const bool negative = std::any_of(
            rule->Negatives.begin(), rule->Negatives.end(), [&](const saltwise::TNegativeForm& f) {
                return f.Symbol.empty() || (f.Symbol == negativeIon.Symbol &&
                                            (!f.Hydrogens || *f.Hydrogens == hydrogens));
            });
        if (positive && negative) {
            return rule->Verb == saltwise::TExclusionVerb::Allow;
        }
    }
    // A compound that no rule covers is asked, so an empty rule list leaves out nothing.
    return true;
}

// One compound the exercise can ask, with its texts.
struct TAskable {
    // Both ions are kept as catalogue indexes, to be compared with the indexes in the exercise's
    // state. Compounds that differ in charge or hydrogens share the same two indexes.
    int32_t PositiveIon;
    int32_t NegativeIon;
    std::string Formula;
    std::string Name;
    std::string Alternate;
};

// Builds the reference list that the driver judges against, by trying each charge and hydrogen
// count of each pair and keeping what NaivelyAsked lets through. It costs one pass over the whole
// product, which the byte limit on the catalogues keeps small.
std::vector<TAskable> AskableCompounds(const saltwise::TPositiveIons& positiveIons,
                                       const saltwise::TNegativeIons& negativeIons,
                                       const saltwise::TExclusionRules& rules) {
    std::vector<TAskable> askable;
    for (size_t a = 0; a < positiveIons.size(); ++a) {
        for (const int32_t charge : positiveIons[a].Charges) {
            for (size_t c = 0; c < negativeIons.size(); ++c) {
                // The positive ion H gets no extra hydrogens, whatever the negative ion allows.
                // The max turns a negative MaxH into 0, so that the loop below still runs once.
                const int32_t most =
                    positiveIons[a].Symbol == "H" ? 0 : std::max(negativeIons[c].MaxH, 0);
                // An ion that can take hydrogens is asked with at least one: MaxH 2 gives h = 1
                // and 2, not 0. MaxH 0 gives the single pass h = 0.
                for (int32_t h = most > 0 ? 1 : 0; h <= most; ++h) {
                    if (NaivelyAsked(rules, positiveIons[a], charge, negativeIons[c], h)) {
                        const std::string name =
                            saltwise::CompoundName(positiveIons[a], negativeIons[c], charge, h);
                        askable.push_back({static_cast<int32_t>(a), static_cast<int32_t>(c),
                                           saltwise::CompoundFormula(positiveIons[a].Symbol, charge,
                                                                     negativeIons[c].Symbol,
                                                                     negativeIons[c].Charge, h),
                                           name, saltwise::AlternateName(name)});
                    }
                }
            }
        }
    }
    return askable;
}

// Rules made of the catalogues' own ions, so that most of them can be read.
std::string MadeRules(FuzzedDataProvider& input, const saltwise::TPositiveIons& positiveIons,
                      const saltwise::TNegativeIons& negativeIons) {
    // Writes one line per rule, a verb, one to three positive forms, "with" and one to three
    // negative forms. The text goes through ReadExclusions like any other, so a symbol that cannot
    // be read back costs just its own line.
    std::string text;
    const int rules = input.ConsumeIntegralInRange(0, 8);
    // The emptiness tests protect the index draws below, where size() - 1 of an empty list would
    // wrap around to a huge number.
    for (int r = 0; r < rules && !positiveIons.empty() && !negativeIons.empty(); ++r) {
        text += input.ConsumeBool() ? "never" : "allow";
        for (int f = input.ConsumeIntegralInRange(1, 3); f > 0; --f) {
            const saltwise::TPositiveIon& positiveIon =
                positiveIons[input.ConsumeIntegralInRange<size_t>(0, positiveIons.size() - 1)];
            switch (input.ConsumeIntegralInRange(0, 2)) {
                case 0:
                    text += " *";
                    break;
                case 1:
                    text += " " + positiveIon.Symbol;
                    break;
                default: {
                    // Needs at least one charge, or the upper bound would wrap around.
                    // CheckPositiveIons has established that before this function is called.
                    const int32_t charge = positiveIon.Charges[input.ConsumeIntegralInRange<size_t>(
                        0, positiveIon.Charges.size() - 1)];
                    // to_string writes the minus sign itself, so just the plus is added: Fe with 3
                    // gives "Fe+3", a charge of -1 gives "-1" after the symbol.
                    text += " " + positiveIon.Symbol + (charge >= 0 ? "+" : "") +
                            std::to_string(charge);
                }
            }
        }
        text += " with";
        for (int f = input.ConsumeIntegralInRange(1, 3); f > 0; --f) {
            const saltwise::TNegativeIon& negativeIon =
                negativeIons[input.ConsumeIntegralInRange<size_t>(0, negativeIons.size() - 1)];
            // Drawn before the choice of "*", so the input bytes are used up even when the count
            // is not needed.
            const int32_t hydrogens =
                input.ConsumeIntegralInRange(0, std::max(negativeIon.MaxH, 0));
            if (input.ConsumeBool()) {
                text += " *";
            } else if (hydrogens == 0) {
                text += " " + negativeIon.Symbol;
            } else {
                // A count of 1 is not written out: PO4 gives "HPO4" for 1 and "H2PO4" for 2.
                text += std::string(" H") + (hydrogens > 1 ? std::to_string(hydrogens) : "") +
                        negativeIon.Symbol;
            }
        }
        text += "\n";
    }
    return text;
}

// Right-aligns to five characters, suffix included: 7 gives four blanks and "7", 50 with "%" gives
// two blanks and "50%". Longer texts stay whole, and the size test keeps 5 - size() from wrapping
// around.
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
    // The initializers read the catalogues before the body moves them into the exercise, so
    // askable_ and the two counts must not be filled after SetCatalogues.
    TDriver(saltwise::TPositiveIons positiveIons, saltwise::TNegativeIons negativeIons,
            const saltwise::TExclusionRules& rules, uint32_t seed)
        : exercise_(view_, seed),
          askable_(AskableCompounds(positiveIons, negativeIons, rules)),
          positiveIonCount_(positiveIons.size()),
          negativeIonCount_(negativeIons.size()) {
        // The set folds compounds of the same two ions into one pair. Fe with charges 2 and 3 and
        // Cl makes two askable compounds but one pair, and an exercise is limited by pairs.
        std::set<std::pair<int32_t, int32_t>> pairs;
        for (const TAskable& compound : askable_) {
            pairs.insert({compound.PositiveIon, compound.NegativeIon});
        }
        pairs_ = static_cast<int64_t>(pairs.size());
        nothingToAsk_ = pairs.empty();
        // Tells apart the two reasons for having nothing to ask, since Start shows a different
        // message for each. It reads the lists, so it has to come before the move.
        ruledOut_ =
            nothingToAsk_ && !positiveIons.empty() && !negativeIons.empty() && !rules.empty();
        exercise_.SetCatalogues(std::move(positiveIons), std::move(negativeIons), rules);
        Require(exercise_.PairCount() == static_cast<uint64_t>(pairs_),
                "the exercise counts other drawable pairs than the rules leave");
    }

    void ChooseMode(saltwise::TQuestionType mode) {
        // Compared before mode_ is overwritten. Choosing the current mode again keeps the mistakes
        // for practice, while a real change drops them.
        if (mode != mode_) {
            mistakes_.clear();
        }
        // Choosing a mode abandons a running practice round, even when the mode stays the same.
        // The counters are left alone here because Start and Practise reset them.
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
        // Find-the-name shows Formula and takes UName, find-the-formula shows Name and takes
        // UFormula. Only the two texts of the chosen mode are checked.
        Require(mode == saltwise::TQuestionType::FindName
                    ? view_.Formula.empty() && view_.UName.empty()
                    : view_.Name.empty() && view_.UFormula.empty(),
                "a mode switch keeps the texts of its mode");
        for (const std::string& cell : view_.Score) {
            Require(cell.empty(), "a mode switch keeps the score");
        }
    }

    // Start alone reads option_, so a change during an exercise must leave its total as it was.
    // The status text checked after each question would show a difference.
    void SetOption(int32_t option) {
        option_ = option;
        exercise_.SetQuestionsOption(option);
    }

    // One press of the button, typing `answer` first when an answer is due.
    // Returns false when the button cannot be pressed.
    bool Press(const std::string& answer, bool formed = false) {
        // Returning false is what ends the loop that runs an exercise to its end. With nothing to
        // ask, Start stays enabled and the press limit is what stops that loop.
        if (!view_.Enabled || presses_ >= MaxPresses) {
            return false;
        }
        ++presses_;
        // A copy, because the press changes the caption of the view.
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
        // Without mistakes the command must do nothing, in whatever state the exercise is, so the
        // visible state is taken before the call and compared after it.
        if (mistakes_.empty()) {
            const bool enabled = view_.Enabled;
            const std::string caption = view_.Caption;
            const int32_t question = exercise_.State().QuestionsAsked;
            exercise_.PractiseMistakes();
            Require(view_.Messages.size() == messages && view_.Enabled == enabled &&
                        view_.Caption == caption && exercise_.State().QuestionsAsked == question,
                    "Practise mistakes without mistakes changed the exercise");
            return;
        }
        // round_ keeps the compounds this round may ask. mistakes_ stays filled until the round
        // ends, so calling Practise again in mid-round starts the same round anew.
        round_ = mistakes_;
        practising_ = true;
        // The round is as long as the list of compounds missed, whatever the setting says: 3
        // missed with a setting of 1 still gives 3 questions.
        total_ = static_cast<int64_t>(mistakes_.size());
        asked_ = 0;
        correct_ = 0;
        // Pairs and formulas must be unique within one round, not across rounds. Without the
        // clearing, the first compound repeated from the last exercise would count as asked twice.
        done_.clear();
        formulas_.clear();
        wrong_.clear();
        // This call already asks the first question, so CheckAsked follows with no press in
        // between.
        exercise_.PractiseMistakes();
        for (const std::string& cell : view_.Score) {
            Require(cell.empty(), "a practice round starts with the old score");
        }
        Require(view_.Enabled && !view_.AnswerReadOnly, "a practice round starts locked");
        CheckAsked(messages);
    }

    // The answer the cycle takes as right for the question shown.
    std::string RightAnswer() const {
        // Returned by value, so the text stays as it was while the press changes the state. It is
        // meaningful just while an answer is due; Press ignores it under the other captions.
        return mode_ == saltwise::TQuestionType::FindName ? exercise_.State().Name
                                                          : exercise_.State().Formula;
    }

private:
    void Start() {
        const size_t messages = view_.Messages.size();
        if (nothingToAsk_) {
            // The press must add exactly one message and leave Start enabled, so this branch can
            // be taken again and again. No counter is touched, as no exercise begins.
            exercise_.Press();
            const std::string text =
                ruledOut_
                    ? "No compounds to ask: the exclusions leave none of the catalogues' compounds."
                    : "No ions to ask: the ion catalogues are empty.";
            Require(view_.Messages.size() == messages + 1 &&
                        view_.Messages.back().Title == "Ionic compounds" &&
                        view_.Messages.back().Text == text,
                    "Start with nothing to ask without its message");
            Require(view_.Caption == "Start" && view_.Enabled, "nothing to ask leaves Start");
            return;
        }
        // A setting of 20 with 4 pairs gives 4 questions. Compared as 64-bit numbers, since pairs_
        // is one and the setting can be as large as INT32_MAX.
        total_ = std::min<int64_t>(option_, pairs_);
        asked_ = 0;
        correct_ = 0;
        done_.clear();
        formulas_.clear();
        wrong_.clear();
        // A new exercise gives up the old mistakes at its start, not at its end, so abandoning it
        // leaves nothing to practise.
        mistakes_.clear();
        // The press on Start asks the first question at once, without a separate press on
        // Question.
        Ask();
        Require(!view_.PractiseEnabled, "a new exercise keeps the mistakes of the last");
    }

    void Ask() {
        const size_t messages = view_.Messages.size();
        exercise_.Press();
        CheckAsked(messages);
    }

    // The question just asked, `messages` the count of messages before it.
    void CheckAsked(size_t messages) {
        // Reached after each new question, whether from Start, from the Question button or from
        // Practise. The driver's own count goes up first, so the comparisons below use the number
        // of this question.
        const saltwise::TExerciseState& state = exercise_.State();
        ++asked_;
        Require(state.QuestionsAsked == asked_,
                "QuestionsAsked does not count the questions asked");
        Require(state.PositiveIonIndex >= 0 &&
                    static_cast<size_t>(state.PositiveIonIndex) < positiveIonCount_ &&
                    state.NegativeIonIndex >= 0 &&
                    static_cast<size_t>(state.NegativeIonIndex) < negativeIonCount_,
                "a drawn index outside its catalogue");
        // insert both records the pair and reports whether it was new, so this line must run
        // exactly once per question.
        Require(done_.insert({state.PositiveIonIndex, state.NegativeIonIndex}).second,
                "a pair asked twice in one exercise");
        // Needed beside the pair check: two different pairs can give the same formula when
        // catalogue entries share symbol and charge.
        Require(formulas_.insert(state.Formula).second, "a formula asked twice in one exercise");
        // Indexes, formula and name must all fit one askable compound. Indexes alone would let
        // through an excluded charge or hydrogen count of a pair that is otherwise allowed.
        Require(std::any_of(askable_.begin(), askable_.end(),
                            [&](const TAskable& c) {
                                return c.PositiveIon == state.PositiveIonIndex &&
                                       c.NegativeIon == state.NegativeIonIndex &&
                                       c.Formula == state.Formula && c.Name == state.Name;
                            }),
                "a compound asked that the rules keep out");
        Require(state.AskedPairs.size() == done_.size(),
                "AskedPairs does not hold the pairs asked");
        Require(view_.Caption == "Answer" && view_.Eval.empty() && view_.Hint.empty(),
                "a question not shown as asked");
        Require(view_.Messages.size() == messages, "a message while asking");
        // The total shown stays min(setting, pairs) even if the exercise later ends early for want
        // of a new formula.
        Require(view_.Status == saltwise::QuestionOfText(static_cast<int32_t>(asked_),
                                                         static_cast<int32_t>(total_)),
                "the status bar does not count the question");
        if (practising_) {
            // The pair finds the compound missed, and the formula then tells whether charge and
            // hydrogen count are the same. Fe with Cl missed at charge 3 must not come back at
            // charge 2.
            const auto missed = round_.find({state.PositiveIonIndex, state.NegativeIonIndex});
            Require(missed != round_.end(), "a practice round asks a compound not missed");
            Require(missed != round_.end() && missed->second == state.Formula,
                    "a practice round asks a compound with another charge or hydrogen count");
        }
        if (mode_ == saltwise::TQuestionType::FindName) {
            Require(view_.Formula == saltwise::SubscriptFormula(state.Formula),
                    "find-the-name does not show the formula with subscripts");
            Require(view_.UName.empty() && view_.Focus == TFocus::UName,
                    "find-the-name answer box not emptied and focused");
        } else {
            // The exercise may show either form of the name, and the driver accepts both without
            // predicting which.
            Require(
                view_.Name == state.Name || saltwise::ShowableAlternate(state.Name) == view_.Name,
                "find-the-formula shows neither the name nor a showable alternate");
            Require(view_.UFormula.empty() && view_.Focus == TFocus::UFormula,
                    "find-the-formula answer box not emptied and focused");
        }
    }

    void Evaluate(const std::string& answer, bool formed) {
        const saltwise::TExerciseState& state = exercise_.State();
        // Name, formula and shown name are copied before the press, because state is a reference
        // into the exercise and the view changes as well.
        const std::string name = state.Name;
        const std::string formula = state.Formula;
        const std::string shown = view_.Name;
        // Exact: a name of any askable compound of the shown formula, or the
        // formula of any askable compound of the shown name.
        bool exact = false;
        // All askable compounds are searched, not just the one drawn, because several can share a
        // formula or a name and each of them answers the question.
        for (const TAskable& c : askable_) {
            exact =
                exact || (mode_ == saltwise::TQuestionType::FindName
                              ? c.Formula == formula && (c.Name == answer || c.Alternate == answer)
                              : (c.Name == shown || c.Alternate == shown) && c.Formula == answer);
        }
        // Puts the text where a user would type it, into the box of the current mode, before the
        // button is pressed.
        if (mode_ == saltwise::TQuestionType::FindName) {
            view_.UName = answer;
        } else {
            view_.UFormula = answer;
        }
        // Taken before the press, like the texts above, so a false answer is filed under the pair
        // it belongs to.
        const std::pair<int32_t, int32_t> pair = {state.PositiveIonIndex, state.NegativeIonIndex};
        const size_t messages = view_.Messages.size();
        exercise_.Press();
        // The verdict is read from the screen, then held against exact and formed below, so the
        // driver does not rely on the exercise's own score.
        const bool right = view_.Eval == "This is correct.";
        correct_ += right ? 1 : 0;
        if (!right) {
            wrong_[pair] = formula;
        }

        const std::string correction =
            mode_ == saltwise::TQuestionType::FindName ? name : saltwise::SubscriptFormula(formula);
        Require(right || view_.Eval == "False! Correct is: " + correction,
                "the evaluation line is neither correct nor the correction");
        // One direction only: an answer that is not exact may still be judged right after being
        // brought to form.
        Require(!exact || right, "an answer typed as built is judged false");
        Require(!formed || right, "a right answer with a trailing blank is judged false");
        // Covers three cases in one comparison. Exact means right without a note, right but not
        // exact means a note, and a false answer makes both sides false.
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
        // nearbyint rounds halves to the even neighbour in the default rounding mode: 1 of 8 is
        // 12.5 and shows 12, 3 of 8 is 37.5 and shows 38. llround then just converts the whole
        // number. asked_ is at least 1 here, as a question came first.
        const int64_t percent = std::llround(
            std::nearbyint(static_cast<double>(correct_) * 100.0 / static_cast<double>(asked_)));
        Require(view_.Score[0] == Cell(asked_, "") && view_.Score[1] == Cell(correct_, "") &&
                    view_.Score[2] == Cell(asked_ - correct_, "") &&
                    view_.Score[3] == Cell(percent, "%"),
                "the score cells do not show the count");
        // A practice round asks all its compounds; an exercise may end early.
        if (asked_ < total_ && (practising_ || AnythingNewLeft())) {
            Require(view_.Caption == "Question" && view_.Enabled && view_.Focus == TFocus::Question,
                    "questions are left but the button does not offer the next");
            Require(view_.Messages.size() == messages, "an end message before the last question");
        } else {
            // The count in the message is the number actually asked, which can be below total_
            // when the exercise ends early.
            Require(view_.Messages.size() == messages + 1 &&
                        view_.Messages.back().Title == "Ionic compounds" &&
                        view_.Messages.back().Text ==
                            saltwise::EndMessageText(static_cast<int32_t>(correct_),
                                                     static_cast<int32_t>(asked_)),
                    "no end message after min(setting, pairs) questions");
            // A disabled button makes Press return false from here on, until a mode is chosen or a
            // practice round begins.
            Require(!view_.Enabled && view_.Caption == "Answer",
                    "the button is not left disabled with Answer at the end");
            // The weak spots come first when anything was false, a blank line
            // after them; then the false answers, one line each.
            std::string_view detail = view_.Messages.back().Detail;
            Require(detail.starts_with(saltwise::WeakSpotsHeading) == !wrong_.empty(),
                    "the review does not begin with the weak spots exactly when something was "
                    "false");
            if (!wrong_.empty()) {
                const size_t blank = detail.find("\n\n");
                Require(blank != std::string_view::npos &&
                            detail.substr(0, blank).find('\t') == std::string_view::npos,
                        "the weak spots are not lines without tabs ended by a blank line");
                // Skips the blank line's two line feeds, so that detail begins at the first false
                // answer and the count below leaves out the weak spots.
                detail.remove_prefix(blank == std::string_view::npos ? 0 : blank + 2);
            }
            // The last line has no line feed of its own, hence the 1 added: two answers hold one
            // line feed. An empty text has to be 0 lines, not 1.
            const size_t lines =
                detail.empty()
                    ? 0
                    : static_cast<size_t>(std::count(detail.begin(), detail.end(), '\n')) + 1;
            // wrong_ is keyed by pair and a pair is asked at most once, so its size equals the
            // number of false answers.
            Require(lines == wrong_.size(), "the review does not list every false answer once");
            // Replaces the old list, so compounds answered right in a practice round drop out. Of
            // 3 missed, one missed again leaves a next round of 1.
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

    // True when an undrawn pair can give a formula not yet asked.
    bool AnythingNewLeft() const {
        // Both tests are needed. If two pairs give just the same formula, total_ is 2, but after
        // the first question the second pair has nothing new and the exercise ends with 1 asked.
        return std::any_of(askable_.begin(), askable_.end(), [&](const TAskable& c) {
            return !done_.contains({c.PositiveIon, c.NegativeIon}) &&
                   !formulas_.contains(c.Formula);
        });
    }

    // Declared before exercise_, whose constructor is given it: members are built in this order
    // and destroyed in reverse.
    saltwise::test::TRecordingView view_;
    saltwise::TExercise exercise_;
    const std::vector<TAskable> askable_;
    // Distinct pairs with at least one askable compound, the upper limit for the length of an
    // exercise.
    int64_t pairs_ = 0;
    bool nothingToAsk_ = false;
    bool ruledOut_ = false;
    const size_t positiveIonCount_;
    const size_t negativeIonCount_;
    // Must match the mode the exercise starts in, since ChooseMode decides from it whether the
    // mistakes are dropped.
    saltwise::TQuestionType mode_ = saltwise::TQuestionType::FindName;
    int32_t option_ = 20;
    // Fixed when an exercise or practice round starts; asked_ and correct_ restart from 0 with it.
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
    // Set by Practise, cleared by a mode choice or the end of the round. While set, questions are
    // held against round_ and the round may not end early.
    bool practising_ = false;
    std::set<std::string> formulas_;
    // Not reset by Start or a mode switch, because it limits the whole input.
    int presses_ = 0;
};

// The small range often falls below the number of pairs, so the setting decides the length. The
// full range mostly exceeds it, so the pairs do. Zero is not drawn.
int32_t DrawOption(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(1, 40)
                               : input.ConsumeIntegralInRange<int32_t>(1, INT32_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string positiveIonBytes = input.ConsumeRandomLengthString(MaxCatalogueBytes);
    const std::string negativeIonBytes = input.ConsumeRandomLengthString(MaxCatalogueBytes);
    saltwise::TPositiveIons positiveIons = ParseOrEmpty<saltwise::TPositiveIons>(
        [](const std::string& bytes) { return saltwise::ParsePositiveIons(bytes); },
        positiveIonBytes);
    saltwise::TNegativeIons negativeIons = ParseOrEmpty<saltwise::TNegativeIons>(
        [](const std::string& bytes) { return saltwise::ParseNegativeIons(bytes); },
        negativeIonBytes);
    // Comes before MadeRules, which relies on the charge lists not being empty.
    saltwise::fuzz::CheckPositiveIons(positiveIons);
    saltwise::fuzz::CheckNegativeIons(negativeIons);

    // Rules made of the catalogues' ions, or the good lines of arbitrary bytes.
    const std::string rulesText = input.ConsumeBool() ? MadeRules(input, positiveIons, negativeIons)
                                                      : input.ConsumeRandomLengthString(256);
    // Errors are ignored and the rules that could be read are used, in their order in the text, on
    // which the last-rule-decides reading depends.
    const saltwise::TExclusionRules rules =
        saltwise::ReadExclusions(rulesText, positiveIons, negativeIons).Rules;

    // The lists are moved from here on, so the rules had to be made and read before this point.
    TDriver driver(std::move(positiveIons), std::move(negativeIons), rules,
                   input.ConsumeIntegral<uint32_t>());
    driver.SetOption(DrawOption(input));
    driver.ChooseMode(saltwise::TQuestionType::FindName);
    // Each pass takes at least one byte for the choice of action, so the loop ends once the input
    // is used up.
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
                // The same action also presses Start and Question, where the typed text is not
                // used.
                driver.Press(driver.RightAnswer());
                break;
            case 4:
                driver.Press(input.ConsumeRandomLengthString(24));
                break;
            case 5:
                // The trailing blank makes the answer differ from the built text, and the flag
                // tells Evaluate that it must still be judged right.
                driver.Press(driver.RightAnswer() + " ", true);
                break;
            case 6:
                driver.Practise();
                break;
            default:  // runs the exercise to its end with right answers
                // RightAnswer is called anew before each press, so it follows the question just
                // asked. The loop also starts an exercise if none is running.
                while (driver.Press(driver.RightAnswer())) {
                }
                break;
        }
    }
    return 0;
}
