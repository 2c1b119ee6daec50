// Drawing the compounds of one exercise: a pair of ions not yet drawn, then
// one of its asked charges, then one of its asked hydrogen counts. A compound
// whose formula was asked already in the exercise (it comes from two catalogue
// lines, or from two pairs of ions) is not new: it is drawn again, and its
// pair stays undrawn. When no undrawn pair can give a formula not yet asked,
// the draw gives nothing, and the exercise ends. A new formula that k askable
// compounds give is kept with the chance 1 / k, and else drawn again, so that
// it comes as often as a formula of one compound; the extra random number is
// drawn only for such a formula. A balanced draw takes, for each question, a
// group of positive ions uniformly among those with an undrawn drawable pair,
// then a group of negative ions uniformly among those with one for it, and
// then ions within the two, so that a long group does not crowd out a short
// one; once restricted it draws pairs as the plain draw does.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "exercise/askable_pairs.h"
#include "exercise/asked_formulas.h"
#include "exercise/asked_pairs.h"
#include "exercise/formula_groups.h"
#include "exercise/formula_hashes.h"
#include "exercise/random.h"
#include "exercise/shared_formulas.h"

namespace saltwise {

// A compound drawn for a question, with its formula.
struct TDrawnCompound {
    TCompound Compound;
    std::string Formula;
    TAskedFormulas::TPlace Place;  // where the formula goes among those asked
};

class TCompoundDraw {
public:
    // After this many draws in a row that give a formula asked already, the
    // draw works out which pairs can still give a new one, and from then on
    // draws among those only.
    static constexpr int32_t MostStaleDraws = 32;
    TCompoundDraw() = default;
    // Keeps references to the three; they must outlive this and not change.
    // balance: draw a group of each side first.
    TCompoundDraw(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                  const TAskablePairs& pairs, bool balance = false);

    // Forgets the pairs and formulas of the exercise before, and makes room
    // for the given number of questions.
    void Restart(std::size_t questions = 0);
    // A compound of an undrawn pair whose formula is not asked yet, or
    // nothing when there is none.
    std::optional<TDrawnCompound> Draw(TRandom& random);
    // Records the compound last drawn as asked: its pair and its formula.
    void Commit(const TDrawnCompound& drawn);
    // Every compound of the pairs by the hash of its formula, once the first
    // draw has counted the shared formulas by them; null before, and for
    // catalogues too large to count.
    std::shared_ptr<const TFormulaHashes> FormulaHashes() const {
        return shared_ ? shared_->Hashes() : nullptr;
    }

private:
    // A pair of groups whose pairs can still give a new formula.
    struct TFreshGroups {
        int32_t PositiveIonGroup = 0;
        int32_t NegativeIonGroup = 0;
        uint64_t Undrawn = 0;  // its pairs not drawn yet
    };

    // An undrawn drawable pair, drawn uniformly; nothing when the restricted
    // draw has no pair left.
    std::optional<TIonPair> DrawPair(TRandom& random);
    // Works out the pairs of groups that can still give a new formula and
    // restricts the draw to them; false when there are none.
    bool Restrict();
    // Chooses the two groups of the next question of the balanced draw.
    void ChooseTopics(TRandom& random);
    // A pair of the chosen groups, drawable or not.
    TIonPair DrawBalancedPair(TRandom& random);
    // Sorts the drawable ions by group, in catalogue order, and counts the
    // drawable pairs of each two groups, for the balanced draw.
    void SortIntoTopics();
    // The entry of topicPairs_ of a drawable pair.
    std::size_t TopicPair(int32_t positiveIon, int32_t negativeIon) const;
    // True when the new formula is kept: always for a formula of one
    // compound, with the chance 1 / k for one of k compounds.
    bool Keeps(const std::string& formula, TRandom& random);
    void SumFresh();

    const TPositiveIons* positiveIons_ = nullptr;
    const TNegativeIons* negativeIons_ = nullptr;
    const TAskablePairs* pairs_ = nullptr;
    bool balance_ = false;
    std::vector<std::vector<int32_t>> positiveTopics_;  // sorted at the first balanced draw
    std::vector<std::vector<int32_t>> negativeTopics_;
    std::vector<int32_t> positiveTopicOf_;  // the topic of each positive ion, or -1
    std::vector<int32_t> negativeTopicOf_;
    std::vector<uint64_t>
        topicPairs_;  // drawable pairs: positive topic * negative topics + negative
    std::vector<uint64_t> undrawnPairs_;  // of them, those not drawn yet in the exercise
    int32_t positiveTopic_ = 0;           // the groups chosen for the next question
    int32_t negativeTopic_ = 0;
    TAskedPairs asked_;
    std::vector<TDonePair> drawn_;  // the pairs of asked_, in the order drawn
    TAskedFormulas askedFormulas_;
    int32_t staleDraws_ = 0;
    std::optional<TFormulaGroups> groups_;   // worked out when first needed
    std::optional<TSharedFormulas> shared_;  // counted at the first draw
    bool restricted_ = false;
    std::vector<TFreshGroups> fresh_;
    std::vector<uint64_t> freshEnds_;  // running sum of the pairs of each entry of fresh_
    int32_t lastFresh_ = -1;           // the entry of fresh_ of the pair last drawn
};

}  // namespace saltwise
