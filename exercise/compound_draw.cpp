/*
 * Draws random compounds whose formulas have not been asked since the last Restart. Draw only
 * proposes: it picks a pair not yet asked, then a charge and a hydrogen count, and tries again if
 * the formula was asked or Keeps turns it down. Commit records the pair and the formula, and must
 * be given the latest draw, because it uses the table place and the group entry which that draw
 * left. After too many asked formulas in a row, Restrict narrows the draw, until Restart, to
 * groups of pairs that can still give a new one.
 */
#include "exercise/compound_draw.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "exercise/compound_texts.h"

namespace saltwise {
namespace {

uint64_t PairKey(int32_t first, int32_t second) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) |
           static_cast<uint32_t>(second);
}

}  // namespace

// Keeps pointers to the catalogues and the pairs, so they must outlive this object. Topics,
// groups_ and shared_ are built when first needed.
TCompoundDraw::TCompoundDraw(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                             const TAskablePairs& pairs, bool balance)
    : positiveIons_(&positiveIons),
      negativeIons_(&negativeIons),
      pairs_(&pairs),
      balance_(balance),
      asked_(pairs.ReachablePositiveIons(), pairs.ReachableNegativeIons()),
      askedFormulas_(positiveIons, negativeIons) {}

void TCompoundDraw::Restart(std::size_t questions) {
    // This must come before drawn_ is emptied, since a bitmap is reset only at the pairs listed
    // there.
    asked_.Clear(drawn_);
    drawn_.clear();
    askedFormulas_.Clear();
    drawn_.reserve(questions);
    askedFormulas_.Reserve(questions);
    staleDraws_ = 0;
    restricted_ = false;
    fresh_.clear();
    freshEnds_.clear();
    lastFresh_ = -1;
    undrawnPairs_ = topicPairs_;
}

std::optional<TDrawnCompound> TCompoundDraw::Draw(TRandom& random) {
    // DrawPair repeats until it meets a pair not yet asked, so without this test it could loop
    // forever once every pair was asked.
    if (pairs_ == nullptr || drawn_.size() >= pairs_->PairCount()) {
        return std::nullopt;
    }
    // The topics are chosen once for a whole Draw, so its retries stay within them. After Restrict
    // the balance no longer applies.
    if (balance_ && !restricted_) {
        ChooseTopics(random);
    }
    for (;;) {
        const std::optional<TIonPair> pair = DrawPair(random);
        if (!pair) {
            return std::nullopt;
        }
        TDrawnCompound drawn;
        drawn.Compound.PositiveIonIndex = pair->PositiveIon;
        drawn.Compound.NegativeIonIndex = pair->NegativeIon;
        drawn.Compound.ChargeIndex =
            pairs_->DrawCharge(pair->PositiveIon, pair->NegativeIon, random);
        drawn.Compound.Hydrogens = pairs_->DrawHydrogens(
            pair->PositiveIon, drawn.Compound.ChargeIndex, pair->NegativeIon, random);
        drawn.Formula = FormulaOf(*positiveIons_, *negativeIons_, drawn.Compound);
        if (!askedFormulas_.Find(drawn.Formula, drawn.Place)) {
            staleDraws_ = 0;
            if (Keeps(drawn.Formula, random)) {
                return drawn;
            }
            continue;
        }
        // This can happen again while already restricted, because formulas added since may have
        // left a listed group with nothing new.
        if (++staleDraws_ >= MostStaleDraws) {
            staleDraws_ = 0;
            if (!Restrict()) {
                return std::nullopt;
            }
        }
    }
}

// Each way of drawing must have an undrawn pair within reach, or the loop would not end: Draw
// checks the total, ChooseTopics picks topics with some left, and fresh_ holds only groups with
// undrawn pairs.
std::optional<TIonPair> TCompoundDraw::DrawPair(TRandom& random) {
    for (;;) {
        TIonPair pair;
        lastFresh_ = -1;
        if (restricted_) {
            if (fresh_.empty()) {
                return std::nullopt;
            }
            const uint64_t r = random.Below64(freshEnds_.back());
            // freshEnds_ holds running totals, and the first one above r marks the entry. With
            // ends 6 and 10, r = 7 falls in entry 1 at offset 1; if that entry has 2 negative
            // ions, this is positive member 0 and negative member 1. r = 6 also belongs to entry
            // 1, which lower_bound would get wrong.
            const auto entry = std::upper_bound(freshEnds_.begin(), freshEnds_.end(), r);
            lastFresh_ = static_cast<int32_t>(entry - freshEnds_.begin());
            const TFreshGroups& groups = fresh_[static_cast<std::size_t>(lastFresh_)];
            const std::vector<int32_t>& positiveIons =
                groups_->PositiveIonMembers(groups.PositiveIonGroup);
            const std::vector<int32_t>& negativeIons =
                groups_->NegativeIonMembers(groups.NegativeIonGroup);
            const uint64_t offset = r - (entry == freshEnds_.begin() ? 0 : *(entry - 1));
            pair = {positiveIons[static_cast<std::size_t>(offset / negativeIons.size())],
                    negativeIons[static_cast<std::size_t>(offset % negativeIons.size())]};
        } else if (balance_) {
            pair = DrawBalancedPair(random);
            if (!pairs_->Drawable(pair.PositiveIon, pair.NegativeIon)) {
                continue;
            }
        } else if (pairs_->Dense()) {
            // As few draws as the catalogues allow: two indexes, again until drawable.
            pair.PositiveIon = random.Below(pairs_->ReachablePositiveIons());
            pair.NegativeIon = random.Below(pairs_->ReachableNegativeIons());
            if (!pairs_->Drawable(pair.PositiveIon, pair.NegativeIon)) {
                continue;
            }
        } else {
            pair = pairs_->PairAt(random.Below64(pairs_->PairCount()));
        }
        if (!asked_.Contains(pair.PositiveIon, pair.NegativeIon)) {
            return pair;
        }
    }
}

// Picks a positive topic evenly among those with an undrawn pair, then a negative topic evenly
// among those with an undrawn pair beside it. A positive topic of 1 ion is thus as likely as one
// of 50.
void TCompoundDraw::ChooseTopics(TRandom& random) {
    if (positiveTopicOf_.empty()) {
        SortIntoTopics();
    }
    const std::size_t negatives = negativeTopics_.size();
    const auto undrawn = [&](std::size_t p, std::size_t n) {
        return undrawnPairs_[p * negatives + n] > 0;
    };
    std::vector<int32_t> open;
    for (std::size_t p = 0; p < positiveTopics_.size(); ++p) {
        for (std::size_t n = 0; n < negatives; ++n) {
            if (undrawn(p, n)) {
                open.push_back(static_cast<int32_t>(p));
                break;
            }
        }
    }
    if (open.empty()) {
        return;  // no pair left: the draw ends before it looks
    }
    positiveTopic_ =
        open[static_cast<std::size_t>(random.Below(static_cast<int32_t>(open.size())))];
    open.clear();
    for (std::size_t n = 0; n < negatives; ++n) {
        if (undrawn(static_cast<std::size_t>(positiveTopic_), n)) {
            open.push_back(static_cast<int32_t>(n));
        }
    }
    negativeTopic_ =
        open[static_cast<std::size_t>(random.Below(static_cast<int32_t>(open.size())))];
}

// Draws each ion evenly within its topic without regard to the other, so the pair may be
// undrawable or already asked; DrawPair then tries again.
TIonPair TCompoundDraw::DrawBalancedPair(TRandom& random) {
    const auto ionOf = [&random](const std::vector<int32_t>& ions) {
        return ions[static_cast<std::size_t>(random.Below(static_cast<int32_t>(ions.size())))];
    };
    const int32_t positiveIon = ionOf(positiveTopics_[static_cast<std::size_t>(positiveTopic_)]);
    return {positiveIon, ionOf(negativeTopics_[static_cast<std::size_t>(negativeTopic_)])};
}

// Numbers the topics by first appearance: ions of groups A, M, A get topics 0, 1, 0. Ions without
// a block keep -1 and join no topic. The filled positiveTopicOf_ tells ChooseTopics that this has
// been done.
void TCompoundDraw::SortIntoTopics() {
    // A group's place among the topics, by its letter.
    const auto sort = [](std::vector<std::vector<int32_t>>& topics, std::string& letters,
                         char letter, int32_t ion) {
        const std::size_t place = letters.find(letter);
        if (place == std::string::npos) {
            letters += letter;
            topics.push_back({ion});
            return static_cast<int32_t>(topics.size() - 1);
        }
        topics[place].push_back(ion);
        return static_cast<int32_t>(place);
    };
    std::string positiveLetters;
    positiveTopicOf_.assign(static_cast<std::size_t>(pairs_->ReachablePositiveIons()), -1);
    for (int32_t a = 0; a < pairs_->ReachablePositiveIons(); ++a) {
        if (pairs_->PositiveIonBlock(a) >= 0) {
            positiveTopicOf_[static_cast<std::size_t>(a)] =
                sort(positiveTopics_, positiveLetters,
                     (*positiveIons_)[static_cast<std::size_t>(a)].Group, a);
        }
    }
    std::string negativeLetters;
    negativeTopicOf_.assign(static_cast<std::size_t>(pairs_->ReachableNegativeIons()), -1);
    for (int32_t c = 0; c < pairs_->ReachableNegativeIons(); ++c) {
        if (pairs_->NegativeIonBlock(c) >= 0) {
            negativeTopicOf_[static_cast<std::size_t>(c)] =
                sort(negativeTopics_, negativeLetters,
                     (*negativeIons_)[static_cast<std::size_t>(c)].Group, c);
        }
    }
    // The drawable pairs of each two groups, counted by positive ion block.
    const std::size_t negatives = negativeTopics_.size();
    // Rows are positive ion blocks and columns negative topics. Ions that share a block share a
    // row, which is added once for each of them.
    const std::vector<uint64_t> byTopic = pairs_->DrawableByClass(negativeTopicOf_, negatives);
    topicPairs_.assign(positiveTopics_.size() * negatives, 0);
    for (int32_t a = 0; a < pairs_->ReachablePositiveIons(); ++a) {
        const int32_t topic = positiveTopicOf_[static_cast<std::size_t>(a)];
        if (topic < 0) {
            continue;
        }
        const auto block = static_cast<std::size_t>(pairs_->PositiveIonBlock(a));
        for (std::size_t n = 0; n < negatives; ++n) {
            topicPairs_[static_cast<std::size_t>(topic) * negatives + n] +=
                byTopic[block * negatives + n];
        }
    }
    undrawnPairs_ = topicPairs_;
    // Commit skips the counts while they are empty, so pairs committed before the topics existed
    // are taken off here.
    for (const TDonePair& pair : drawn_) {
        --undrawnPairs_[TopicPair(pair.PositiveIonIndex, pair.NegativeIonIndex)];
    }
}

// Both ions need a topic, since -1 would become a huge index. With 3 negative topics, positive
// topic 2 and negative topic 1 give 2 * 3 + 1 = 7.
std::size_t TCompoundDraw::TopicPair(int32_t positiveIon, int32_t negativeIon) const {
    return static_cast<std::size_t>(positiveTopicOf_[static_cast<std::size_t>(positiveIon)]) *
               negativeTopics_.size() +
           static_cast<std::size_t>(negativeTopicOf_[static_cast<std::size_t>(negativeIon)]);
}

// A formula that several compounds give has several chances to come up, so it is kept only one
// time in that many: with 3 compounds, one draw in three passes.
bool TCompoundDraw::Keeps(const std::string& formula, TRandom& random) {
    if (!shared_) {
        shared_.emplace(*positiveIons_, *negativeIons_, *pairs_);
    }
    if (shared_->Empty()) {
        return true;
    }
    const int32_t compounds = shared_->CompoundsOf(formula);
    return compounds <= 1 || random.Below(compounds) == 0;
}

void TCompoundDraw::Commit(const TDrawnCompound& drawn) {
    asked_.Insert(drawn.Compound.PositiveIonIndex, drawn.Compound.NegativeIonIndex);
    drawn_.push_back({drawn.Compound.PositiveIonIndex, drawn.Compound.NegativeIonIndex});
    askedFormulas_.Add(drawn.Place, drawn.Compound);
    if (!undrawnPairs_.empty()) {
        --undrawnPairs_[TopicPair(drawn.Compound.PositiveIonIndex,
                                  drawn.Compound.NegativeIonIndex)];
    }
    if (restricted_ && lastFresh_ >= 0) {
        TFreshGroups& groups = fresh_[static_cast<std::size_t>(lastFresh_)];
        // An entry with no undrawn pair must go, or DrawPair could loop on it. freshEnds_ is then
        // rebuilt because its positions match those of fresh_.
        if (--groups.Undrawn == 0) {
            fresh_.erase(fresh_.begin() + lastFresh_);
            SumFresh();
        }
        lastFresh_ = -1;
    }
}

// Lists the pairs of groups that have undrawn pairs and can give a formula not yet asked; false
// when there are none, which ends the draw. The first members stand for their whole group, so this
// relies on all members having the same drawable partners and formulas.
bool TCompoundDraw::Restrict() {
    if (!groups_) {
        groups_.emplace(*positiveIons_, *negativeIons_, *pairs_);
    }
    std::unordered_map<uint64_t, uint64_t> drawnInGroups;
    for (const TDonePair& pair : drawn_) {
        ++drawnInGroups[PairKey(groups_->PositiveIonGroup(pair.PositiveIonIndex),
                                groups_->NegativeIonGroup(pair.NegativeIonIndex))];
    }
    fresh_.clear();
    for (std::size_t ga = 0; ga < groups_->PositiveIonGroupCount(); ++ga) {
        const std::vector<int32_t>& positiveIons =
            groups_->PositiveIonMembers(static_cast<int32_t>(ga));
        for (std::size_t gc = 0; gc < groups_->NegativeIonGroupCount(); ++gc) {
            const std::vector<int32_t>& negativeIons =
                groups_->NegativeIonMembers(static_cast<int32_t>(gc));
            if (!pairs_->BlocksDrawable(pairs_->PositiveIonBlock(positiveIons.front()),
                                        pairs_->NegativeIonBlock(negativeIons.front()))) {
                continue;
            }
            const uint64_t all = static_cast<uint64_t>(positiveIons.size()) * negativeIons.size();
            const auto found =
                drawnInGroups.find(PairKey(static_cast<int32_t>(ga), static_cast<int32_t>(gc)));
            const uint64_t undrawn = all - (found == drawnInGroups.end() ? 0 : found->second);
            if (undrawn == 0) {
                continue;
            }
            bool givesNewFormula = false;
            pairs_->ForEachAsked(
                positiveIons.front(), negativeIons.front(), [&](int32_t k, int32_t h) {
                    givesNewFormula =
                        givesNewFormula || !askedFormulas_.Contains(FormulaOf(
                                               *positiveIons_, *negativeIons_,
                                               {positiveIons.front(), k, negativeIons.front(), h}));
                });
            if (givesNewFormula) {
                fresh_.push_back({static_cast<int32_t>(ga), static_cast<int32_t>(gc), undrawn});
            }
        }
    }
    restricted_ = true;
    SumFresh();
    return !fresh_.empty();
}

// The totals count drawn pairs too, because the offset in DrawPair runs over the full product of
// members; asked_ turns the drawn ones away there.
void TCompoundDraw::SumFresh() {
    freshEnds_.clear();
    uint64_t sum = 0;
    for (const TFreshGroups& groups : fresh_) {
        sum += static_cast<uint64_t>(groups_->PositiveIonMembers(groups.PositiveIonGroup).size()) *
               groups_->NegativeIonMembers(groups.NegativeIonGroup).size();
        freshEnds_.push_back(sum);
    }
}

}  // namespace saltwise
