/*
 * Runs an exercise as a cycle driven by one button: Press starts it, asks a question or evaluates
 * the answer, depending on the state. A compound is drawn ahead into next_, shown by AskQuestion,
 * kept in current_ while it is open, and filed in answered_ once judged. The review, the mistakes
 * and the weak spots are worked out from answered_ at the end. A practice round takes the same
 * path but reads its compounds from round_ instead of the draw. Compounds are held as indexes into
 * the shared catalogues, so taking other catalogues clears whatever was built on the old ones.
 */
#include "exercise/exercise.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "exercise/compound_texts.h"
#include "exercise/status_text.h"
#include "exercise/tally.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

// The question as shown: the formula with subscript digits, or the name or
// its alternate.
std::string ShownQuestion(TQuestionType questionType, const std::string& formula,
                          const std::string& name, bool alternateShown) {
    // A formula has no alternate, so alternateShown counts only when a name is shown.
    if (questionType == TQuestionType::FindName) {
        return SubscriptFormula(formula);
    }
    // A name without an alternate is shown as it is, even when the alternate is asked for.
    return alternateShown ? AlternateOf(name).value_or(name) : name;
}

// The correct answer as the evaluation line gives it after a false answer: the
// name (never its alternate), or the formula with subscript digits.
std::string CorrectionOf(TQuestionType questionType, const std::string& formula,
                         const std::string& name) {
    return questionType == TQuestionType::FindName ? name : SubscriptFormula(formula);
}

// A hint as a first false answer shows it: without the correction it ends
// with (": sodium chloride", ": Na₂SO₄"), which the second answer is to find.
std::string WithoutCorrection(const std::string& hint,
                              const std::vector<std::string>& corrections) {
    // The first correction that ends the hint is cut off with its colon: "not this one: NaCl"
    // becomes "not this one". A hint that is nothing but the ending stays whole, and an empty
    // correction is passed over, as it would match any hint ending in a colon and a space.
    for (const std::string& correction : corrections) {
        const std::string ending = ": " + correction;
        if (!correction.empty() && hint.size() > ending.size() && hint.ends_with(ending)) {
            return hint.substr(0, hint.size() - ending.size());
        }
    }
    return hint;
}

// Compounds of a pair's lists taken in turn, one of each list in each turn,
// so that every weak ion is practised before any of them twice.
template <typename TTake>
void TakeInTurn(const std::vector<std::vector<TAskedCompound>>& lists, TTake take) {
    // With the lists {a1, a2} and {b1} the order is a1, b1, a2. A list that has run out is passed
    // over, and the loop ends at the first turn in which no list has a compound left, or as soon
    // as take returns false.
    for (std::size_t turn = 0;; ++turn) {
        bool any = false;
        for (const std::vector<TAskedCompound>& list : lists) {
            if (turn < list.size()) {
                any = true;
                if (!take(list[turn])) {
                    return;
                }
            }
        }
        if (!any) {
            return;
        }
    }
}

// Up to this many ions on the other side, or pairs, are looked at one by
// one; beyond, partners and pairs are drawn at random.
constexpr std::size_t MostEnumerated = 4096;
// How many random draws a weak spot gets for each compound wanted.
constexpr std::size_t DrawsPerCompound = 16;
constexpr std::size_t LeastDraws = 256;
// A weak-spots round of an exercise has at least this many questions, when
// the catalogues give them.
constexpr std::size_t LeastWeakSpotQuestions = 5;

}  // namespace

// Keeps a reference to the view, which must outlive the exercise.
TExercise::TExercise(TExerciseView& view, uint32_t seed) : view_(view), random_(seed) {}

void TExercise::SetCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                              const TExclusionRules& rules) {
    // The matcher is made from the two lists before they are moved away in the next statement.
    TExclusionMatcher matcher(positiveIons, negativeIons, rules);
    TakeCatalogues(std::move(positiveIons), std::move(negativeIons), std::move(matcher));
}

void TExercise::SetCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                              const TExclusions& exclusions) {
    TExclusionMatcher matcher = TExclusionMatcher::For(positiveIons, negativeIons, exclusions);
    TakeCatalogues(std::move(positiveIons), std::move(negativeIons), std::move(matcher));
}

void TExercise::TakeCatalogues(TPositiveIons positiveIons, TNegativeIons negativeIons,
                               TExclusionMatcher matcher) {
    TakeCatalogues(
        ShareCatalogues(std::move(positiveIons), std::move(negativeIons), std::move(matcher)));
}

// With newTopics the chosen topics are dropped and the cycle goes back to Start. Without it the
// topics stay and a running exercise goes on with its counts, its next question coming from the
// new catalogues.
void TExercise::TakeCatalogues(TSharedCatalogues catalogues, bool newTopics) {
    // What can run out of memory is made first; the exercise changes after.
    TDraw draw = DrawOf(*catalogues, newTopics ? TTopics{} : topics_);
    // Once the members below start to change, a throwing move would leave the exercise half on the
    // old catalogues and half on the new.
    static_assert(std::is_nothrow_move_assignable_v<TCompoundDraw>);
    if (newTopics) {
        topics_ = {};
        topicsLine_.clear();
    }
    // The new draw refers to the lists inside these catalogues, so the exercise must hold on to
    // them for as long as it uses the draw.
    state_.Catalogues = std::move(catalogues);
    state_.AskedPairs.clear();
    // The answers and the compounds missed point into the catalogues replaced.
    answered_.clear();
    round_.clear();
    practising_ = false;
    onSecondTry_ = false;
    judge_.reset();
    // A question still open was asked from the old ions; Judge then compares its texts only.
    askedValid_ = false;
    // Moving the pointer leaves the pairs where they are in memory, so the draw's reference to
    // them stays good.
    topicPairs_ = std::move(draw.TopicPairs);
    draw_ = std::move(draw.Draw);
    // The answer index was made from the old catalogues. Clearing indexTried_ as well lets
    // FindAccepted decide again whether the new ones are small enough for an index.
    index_.reset();
    indexTried_ = false;
    next_.reset();
    ForgetMistakes();
    if (newTopics) {
        ChooseMode(state_.QuestionType);
    }
}

void TExercise::SetTopics(const TTopics& topics, std::string line) {
    // Made before any member changes, so that a failure here leaves the old topics and their draw
    // in place.
    TDraw draw = DrawOf(*state_.Catalogues, topics);
    topics_ = topics;
    topicsLine_ = std::move(line);
    topicPairs_ = std::move(draw.TopicPairs);
    draw_ = std::move(draw.Draw);
    // A compound drawn ahead belongs to the old draw and may lie outside the new topics.
    next_.reset();
    ChooseMode(state_.QuestionType);
}

// Topic pairs are made only when a group is named on either side. Otherwise TopicPairs stays null
// and the draw uses the pairs the catalogues already hold. The draw keeps a reference to the pairs
// it is given, so the caller must keep both parts of the result together.
TExercise::TDraw TExercise::DrawOf(const TDrilledCatalogues& catalogues, const TTopics& topics) {
    TDraw draw;
    if (!topics.PositiveGroups.empty() || !topics.NegativeGroups.empty()) {
        draw.TopicPairs = std::make_unique<const TAskablePairs>(
            catalogues.PositiveIons(), catalogues.NegativeIons(), catalogues.Matcher(), topics);
    }
    draw.Draw =
        TCompoundDraw(catalogues.PositiveIons(), catalogues.NegativeIons(),
                      draw.TopicPairs ? *draw.TopicPairs : catalogues.Pairs(), topics.Balance);
    return draw;
}

void TExercise::SetNames(TNamesRules rules) {
    names_ = TTeacherNames(std::move(rules));
}

void TExercise::Seed(uint32_t seed) {
    random_.Seed(seed);
}

void TExercise::SetQuestionsOption(int32_t questions) {
    // Read by StartExercise only, so an exercise under way keeps its number of questions.
    state_.QuestionsOption = questions;
}

void TExercise::SetMixedKinds(bool mixed) {
    mixedKinds_ = mixed;
}

void TExercise::SetSecondTry(bool on) {
    secondTry_ = on;
}

void TExercise::Press() {
    // After an exercise has ended, presses do nothing until ChooseMode or StartRound enables the
    // button again.
    if (!enabled_) {
        return;
    }
    switch (state_.State) {
        case TCycleState::Start:
            // With no pair to ask, the state stays at Start, so the next press checks again.
            if (PairCount() == 0) {
                view_.ShowInformation(std::string(MessageTitle), std::string(NothingToAsk()), "");
                return;
            }
            StartExercise();
            AskQuestion();
            break;
        case TCycleState::Question:
            AskQuestion();
            break;
        case TCycleState::Answer:
            EvaluateAnswer();
            break;
    }
}

// Finds the narrowest reason why nothing can be asked. If the catalogues have pairs but the draw
// has none, the topics are to blame. If both lists have ions and there are exclusion rules, the
// rules are; otherwise ions are missing. An empty text means that there is something to ask.
std::string_view TExercise::NothingToAsk() const {
    if (PairCount() > 0) {
        return {};
    }
    if (AllPairs().PairCount() > 0) {
        return NoTopicsText;
    }
    const bool ruledOut = state_.Catalogues->Matcher().HasRules() &&
                          !state_.PositiveIons().empty() && !state_.NegativeIons().empty();
    return ruledOut ? NoCompoundsText : NoIonsText;
}

// Puts the cycle back to Start for the given kind of question. Mistakes kept for practice survive
// when the kind stays the same and are forgotten when it changes.
void TExercise::ChooseMode(TQuestionType questionType) {
    if (questionType != state_.QuestionType) {
        ForgetMistakes();
    }
    practising_ = false;
    onSecondTry_ = false;
    state_.QuestionType = questionType;
    view_.ShowModeControls(questionType);
    // Clears the fields that belong to the kind of question, so it has to follow the change of
    // QuestionType above.
    ClearQuestionTexts();
    enabled_ = true;
    view_.SetQuestionEnabled(true);
    view_.SetAnswerReadOnly(false);
    view_.SetStatusText("");
    SetCycleState(TCycleState::Start);
}

void TExercise::PractiseMistakes() {
    if (mistakes_.empty()) {
        return;
    }
    // A new order: each compound is as likely at every place.
    round_ = mistakes_;
    ShuffleRound();
    StartRound();
}

// Swaps each place, from the last down, with one drawn from the places up to it. For three
// compounds it draws among 3, then among 2. round_ must hold at least one compound, as size() - 1
// would wrap round for an empty list.
void TExercise::ShuffleRound() {
    for (std::size_t last = round_.size() - 1; last > 0; --last) {
        const auto other = static_cast<std::size_t>(Random(static_cast<int32_t>(last + 1)));
        std::swap(round_[last], round_[other]);
    }
}

// Starts a round over round_, which the caller has filled and shuffled. It clears answered_, so
// whatever is needed from the last exercise has to be taken out before. The first question is
// asked at once, without passing through Start.
void TExercise::StartRound() {
    practising_ = true;
    onSecondTry_ = false;
    next_.reset();
    ClearQuestionTexts();
    enabled_ = true;
    view_.SetQuestionEnabled(true);
    view_.SetAnswerReadOnly(false);

    state_.AskedPairs.clear();
    answered_.clear();
    // The round asks each entry of round_ once, whatever the questions option says.
    state_.QuestionsTotal = static_cast<int32_t>(round_.size());
    state_.QuestionsAsked = 0;
    state_.CorrectAnswers = 0;
    AskQuestion();
}

void TExercise::PractiseWeakSpots() {
    if (!weakSpotsWaiting_) {
        return;
    }
    const TWeakSpots weakSpots = WeakSpots();
    std::vector<std::string> ionKeys;
    for (const TTallyCount& ion : weakSpots.Ions) {
        ionKeys.push_back(ion.Key);
    }
    // The compounds of a mistake, mended at the second try or not.
    std::vector<TAskedCompound> slipped;
    for (const TAnsweredQuestion& answer : answered_) {
        if (answer.Mistake != TMistakeKind::None) {
            slipped.push_back(answer.Compound);
        }
    }
    // As many questions as there were slips, but at least five: 2 slips ask for 5 questions, 7
    // slips ask for 7.
    PractiseWeakSpots(ionKeys, weakSpots.Kinds,
                      static_cast<int32_t>(std::max(slipped.size(), LeastWeakSpotQuestions)));
    if (!practising_) {
        // No new compound fits and none was missed: those mended are asked.
        round_ = std::move(slipped);
        ShuffleRound();
        StartRound();
    }
}

void TExercise::PractiseWeakSpots(const std::vector<std::string>& ionKeys,
                                  const std::vector<TMistakeKind>& kinds, int32_t questions) {
    if (questions < 1) {
        return;
    }
    std::vector<TAskedCompound> compounds =
        WeakSpotCompounds(ionKeys, kinds, static_cast<std::size_t>(questions));
    // When no new compound fits the weak spots, the missed ones are practised instead; without
    // any, no round starts.
    if (compounds.empty()) {
        PractiseMistakes();
        return;
    }
    round_ = std::move(compounds);
    ShuffleRound();
    StartRound();
}

std::string TExercise::FormulaOf(const TAskedCompound& compound) const {
    const TPositiveIon& positiveIon =
        state_.PositiveIons()[static_cast<std::size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        state_.NegativeIons()[static_cast<std::size_t>(compound.NegativeIonIndex)];
    return CompoundFormula(positiveIon.Symbol, compound.PositiveIonCharge, negativeIon.Symbol,
                           negativeIon.Charge, compound.Hydrogens);
}

// Collects up to count compounds in two steps: first those of the weak ions, taken in turn, and
// then, if there is still room, those that exercise a weak kind of mistake. It may return fewer,
// or none. Each compound gives a formula that neither the last exercise nor an earlier choice has
// given.
std::vector<TAskedCompound> TExercise::WeakSpotCompounds(const std::vector<std::string>& ionKeys,
                                                         const std::vector<TMistakeKind>& kinds,
                                                         std::size_t count) {
    const TAskablePairs& pairs = DrawnPairs();
    const TPositiveIons& positiveIons = state_.PositiveIons();
    const TNegativeIons& negativeIons = state_.NegativeIons();
    std::vector<TAskedCompound> chosen;
    if (pairs.PairCount() == 0) {
        return chosen;
    }
    // The formulas of the last exercise, and those chosen: none is asked.
    std::unordered_set<std::string> taken;
    for (const TAnsweredQuestion& answer : answered_) {
        if (static_cast<std::size_t>(answer.Compound.PositiveIonIndex) < positiveIons.size() &&
            static_cast<std::size_t>(answer.Compound.NegativeIonIndex) < negativeIons.size()) {
            taken.insert(FormulaOf(answer.Compound));
        }
    }
    // Keeps a compound only if its formula is new, and returns false once count compounds are
    // chosen, which stops the caller's loop.
    const auto take = [&](const TAskedCompound& compound) {
        if (taken.insert(FormulaOf(compound)).second) {
            chosen.push_back(compound);
        }
        return chosen.size() < count;
    };
    // For 5 compounds 16 * 5 = 80 is below the least, so 256 draws are made; for 20 it is 320.
    const auto draws = std::max(LeastDraws, DrawsPerCompound * count);

    // Each weak ion with the compounds of it: one pass over each catalogue
    // finds the ions, then each one's partners are listed or drawn.
    std::unordered_map<std::string, std::size_t> wanted;
    for (const std::string& key : ionKeys) {
        // Numbers the keys from 0 in the order they come, as places in ofIon. A key given twice
        // keeps its first number and does not enlarge the map, so the numbers have no gaps.
        wanted.emplace(key, wanted.size());
    }
    std::vector<std::vector<TAskedCompound>> ofIon(wanted.size());
    // Adds to the list the askable compounds of one pair. A chargeIndex or hydrogens of -1 admits
    // every value; any other admits just that one.
    const auto partners = [&](int32_t positiveIon, int32_t negativeIon, int32_t chargeIndex,
                              int32_t hydrogens, std::vector<TAskedCompound>& list) {
        if (!pairs.Drawable(positiveIon, negativeIon)) {
            return;
        }
        const std::vector<int32_t>& charges =
            positiveIons[static_cast<std::size_t>(positiveIon)].Charges;
        pairs.ForEachAsked(positiveIon, negativeIon, [&](int32_t asked, int32_t askedHydrogens) {
            if ((chargeIndex < 0 || asked == chargeIndex) &&
                (hydrogens < 0 || askedHydrogens == hydrogens)) {
                // A TAskedCompound holds the charge itself, so the index is turned into the charge
                // here.
                list.push_back({positiveIon, negativeIon, charges[static_cast<std::size_t>(asked)],
                                askedHydrogens});
            }
        });
    };
    const auto otherSide = [&](std::size_t size, const auto& with) {
        if (size <= MostEnumerated) {
            for (std::size_t other = 0; other < size; ++other) {
                with(static_cast<int32_t>(other));
            }
            return;
        }
        // The draws are shared among the weak ions: 256 draws for 4 ions give each 64 partners. A
        // partner may be drawn twice; take drops the repeated formula.
        for (std::size_t draw = 0; draw < draws / std::max<std::size_t>(wanted.size(), 1); ++draw) {
            with(Random(static_cast<int32_t>(size)));
        }
    };
    if (!wanted.empty()) {
        for (std::size_t ion = 0; ion < positiveIons.size(); ++ion) {
            const std::vector<int32_t>& charges = positiveIons[ion].Charges;
            for (std::size_t charge = 0; charge < charges.size(); ++charge) {
                // The key includes the charge, so an ion with several charges may be weak at one
                // of them and not at another.
                const auto found = wanted.find(PositiveIonKey(positiveIons[ion], charges[charge]));
                if (found == wanted.end()) {
                    continue;
                }
                otherSide(negativeIons.size(), [&](int32_t negativeIon) {
                    partners(static_cast<int32_t>(ion), negativeIon, static_cast<int32_t>(charge),
                             -1, ofIon[found->second]);
                });
            }
        }
        for (std::size_t ion = 0; ion < negativeIons.size(); ++ion) {
            // A negative ion is looked up with each hydrogen count it can carry: with a MaxH of 2
            // and a limit no lower, the keys for 0, 1 and 2 are tried.
            const int32_t most =
                std::min(negativeIons[ion].MaxH, TAskablePairs::HighestListedHydrogens);
            for (int32_t hydrogens = 0; hydrogens <= most; ++hydrogens) {
                const auto found = wanted.find(NegativeIonKey(negativeIons[ion], hydrogens));
                if (found == wanted.end()) {
                    continue;
                }
                otherSide(positiveIons.size(), [&](int32_t positiveIon) {
                    partners(positiveIon, static_cast<int32_t>(ion), -1, hydrogens,
                             ofIon[found->second]);
                });
            }
        }
        // The lists come in catalogue order when they were enumerated. Shuffling them lets
        // TakeInTurn, which reads from the front, choose among all partners and not just the first
        // ones.
        for (std::vector<TAskedCompound>& list : ofIon) {
            for (std::size_t last = list.size(); last > 1; --last) {
                const auto other = static_cast<std::size_t>(Random(static_cast<int32_t>(last)));
                std::swap(list[last - 1], list[other]);
            }
        }
        TakeInTurn(ofIon, take);
    }
    if (chosen.size() >= count || kinds.empty()) {
        return chosen;
    }

    // Then compounds that give room for a weak kind of mistake.
    const auto exercisesKind = [&](const TAskedCompound& compound) {
        const std::vector<TMistakeKind> exercised =
            KindsExercised(positiveIons[static_cast<std::size_t>(compound.PositiveIonIndex)],
                           negativeIons[static_cast<std::size_t>(compound.NegativeIonIndex)],
                           compound, state_.QuestionType);
        return std::any_of(kinds.begin(), kinds.end(), [&](TMistakeKind kind) {
            return std::find(exercised.begin(), exercised.end(), kind) != exercised.end();
        });
    };
    std::vector<TAskedCompound> ofKinds;
    // Few pairs are all listed and then shuffled. With more than 4096, single compounds are drawn
    // instead, so the work is bounded by draws and not by the size of the catalogues.
    if (pairs.PairCount() <= MostEnumerated) {
        pairs.ForEachPair([&](int32_t positiveIon, int32_t negativeIon) {
            partners(positiveIon, negativeIon, -1, -1, ofKinds);
        });
        for (std::size_t last = ofKinds.size(); last > 1; --last) {
            const auto other = static_cast<std::size_t>(Random(static_cast<int32_t>(last)));
            std::swap(ofKinds[last - 1], ofKinds[other]);
        }
    } else {
        for (std::size_t draw = 0; draw < draws; ++draw) {
            const TIonPair pair = pairs.PairAt(random_.Below64(pairs.PairCount()));
            // This is an index into the ion's Charges, which DrawHydrogens takes as it is; only
            // the stored compound gets the charge itself.
            const int32_t charge = pairs.DrawCharge(pair.PositiveIon, pair.NegativeIon, random_);
            const int32_t hydrogens =
                pairs.DrawHydrogens(pair.PositiveIon, charge, pair.NegativeIon, random_);
            ofKinds.push_back({pair.PositiveIon, pair.NegativeIon,
                               positiveIons[static_cast<std::size_t>(pair.PositiveIon)]
                                   .Charges[static_cast<std::size_t>(charge)],
                               hydrogens});
        }
    }
    // The kinds are tested only here, so that no compound is examined after enough have been
    // chosen.
    for (const TAskedCompound& compound : ofKinds) {
        if (exercisesKind(compound) && !take(compound)) {
            break;
        }
    }
    return chosen;
}

void TExercise::ClearQuestionTexts() {
    if (state_.QuestionType == TQuestionType::FindName) {
        view_.SetFormulaText("");
        view_.SetUNameText("");
    } else {
        view_.SetNameText("");
        view_.SetUFormulaText("");
    }
    view_.SetEvalText("");
    view_.SetHintText("", THintKind::Hint);
    for (int32_t row = 0; row < ScoreRows; ++row) {
        view_.SetScoreCell(row, "");
    }
}

// Empties the mistakes and weak spots waiting for practice, and disables a button only when there
// was something behind it.
void TExercise::ForgetMistakes() {
    if (!mistakes_.empty()) {
        mistakes_.clear();
        view_.SetPractiseEnabled(false);
    }
    if (weakSpotsWaiting_) {
        weakSpotsWaiting_ = false;
        view_.SetPractiseWeakSpotsEnabled(false);
    }
}

// State and caption change together here, so that the caption tells what the next press does.
void TExercise::SetCycleState(TCycleState state) {
    state_.State = state;
    view_.SetQuestionCaption(CaptionOf(state));
}

void TExercise::StartExercise() {
    ForgetMistakes();
    next_.reset();
    state_.AskedPairs.clear();
    answered_.clear();
    // An exercise never asks for more pairs than there are; it may end
    // earlier when the pairs left can only give formulas asked already.
    const uint64_t pairs = PairCount();
    const int32_t option = state_.QuestionsOption;
    // An option of 20 with 12 pairs gives 12 questions. The number of pairs is narrowed to 32 bits
    // only when it is below the option, so it fits.
    state_.QuestionsTotal =
        option > 0 && static_cast<uint64_t>(option) > pairs ? static_cast<int32_t>(pairs) : option;
    // The lower bound of 0 keeps a negative total from turning into a huge unsigned size.
    draw_.Restart(static_cast<std::size_t>(std::max(state_.QuestionsTotal, 0)));
    state_.QuestionsAsked = 0;
    state_.CorrectAnswers = 0;
}

void TExercise::AskQuestion() {
    // For later questions EvaluateAnswer has already drawn the compound. It is missing here at the
    // first question, or after the catalogues or the topics were changed.
    if (!practising_ && !next_) {
        next_ = DrawNext();
    }
    if (!practising_ && !next_) {
        // Only reachable when the catalogues were replaced during an exercise.
        EndExercise();
        return;
    }
    // Counted before the compound is taken, since TakePracticeCompound finds its place in round_
    // from this count.
    ++state_.QuestionsAsked;
    view_.SetStatusText(QuestionOfText(state_.QuestionsAsked, state_.QuestionsTotal));
    const TAskedCompound compound = practising_ ? TakePracticeCompound() : TakeDrawnCompound();
    // nextKind_ was chosen together with the compound. It must be in place before current_ records
    // the kind of question and ShowQuestion picks the fields to fill.
    if (mixedKinds_) {
        state_.QuestionType = nextKind_;
        view_.ShowModeControls(state_.QuestionType);
    }
    state_.PositiveIonIndex = compound.PositiveIonIndex;
    state_.NegativeIonIndex = compound.NegativeIonIndex;
    state_.AskedPairs.push_back(TDonePair{compound.PositiveIonIndex, compound.NegativeIonIndex});
    current_ = TAnsweredQuestion{compound, state_.QuestionType, false, false, {}};
    onSecondTry_ = false;
    askedValid_ = true;
    ShowQuestion();
}

TAskedCompound TExercise::TakePracticeCompound() {
    if (mixedKinds_) {
        nextKind_ = Random(2) == 0 ? TQuestionType::FindName : TQuestionType::FindFormula;
    }
    // The count already includes this question: the first one, with a count of 1, reads place 0.
    const TAskedCompound compound = round_[static_cast<std::size_t>(state_.QuestionsAsked - 1)];
    TCompoundTexts texts = TextsOf(compound);
    state_.Formula = std::move(texts.Formula);
    state_.Name = std::move(texts.Name);
    return compound;
}

// Turns the compound drawn ahead into the one asked, and leaves next_ empty. The draw learns of it
// only here, so a compound that was drawn but not asked is not recorded as asked.
TAskedCompound TExercise::TakeDrawnCompound() {
    // Has to come before the formula is moved out of next_ below, as Commit records that formula.
    draw_.Commit(*next_);
    const TCompound& drawn = next_->Compound;
    const TPositiveIon& positiveIon =
        state_.PositiveIons()[static_cast<std::size_t>(drawn.PositiveIonIndex)];
    const TAskedCompound compound{drawn.PositiveIonIndex, drawn.NegativeIonIndex,
                                  positiveIon.Charges[static_cast<std::size_t>(drawn.ChargeIndex)],
                                  drawn.Hydrogens};
    state_.Formula = std::move(next_->Formula);
    state_.Name = names_.ShownName(state_.Formula,
                                   NameOf(state_.PositiveIons(), state_.NegativeIons(), drawn));
    // drawn refers into next_, so next_ is emptied only after its last use.
    next_.reset();
    return compound;
}

std::optional<TDrawnCompound> TExercise::DrawNext() {
    // The kind is drawn before the compound. For a given seed, another order of the random numbers
    // would give another exercise.
    if (mixedKinds_) {
        nextKind_ = Random(2) == 0 ? TQuestionType::FindName : TQuestionType::FindFormula;
    }
    return draw_.Draw(random_);
}

// Works the texts out anew from the ions, so that answers need to keep only the compound. The name
// passes through the teacher's names, as it does when a question is asked.
TCompoundTexts TExercise::TextsOf(const TAskedCompound& compound) const {
    const TPositiveIon& positiveIon =
        state_.PositiveIons()[static_cast<size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        state_.NegativeIons()[static_cast<size_t>(compound.NegativeIonIndex)];
    std::string formula =
        CompoundFormula(positiveIon.Symbol, compound.PositiveIonCharge, negativeIon.Symbol,
                        negativeIon.Charge, compound.Hydrogens);
    std::string name = names_.ShownName(
        formula,
        CompoundName(positiveIon, negativeIon, compound.PositiveIonCharge, compound.Hydrogens));
    return TCompoundTexts{std::move(formula), std::move(name)};
}

TReviewLine TExercise::ReviewLineOf(const TAnsweredQuestion& answer) const {
    const TCompoundTexts texts = TextsOf(answer.Compound);
    return TReviewLine{
        ShownQuestion(answer.QuestionType, texts.Formula, texts.Name, answer.AlternateShown),
        answer.Typed, CorrectionOf(answer.QuestionType, texts.Formula, texts.Name)};
}

std::vector<TReviewLine> TExercise::Review() const {
    std::vector<TReviewLine> review;
    for (const TAnsweredQuestion& answer : answered_) {
        if (!answer.Correct) {
            review.push_back(ReviewLineOf(answer));
        }
    }
    return review;
}

TWeakSpots TExercise::WeakSpots() const {
    return WeakSpotsOf(answered_, TallyOf(answered_, state_.PositiveIons(), state_.NegativeIons()));
}

std::string TExercise::ReviewDetailText() const {
    // The weak spots, a blank line, then the false answers line by line: a
    // long review is never held twice.
    std::string detail = WeakSpotsText(WeakSpots());
    // The first false answer is set off from the weak spots by a blank line, and the later ones by
    // a line break each. Without weak spots the text starts with the first answer.
    bool first = true;
    for (const TAnsweredQuestion& answer : answered_) {
        if (!answer.Correct) {
            if (!detail.empty()) {
                detail += first ? "\n\n" : "\n";
            }
            first = false;
            detail += DetailLine(ReviewLineOf(answer));
        }
    }
    return detail;
}

void TExercise::ShowQuestion() {
    if (state_.QuestionType == TQuestionType::FindName) {
        view_.SetFormulaText(
            ShownQuestion(TQuestionType::FindName, state_.Formula, state_.Name, false));
        view_.SetUNameText("");
        view_.FocusUName();
    } else {
        // The draw is made whether or not the name has an alternate to show.
        const std::optional<std::string> alternate = ShowableAlternate(state_.Name);
        current_.AlternateShown =
            Random(2) == 0 && alternate && names_.Shows(state_.Formula, *alternate);
        view_.SetNameText(ShownQuestion(TQuestionType::FindFormula, state_.Formula, state_.Name,
                                        current_.AlternateShown));
        view_.SetUFormulaText("");
        view_.FocusUFormula();
    }
    // Comes after AlternateShown is settled, because formulas are looked up by the name as it was
    // shown.
    FindAccepted(ShownQuestion(TQuestionType::FindFormula, state_.Formula, state_.Name,
                               current_.AlternateShown));
    view_.SetEvalText("");
    view_.SetHintText("", THintKind::Hint);
    SetCycleState(TCycleState::Answer);
}

TVerdict TExercise::Judge(const std::string& answer, const std::vector<std::string>& accepted) {
    if (!askedValid_) {
        // The catalogues were replaced since the question was asked: its ions
        // are gone, so only the texts can be compared.
        const bool exact = std::find(accepted.begin(), accepted.end(), answer) != accepted.end();
        return {exact ? TVerdictKind::Exact : TVerdictKind::False, {}};
    }
    // Made at the first answer that needs it and kept until the catalogues are replaced.
    if (!judge_) {
        judge_.emplace(state_.PositiveIons(), state_.NegativeIons());
    }
    const TAskedCompound& compound = current_.Compound;
    const TJudgedCompound judged{
        state_.PositiveIons()[static_cast<size_t>(compound.PositiveIonIndex)],
        state_.NegativeIons()[static_cast<size_t>(compound.NegativeIonIndex)],
        compound.PositiveIonCharge,
        compound.Hydrogens,
        state_.Formula,
        state_.Name};
    return state_.QuestionType == TQuestionType::FindName
               ? judge_->JudgeName(answer, accepted, judged)
               : judge_->JudgeFormula(answer, accepted, judged);
}

// Fills state_.Accepted for the question just shown, with the question's own name or formula
// first. The index, where there is one, adds the other texts that the catalogues allow for the
// same formula or for the shown name.
void TExercise::FindAccepted(const std::string& shownName) {
    // indexTried_ is kept apart from index_, so that catalogues too large for an index are not
    // examined again at each question.
    if (!indexTried_) {
        indexTried_ = true;
        if (AllPairs().CompoundCount() <= TAnswerIndex::MostCompounds) {
            // The draw of every topic has filed the same compounds by formula.
            index_.emplace(state_.PositiveIons(), state_.NegativeIons(), AllPairs(),
                           topicPairs_ ? nullptr : draw_.FormulaHashes());
        }
    }
    std::vector<std::string>& accepted = state_.Accepted;
    accepted.clear();
    if (state_.QuestionType == TQuestionType::FindName) {
        accepted.push_back(state_.Name);
        if (std::optional<std::string> alternate = AlternateOf(state_.Name)) {
            accepted.push_back(std::move(*alternate));
        }
        if (index_) {
            index_->AddNamesOf(state_.Formula, accepted);
        }
        if (!names_.Empty()) {
            AddTeacherNames(accepted);
        }
    } else {
        accepted.push_back(state_.Formula);
        if (index_) {
            index_->AddFormulasOf(shownName, accepted);
        }
    }
}

// Adds the names that the teacher's rules accept for the compound, and with them its name by the
// nomenclature and the alternate of it. These two stay accepted even when the rules made the
// question's own name a different one. Names already in the list are not added again.
void TExercise::AddTeacherNames(std::vector<std::string>& accepted) const {
    const TAskedCompound& compound = current_.Compound;
    const TPositiveIon& positiveIon =
        state_.PositiveIons()[static_cast<std::size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        state_.NegativeIons()[static_cast<std::size_t>(compound.NegativeIonIndex)];
    const std::string own =
        CompoundName(positiveIon, negativeIon, compound.PositiveIonCharge, compound.Hydrogens);
    TCompoundNames names = names_.NamesOf(positiveIon, negativeIon, state_.Formula, own);
    names.Accepted.insert(names.Accepted.begin(), {own, AlternateName(own)});
    for (std::string& name : names.Accepted) {
        if (std::find(accepted.begin(), accepted.end(), name) == accepted.end()) {
            accepted.push_back(std::move(name));
        }
    }
}

// Judges the typed text and either offers a second try or closes the question: it files the
// answer, shows the result and the score, and draws ahead or ends the exercise.
void TExercise::EvaluateAnswer() {
    TVerdict verdict;
    if (state_.QuestionType == TQuestionType::FindName) {
        state_.TypedName = view_.UNameText();
        verdict = Judge(state_.TypedName, state_.Accepted);
    } else {
        state_.TypedFormula = view_.UFormulaText();
        verdict = Judge(state_.TypedFormula, state_.Accepted);
        // The typed formula gets subscript digits only when this answer closes the question.
        // Before a second try it stays as typed, ready to be edited.
        if (!secondTry_ || onSecondTry_ || verdict.Correct()) {
            view_.SetUFormulaText(SubscriptFormula(state_.TypedFormula));
        }
    }
    const bool correct = verdict.Correct();
    if (!correct && secondTry_ && !onSecondTry_) {
        AskOnceMore(verdict);
        return;
    }
    current_.Correct = correct;
    // At a second try the kind of mistake of the first one is kept. A mended answer thus counts as
    // correct and still shows up among the slips in PractiseWeakSpots.
    if (!onSecondTry_) {
        current_.Mistake = MistakeKindOf(verdict.HintClass);
    }
    onSecondTry_ = false;
    if (!correct) {
        current_.Typed =
            state_.QuestionType == TQuestionType::FindName ? state_.TypedName : state_.TypedFormula;
    }
    // current_ is moved from here and not read again until AskQuestion fills it anew.
    answered_.push_back(std::move(current_));

    if (correct) {
        view_.SetEvalText(std::string(CorrectText));
        ++state_.CorrectAnswers;
    } else {
        view_.SetEvalText(std::string(FalsePrefix) +
                          CorrectionOf(state_.QuestionType, state_.Formula, state_.Name));
    }
    view_.SetHintText(verdict.Line, correct ? THintKind::Note : THintKind::Hint);
    ShowScore();

    if (state_.QuestionsAsked < state_.QuestionsTotal) {
        if (!practising_) {
            // Drawn now and not at the next press, so that an exercise with no new formula left
            // ends right after this answer.
            next_ = DrawNext();
        }
        if (practising_ || next_) {
            SetCycleState(TCycleState::Question);
            view_.FocusQuestion();
            return;
        }
    }
    EndExercise();
}

// Gives the same question a second time without filing an answer. The score and the question count
// stay as they are.
void TExercise::AskOnceMore(const TVerdict& verdict) {
    current_.Mistake = MistakeKindOf(verdict.HintClass);
    onSecondTry_ = true;
    // Every form in which the hint could give the answer away: the name, the formula with and
    // without subscript digits, and the alternate name.
    std::vector<std::string> corrections = {state_.Name, SubscriptFormula(state_.Formula),
                                            state_.Formula};
    if (std::optional<std::string> alternate = AlternateOf(state_.Name)) {
        corrections.push_back(std::move(*alternate));
    }
    view_.SetEvalText(std::string(TryAgainText));
    view_.SetHintText(WithoutCorrection(verdict.Line, corrections), THintKind::Hint);
    view_.SetAnswerReadOnly(false);
    // Only the caption changes. The state stays Answer, so the next press evaluates again, this
    // time with onSecondTry_ set.
    view_.SetQuestionCaption(std::string(SecondTryCaption));
    if (state_.QuestionType == TQuestionType::FindName) {
        view_.FocusUName();
    } else {
        view_.FocusUFormula();
    }
}

// Fills the rows with the questions asked, the correct answers, the false ones and the success.
// With 8 asked and 6 correct, the third row shows 2.
void TExercise::ShowScore() {
    view_.SetScoreCell(0, FormatCount(state_.QuestionsAsked, ""));
    view_.SetScoreCell(1, FormatCount(state_.CorrectAnswers, ""));
    view_.SetScoreCell(2, FormatCount(state_.QuestionsAsked - state_.CorrectAnswers, ""));
    view_.SetScoreCell(
        3, FormatCount(SuccessPercent(state_.CorrectAnswers, state_.QuestionsAsked), "%"));
}

void TExercise::EndExercise() {
    // Remembered for the observer, because practising_ is cleared at once.
    const bool practice = practising_;
    practising_ = false;
    round_.clear();
    view_.ShowInformation(std::string(MessageTitle),
                          EndMessageText(state_.CorrectAnswers, state_.QuestionsAsked) +
                              (topicsLine_.empty() ? "" : "\n" + topicsLine_),
                          ReviewDetailText());
    // Makes Press do nothing until a mode is chosen or a practice round starts.
    enabled_ = false;
    view_.SetQuestionEnabled(false);
    view_.SetAnswerReadOnly(true);
    // Replaces the mistakes of the exercise before; after a practice round only those missed in
    // that round are left.
    mistakes_ = FalseCompounds(answered_);
    view_.SetPractiseEnabled(!mistakes_.empty());
    weakSpotsWaiting_ = !WeakSpots().Empty();
    view_.SetPractiseWeakSpotsEnabled(weakSpotsWaiting_);
    view_.SetStatusText(AfterEndText(!mistakes_.empty()));
    if (state_.State != TCycleState::Answer) {
        SetCycleState(TCycleState::Answer);
    }
    // Called last, when the mistakes, the weak spots and the view are already up to date. It is
    // told whether a practice round has ended.
    if (endObserver_) {
        endObserver_(practice);
    }
}

int32_t TExercise::Random(int32_t n) {
    return random_.Below(n);
}

}  // namespace saltwise
