// The formulas asked in an exercise: found after they are added, through the
// growth of the table, forgotten by Clear, and placed right even when the place
// found for a formula is stale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/asked_formulas.h"
#include "exercise/compound_texts.h"
#include "fixtures.h"

namespace saltwise {
namespace {

using test::NegativeIon;
using test::PositiveIon;

class AskedFormulas : public ::testing::Test {
protected:
    AskedFormulas() {
        for (int32_t i = 0; i < 40; ++i) {
            positiveIons_.push_back(PositiveIon("M" + std::to_string(i), "metal", {1, 2}));
            negativeIons_.push_back(NegativeIon('B', "X" + std::to_string(i), "ide", -1));
        }
        for (int32_t a = 0; a < 40; ++a) {
            for (int32_t k = 0; k < 2; ++k) {
                for (int32_t c = 0; c < 40; ++c) {
                    compounds_.push_back({a, k, c, 0});
                }
            }
        }
    }

    std::string Formula(const TCompound& compound) const {
        return FormulaOf(positiveIons_, negativeIons_, compound);
    }

    TPositiveIons positiveIons_;
    TNegativeIons negativeIons_;
    std::vector<TCompound> compounds_;  // 3,200, each with a formula of its own
};

TEST_F(AskedFormulas, FindsWhatWasAddedThroughGrowthAndForgetsItOnClear) {
    TAskedFormulas asked(positiveIons_, negativeIons_);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < compounds_.size(); i += 2) {
            TAskedFormulas::TPlace place;
            ASSERT_FALSE(asked.Find(Formula(compounds_[i]), place));
            asked.Add(place, compounds_[i]);
        }
        EXPECT_EQ(asked.Size(), compounds_.size() / 2);
        for (std::size_t i = 0; i < compounds_.size(); ++i) {
            EXPECT_EQ(asked.Contains(Formula(compounds_[i])), i % 2 == 0) << Formula(compounds_[i]);
        }
        asked.Clear();
        for (const TCompound& compound : compounds_) {
            EXPECT_FALSE(asked.Contains(Formula(compound)));
        }
    }
}

// Places found for two formulas before either is added: the second is placed
// anew, and both are found.
TEST_F(AskedFormulas, PlacesAFormulaRightWhenItsPlaceIsStale) {
    TAskedFormulas asked(positiveIons_, negativeIons_);
    asked.Reserve(compounds_.size());
    std::vector<TAskedFormulas::TPlace> places(compounds_.size());
    for (std::size_t i = 0; i < compounds_.size(); ++i) {
        ASSERT_FALSE(asked.Find(Formula(compounds_[i]), places[i]));
    }
    for (std::size_t i = 0; i < compounds_.size(); ++i) {
        asked.Add(places[i], compounds_[i]);
    }
    for (const TCompound& compound : compounds_) {
        EXPECT_TRUE(asked.Contains(Formula(compound))) << Formula(compound);
    }
}

}  // namespace
}  // namespace saltwise
