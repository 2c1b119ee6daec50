/*
 * Works out which pairs of a positive and a negative ion leave a compound to ask under the
 * exclusion rules and the chosen topics, counts them, and turns a rank or random numbers into a
 * pair, a charge and a hydrogen count. Without rules two lists of drilled ions are enough. With
 * rules the ions are sorted into blocks by the matcher's signatures, a table over wildcard kinds
 * decides most block pairs at once, and a sorted list of exceptions per positive block corrects it
 * where named rules change the answer. The constructor builds these tables in that order, and the
 * const methods only read them.
 */
#include "exercise/askable_pairs.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "catalogue/entry_limits.h"
#include "nomenclature/hydrogen_counts.h"

namespace saltwise {
namespace {

// The number of entries a draw can reach: indexes are 32-bit integers.
int32_t ReachableCount(std::size_t size) {
    // Held as size_t so that std::min compares two values of one type; after it the cast cannot
    // overflow.
    constexpr std::size_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(size, highest));
}

// Products and sums of counts that stop at the largest value instead of wrapping.
uint64_t SaturatingProduct(uint64_t a, uint64_t b) {
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    // The division tests for overflow without causing it, and a != 0 keeps it from dividing by
    // zero. With a = 2 the limit is 2^63 - 1, so b = 2^63 gives the largest value where the plain
    // product would wrap to 0.
    return a != 0 && b > most / a ? most : a * b;
}

uint64_t SaturatingSum(uint64_t a, uint64_t b) {
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    // most - a cannot wrap, while testing a + b after the addition would be too late.
    return b > most - a ? most : a + b;
}

// A drawable pair is one in eight or more: drawing at random finds one soon.
constexpr uint64_t DenseShare = 8;

}  // namespace

// Builds all tables once; the catalogues and the matcher are kept by pointer and must outlive this
// object, while the topics are copied. A catalogue longer than a 32-bit index can reach is used up
// to that limit.
TAskablePairs::TAskablePairs(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                             const TExclusionMatcher& matcher, const TTopics& topics)
    : positiveIons_(&positiveIons),
      negativeIons_(&negativeIons),
      matcher_(&matcher),
      topics_(topics),
      everyTopic_(topics.PositiveGroups.empty() && topics.NegativeGroups.empty()),
      reachablePositiveIons_(ReachableCount(positiveIons.size())),
      reachableNegativeIons_(ReachableCount(negativeIons.size())) {
    if (!matcher.HasRules()) {
        // Every compound is asked: a pair is drawable when its positive ion has a charge.
        uint64_t charged = 0;
        // Counted apart because a compound of H has one hydrogen choice per negative ion, while
        // other positive ions have as many as the negative ion's MaxH allows.
        uint64_t chargesOfAcids = 0;  // of the positive ion H, which takes no hydrogens
        uint64_t chargesOfOthers = 0;
        for (int32_t a = 0; a < reachablePositiveIons_; ++a) {
            const TPositiveIon& positiveIon = positiveIons[static_cast<std::size_t>(a)];
            if (!Drilled(positiveIon) || positiveIon.Charges.empty()) {
                continue;
            }
            ++charged;
            drilledPositiveIons_.push_back(a);
            (positiveIon.Symbol == HydrogenSymbol ? chargesOfAcids : chargesOfOthers) +=
                positiveIon.Charges.size();
        }
        uint64_t hydrogenChoices = 0;  // over the negative ions, for a positive ion other than H
        uint64_t drilledNegativeIons = 0;
        for (int32_t c = 0; c < reachableNegativeIons_; ++c) {
            const TNegativeIon& negativeIon = negativeIons[static_cast<std::size_t>(c)];
            if (!Drilled(negativeIon)) {
                continue;
            }
            ++drilledNegativeIons;
            drilledNegativeIons_.push_back(c);
            // A MaxH of 2 gives two choices, 1 and 2 hydrogens; a MaxH of 0 gives the single
            // choice of none. CountAsked and DrawHydrogens follow the same rule.
            const int32_t maxH = negativeIon.MaxH;
            hydrogenChoices += maxH > 0 ? static_cast<uint64_t>(maxH) : 1;
        }
        // Both factors fit in 31 bits, so this product cannot wrap; the compound count below
        // multiplies sums that have no such bound. For example, H with one charge, other ions with
        // three charges in all, and negative ions of MaxH 0 and 2 make 1 * 2 + 3 * (1 + 2) = 11
        // compounds.
        pairCount_ = charged * drilledNegativeIons;
        compoundCount_ = SaturatingSum(SaturatingProduct(chargesOfAcids, drilledNegativeIons),
                                       SaturatingProduct(chargesOfOthers, hydrogenChoices));
        // Every pair of drilled ions is drawable. With no ion left out, every
        // pair of a charged ion is, and the draw takes two indexes as it
        // always did.
        const bool noneLeftOut =
            drilledNegativeIons == static_cast<uint64_t>(reachableNegativeIons_) &&
            std::all_of(positiveIons.begin(), positiveIons.begin() + reachablePositiveIons_,
                        [this](const TPositiveIon& ion) { return Drilled(ion); });
        // The share is taken of all reachable pairs, drilled or not: of 10 by 10 ions, 100 / 8 =
        // 12 drawable pairs are enough.
        dense_ = noneLeftOut || pairCount_ >= static_cast<uint64_t>(reachablePositiveIons_) *
                                                  static_cast<uint64_t>(reachableNegativeIons_) /
                                                  DenseShare;
        // No blocks, kinds or exceptions exist from here on, which is why the other methods test
        // HasRules before they touch those tables.
        return;
    }

    if (matcher.TooManyKinds()) {
        // Rules that no table can hold leave nothing drawable; the session
        // refuses them with TooManyKindsText before they get here.
        tooManyKinds_ = true;
        // The blocks stay empty, and PositiveIonBlock and NegativeIonBlock answer -1, so that
        // nothing indexes them.
        return;
    }
    // The order matters: the kinds are decided from the blocks and their member counts, and the
    // exceptions are found by comparing with what the kinds decided.
    SortIntoBlocks();
    std::vector<uint64_t> drawableOfKind;  // by positive kind: negative ions drawable with it
    uint64_t compounds = 0;
    DecideWildcardKinds(drawableOfKind, compounds);
    uint64_t lostCompounds = 0;
    FindExceptions(compounds, lostCompounds);
    // Lost compounds are among those the kinds counted, unless that count stopped at its top.
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    // FindExceptions adds the true count of each block pair it corrects to compounds and puts the
    // replaced count in lostCompounds. If the kinds give 20 and six ion pairs ask 1 compound each
    // instead of 2, this is 20 + 6 - 12 = 14.
    compoundCount_ = compounds == most ? most : compounds - lostCompounds;

    drawableNegatives_.assign(positiveIonBlocks_.size(), 0);
    pairEnds_.assign(positiveIonBlocks_.size(), 0);
    for (std::size_t ba = 0; ba < positiveIonBlocks_.size(); ++ba) {
        const TPositiveIonBlock& block = positiveIonBlocks_[ba];
        if (!block.Members.empty()) {
            const auto b = static_cast<int32_t>(ba);
            // Shifts are running totals, so the last one holds the net change for the whole block.
            // With 10 negative ions by kinds, a gain of 3 and then a loss of 5, it is -2 and 8
            // remain.
            const int64_t shift =
                ExceptionsBegin(b) == ExceptionsEnd(b) ? 0 : (ExceptionsEnd(b) - 1)->Shift;
            drawableNegatives_[ba] = static_cast<uint64_t>(
                static_cast<int64_t>(drawableOfKind[static_cast<std::size_t>(block.WildcardKind)]) +
                shift);
            pairCount_ += static_cast<uint64_t>(block.Members.size()) * drawableNegatives_[ba];
        }
        // Written for empty blocks too, where it repeats the end before it; PairAt's search for
        // the first end above a rank then never stops at an empty block.
        pairEnds_[ba] = pairCount_;
    }
    const uint64_t allPairs = static_cast<uint64_t>(reachablePositiveIons_) *
                              static_cast<uint64_t>(reachableNegativeIons_);
    dense_ = pairCount_ >= allPairs / DenseShare;
}

// Gives each signature a block, even one that ends up without members, so that a signature is also
// the index of its block. Members are added in rising order of their index.
void TAskablePairs::SortIntoBlocks() {
    // The blocks are the matcher's signatures, which tell the ions apart by
    // everything the draw looks at; a catalogue of a million lines is not read
    // again here, only the signature of each line.
    const TExclusionMatcher& matcher = *matcher_;
    for (std::size_t signature = 0; signature < matcher.PositiveIonSignatureCount(); ++signature) {
        const auto sig = static_cast<int32_t>(signature);
        positiveIonBlocks_.push_back({sig,
                                      matcher.IsHydrogen(sig),
                                      matcher.ChargeCount(sig),
                                      matcher.PositiveWildcardKind(sig),
                                      {}});
    }
    for (int32_t a = 0; a < reachablePositiveIons_; ++a) {
        TPositiveIonBlock& block = positiveIonBlocks_[static_cast<std::size_t>(
            matcher.PositiveIonSignature(static_cast<std::size_t>(a)))];
        // Ions without charges or outside the topics are left out here, and so count in none of
        // the sums built on Members.
        if (block.Charges > 0 && Drilled((*positiveIons_)[static_cast<std::size_t>(a)])) {
            block.Members.push_back(a);
        }
    }
    for (std::size_t signature = 0; signature < matcher.NegativeIonSignatureCount(); ++signature) {
        const auto sig = static_cast<int32_t>(signature);
        negativeIonBlocks_.push_back(
            {sig, matcher.MaxH(sig), matcher.NegativeWildcardKind(sig), {}});
    }
    for (int32_t c = 0; c < reachableNegativeIons_; ++c) {
        if (Drilled((*negativeIons_)[static_cast<std::size_t>(c)])) {
            negativeIonBlocks_[static_cast<std::size_t>(
                                   matcher.NegativeIonSignature(static_cast<std::size_t>(c)))]
                .Members.push_back(c);
        }
    }
    // One run of blocks per negative kind, and one over all kinds. Only blocks with members enter
    // a run, in rising order, which MembersBefore needs for its binary search.
    kindBlocks_.assign(matcher.NegativeWildcardKindCount(), {});
    for (std::size_t bc = 0; bc < negativeIonBlocks_.size(); ++bc) {
        const TNegativeIonBlock& block = negativeIonBlocks_[bc];
        if (block.Members.empty()) {
            continue;
        }
        for (TBlockRun* run :
             {&kindBlocks_[static_cast<std::size_t>(block.WildcardKind)], &allBlocks_}) {
            run->Blocks.push_back(static_cast<int32_t>(bc));
            // Running member totals: blocks 0, 2 and 5 with 3, 1 and 4 members give the ends 3, 4
            // and 8.
            run->Ends.push_back((run->Ends.empty() ? 0 : run->Ends.back()) + block.Members.size());
        }
    }
}

// Decides each pair of kinds from the wildcard rules alone and counts what it asks. The work grows
// with the number of kinds, not with the number of ions or blocks. Named rules are left to
// FindExceptions.
void TAskablePairs::DecideWildcardKinds(std::vector<uint64_t>& drawableOfKind,
                                        uint64_t& compounds) {
    const TExclusionMatcher& matcher = *matcher_;
    const std::size_t positiveKinds = matcher.PositiveWildcardKindCount();
    const std::size_t negativeKinds = matcher.NegativeWildcardKindCount();
    // A block of each kind stands for it, and the members of each kind's blocks.
    std::vector<int32_t> positiveOfKind(positiveKinds, -1);
    // The first block met answers for its whole kind, so blocks of one kind must agree in charge
    // count, MaxH and being hydrogen. A block without members will do, but a kind needs at least
    // one block: the -1 is no index.
    std::vector<uint64_t> positiveMembers(positiveKinds, 0);
    for (std::size_t ba = 0; ba < positiveIonBlocks_.size(); ++ba) {
        const auto kind = static_cast<std::size_t>(positiveIonBlocks_[ba].WildcardKind);
        if (positiveOfKind[kind] < 0) {
            positiveOfKind[kind] = static_cast<int32_t>(ba);
        }
        positiveMembers[kind] += positiveIonBlocks_[ba].Members.size();
    }
    std::vector<int32_t> negativeOfKind(negativeKinds, -1);
    for (std::size_t bc = 0; bc < negativeIonBlocks_.size(); ++bc) {
        const auto kind = static_cast<std::size_t>(negativeIonBlocks_[bc].WildcardKind);
        if (negativeOfKind[kind] < 0) {
            negativeOfKind[kind] = static_cast<int32_t>(bc);
        }
    }
    // One flag per pair of kinds, row by positive kind; KindsDrawable reads it with the same
    // arithmetic.
    kindsDrawable_.assign(static_cast<std::size_t>(matcher.WildcardKindPairCount()), false);
    drawableOfKind.assign(positiveKinds, 0);
    kindChoices_.assign(positiveKinds, {});
    for (std::size_t pk = 0; pk < positiveKinds; ++pk) {
        std::vector<int32_t> drawable;
        std::vector<int32_t> notDrawable;
        for (std::size_t nk = 0; nk < negativeKinds; ++nk) {
            // How many compounds one pair of ions of these kinds asks, over its charges and
            // hydrogen counts.
            const uint64_t asked =
                WildcardCompounds(positiveIonBlocks_[static_cast<std::size_t>(positiveOfKind[pk])],
                                  negativeIonBlocks_[static_cast<std::size_t>(negativeOfKind[nk])]);
            // The last end of a run is its member total; a run is empty when the topics leave none
            // of the kind's ions.
            const uint64_t negativeMembers =
                kindBlocks_[nk].Ends.empty() ? 0 : kindBlocks_[nk].Ends.back();
            (asked > 0 ? drawable : notDrawable).push_back(static_cast<int32_t>(nk));
            if (asked == 0) {
                continue;
            }
            kindsDrawable_[pk * negativeKinds + nk] = true;
            drawableOfKind[pk] += negativeMembers;
            // Three positive ions, four negative ions and 2 compounds asked per pair add 3 * 4 * 2
            // = 24.
            compounds = SaturatingSum(
                compounds,
                SaturatingProduct(SaturatingProduct(positiveMembers[pk], negativeMembers), asked));
        }
        // Keeps the shorter of the two lists, so that DrawableBefore adds up fewer runs. When
        // kinds 0, 1 and 3 are drawable and 2 is not, AllBut is true and the list is just 2. The
        // sizes must be compared before a list is moved from.
        const bool allBut = notDrawable.size() < drawable.size();
        kindChoices_[pk] = {allBut, allBut ? std::move(notDrawable) : std::move(drawable)};
    }
}

// Finds the block pairs where named rules change the number of compounds asked. Going through the
// rules of both sides means that only block pairs some named rule covers are looked at, instead of
// all of them.
void TAskablePairs::FindExceptions(uint64_t& compounds, uint64_t& lostCompounds) {
    const TExclusionMatcher& matcher = *matcher_;
    // The negative ion blocks that each rule naming both sides covers, in order.
    std::vector<std::vector<int32_t>> blocksOfRule(matcher.RuleCount());
    for (std::size_t bc = 0; bc < negativeIonBlocks_.size(); ++bc) {
        const TNegativeIonBlock& block = negativeIonBlocks_[bc];
        if (block.Members.empty()) {
            continue;
        }
        // One rule can turn up at several hydrogen counts of a block. As bc only rises, a look at
        // the last entry keeps each block once and the list in order.
        for (int32_t h = 0; h <= TExclusionMatcher::MostNamedHydrogens + 1; ++h) {
            for (const int32_t rule :
                 matcher.NegativeClassNamedRules(matcher.HydrogenClass(block.Signature, h))) {
                std::vector<int32_t>& blocks = blocksOfRule[static_cast<std::size_t>(rule)];
                if (blocks.empty() || blocks.back() != static_cast<int32_t>(bc)) {
                    blocks.push_back(static_cast<int32_t>(bc));
                }
            }
        }
    }
    // Block ba owns the exceptions from its own start up to the start of the next block; the extra
    // entry closes the last range.
    exceptionStarts_.assign(positiveIonBlocks_.size() + 1, 0);
    std::vector<int32_t> named;
    for (std::size_t ba = 0; ba < positiveIonBlocks_.size(); ++ba) {
        // Set before the empty block is skipped, so that such a block gets an empty range.
        exceptionStarts_[ba] = exceptions_.size();
        const TPositiveIonBlock& positiveBlock = positiveIonBlocks_[ba];
        if (positiveBlock.Members.empty()) {
            continue;
        }
        named.clear();
        for (std::size_t k = 0; k < positiveBlock.Charges; ++k) {
            for (const int32_t rule :
                 matcher.PositiveClassNamedRules(matcher.ChargeClass(positiveBlock.Signature, k))) {
                const std::vector<int32_t>& blocks = blocksOfRule[static_cast<std::size_t>(rule)];
                named.insert(named.end(), blocks.begin(), blocks.end());
            }
        }
        // Several charges or rules can lead to the same negative block. A repeat would count its
        // compounds and members twice, and the later binary searches need the blocks in order.
        std::sort(named.begin(), named.end());
        named.erase(std::unique(named.begin(), named.end()), named.end());
        int64_t shift = 0;
        for (const int32_t bc : named) {
            const TNegativeIonBlock& negativeBlock =
                negativeIonBlocks_[static_cast<std::size_t>(bc)];
            const uint64_t asked = AskedCompounds(positiveBlock, negativeBlock);
            const uint64_t wildcardAsked = WildcardCompounds(positiveBlock, negativeBlock);
            // Equal counts mean the same totals and the same answer to whether the pair is
            // drawable. Which compounds are asked may still differ, but that is settled by Asks
            // when one is drawn.
            if (asked == wildcardAsked) {
                continue;
            }
            const uint64_t pairs =
                static_cast<uint64_t>(positiveBlock.Members.size()) * negativeBlock.Members.size();
            // The two sums are kept apart because these are unsigned counts that stop at their
            // top, where a subtraction per step would give a wrong total.
            compounds = SaturatingSum(compounds, SaturatingProduct(pairs, asked));
            lostCompounds = SaturatingSum(lostCompounds, SaturatingProduct(pairs, wildcardAsked));
            // A pair that falls from 3 compounds to 1 stays drawable and changes the compound
            // count only. An exception is stored when the answer flips between none and some.
            if ((asked > 0) != (wildcardAsked > 0)) {
                const auto members = static_cast<int64_t>(negativeBlock.Members.size());
                shift += asked > 0 ? members : -members;
                // The shift includes this block: a gain of 4 members followed by a loss of 1
                // stores 4 and then 3.
                exceptions_.push_back({bc, asked > 0, shift});
            }
        }
    }
    exceptionStarts_.back() = exceptions_.size();
}

// Counts the charge and hydrogen choices that asks accepts for one pair of ions.
// HighestListedHydrogens answers for all higher counts as well, so the work stays bounded for a
// large maxH; asks must therefore treat those counts alike.
template <typename TAsks>
uint64_t TAskablePairs::CountAsked(bool isHydrogen, std::size_t charges, int32_t maxH,
                                   const TAsks& asks) {
    uint64_t count = 0;
    // Without hydrogens to take, each charge is asked about once, with a count of 0; otherwise the
    // counts start at 1.
    const bool takesHydrogens = !isHydrogen && maxH > 0;
    for (std::size_t k = 0; k < charges; ++k) {
        if (!takesHydrogens) {
            count += asks(k, 0) ? 1u : 0u;
            continue;
        }
        for (int32_t h = 1; h <= std::min(maxH, HighestListedHydrogens - 1); ++h) {
            count += asks(k, h) ? 1u : 0u;
        }
        // If HighestListedHydrogens were 3 and maxH 5, counts 1 and 2 would be asked about one by
        // one, and a yes for 3 would add 5 - 3 + 1 = 3 for 3, 4 and 5.
        if (maxH >= HighestListedHydrogens && asks(k, HighestListedHydrogens)) {
            count += static_cast<uint64_t>(maxH - HighestListedHydrogens + 1);
        }
    }
    return count;
}

bool TAskablePairs::Asks(const TPositiveIonBlock& positiveIon, std::size_t chargeIndex,
                         const TNegativeIonBlock& negativeIon, int32_t hydrogens) const {
    return matcher_->Asks(matcher_->ChargeClass(positiveIon.Signature, chargeIndex),
                          matcher_->HydrogenClass(negativeIon.Signature, hydrogens));
}

// The indexes of the charges that leave at least one compound to ask. DrawCharge picks from these,
// so that DrawHydrogens then has a count to choose from.
std::vector<int32_t> TAskablePairs::AskedCharges(const TPositiveIonBlock& positiveIon,
                                                 const TNegativeIonBlock& negativeIon) const {
    std::vector<int32_t> charges;
    const bool takesHydrogens = !positiveIon.IsHydrogen && negativeIon.MaxH > 0;
    const int32_t listed = std::min(negativeIon.MaxH, HighestListedHydrogens);
    for (std::size_t k = 0; k < positiveIon.Charges; ++k) {
        bool asked = false;
        if (!takesHydrogens) {
            asked = Asks(positiveIon, k, negativeIon, 0);
        }
        // Stops at the first count asked, since one is enough. The range includes
        // HighestListedHydrogens, which answers for the counts above it.
        for (int32_t h = 1; takesHydrogens && !asked && h <= listed; ++h) {
            asked = Asks(positiveIon, k, negativeIon, h);
        }
        if (asked) {
            charges.push_back(static_cast<int32_t>(k));
        }
    }
    return charges;
}

uint64_t TAskablePairs::AskedCompounds(const TPositiveIonBlock& positiveIon,
                                       const TNegativeIonBlock& negativeIon) const {
    return CountAsked(
        positiveIon.IsHydrogen, positiveIon.Charges, negativeIon.MaxH,
        [&](std::size_t k, int32_t h) { return Asks(positiveIon, k, negativeIon, h); });
}

// The count as it would be with the wildcard rules alone. FindExceptions sets it against
// AskedCompounds to see what the named rules change.
uint64_t TAskablePairs::WildcardCompounds(const TPositiveIonBlock& positiveIon,
                                          const TNegativeIonBlock& negativeIon) const {
    return CountAsked(positiveIon.IsHydrogen, positiveIon.Charges, negativeIon.MaxH,
                      [&](std::size_t k, int32_t h) {
                          return matcher_->WildcardAsks(positiveIon.WildcardKind, k,
                                                        negativeIon.WildcardKind, h);
                      });
}

// everyTopic_ holds only when both topic lists are empty; as soon as either has a group, both
// sides are checked against their own list.
bool TAskablePairs::Drilled(const TPositiveIon& positiveIon) const {
    return everyTopic_ || DrillsGroup(topics_.PositiveGroups, positiveIon.Group);
}

bool TAskablePairs::Drilled(const TNegativeIon& negativeIon) const {
    return everyTopic_ || DrillsGroup(topics_.NegativeGroups, negativeIon.Group);
}

// Without rules and topics a charge on the positive ion is all a pair needs, so the blocks are not
// consulted.
bool TAskablePairs::Drawable(int32_t positiveIon, int32_t negativeIon) const {
    if (!matcher_->HasRules() && everyTopic_) {
        return !(*positiveIons_)[static_cast<std::size_t>(positiveIon)].Charges.empty();
    }
    return BlocksDrawable(PositiveIonBlock(positiveIon), NegativeIonBlock(negativeIon));
}

// The order of the tests matters. A -1 must not become an index, the tables do not exist without
// rules or with too many kinds, and an exception overrides the table of kinds.
bool TAskablePairs::BlocksDrawable(int32_t positiveIonBlock, int32_t negativeIonBlock) const {
    if (positiveIonBlock < 0 || negativeIonBlock < 0) {
        return false;
    }
    if (!matcher_->HasRules()) {
        return true;
    }
    if (tooManyKinds_) {
        return false;
    }
    const TException* first = ExceptionsBegin(positiveIonBlock);
    const TException* last = ExceptionsEnd(positiveIonBlock);
    // Works because FindExceptions stores each positive block's exceptions in rising order of
    // negative block.
    const TException* found = std::lower_bound(
        first, last, negativeIonBlock,
        [](const TException& e, int32_t block) { return e.NegativeIonBlock < block; });
    if (found != last && found->NegativeIonBlock == negativeIonBlock) {
        return found->Drawable;
    }
    return KindsDrawable(
        positiveIonBlocks_[static_cast<std::size_t>(positiveIonBlock)].WildcardKind,
        negativeIonBlocks_[static_cast<std::size_t>(negativeIonBlock)].WildcardKind);
}

bool TAskablePairs::KindsDrawable(int32_t positiveKind, int32_t negativeKind) const {
    return kindsDrawable_[static_cast<std::size_t>(positiveKind) *
                              matcher_->NegativeWildcardKindCount() +
                          static_cast<std::size_t>(negativeKind)];
}

const TAskablePairs::TException* TAskablePairs::ExceptionsBegin(int32_t positiveIonBlock) const {
    return exceptions_.data() + exceptionStarts_[static_cast<std::size_t>(positiveIonBlock)];
}

const TAskablePairs::TException* TAskablePairs::ExceptionsEnd(int32_t positiveIonBlock) const {
    return exceptions_.data() + exceptionStarts_[static_cast<std::size_t>(positiveIonBlock) + 1];
}

// The members in blocks numbered below block, which need not be in the run itself. With blocks 0,
// 2 and 5 and ends 3, 4 and 8, both 3 and 5 give 4, and 0 gives 0.
uint64_t TAskablePairs::TBlockRun::MembersBefore(int32_t block) const {
    const auto place = static_cast<std::size_t>(
        std::lower_bound(Blocks.begin(), Blocks.end(), block) - Blocks.begin());
    return place == 0 ? 0 : Ends[place - 1];
}

// How many negative ions in blocks below the given one are drawable with a positive ion of this
// block. It never falls as block rises, which PairAt's binary search relies on.
uint64_t TAskablePairs::DrawableBefore(int32_t positiveIonBlock, int32_t block) const {
    const TKindChoice& choice = kindChoices_[static_cast<std::size_t>(
        positiveIonBlocks_[static_cast<std::size_t>(positiveIonBlock)].WildcardKind)];
    uint64_t listed = 0;
    for (const int32_t kind : choice.Kinds) {
        listed += kindBlocks_[static_cast<std::size_t>(kind)].MembersBefore(block);
    }
    // For an AllBut choice the listed kinds are the ones not drawable: 12 members below the block,
    // 3 of them in listed kinds, leave 9.
    const uint64_t byKinds = choice.AllBut ? allBlocks_.MembersBefore(block) - listed : listed;
    const TException* first = ExceptionsBegin(positiveIonBlock);
    const TException* next =
        std::lower_bound(first, ExceptionsEnd(positiveIonBlock), block,
                         [](const TException& e, int32_t b) { return e.NegativeIonBlock < b; });
    // The last exception below block already holds the sum of the changes up to it. Lost members
    // were counted by the kinds, so the total cannot go below zero.
    const int64_t shift = next == first ? 0 : (next - 1)->Shift;
    return static_cast<uint64_t>(static_cast<int64_t>(byKinds) + shift);
}

// The negative blocks drawable with a positive block, in rising order. ForEachPair needs that
// order to visit the pairs as PairAt ranks them.
std::vector<int32_t> TAskablePairs::DrawableBlocks(int32_t positiveIonBlock) const {
    const int32_t kind =
        positiveIonBlocks_[static_cast<std::size_t>(positiveIonBlock)].WildcardKind;
    const TKindChoice& choice = kindChoices_[static_cast<std::size_t>(kind)];
    std::vector<int32_t> byKinds;
    if (choice.AllBut) {
        // allBlocks_ is in order already, so filtering it needs no sort.
        for (const int32_t block : allBlocks_.Blocks) {
            if (KindsDrawable(kind,
                              negativeIonBlocks_[static_cast<std::size_t>(block)].WildcardKind)) {
                byKinds.push_back(block);
            }
        }
    } else {
        for (const int32_t negativeKind : choice.Kinds) {
            const std::vector<int32_t>& blocks =
                kindBlocks_[static_cast<std::size_t>(negativeKind)].Blocks;
            byKinds.insert(byKinds.end(), blocks.begin(), blocks.end());
        }
        // The runs were joined kind by kind, so their blocks are out of order, and the set
        // operations below need sorted input. A block has one kind, so none appears twice.
        std::sort(byKinds.begin(), byKinds.end());
    }
    std::vector<int32_t> gained;
    std::vector<int32_t> lost;
    for (const TException* e = ExceptionsBegin(positiveIonBlock);
         e != ExceptionsEnd(positiveIonBlock); ++e) {
        (e->Drawable ? gained : lost).push_back(e->NegativeIonBlock);
    }
    std::vector<int32_t> kept;
    // Lost blocks are among those the kinds gave and gained ones are not, so taking out the first
    // and merging in the second leaves no repeats.
    std::set_difference(byKinds.begin(), byKinds.end(), lost.begin(), lost.end(),
                        std::back_inserter(kept));
    std::vector<int32_t> blocks;
    std::merge(kept.begin(), kept.end(), gained.begin(), gained.end(), std::back_inserter(blocks));
    return blocks;
}

// The ion's block, or -1 when no compound of it can be drawn because of its topic, its lack of
// charges or too many kinds. Without rules the drawable ions share the number 0, which then stands
// for no entry of positiveIonBlocks_.
int32_t TAskablePairs::PositiveIonBlock(int32_t positiveIon) const {
    const TPositiveIon& ion = (*positiveIons_)[static_cast<std::size_t>(positiveIon)];
    if (!Drilled(ion)) {
        return -1;
    }
    if (!matcher_->HasRules()) {
        return ion.Charges.empty() ? -1 : 0;
    }
    if (tooManyKinds_) {
        return -1;
    }
    const int32_t signature = matcher_->PositiveIonSignature(static_cast<std::size_t>(positiveIon));
    return positiveIonBlocks_[static_cast<std::size_t>(signature)].Charges > 0 ? signature : -1;
}

int32_t TAskablePairs::NegativeIonBlock(int32_t negativeIon) const {
    if (tooManyKinds_ || !Drilled((*negativeIons_)[static_cast<std::size_t>(negativeIon)])) {
        return -1;
    }
    return matcher_->HasRules()
               ? matcher_->NegativeIonSignature(static_cast<std::size_t>(negativeIon))
               : 0;
}

// Turns a rank below pairCount_ into its pair, in the order in which ForEachPair visits them,
// counting from 0. A rank past the end gives a default pair.
TIonPair TAskablePairs::PairAt(uint64_t r) const {
    if (!matcher_->HasRules()) {
        if (drilledNegativeIons_.empty() || r >= pairCount_) {
            return {};  // no drawable pair
        }
        // With three drilled negative ions, rank 7 is the third positive ion (7 / 3 = 2) and the
        // second negative ion (7 % 3 = 1).
        return {drilledPositiveIons_[static_cast<std::size_t>(r / drilledNegativeIons_.size())],
                drilledNegativeIons_[static_cast<std::size_t>(r % drilledNegativeIons_.size())]};
    }
    if (r >= pairCount_) {
        return {};  // no drawable pair
    }
    // The positive ion block, then the negative ion block whose drawable
    // negative ions hold the rank, then the ions within the two.
    const auto block = static_cast<int32_t>(
        std::upper_bound(pairEnds_.begin(), pairEnds_.end(), r) - pairEnds_.begin());
    // Not empty, since the search passes over blocks whose end repeats the one before, so its size
    // can divide below.
    const std::vector<int32_t>& positiveIons = PositiveIonMembers(block);
    const uint64_t inBlock = r - (block == 0 ? 0 : pairEnds_[static_cast<std::size_t>(block) - 1]);
    // Each drawable negative ion takes up one rank per positive ion of the block, so this is the
    // place among the drawable negative ions whose block is sought.
    const uint64_t negativeRank = inBlock / positiveIons.size();
    int32_t low = 0;  // the last block with at most negativeRank drawable negative ions below it
    auto high = static_cast<int32_t>(negativeIonBlocks_.size());
    // Blocks with nothing drawable have the same count below them as the next block; taking the
    // last that fits passes over them. Say two positive ions, and negative blocks with 3, 0 and 4
    // drawable ions: rank 9 has negativeRank 4, and the counts below are 0, 3 and 3, so low ends
    // at 2.
    while (high - low > 1) {
        const int32_t middle = low + (high - low) / 2;
        (DrawableBefore(block, middle) <= negativeRank ? low : high) = middle;
    }
    const std::vector<int32_t>& negativeIons = NegativeIonMembers(low);
    // In the same example the offset is 9 - 3 * 2 = 3, which is the first positive ion (3 / 4 = 0)
    // with the fourth negative ion (3 % 4 = 3).
    const uint64_t offset = inBlock - DrawableBefore(block, low) * positiveIons.size();
    return {positiveIons[static_cast<std::size_t>(offset / negativeIons.size())],
            negativeIons[static_cast<std::size_t>(offset % negativeIons.size())]};
}

// Draws an index into the ion's charges, not the charge itself. The pair must be drawable: with
// rules both ions need a block, as -1 would be used as an index. The charges are drawn evenly,
// however many hydrogen counts each one leaves.
int32_t TAskablePairs::DrawCharge(int32_t positiveIon, int32_t negativeIon, TRandom& random) const {
    const TPositiveIon& positive = (*positiveIons_)[static_cast<std::size_t>(positiveIon)];
    if (!matcher_->HasRules()) {
        return random.Below(ReachableCount(positive.Charges.size()));
    }
    const std::vector<int32_t> charges =
        AskedCharges(positiveIonBlocks_[static_cast<std::size_t>(PositiveIonBlock(positiveIon))],
                     negativeIonBlocks_[static_cast<std::size_t>(NegativeIonBlock(negativeIon))]);
    return charges.empty()
               ? 0
               : charges[static_cast<std::size_t>(random.Below(ReachableCount(charges.size())))];
}

// Draws a hydrogen count for a pair and a charge index that came from DrawCharge; another index
// could leave no count to choose from. The counts still asked are equally likely.
int32_t TAskablePairs::DrawHydrogens(int32_t positiveIon, int32_t chargeIndex, int32_t negativeIon,
                                     TRandom& random) const {
    const TNegativeIon& negative = (*negativeIons_)[static_cast<std::size_t>(negativeIon)];
    if (!HydrogenCounts((*positiveIons_)[static_cast<std::size_t>(positiveIon)], negative)
             .Attached()) {
        // Returns before a random number is taken.
        return 0;
    }
    if (!matcher_->HasRules()) {
        return random.Below(negative.MaxH) + 1;
    }
    const TPositiveIonBlock& positiveBlock =
        positiveIonBlocks_[static_cast<std::size_t>(PositiveIonBlock(positiveIon))];
    const TNegativeIonBlock& negativeBlock =
        negativeIonBlocks_[static_cast<std::size_t>(NegativeIonBlock(negativeIon))];
    const auto k = static_cast<std::size_t>(chargeIndex);
    std::vector<int32_t> listed;
    for (int32_t h = 1; h <= std::min(negative.MaxH, HighestListedHydrogens - 1); ++h) {
        if (Asks(positiveBlock, k, negativeBlock, h)) {
            listed.push_back(h);
        }
    }
    // The counts from HighestListedHydrogens up are kept as a number rather than listed, so that a
    // large MaxH needs no long list.
    const int32_t beyond = negative.MaxH >= HighestListedHydrogens &&
                                   Asks(positiveBlock, k, negativeBlock, HighestListedHydrogens)
                               ? negative.MaxH - HighestListedHydrogens + 1
                               : 0;
    const int32_t choices = static_cast<int32_t>(listed.size()) + beyond;
    const int32_t r = random.Below(choices);
    // If HighestListedHydrogens were 3, MaxH 5, and 1 the only lower count asked, there would be 1
    // + 3 = 4 choices: r = 0 gives 1, and r = 1, 2, 3 give 3, 4, 5.
    return r < static_cast<int32_t>(listed.size())
               ? listed[static_cast<std::size_t>(r)]
               : HighestListedHydrogens + (r - static_cast<int32_t>(listed.size()));
}

// Calls f with the charge index and hydrogen count of each asked compound of the pair. It does not
// check the topics, so the caller passes pairs from ForEachPair or otherwise known to be drawable.
void TAskablePairs::ForEachAsked(int32_t positiveIon, int32_t negativeIon,
                                 const std::function<void(int32_t, int32_t)>& f) const {
    const TPositiveIon& positive = (*positiveIons_)[static_cast<std::size_t>(positiveIon)];
    const TNegativeIon& negative = (*negativeIons_)[static_cast<std::size_t>(negativeIon)];
    const THydrogenCounts counts = HydrogenCounts(positive, negative);
    const int32_t first = counts.First();
    // Counts above HighestListedHydrogens are not visited, so f can see fewer compounds than
    // compoundCount_ holds. The inner max keeps the bound from falling below first.
    const int32_t last =
        std::min(first + counts.Size() - 1, std::max(first, HighestListedHydrogens));
    for (std::size_t k = 0; k < positive.Charges.size(); ++k) {
        for (int32_t h = first; h <= last; ++h) {
            if (!matcher_->HasRules() ||
                matcher_->Asks(TCompound{positiveIon, static_cast<int32_t>(k), negativeIon, h})) {
                f(static_cast<int32_t>(k), h);
            }
        }
    }
}

// For one positive ion of each block, the number of drawable negative ions by class. With rules
// the result has a row of classes per positive block, so block b and class k are at b * classes +
// k; without rules it is the single row of block 0. A negative class leaves the ion out.
std::vector<uint64_t> TAskablePairs::DrawableByClass(const std::vector<int32_t>& classOf,
                                                     std::size_t classes) const {
    // The drilled negative ions of each class: all, and by negative wildcard kind.
    const auto classOfIon = [&](int32_t c) {
        return static_cast<std::size_t>(classOf[static_cast<std::size_t>(c)]);
    };
    if (!matcher_->HasRules()) {
        std::vector<uint64_t> counts(classes, 0);
        for (int32_t c = 0; c < reachableNegativeIons_; ++c) {
            if (NegativeIonBlock(c) >= 0 && classOf[static_cast<std::size_t>(c)] >= 0) {
                ++counts[classOfIon(c)];
            }
        }
        return counts;
    }
    const std::size_t positiveKinds = kindChoices_.size();
    const std::size_t negativeKinds = kindBlocks_.size();
    std::vector<uint64_t> all(classes, 0);
    std::vector<uint64_t> ofKind(negativeKinds * classes, 0);
    for (const TNegativeIonBlock& block : negativeIonBlocks_) {
        for (const int32_t c : block.Members) {
            if (classOf[static_cast<std::size_t>(c)] >= 0) {
                ++all[classOfIon(c)];
                ++ofKind[static_cast<std::size_t>(block.WildcardKind) * classes + classOfIon(c)];
            }
        }
    }
    // Each row is worked out once per positive kind and then copied to the blocks of that kind, as
    // they differ only by their exceptions.
    std::vector<uint64_t> ofPositiveKind(positiveKinds * classes, 0);
    for (std::size_t pk = 0; pk < positiveKinds; ++pk) {
        uint64_t* counts = ofPositiveKind.data() + pk * classes;
        for (const int32_t nk : kindChoices_[pk].Kinds) {
            for (std::size_t k = 0; k < classes; ++k) {
                counts[k] += ofKind[static_cast<std::size_t>(nk) * classes + k];
            }
        }
        if (kindChoices_[pk].AllBut) {
            for (std::size_t k = 0; k < classes; ++k) {
                // The listed kinds are the ones not drawable here: 7 ions of a class in all, 2 of
                // them in listed kinds, leave 5.
                counts[k] = all[k] - counts[k];
            }
        }
    }
    std::vector<uint64_t> counts(positiveIonBlocks_.size() * classes, 0);
    for (std::size_t ba = 0; ba < positiveIonBlocks_.size(); ++ba) {
        if (positiveIonBlocks_[ba].Members.empty()) {
            continue;
        }
        uint64_t* blockCounts = counts.data() + ba * classes;
        const uint64_t* kindCounts =
            ofPositiveKind.data() +
            static_cast<std::size_t>(positiveIonBlocks_[ba].WildcardKind) * classes;
        std::copy(kindCounts, kindCounts + classes, blockCounts);
        const auto b = static_cast<int32_t>(ba);
        // Corrects the kind's row ion by ion, because the members of one block can fall into
        // different classes. The decrement cannot wrap, since a lost block was counted by its
        // kind.
        for (const TException* e = ExceptionsBegin(b); e != ExceptionsEnd(b); ++e) {
            for (const int32_t c : NegativeIonMembers(e->NegativeIonBlock)) {
                if (classOf[static_cast<std::size_t>(c)] >= 0) {
                    e->Drawable ? ++blockCounts[classOfIon(c)] : --blockCounts[classOfIon(c)];
                }
            }
        }
    }
    return counts;
}

// Calls f once for each drawable pair. With rules the pairs come block by block and not in the
// order of the catalogues.
void TAskablePairs::ForEachPair(const std::function<void(int32_t, int32_t)>& f) const {
    if (!matcher_->HasRules()) {
        for (int32_t a = 0; a < reachablePositiveIons_; ++a) {
            if (PositiveIonBlock(a) >= 0) {
                for (int32_t c = 0; c < reachableNegativeIons_; ++c) {
                    if (NegativeIonBlock(c) >= 0) {
                        f(a, c);
                    }
                }
            }
        }
        return;
    }
    for (std::size_t ba = 0; ba < positiveIonBlocks_.size(); ++ba) {
        if (drawableNegatives_.empty() || drawableNegatives_[ba] == 0) {
            continue;
        }
        // The list is made once per positive block and serves all its members.
        for (const int32_t bc : DrawableBlocks(static_cast<int32_t>(ba))) {
            for (const int32_t a : positiveIonBlocks_[ba].Members) {
                for (const int32_t c : NegativeIonMembers(bc)) {
                    f(a, c);
                }
            }
        }
    }
}

}  // namespace saltwise
