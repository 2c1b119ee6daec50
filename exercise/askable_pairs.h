// The pairs of ions an exercise can draw, and within a pair the charges and
// hydrogen counts it asks, once the exclusions have had their say.
//
// A pair is drawable when at least one of its compounds is asked. Ions are
// sorted into blocks, the signatures of the exclusion matcher, and whether a
// pair is drawable, and what it asks, depends on its two blocks alone. The
// topics leave out every pair with an ion of a group not drilled: such an ion
// is in no block.
//
// No table of all pairs of blocks is kept: a pair of blocks that no rule
// names on both sides is drawable as the wildcard kinds of its blocks are
// (a table of those, a bit a pair of kinds); the pairs that rules name on
// both sides are worked out one by one, and those that the kinds would
// decide otherwise are kept, per positive ion block, as exceptions. The
// drawable pairs are counted per positive ion block, and the pair of a rank
// is found by a search over running counts, in the order of blocks and ions
// in them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "exercise/random.h"
#include "exercise/topics.h"

namespace saltwise {

// One pair of ions: indexes into the two catalogues.
struct TIonPair {
    int32_t PositiveIon = 0;
    int32_t NegativeIon = 0;
};

class TAskablePairs {
public:
    // Hydrogen counts above this give the texts of this count (a formula or
    // name cannot tell 3 hydrogens from 4): one stands for them all when
    // compounds are listed.
    static constexpr int32_t HighestListedHydrogens = TExclusionMatcher::MostNamedHydrogens + 1;

    TAskablePairs() = default;
    // Keeps references to the three; they must outlive this and not change.
    // Only the groups of the topics are drawn (their balance is the draw's).
    TAskablePairs(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                  const TExclusionMatcher& matcher, const TTopics& topics = {});

    // The number of positive ions, and of negative ions, a draw can reach:
    // indexes are 32-bit integers.
    int32_t ReachablePositiveIons() const { return reachablePositiveIons_; }
    int32_t ReachableNegativeIons() const { return reachableNegativeIons_; }

    // The number of drawable pairs.
    uint64_t PairCount() const { return pairCount_; }
    // The number of compounds the exercise can ask (hydrogen counts above
    // HighestListedHydrogens counted one by one).
    uint64_t CompoundCount() const { return compoundCount_; }
    // True when at least one compound of the pair is asked.
    bool Drawable(int32_t positiveIon, int32_t negativeIon) const;
    // True when drawing two indexes at random until the pair is drawable
    // finds one soon: at least one pair in eight is drawable.
    bool Dense() const { return dense_; }
    // The drawable pair numbered r, 0 <= r < PairCount().
    TIonPair PairAt(uint64_t r) const;

    // One of the asked charges of a drawable pair, drawn uniformly: an index
    // into the positive ion's Charges.
    int32_t DrawCharge(int32_t positiveIon, int32_t negativeIon, TRandom& random) const;
    // One of the asked hydrogen counts of the pair with that charge, drawn
    // uniformly; 0 without a draw when the pair takes no hydrogen.
    int32_t DrawHydrogens(int32_t positiveIon, int32_t chargeIndex, int32_t negativeIon,
                          TRandom& random) const;
    // Calls f(chargeIndex, hydrogens) for every compound of the pair that is
    // asked, hydrogen counts up to HighestListedHydrogens.
    void ForEachAsked(int32_t positiveIon, int32_t negativeIon,
                      const std::function<void(int32_t, int32_t)>& f) const;
    // For each positive ion block, the number of negative ions drawable with
    // it in each of `classes` classes, classOf giving the class of each
    // negative ion (-1 for none): entry block * classes + class.
    std::vector<uint64_t> DrawableByClass(const std::vector<int32_t>& classOf,
                                          std::size_t classes) const;
    // Calls f(positive ion, negative ion) for every drawable pair.
    void ForEachPair(const std::function<void(int32_t, int32_t)>& f) const;

    // True when the topics drill the ion's group.
    bool Drilled(const TPositiveIon& positiveIon) const;
    bool Drilled(const TNegativeIon& negativeIon) const;

    // The block of a positive ion (-1 for one without charges), of a negative
    // ion; -1 for an ion the topics leave out.
    int32_t PositiveIonBlock(int32_t positiveIon) const;
    int32_t NegativeIonBlock(int32_t negativeIon) const;
    std::size_t PositiveIonBlockCount() const { return positiveIonBlocks_.size(); }
    std::size_t NegativeIonBlockCount() const { return negativeIonBlocks_.size(); }
    // The ions of a block, in catalogue order.
    const std::vector<int32_t>& PositiveIonMembers(int32_t block) const {
        return positiveIonBlocks_[static_cast<std::size_t>(block)].Members;
    }
    const std::vector<int32_t>& NegativeIonMembers(int32_t block) const {
        return negativeIonBlocks_[static_cast<std::size_t>(block)].Members;
    }
    // True when the rules tell apart more kinds of ions than the draw can
    // hold (TExclusionMatcher::TooManyKinds): then nothing is drawable.
    bool TooManyKinds() const { return tooManyKinds_; }
    // True when the pairs of these blocks are drawable.
    bool BlocksDrawable(int32_t positiveIonBlock, int32_t negativeIonBlock) const;

private:
    struct TPositiveIonBlock {
        int32_t Signature = 0;
        bool IsHydrogen = false;
        std::size_t Charges = 0;
        int32_t WildcardKind = 0;
        std::vector<int32_t> Members;
    };
    struct TNegativeIonBlock {
        int32_t Signature = 0;
        int32_t MaxH = 0;
        int32_t WildcardKind = 0;
        std::vector<int32_t> Members;
    };
    // Negative ion blocks in block order, with the running number of their
    // members: Ends[i] counts those of Blocks[0] to Blocks[i].
    struct TBlockRun {
        std::vector<int32_t> Blocks;
        std::vector<uint64_t> Ends;
        // The members of the blocks of the run below block.
        uint64_t MembersBefore(int32_t block) const;
    };
    // The negative wildcard kinds a positive one draws with: those listed,
    // or every kind but those listed (whichever list is shorter).
    struct TKindChoice {
        bool AllBut = false;
        std::vector<int32_t> Kinds;
    };
    // A pair of blocks that the wildcard kinds would decide otherwise.
    struct TException {
        int32_t NegativeIonBlock = 0;
        bool Drawable = false;
        // The negative ions drawable with the positive block gained (+) or
        // lost (-) by this exception and those of the block before it.
        int64_t Shift = 0;
    };

    // Counts the asked compounds of a pair of blocks, asks(charge index,
    // hydrogens) telling whether one is asked.
    template <typename TAsks>
    static uint64_t CountAsked(bool isHydrogen, std::size_t charges, int32_t maxH,
                               const TAsks& asks);
    // Sorts the ions into blocks, the signatures of the matcher.
    void SortIntoBlocks();
    // Decides the pairs of wildcard kinds, and counts the pairs and compounds
    // they give.
    void DecideWildcardKinds(std::vector<uint64_t>& drawableOfKind, uint64_t& compounds);
    // Works out the pairs of blocks that rules name on both sides; adds what
    // they change to the compounds.
    void FindExceptions(uint64_t& compounds, uint64_t& lostCompounds);
    bool Asks(const TPositiveIonBlock& positiveIon, std::size_t chargeIndex,
              const TNegativeIonBlock& negativeIon, int32_t hydrogens) const;
    // The asked charge indexes of a pair of blocks.
    std::vector<int32_t> AskedCharges(const TPositiveIonBlock& positiveIon,
                                      const TNegativeIonBlock& negativeIon) const;
    // The number of compounds a pair of these blocks asks.
    uint64_t AskedCompounds(const TPositiveIonBlock& positiveIon,
                            const TNegativeIonBlock& negativeIon) const;
    // The number of compounds a pair of these blocks would ask by the rules
    // with "*" alone.
    uint64_t WildcardCompounds(const TPositiveIonBlock& positiveIon,
                               const TNegativeIonBlock& negativeIon) const;
    bool KindsDrawable(int32_t positiveKind, int32_t negativeKind) const;
    // The exceptions of a positive ion block.
    const TException* ExceptionsBegin(int32_t positiveIonBlock) const;
    const TException* ExceptionsEnd(int32_t positiveIonBlock) const;
    // The negative ions drawable with a positive ion block, in the blocks below block.
    uint64_t DrawableBefore(int32_t positiveIonBlock, int32_t block) const;
    // The drawable negative ion blocks of a positive ion block, in order.
    std::vector<int32_t> DrawableBlocks(int32_t positiveIonBlock) const;

    const TPositiveIons* positiveIons_ = nullptr;
    const TNegativeIons* negativeIons_ = nullptr;
    const TExclusionMatcher* matcher_ = nullptr;
    TTopics topics_;
    bool everyTopic_ = true;
    // Without rules: the drilled positive ions that have a charge, and the
    // drilled negative ions, for PairAt.
    std::vector<int32_t> drilledPositiveIons_;
    std::vector<int32_t> drilledNegativeIons_;
    int32_t reachablePositiveIons_ = 0;
    int32_t reachableNegativeIons_ = 0;
    uint64_t pairCount_ = 0;
    uint64_t compoundCount_ = 0;
    bool dense_ = true;
    bool tooManyKinds_ = false;
    std::vector<TPositiveIonBlock> positiveIonBlocks_;
    std::vector<TNegativeIonBlock> negativeIonBlocks_;
    std::vector<bool> kindsDrawable_;           // positive kind * negative kinds + negative kind
    std::vector<TBlockRun> kindBlocks_;         // by negative wildcard kind
    TBlockRun allBlocks_;                       // every negative ion block
    std::vector<TKindChoice> kindChoices_;      // by positive wildcard kind
    std::vector<TException> exceptions_;        // by positive ion block, then negative ion block
    std::vector<std::size_t> exceptionStarts_;  // by positive ion block, and the end
    std::vector<uint64_t> drawableNegatives_;   // by positive ion block: negative ions drawable
    std::vector<uint64_t> pairEnds_;  // by positive ion block: running count of drawable pairs
};

}  // namespace saltwise
