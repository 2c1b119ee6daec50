// The tally of an exercise: which kinds of mistake each question gives room
// for, and the ions and kinds counted asked and right.
#include "exercise/tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saltwise {
namespace {

const TPositiveIons PositiveIons = {
    {'M', "Na", "sodium", {1}},
    {'T', "Fe", "iron", {2, 3}},
    {'M', "Ca", "calcium", {2}},
    {'H', "H", "hydrogen", {1}},
};
const TNegativeIons NegativeIons = {
    {'A', "Cl", "chlor_ine", -1, 0},
    {'B', "SO4", "sulfate", -2, 1},
    {'B', "OH", "hydroxide", -1, 0},
    {'A', "O", "ox_ygen", -2, 0},
};

std::vector<std::string> KeysOf(const std::vector<TMistakeKind>& kinds) {
    std::vector<std::string> keys;
    for (const TMistakeKind kind : kinds) {
        keys.emplace_back(MistakeKindKey(kind));
    }
    return keys;
}

struct TExercisedCase {
    TAskedCompound Compound;
    TQuestionType QuestionType;
    std::vector<std::string> Kinds;
};

TEST(Tally, KindsExercisedAreThoseTheQuestionGivesRoomFor) {
    const std::vector<TExercisedCase> cases = {
        // NaCl's name: no numeral belongs in it.
        {{0, 0, 1, 0},
         TQuestionType::FindName,
         {"numeral-not-wanted", "ending", "ion-mixed-up", "spelling", "word-order", "other"}},
        // FeCl3's name: the numeral, and counts a learner may put as Greek prefixes.
        {{1, 0, 3, 0},
         TQuestionType::FindName,
         {"roman-numeral", "greek-prefixes", "ending", "ion-mixed-up", "spelling", "word-order",
          "other"}},
        // Fe2(SO4)3's formula: balance and parentheses, no spelling.
        {{1, 1, 3, 0},
         TQuestionType::FindFormula,
         {"roman-numeral", "ending", "hydrogen-prefix", "ion-mixed-up", "balance", "parentheses",
          "symbols", "word-order", "other"}},
        // CaO's formula: Ca2O2 is the trap of lowest terms.
        {{2, 3, 2, 0},
         TQuestionType::FindFormula,
         {"ending", "ion-mixed-up", "lowest-terms", "symbols", "word-order", "other"}},
        // Ca(OH)2's formula: the brackets round a polyatomic ion.
        {{2, 2, 2, 0},
         TQuestionType::FindFormula,
         {"ending", "ion-mixed-up", "balance", "parentheses", "symbols", "word-order", "other"}},
        // H2SO4's name is an acid name, with no numeral of any kind.
        {{3, 1, 1, 0},
         TQuestionType::FindName,
         {"greek-prefixes", "ending", "acid-name", "ion-mixed-up", "spelling", "word-order",
          "other"}},
    };
    for (const auto& c : cases) {
        const auto& positiveIon =
            PositiveIons[static_cast<std::size_t>(c.Compound.PositiveIonIndex)];
        const auto& negativeIon =
            NegativeIons[static_cast<std::size_t>(c.Compound.NegativeIonIndex)];
        EXPECT_EQ(KeysOf(KindsExercised(positiveIon, negativeIon, c.Compound, c.QuestionType)),
                  c.Kinds)
            << positiveIon.Symbol << " " << negativeIon.Symbol;
    }
}

TEST(Tally, CountsIonsWithTheirChargeAndKindsRightUnlessMade) {
    std::vector<TAnsweredQuestion> answered(3);
    answered[0].Compound = {1, 0, 3, 0};  // FeCl3, numeral wrong
    answered[0].Mistake = TMistakeKind::RomanNumeral;
    answered[1].Compound = {1, 0, 2, 0};  // FeCl2, right
    answered[1].Correct = true;
    answered[2].Compound = {0, 1, 1, 1};  // NaHSO4, right on a second try
    answered[2].Correct = true;
    answered[2].Mistake = TMistakeKind::HydrogenPrefix;

    const TTally tally = TallyOf(answered, PositiveIons, NegativeIons);
    const std::vector<TTallyCount> ions = {
        {"Fe³⁺", 1, 0}, {"Cl⁻", 2, 1}, {"Fe²⁺", 1, 1}, {"Na⁺", 1, 0}, {"HSO₄⁻", 1, 0}};
    EXPECT_EQ(tally.Ions, ions);

    const auto count = [&tally](std::string_view key) {
        for (const auto& entry : tally.Mistakes) {
            if (entry.Key == key) {
                return entry;
            }
        }
        return TTallyCount{std::string(key), 0, 0};
    };
    EXPECT_EQ(count("roman-numeral"), (TTallyCount{"roman-numeral", 2, 1}));
    EXPECT_EQ(count("hydrogen-prefix"), (TTallyCount{"hydrogen-prefix", 1, 0}));
    EXPECT_EQ(count("ending"), (TTallyCount{"ending", 3, 3}));
}

TEST(Tally, AMistakeOfAKindNotExercisedIsCountedAsAsked) {
    std::vector<TAnsweredQuestion> answered(1);
    answered[0].Compound = {0, 0, 1, 0};  // NaCl's name, answered with symbols
    answered[0].Mistake = TMistakeKind::Symbols;
    const TTally tally = TallyOf(answered, PositiveIons, NegativeIons);
    ASSERT_FALSE(tally.Mistakes.empty());
    EXPECT_EQ(tally.Mistakes.back(), (TTallyCount{"symbols", 1, 0}));
}

TEST(Tally, AnIndexOutsideTheCataloguesIsLeftOut) {
    std::vector<TAnsweredQuestion> answered(1);
    answered[0].Compound = {9, 0, 1, 0};
    EXPECT_EQ(TallyOf(answered, PositiveIons, NegativeIons), TTally{});
}

}  // namespace
}  // namespace saltwise
