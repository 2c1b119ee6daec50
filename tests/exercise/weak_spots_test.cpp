// The weak spots at the end of an exercise, the round that practises them,
// and the second try.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/exercise.h"
#include "exercise/mistake_kind.h"
#include "exercise/review.h"
#include "exercise/tally.h"
#include "exercise/weak_spots.h"
#include "fixtures.h"
#include "nomenclature/nomenclature.h"
#include "tests/exercise/teaching_ions.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::Answer;
using test::CorrectAnswer;
using test::TRecordingView;

// Na⁺, Fe²⁺/Fe³⁺ and Cl⁻, SO₄²⁻ of the five test ions.
constexpr int32_t Sodium = 0;
// Each side has its own numbering, which is why Sodium and Chloride are both 0. The values are
// positions in FivePositiveIons and FiveNegativeIons and must follow any change of order there.
constexpr int32_t Iron = 3;
constexpr int32_t Chloride = 0;
constexpr int32_t Sulfate = 2;

// Builds an answered question without playing one. The charge comes second here but third in the
// compound, and the hydrogen count is 0. A question without a mistake is marked correct by itself;
// passing true along with a mistake describes one answered rightly on the second try.
TAnsweredQuestion Asked(int32_t positiveIon, int32_t charge, int32_t negativeIon,
                        TMistakeKind mistake, bool correct = false) {
    return {{positiveIon, negativeIon, charge, 0},
            TQuestionType::FindName,
            false,
            correct || mistake == TMistakeKind::None,
            "",
            mistake};
}

struct TSummaryCase {
    std::string Label;
    std::vector<TAnsweredQuestion> Answered;
    std::vector<std::string> Lines;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case, so it
// must stay in the namespace of the type.
void PrintTo(const TSummaryCase& c, std::ostream* os) {
    *os << c.Label;
}

class WeakSpotSummaryTest : public ::testing::TestWithParam<TSummaryCase> {};

// Runs the chain from answers to text: TallyOf counts each ion, WeakSpotsOf combines the counts
// with the kinds of mistake, and WeakSpotLines and WeakSpotsText put the result into words.
TEST_P(WeakSpotSummaryTest, ListsKindsByCountAndIonsWeakestFirst) {
    const TPositiveIons positiveIons = test::FivePositiveIons();
    const TNegativeIons negativeIons = test::FiveNegativeIons();
    const TTally tally = TallyOf(GetParam().Answered, positiveIons, negativeIons);
    const TWeakSpots weakSpots = WeakSpotsOf(GetParam().Answered, tally);
    EXPECT_EQ(WeakSpotLines(weakSpots), GetParam().Lines);
    // The expected text is built from the expected lines, so both forms are held to the same
    // content. Without lines it is empty, with no heading.
    std::string joined;
    for (const std::string& line : GetParam().Lines) {
        joined += (joined.empty() ? "" : "\n") + line;
    }
    EXPECT_EQ(WeakSpotsText(weakSpots), joined);
    EXPECT_EQ(joined.find('\t'), std::string::npos);
}

using enum TMistakeKind;

// In OneMistake, Cl⁻ was asked twice and missed once, hence "1 of 2", while Na⁺ is left out
// because it was never missed. Fe²⁺ and Fe³⁺ count as separate ions. In the longer case Cl⁻ with 2
// of 4 and Na⁺ with 1 of 2 have the same share, and Cl⁻ leads with two misses against one.
INSTANTIATE_TEST_SUITE_P(
    Exercises, WeakSpotSummaryTest,
    ::testing::Values(
        TSummaryCase{"NoMistakeNoLines",
                     {Asked(Sodium, 1, Chloride, None), Asked(Iron, 3, Sulfate, None)},
                     {}},
        TSummaryCase{
            "OneMistake",
            {Asked(Sodium, 1, Chloride, None), Asked(Iron, 3, Chloride, RomanNumeral)},
            {"Weak spots:", "Roman numeral: 1", "Ions, right of asked: Fe³⁺ 0 of 1, Cl⁻ 1 of 2"}},
        // The most frequent kind first, a tie in the order of the list (not
        // the order made); the smallest share right first, of two equal
        // shares the one more often wrong.
        TSummaryCase{
            "KindsByCountTiesInListOrder",
            {Asked(Iron, 3, Sulfate, Spelling), Asked(Iron, 3, Chloride, RomanNumeral),
             Asked(Sodium, 1, Sulfate, Spelling), Asked(Iron, 2, Chloride, Ending),
             Asked(Iron, 3, Chloride, None), Asked(Sodium, 1, Chloride, None)},
            {"Weak spots:", "spelling: 2", "Roman numeral: 1", "ending (-ide, -ite, -ate): 1",
             "Ions, right of asked: SO₄²⁻ 0 of 2, Fe²⁺ 0 of 1, Fe³⁺ 1 of 3, Cl⁻ 2 of 4, "
             "Na⁺ 1 of 2"}},
        // Right on a second try: counted correct, still a weak spot.
        TSummaryCase{"RightOnTheSecondTry",
                     {Asked(Sodium, 1, Sulfate, GreekPrefixes, true)},
                     {"Weak spots:", "Greek prefixes (di-, tri-) in an ionic name: 1",
                      "Ions, right of asked: Na⁺ 0 of 1, SO₄²⁻ 0 of 1"}}),
    [](const ::testing::TestParamInfo<TSummaryCase>& testInfo) { return testInfo.param.Label; });

// The tab inside the symbol must come out as a space, "N a⁺", so that text from a catalogue cannot
// break the layout of the line.
TEST(WeakSpotSummary, AnIonOfTheCatalogueStaysOnItsLine) {
    const TPositiveIons positiveIons = {test::PositiveIon("N\ta", "sodium", {1})};
    const TNegativeIons negativeIons = {test::NegativeIon('A', "Cl", "chlor_ine", -1)};
    const std::vector<TAnsweredQuestion> answered = {Asked(0, 1, 0, Other)};
    const std::string text =
        WeakSpotsText(WeakSpotsOf(answered, TallyOf(answered, positiveIons, negativeIons)));
    EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    EXPECT_NE(text.find("N a⁺ 0 of 1"), std::string::npos) << text;
}

// The exercise's end box begins its detail with the weak spots, a blank line
// and the false answers under them.
TEST(WeakSpotsAtTheEnd, TheDetailBeginsWithThem) {
    TRecordingView view;
    TExercise exercise(view, 4);
    // One ion on each side leaves NaCl as the single compound, so the expected text does not
    // depend on the draw.
    exercise.SetCatalogues({test::PositiveIon("Na", "sodium", {1})},
                           {test::NegativeIon('A', "Cl", "chlor_ine", -1)});
    // With one question, the first answer already ends the exercise and brings up the end box
    // checked below.
    exercise.SetQuestionsOption(1);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    Answer(exercise, view, "chloride sodium");
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Detail,
              "Weak spots:\nword order: 1\nIons, right of asked: Na⁺ 0 of 1, Cl⁻ 0 of 1\n\n"
              "NaCl — your answer: chloride sodium — correct: sodium chloride");
}

// The compounds a round asked, each as answered (right) in the round.
std::vector<TAskedCompound> PlayRound(TExercise& exercise, TRecordingView& view) {
    std::vector<TAskedCompound> asked;
    // The round's first question is already up when this is called, since PractiseWeakSpots asks
    // it; that is why there is no Press before the loop, unlike in PlayExercise.
    while (exercise.QuestionEnabled()) {
        Answer(exercise, view, CorrectAnswer(exercise));
        // The compound is read back from the scored answer, so this must follow Answer, and back()
        // is then the question just answered.
        asked.push_back(exercise.Answered().back().Compound);
        // Press moves on to the next question but also starts an exercise, so it is held back once
        // the last question has been answered.
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
    return asked;
}

// Plays an exercise, wrong at the questions given (from 1).
void PlayExercise(TExercise& exercise, TRecordingView& view, const std::set<int32_t>& wrongAt) {
    exercise.Press();
    for (int32_t question = 1; exercise.QuestionEnabled(); ++question) {
        // An empty answer counts as wrong. Numbers in wrongAt beyond the last question have no
        // effect.
        Answer(exercise, view, wrongAt.count(question) != 0 ? "" : CorrectAnswer(exercise));
        if (exercise.QuestionEnabled()) {
            exercise.Press();
        }
    }
}

// An exercise of ten questions on the teaching ions, with lookups that turn the indices of an
// asked compound into ions, formulas and keys. View is declared before Exercise, which is
// constructed with it.
struct TTeachingExercise {
    TRecordingView View;
    TExercise Exercise{View, 0};

    // The seed is set before anything is drawn, so that a given number leads to the same questions
    // again.
    explicit TTeachingExercise(uint32_t seed, TQuestionType mode = TQuestionType::FindName) {
        Exercise.Seed(seed);
        Exercise.SetCatalogues(test::TeachingPositiveIons(), test::TeachingNegativeIons());
        Exercise.SetQuestionsOption(10);
        Exercise.ChooseMode(mode);
    }
    // The indices refer to the exercise's own catalogues, so the ion is fetched from its state and
    // not from the teaching lists.
    const TPositiveIon& PositiveIonOf(const TAskedCompound& compound) const {
        return Exercise.State().PositiveIons()[static_cast<std::size_t>(compound.PositiveIonIndex)];
    }
    const TNegativeIon& NegativeIonOf(const TAskedCompound& compound) const {
        return Exercise.State().NegativeIons()[static_cast<std::size_t>(compound.NegativeIonIndex)];
    }
    std::string FormulaOf(const TAskedCompound& compound) const {
        return CompoundFormula(PositiveIonOf(compound).Symbol, compound.PositiveIonCharge,
                               NegativeIonOf(compound).Symbol, NegativeIonOf(compound).Charge,
                               compound.Hydrogens);
    }
    // The keys of the compound's two ions in the form the tally uses, such as "Fe³⁺". The charge
    // is part of the key, so Fe²⁺ does not match a weak Fe³⁺; for the negative ion the hydrogen
    // count goes in instead.
    std::set<std::string> IonKeysOf(const TAskedCompound& compound) const {
        return {PositiveIonKey(PositiveIonOf(compound), compound.PositiveIonCharge),
                NegativeIonKey(NegativeIonOf(compound), compound.Hydrogens)};
    }
};

// The questions to answer wrongly, counted from 1, and the length of the round that must follow.
struct TRoundCase {
    std::set<int32_t> WrongAt;
    std::size_t Questions;  // of the weak-spots round
};

void PrintTo(const TRoundCase& c, std::ostream* os) {
    *os << c.WrongAt.size() << " wrong";
}

class WeakSpotRoundTest : public ::testing::TestWithParam<TRoundCase> {};

// Each question of the round is new, shares an ion answered wrongly (the
// catalogues have plenty), and the round has as many as the mistakes, at
// least 5, never a formula twice.
TEST_P(WeakSpotRoundTest, AsksNewCompoundsOfTheWeakIons) {
    TTeachingExercise teaching(11);
    TExercise& exercise = teaching.Exercise;
    PlayExercise(exercise, teaching.View, GetParam().WrongAt);
    // What was asked and which ions were missed is noted before the round begins, so the round's
    // own answers cannot mix into either set.
    std::set<std::string> asked;
    for (const TAnsweredQuestion& answer : exercise.Answered()) {
        asked.insert(teaching.FormulaOf(answer.Compound));
    }
    std::set<std::string> weakIons;
    for (const TTallyCount& ion : exercise.WeakSpots().Ions) {
        weakIons.insert(ion.Key);
    }
    ASSERT_TRUE(teaching.View.PractiseEnabled);

    exercise.PractiseWeakSpots();
    EXPECT_TRUE(exercise.Practising());
    // The total switches from the exercise's ten to the length of the round.
    EXPECT_EQ(exercise.State().QuestionsTotal, static_cast<int32_t>(GetParam().Questions));
    const std::vector<TAskedCompound> round = PlayRound(exercise, teaching.View);
    ASSERT_EQ(round.size(), GetParam().Questions);
    std::set<std::string> formulas;
    for (const TAskedCompound& compound : round) {
        const std::string formula = teaching.FormulaOf(compound);
        EXPECT_EQ(asked.count(formula), 0u) << formula << " was asked in the exercise";
        // insert reports false in second when the formula is already in the set, which is how a
        // repeat shows up.
        EXPECT_TRUE(formulas.insert(formula).second) << formula << " twice";
        const std::set<std::string> ions = teaching.IonKeysOf(compound);
        // One weak ion of the two is enough; the other may have been answered rightly throughout.
        EXPECT_TRUE(std::any_of(ions.begin(), ions.end(),
                                [&](const std::string& ion) { return weakIons.count(ion) != 0; }))
            << formula << " shares no weak ion";
    }
}

// The length is the larger of 5 and the number of mistakes: one or two mistakes still give 5
// questions, seven give 7 and ten give 10.
INSTANTIATE_TEST_SUITE_P(Mistakes, WeakSpotRoundTest,
                         ::testing::Values(TRoundCase{{3}, 5}, TRoundCase{{1, 4}, 5},
                                           TRoundCase{{1, 2, 3, 4, 5, 6, 7}, 7},
                                           TRoundCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10}));

TEST(WeakSpotRound, IsRepeatableWithTheSeed) {
    std::vector<std::vector<std::string>> rounds;
    for (int run = 0; run < 2; ++run) {
        // Each run gets a fresh exercise, so seed 23 and the mistakes at questions 2 and 5 are
        // what the two have in common.
        TTeachingExercise teaching(23);
        PlayExercise(teaching.Exercise, teaching.View, {2, 5});
        teaching.Exercise.PractiseWeakSpots();
        std::vector<std::string> formulas;
        for (const TAskedCompound& compound : PlayRound(teaching.Exercise, teaching.View)) {
            formulas.push_back(teaching.FormulaOf(compound));
        }
        rounds.push_back(formulas);
    }
    EXPECT_EQ(rounds[0], rounds[1]);
    // Without this, two empty rounds would pass as equal. Two mistakes are below the minimum,
    // hence 5.
    EXPECT_EQ(rounds[0].size(), 5u);
}

// With no mistake there is nothing to build a round from, so the call must leave the finished
// exercise as it is, with no question up.
TEST(WeakSpotRound, DoesNothingWithoutAMistake) {
    TTeachingExercise teaching(5);
    PlayExercise(teaching.Exercise, teaching.View, {});
    teaching.Exercise.PractiseWeakSpots();
    EXPECT_FALSE(teaching.Exercise.Practising());
    EXPECT_FALSE(teaching.Exercise.QuestionEnabled());
}

// Every compound of the catalogues asked: the round is the missed ones.
TEST(WeakSpotRound, FallsBackToTheMissedCompounds) {
    TRecordingView view;
    TExercise exercise(view, 8);
    // Sodium with two negative ions gives two compounds, so no new one is left to ask after the
    // exercise.
    exercise.SetCatalogues({test::PositiveIon("Na", "sodium", {1})},
                           {test::NegativeIon('A', "Cl", "chlor_ine", -1),
                            test::NegativeIon('B', "NO3", "nitrate", -1)});
    exercise.SetQuestionsOption(10);
    exercise.ChooseMode(TQuestionType::FindName);
    PlayExercise(exercise, view, {2});
    // Taken before the round starts, to be compared with what the round then asks. The minimum of
    // 5 does not apply here: one missed compound makes a round of one.
    const std::vector<TAskedCompound> missed = exercise.Mistakes();
    ASSERT_EQ(missed.size(), 1u);
    exercise.PractiseWeakSpots();
    EXPECT_EQ(PlayRound(exercise, view), missed);
}

// Fewer new compounds than the rule asks for: the round has those there are.
TEST(WeakSpotRound, IsShorterWhenTheCataloguesGiveFewer) {
    TRecordingView view;
    TExercise exercise(view, 8);
    exercise.SetCatalogues({test::PositiveIon("Na", "sodium", {1})},
                           {test::NegativeIon('A', "Cl", "chlor_ine", -1),
                            test::NegativeIon('A', "Br", "brom_ine", -1),
                            test::NegativeIon('B', "NO3", "nitrate", -1)});
    exercise.SetQuestionsOption(1);
    exercise.ChooseMode(TQuestionType::FindName);
    // One of the three sodium compounds is asked and missed. The other two are new and share Na⁺,
    // so the round has 2 questions where the rule would ask for 5.
    PlayExercise(exercise, view, {1});
    // The finished exercise still shows its last formula here; the next call replaces it with the
    // round's first question.
    const std::string asked = exercise.State().Formula;
    exercise.PractiseWeakSpots();
    EXPECT_EQ(exercise.State().QuestionsTotal, 2);
    EXPECT_NE(exercise.State().Formula, asked);
}

// Weak spots from outside: the ions named first, then the kinds.
TEST(WeakSpotRound, TakesIonsAndKindsFromOutside) {
    TTeachingExercise teaching(3, TQuestionType::FindFormula);
    // No exercise has been played: the arguments are the ion keys, the kinds of mistake and the
    // number of questions, and they stand in for recorded weak spots.
    teaching.Exercise.PractiseWeakSpots({"Fe³⁺"}, {}, 4);
    std::vector<TAskedCompound> round = PlayRound(teaching.Exercise, teaching.View);
    ASSERT_EQ(round.size(), 4u);
    for (const TAskedCompound& compound : round) {
        EXPECT_EQ(teaching.IonKeysOf(compound).count("Fe³⁺"), 1u) << teaching.FormulaOf(compound);
    }

    TTeachingExercise kinds(3, TQuestionType::FindFormula);
    kinds.Exercise.PractiseWeakSpots({}, {TMistakeKind::Parentheses}, 6);
    round = PlayRound(kinds.Exercise, kinds.View);
    ASSERT_EQ(round.size(), 6u);
    for (const TAskedCompound& compound : round) {
        // KindsExercised tells which mistakes a compound gives occasion for in a given type of
        // question, so it must be asked with the same type as the exercise uses.
        const std::vector<TMistakeKind> exercised =
            KindsExercised(kinds.PositiveIonOf(compound), kinds.NegativeIonOf(compound), compound,
                           TQuestionType::FindFormula);
        EXPECT_NE(std::find(exercised.begin(), exercised.end(), TMistakeKind::Parentheses),
                  exercised.end())
            << kinds.FormulaOf(compound);
    }
}

TEST(WeakSpotRound, KeepsToTheTopics) {
    TTeachingExercise teaching(3);
    // Group B alone: no ion of group A (Cl⁻, O²⁻) is asked.
    teaching.Exercise.SetTopics({"", "B", false});
    // Cl⁻ is named as weak but lies outside the chosen group, so the topics win and the five
    // questions must rest on Fe³⁺ alone.
    teaching.Exercise.PractiseWeakSpots({"Cl⁻", "Fe³⁺"}, {}, 5);
    const std::vector<TAskedCompound> round = PlayRound(teaching.Exercise, teaching.View);
    ASSERT_EQ(round.size(), 5u);
    for (const TAskedCompound& compound : round) {
        EXPECT_EQ(teaching.NegativeIonOf(compound).Group, 'B') << teaching.FormulaOf(compound);
        EXPECT_EQ(teaching.IonKeysOf(compound).count("Fe³⁺"), 1u) << teaching.FormulaOf(compound);
    }
}

// The second try: a false answer shows the hint without the correction and
// waits for one more answer; only that one is scored.
struct TSecondTryCase {
    std::string Label;
    TQuestionType Mode;
    std::string First;
    std::string FirstHint;
    // Decides whether the second answer is the right one or "still wrong"; the expected score,
    // verdict and review all follow from it.
    bool RightTheSecondTime;
};

void PrintTo(const TSecondTryCase& c, std::ostream* os) {
    *os << c.Label;
}

class SecondTryTest : public ::testing::TestWithParam<TSecondTryCase> {};

// The catalogue holds LiF alone, so the wrong answers in the cases can be written out in advance.
// Each of them puts the negative ion first.
TEST_P(SecondTryTest, AsksOnceMoreBeforeTheCorrection) {
    const TSecondTryCase& c = GetParam();
    TRecordingView view;
    TExercise exercise(view, 2);
    exercise.SetCatalogues({test::PositiveIon("Li", "lithium", {1})},
                           {test::NegativeIon('A', "F", "fluor_ine", -1)});
    exercise.SetQuestionsOption(1);
    exercise.SetSecondTry(true);
    exercise.ChooseMode(c.Mode);
    exercise.Press();

    Answer(exercise, view, c.First);
    // The first false answer changes what the view shows but records nothing: no answered
    // question, no score and no end box, although this is the last question.
    EXPECT_EQ(view.Eval, "Not right yet: try once more.");
    EXPECT_EQ(view.Hint, c.FirstHint);
    EXPECT_EQ(view.Caption, "Answer again");
    // The cursor returns to the field the mode is answered in, which must still accept typing.
    EXPECT_EQ(view.Focus,
              c.Mode == TQuestionType::FindName ? test::TFocus::UName : test::TFocus::UFormula);
    EXPECT_FALSE(view.AnswerReadOnly);
    EXPECT_TRUE(exercise.Answered().empty());
    EXPECT_EQ(view.Score[0], "");
    EXPECT_TRUE(view.Messages.empty());

    const std::string second = c.RightTheSecondTime ? CorrectAnswer(exercise) : "still wrong";
    Answer(exercise, view, second);
    ASSERT_EQ(exercise.Answered().size(), 1u);
    const TAnsweredQuestion& answer = exercise.Answered()[0];
    EXPECT_EQ(answer.Correct, c.RightTheSecondTime);
    // The kind of mistake comes from the first answer and survives the second, whether that is
    // right or "still wrong".
    EXPECT_EQ(answer.Mistake, MistakeKindOf(THintClass::IonsReversed));
    EXPECT_EQ(view.Eval, c.RightTheSecondTime
                             ? "This is correct."
                             : "False! Correct is: " + std::string(c.Mode == TQuestionType::FindName
                                                                       ? "lithium fluoride"
                                                                       : "LiF"));
    // The expected count is padded with blanks to five characters.
    EXPECT_EQ(view.Score[1], c.RightTheSecondTime ? "    1" : "    0");
    // The single question is settled with the second answer, so the end box appears now and not
    // after the first.
    ASSERT_EQ(view.Messages.size(), 1u);
    // Listed among the weak spots either way; a review line only when false.
    EXPECT_EQ(view.Messages[0].Detail.rfind("Weak spots:\nword order: 1\n", 0), 0u)
        << view.Messages[0].Detail;
    EXPECT_EQ(exercise.Review().size(), c.RightTheSecondTime ? 0u : 1u);
    if (!c.RightTheSecondTime) {
        // The text kept for the review is the second answer, even though the kind of mistake is
        // that of the first.
        EXPECT_EQ(answer.Typed, "still wrong");
        EXPECT_EQ(exercise.Mistakes().size(), 1u);
    }
}

// The hint for swapped ions is worded differently for names and for formulas, yet both modes must
// record the same kind of mistake.
INSTANTIATE_TEST_SUITE_P(
    Answers, SecondTryTest,
    ::testing::Values(TSecondTryCase{"NameRightTheSecondTime", TQuestionType::FindName,
                                     "fluoride lithium",
                                     "the positive ion comes first, the negative ion second", true},
                      TSecondTryCase{"NameFalseTwice", TQuestionType::FindName, "fluoride lithium",
                                     "the positive ion comes first, the negative ion second",
                                     false},
                      TSecondTryCase{"FormulaRightTheSecondTime", TQuestionType::FindFormula, "FLi",
                                     "the positive ion is written first", true}),
    [](const ::testing::TestParamInfo<TSecondTryCase>& testInfo) { return testInfo.param.Label; });

// Without SetSecondTry the same wrong answer is scored at once and its correction shown, with no
// further attempt.
TEST(SecondTry, OffByDefaultAndTheFirstFalseAnswerIsCorrected) {
    TRecordingView view;
    TExercise exercise(view, 2);
    EXPECT_FALSE(exercise.SecondTry());
    exercise.SetCatalogues({test::PositiveIon("Li", "lithium", {1})},
                           {test::NegativeIon('A', "F", "fluor_ine", -1)});
    exercise.SetQuestionsOption(1);
    exercise.ChooseMode(TQuestionType::FindName);
    exercise.Press();
    Answer(exercise, view, "fluoride lithium");
    EXPECT_EQ(view.Eval, "False! Correct is: lithium fluoride");
    EXPECT_EQ(exercise.Answered().size(), 1u);
}

}  // namespace
}  // namespace saltwise
