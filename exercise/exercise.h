// The exercise cycle: one button drives an exercise of a fixed number of
// questions (start, ask, evaluate), draws pairs of ions never asked twice in
// one exercise, leaves out the compounds the exclusion rules keep out and never
// asks a formula twice, and keeps the score. At the end it shows a review of the false
// answers and keeps their compounds for a practice round. It talks to the
// screen only through TExerciseView.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "exercise/answer_index.h"
#include "exercise/askable_pairs.h"
#include "exercise/compound_draw.h"
#include "exercise/cycle_state.h"
#include "exercise/drilled_catalogues.h"
#include "exercise/judge.h"
#include "exercise/question_type.h"
#include "exercise/questions_setting.h"
#include "exercise/random.h"
#include "exercise/review.h"
#include "exercise/score.h"
#include "exercise/teacher_names.h"
#include "exercise/topics.h"
#include "exercise/view.h"
#include "exercise/weak_spots.h"

namespace saltwise {

// The texts the cycle shows.
inline constexpr std::string_view MessageTitle = "Ionic compounds";
inline constexpr std::string_view NoIonsText = "No ions to ask: the ion catalogues are empty.";
inline constexpr std::string_view NoCompoundsText =
    "No compounds to ask: the exclusions leave none of the catalogues' compounds.";
inline constexpr std::string_view NoTopicsText =
    "No compounds to ask: the topics chosen leave none of the catalogues' compounds.";
inline constexpr std::string_view CorrectText = "This is correct.";
inline constexpr std::string_view FalsePrefix = "False! Correct is: ";
// The evaluation line after a first false answer with Options, "Second try"
// on, and the question button's caption until the answer is given once more.
inline constexpr std::string_view TryAgainText = "Not right yet: try once more.";
inline constexpr std::string_view SecondTryCaption = "Answer again";

// The state of the cycle, named as the window's fields are.
struct TExerciseState {
    TQuestionType QuestionType = TQuestionType::FindName;  // the mode of the File menu
    int32_t PositiveIonIndex = 0;                // index into PositiveIons of the current question
    int32_t NegativeIonIndex = 0;                // index into NegativeIons of the current question
    int32_t QuestionsTotal = 0;                  // length of the running exercise
    int32_t QuestionsOption = DefaultQuestions;  // the number-of-questions setting
    int32_t QuestionsAsked = 0;                  // questions asked so far, the current one included
    int32_t CorrectAnswers = 0;                  // answers judged correct so far
    std::string Formula;                         // correct formula, plain digits
    std::string Name;                            // correct name
    std::string TypedFormula;                    // last formula typed
    std::string TypedName;                       // last name typed
    TSharedCatalogues Catalogues = NoCatalogues();  // the catalogues drilled
    std::vector<TDonePair> AskedPairs;              // pairs asked in the running exercise, in order
    // The answers the question on show accepts: in FindName the names and
    // alternate names of every compound that can be asked with the shown
    // formula, in FindFormula the formulas of every compound that can be asked
    // under the shown name; the drawn compound's own first. Kept when the
    // catalogues are replaced, so that the question on show is still judged.
    std::vector<std::string> Accepted;
    TCycleState State = TCycleState::Start;

    // The catalogues' ions, which the indexes above point into.
    const TPositiveIons& PositiveIons() const { return Catalogues->PositiveIons(); }
    const TNegativeIons& NegativeIons() const { return Catalogues->NegativeIons(); }
};

// The formula (plain digits) and the name of one compound.
struct TCompoundTexts {
    std::string Formula;
    std::string Name;
};

class TExercise {
public:
    explicit TExercise(TExerciseView& view, uint32_t seed = std::random_device{}());
    TExercise(const TExercise&) = delete;
    TExercise& operator=(const TExercise&) = delete;

    // Replaces the catalogues and the exclusion rules read for them (done
    // once, at window creation). The pairs asked so far are forgotten, since
    // their indexes mean nothing in the new catalogues. A positive ion without
    // any charge forms no compound and is never drawn, nor is a pair whose
    // compounds the rules all keep out.
    void SetCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                       const TExclusionRules& rules = {});
    // The same with the rules as LoadExclusions reads them for these catalogues,
    // which spares reading the catalogues once more.
    void SetCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                       const TExclusions& exclusions);
    // The same with the matcher already made for these catalogues.
    void TakeCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                        TExclusionMatcher matcher);
    // The same with catalogues shared with others (another exercise's, for a
    // sheet), which are never copied. With newTopics, every topic is drilled
    // from now on, as after SetTopics({}), and the mode is chosen again. When
    // memory runs out on the way, the exercise is left as it was.
    void TakeCatalogues(TSharedCatalogues catalogues, bool newTopics = false);
    // The catalogues drilled, to be shared.
    const TSharedCatalogues& Catalogues() const { return state_.Catalogues; }
    // The teacher's names (names.txt): the name each compound is shown and
    // corrected by, the names never shown, the names accepted as well. Kept
    // when the catalogues are replaced; without rules nothing changes.
    void SetNames(TNamesRules rules);
    // The topics drawn from, kept when the catalogues are replaced; every
    // topic unless set. The draw is made anew, and the running exercise ends
    // as choosing the same mode ends it. The end box names them with line,
    // under the score, when it is not "".
    void SetTopics(const TTopics& topics, std::string line = {});
    const TTopics& Topics() const { return topics_; }
    // Seeds the random generator anew.
    void Seed(uint32_t seed);
    // The number-of-questions setting, read when an exercise starts.
    void SetQuestionsOption(int32_t questions);
    // Mixed kinds (for worksheets): while on, each question draws its own kind by
    // one Random(2) before its compound, 0 finding the name and 1 the formula, and
    // shows that kind's controls. Off unless set; ChooseMode chooses the kind of
    // the questions while it is off.
    void SetMixedKinds(bool mixed);
    // Options, "Second try", off unless set: after a false answer the hint is
    // shown without the correction, the button reads "Answer again" and the
    // learner answers once more; only that answer is scored. Right then, the
    // question counts as correct but keeps the first answer's Mistake; false
    // again, it is false with the first answer's Mistake and the second
    // answer as typed.
    void SetSecondTry(bool on);
    bool SecondTry() const { return secondTry_; }

    // One press of the question button: start, ask or evaluate, as the state
    // of the cycle says (the caption only shows it). With nothing to ask, a
    // start shows why and asks nothing.
    void Press();
    // Chooses the kind of question: shows its controls, empties the texts and the
    // score, enables the button with "Start". Choosing the other kind forgets the
    // compounds missed; choosing the same kind keeps them until an exercise starts.
    void ChooseMode(TQuestionType questionType);
    // File, "Practise mistakes": starts at once, in the current mode, a round of
    // exactly the compounds answered false in the last exercise that ended, each
    // once, in a new random order, with their charge and hydrogens as missed.
    // The round's length is their number and its score starts from zero; it
    // ends as any exercise does. Does nothing when no compound was missed.
    void PractiseMistakes();
    // File, "Practise weak spots": starts at once, in the current mode, a
    // round of compounds not asked in the last exercise that contain the ions
    // answered wrongly in it or exercise the kinds of mistake made, as many as
    // the mistakes (at least 5 when the catalogues allow), drawn with the
    // exercise's own seeded draw, exclusions and topics, never a formula
    // twice; those sharing a weak ion first, then those of a weak kind. With
    // no new compound fitting, the missed ones, as PractiseMistakes. Does
    // nothing when no compound was missed.
    void PractiseWeakSpots();
    // The same for weak spots named from outside, such as the weakest ions
    // and kinds of a saved history: ion keys as PositiveIonKey and
    // NegativeIonKey print them, weakest first, and a round of this many
    // questions; the compounds of the last exercise are not asked. With no
    // compound fitting, the missed ones; with none missed either, nothing.
    void PractiseWeakSpots(const std::vector<std::string>& ionKeys,
                           const std::vector<TMistakeKind>& kinds, int32_t questions);

    // Called at the very end of every exercise and practice round that ends,
    // with whether it was a practice round; the history records it there.
    void SetEndObserver(std::function<void(bool practice)> observer) {
        endObserver_ = std::move(observer);
    }

    const TExerciseState& State() const { return state_; }
    // The weak spots of the running (or last) exercise's answers.
    TWeakSpots WeakSpots() const;
    // False once an exercise has ended, until a mode is chosen again; presses
    // of a disabled button do nothing.
    bool QuestionEnabled() const { return enabled_; }
    // The questions answered in the running (or last) exercise, in the order asked.
    const std::vector<TAnsweredQuestion>& Answered() const { return answered_; }
    // The false answers among them, in the order asked, as the review shows them.
    std::vector<TReviewLine> Review() const;
    // The compounds missed in the last exercise that ended, in the order asked;
    // "Practise mistakes" is enabled while there are any.
    const std::vector<TAskedCompound>& Mistakes() const { return mistakes_; }
    // Whether the running exercise is a practice round.
    bool Practising() const { return practising_; }
    // The number of different pairs an exercise can ask: the pairs of a
    // positive ion that has a charge and a negative ion of which at least one
    // compound is asked, both of the topics.
    uint64_t PairCount() const { return DrawnPairs().PairCount(); }
    // Why there is nothing to ask: the catalogues give no compound
    // (NoIonsText), the exclusions leave none (NoCompoundsText), or the
    // topics leave none (NoTopicsText); "" while there are pairs to ask.
    std::string_view NothingToAsk() const;

private:
    // The pairs of some topics on some catalogues, and the draw on them.
    struct TDraw {
        std::unique_ptr<const TAskablePairs> TopicPairs;  // only when the topics leave groups out
        TCompoundDraw Draw;
    };
    static TDraw DrawOf(const TDrilledCatalogues& catalogues, const TTopics& topics);
    // The pairs of every topic: the answers accepted are theirs.
    const TAskablePairs& AllPairs() const { return state_.Catalogues->Pairs(); }
    // The pairs the draw takes: those of the topics.
    const TAskablePairs& DrawnPairs() const { return topicPairs_ ? *topicPairs_ : AllPairs(); }
    void SetCycleState(TCycleState state);
    void StartExercise();
    void ClearQuestionTexts();
    void ForgetMistakes();
    // A new order of round_: each compound is as likely at every place.
    void ShuffleRound();
    // The formula (plain digits) of a compound of the catalogues.
    std::string FormulaOf(const TAskedCompound& compound) const;
    // Starts the practice round of round_ (in its order) as PractiseMistakes does.
    void StartRound();
    // New compounds for a weak-spots round: of the ions, then of the kinds.
    std::vector<TAskedCompound> WeakSpotCompounds(const std::vector<std::string>& ionKeys,
                                                  const std::vector<TMistakeKind>& kinds,
                                                  std::size_t count);
    // After a first false answer with the second try on: the hint without
    // the correction, and the answer box for one more answer.
    void AskOnceMore(const TVerdict& verdict);
    void AskQuestion();
    // The compound of the practice round's next question, its texts stored.
    TAskedCompound TakePracticeCompound();
    // The compound drawn for the next question, its texts stored.
    TAskedCompound TakeDrawnCompound();
    // The compound of the next question and, in mixed kinds, its kind.
    std::optional<TDrawnCompound> DrawNext();
    TCompoundTexts TextsOf(const TAskedCompound& compound) const;
    TReviewLine ReviewLineOf(const TAnsweredQuestion& answer) const;
    std::string ReviewDetailText() const;
    void ShowQuestion();
    // The answers the question on show accepts, shown being the text shown.
    void FindAccepted(const std::string& shown);
    // Appends the names the teacher's names add for the question on show.
    void AddTeacherNames(std::vector<std::string>& accepted) const;
    void EvaluateAnswer();
    // Judges an answer of the running mode against the accepted texts.
    TVerdict Judge(const std::string& answer, const std::vector<std::string>& accepted);
    void ShowScore();
    void EndExercise();
    // A whole number drawn uniformly from 0 to n - 1 (0 when n is below 1).
    int32_t Random(int32_t n);

    TExerciseView& view_;
    TExerciseState state_;
    TRandom random_;
    TTopics topics_;
    std::string topicsLine_;
    std::unique_ptr<const TAskablePairs> topicPairs_;  // only when the topics leave groups out
    TCompoundDraw draw_;
    TTeacherNames names_;
    std::optional<TAnswerIndex> index_;  // built for the first question
    bool indexTried_ = false;
    // The compound of the next question, drawn as soon as the answer before
    // it is judged, so that the exercise ends there when none is left; in
    // mixed kinds with the kind drawn before it.
    std::optional<TDrawnCompound> next_;
    TQuestionType nextKind_ = TQuestionType::FindName;
    bool enabled_ = true;
    bool mixedKinds_ = false;
    bool secondTry_ = false;
    bool onSecondTry_ = false;                 // the question on show waits for its second answer
    TAnsweredQuestion current_;                // the question on show
    std::vector<TAnsweredQuestion> answered_;  // the answers of the running exercise
    std::vector<TAskedCompound> mistakes_;     // missed in the last exercise that ended
    std::vector<TAskedCompound> round_;        // the running practice round, in its order
    bool practising_ = false;
    // The judge of the answers on the catalogues of state_, made at the first
    // evaluation after they were set.
    std::optional<TJudge> judge_;
    bool askedValid_ = false;  // the ions of the current question are in the catalogues
    std::function<void(bool practice)> endObserver_;
};

}  // namespace saltwise
