#include "exercise/askable_pairs.h"

#include <algorithm>
#include <limits>

#include "catalogue/entry_limits.h"
#include "nomenclature/hydrogen_counts.h"

namespace saltwise {
namespace {

// The number of entries a draw can reach: indexes are 32-bit integers.
int32_t ReachableCount(std::size_t size) {
    constexpr std::size_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(size, highest));
}

// Products and sums of counts that stop at the largest value instead of wrapping.
uint64_t SaturatingProduct(uint64_t a, uint64_t b) {
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    return a != 0 && b > most / a ? most : a * b;
}

uint64_t SaturatingSum(uint64_t a, uint64_t b) {
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    return b > most - a ? most : a + b;
}

// A drawable pair is one in eight or more: drawing at random finds one soon.
constexpr uint64_t DenseShare = 8;

}  // namespace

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
        uint64_t chargesOfAcids = 0;  // of the positive ion H, which takes no hydrogens
        uint64_t chargesOfOthers = 0;
        for (int32_t a = 0; a < reachablePositiveIons_; ++a) {
            const TPositiveIon& positiveIon = positiveIons[static_cast<std::size_t>(a)];
            if (!Drilled(positiveIon) || positiveIon.Charges.empty()) {
                continue;
            }
            ++charged;
            if (!everyTopic_) {
                drilledPositiveIons_.push_back(a);
            }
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
            if (!everyTopic_) {
                drilledNegativeIons_.push_back(c);
            }
            const int32_t maxH = negativeIon.MaxH;
            hydrogenChoices += maxH > 0 ? static_cast<uint64_t>(maxH) : 1;
        }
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
        dense_ = noneLeftOut || pairCount_ >= static_cast<uint64_t>(reachablePositiveIons_) *
                                                  static_cast<uint64_t>(reachableNegativeIons_) /
                                                  DenseShare;
        return;
    }

    if (matcher.TooManySignatures()) {
        // Rules that no table can hold leave nothing drawable; the session
        // refuses them with TooManySignaturesText before they get here.
        tooManyBlocks_ = true;
        return;
    }
    // The blocks are the matcher's signatures, which tell the ions apart by
    // everything the draw looks at; a catalogue of a million lines is not read
    // again here, only the signature of each line.
    for (std::size_t signature = 0; signature < matcher.PositiveIonSignatureCount(); ++signature) {
        const auto sig = static_cast<int32_t>(signature);
        positiveIonBlocks_.push_back({sig, matcher.IsHydrogen(sig), matcher.ChargeCount(sig), {}});
    }
    for (int32_t a = 0; a < reachablePositiveIons_; ++a) {
        TPositiveIonBlock& block = positiveIonBlocks_[static_cast<std::size_t>(
            matcher.PositiveIonSignature(static_cast<std::size_t>(a)))];
        if (block.Charges > 0 && Drilled(positiveIons[static_cast<std::size_t>(a)])) {
            block.Members.push_back(a);
        }
    }
    for (std::size_t signature = 0; signature < matcher.NegativeIonSignatureCount(); ++signature) {
        const auto sig = static_cast<int32_t>(signature);
        negativeIonBlocks_.push_back({sig, matcher.MaxH(sig), {}});
    }
    for (int32_t c = 0; c < reachableNegativeIons_; ++c) {
        if (Drilled(negativeIons[static_cast<std::size_t>(c)])) {
            negativeIonBlocks_[static_cast<std::size_t>(
                                   matcher.NegativeIonSignature(static_cast<std::size_t>(c)))]
                .Members.push_back(c);
        }
    }

    drawable_.assign(static_cast<std::size_t>(matcher.SignaturePairCount()), false);
    for (std::size_t ba = 0; ba < positiveIonBlocks_.size(); ++ba) {
        for (std::size_t bc = 0; bc < negativeIonBlocks_.size(); ++bc) {
            const uint64_t asked = AskedCompounds(positiveIonBlocks_[ba], negativeIonBlocks_[bc]);
            if (asked == 0) {
                continue;
            }
            drawable_[static_cast<std::size_t>(
                BlockPairIndex(static_cast<int32_t>(ba), static_cast<int32_t>(bc)))] = true;
            const uint64_t pairs = static_cast<uint64_t>(positiveIonBlocks_[ba].Members.size()) *
                                   negativeIonBlocks_[bc].Members.size();
            starts_.push_back({pairCount_, static_cast<int32_t>(ba), static_cast<int32_t>(bc)});
            pairCount_ += pairs;
            compoundCount_ = SaturatingSum(compoundCount_, SaturatingProduct(pairs, asked));
        }
    }
    const uint64_t allPairs = static_cast<uint64_t>(reachablePositiveIons_) *
                              static_cast<uint64_t>(reachableNegativeIons_);
    dense_ = pairCount_ >= allPairs / DenseShare;
}

bool TAskablePairs::Asks(const TPositiveIonBlock& positiveIon, std::size_t chargeIndex,
                         const TNegativeIonBlock& negativeIon, int32_t hydrogens) const {
    return matcher_->Asks(matcher_->ChargeClass(positiveIon.Signature, chargeIndex),
                          matcher_->HydrogenClass(negativeIon.Signature, hydrogens));
}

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
    uint64_t count = 0;
    const bool takesHydrogens = !positiveIon.IsHydrogen && negativeIon.MaxH > 0;
    for (std::size_t k = 0; k < positiveIon.Charges; ++k) {
        if (!takesHydrogens) {
            count += Asks(positiveIon, k, negativeIon, 0) ? 1u : 0u;
            continue;
        }
        for (int32_t h = 1; h <= std::min(negativeIon.MaxH, HighestListedHydrogens - 1); ++h) {
            count += Asks(positiveIon, k, negativeIon, h) ? 1u : 0u;
        }
        if (negativeIon.MaxH >= HighestListedHydrogens &&
            Asks(positiveIon, k, negativeIon, HighestListedHydrogens)) {
            count += static_cast<uint64_t>(negativeIon.MaxH - HighestListedHydrogens + 1);
        }
    }
    return count;
}

bool TAskablePairs::Drilled(const TPositiveIon& positiveIon) const {
    return everyTopic_ || DrillsGroup(topics_.PositiveGroups, positiveIon.Group);
}

bool TAskablePairs::Drilled(const TNegativeIon& negativeIon) const {
    return everyTopic_ || DrillsGroup(topics_.NegativeGroups, negativeIon.Group);
}

bool TAskablePairs::Drawable(int32_t positiveIon, int32_t negativeIon) const {
    if (!matcher_->HasRules() && everyTopic_) {
        return !(*positiveIons_)[static_cast<std::size_t>(positiveIon)].Charges.empty();
    }
    return BlocksDrawable(PositiveIonBlock(positiveIon), NegativeIonBlock(negativeIon));
}

bool TAskablePairs::BlocksDrawable(int32_t positiveIonBlock, int32_t negativeIonBlock) const {
    if (positiveIonBlock < 0 || negativeIonBlock < 0) {
        return false;
    }
    if (!matcher_->HasRules()) {
        return true;
    }
    if (tooManyBlocks_) {
        return false;
    }
    return drawable_[static_cast<std::size_t>(BlockPairIndex(positiveIonBlock, negativeIonBlock))];
}

uint64_t TAskablePairs::BlockPairIndex(int32_t positiveIonBlock, int32_t negativeIonBlock) const {
    return static_cast<uint64_t>(positiveIonBlock) *
               static_cast<uint64_t>(negativeIonBlocks_.size()) +
           static_cast<uint64_t>(negativeIonBlock);
}

int32_t TAskablePairs::PositiveIonBlock(int32_t positiveIon) const {
    const TPositiveIon& ion = (*positiveIons_)[static_cast<std::size_t>(positiveIon)];
    if (!Drilled(ion)) {
        return -1;
    }
    if (!matcher_->HasRules()) {
        return ion.Charges.empty() ? -1 : 0;
    }
    if (tooManyBlocks_) {
        return -1;
    }
    const int32_t signature = matcher_->PositiveIonSignature(static_cast<std::size_t>(positiveIon));
    return positiveIonBlocks_[static_cast<std::size_t>(signature)].Charges > 0 ? signature : -1;
}

int32_t TAskablePairs::NegativeIonBlock(int32_t negativeIon) const {
    if (tooManyBlocks_ || !Drilled((*negativeIons_)[static_cast<std::size_t>(negativeIon)])) {
        return -1;
    }
    return matcher_->HasRules()
               ? matcher_->NegativeIonSignature(static_cast<std::size_t>(negativeIon))
               : 0;
}

TIonPair TAskablePairs::PairAt(uint64_t r) const {
    if (!matcher_->HasRules()) {
        if (drilledNegativeIons_.empty() || r >= pairCount_) {
            return {};  // no drawable pair
        }
        return {drilledPositiveIons_[static_cast<std::size_t>(r / drilledNegativeIons_.size())],
                drilledNegativeIons_[static_cast<std::size_t>(r % drilledNegativeIons_.size())]};
    }
    const auto next = std::upper_bound(
        starts_.begin(), starts_.end(), r,
        [](uint64_t value, const TBlockPairStart& start) { return value < start.First; });
    if (next == starts_.begin()) {
        return {};  // no drawable pair
    }
    const TBlockPairStart& start = *(next - 1);
    const std::vector<int32_t>& positiveIons = PositiveIonMembers(start.PositiveIonBlock);
    const std::vector<int32_t>& negativeIons = NegativeIonMembers(start.NegativeIonBlock);
    const uint64_t offset = r - start.First;
    return {positiveIons[static_cast<std::size_t>(offset / negativeIons.size())],
            negativeIons[static_cast<std::size_t>(offset % negativeIons.size())]};
}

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

int32_t TAskablePairs::DrawHydrogens(int32_t positiveIon, int32_t chargeIndex, int32_t negativeIon,
                                     TRandom& random) const {
    const TNegativeIon& negative = (*negativeIons_)[static_cast<std::size_t>(negativeIon)];
    if (!HydrogenCounts((*positiveIons_)[static_cast<std::size_t>(positiveIon)], negative)
             .Attached()) {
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
    const int32_t beyond = negative.MaxH >= HighestListedHydrogens &&
                                   Asks(positiveBlock, k, negativeBlock, HighestListedHydrogens)
                               ? negative.MaxH - HighestListedHydrogens + 1
                               : 0;
    const int32_t choices = static_cast<int32_t>(listed.size()) + beyond;
    const int32_t r = random.Below(choices);
    return r < static_cast<int32_t>(listed.size())
               ? listed[static_cast<std::size_t>(r)]
               : HighestListedHydrogens + (r - static_cast<int32_t>(listed.size()));
}

void TAskablePairs::ForEachAsked(int32_t positiveIon, int32_t negativeIon,
                                 const std::function<void(int32_t, int32_t)>& f) const {
    const TPositiveIon& positive = (*positiveIons_)[static_cast<std::size_t>(positiveIon)];
    const TNegativeIon& negative = (*negativeIons_)[static_cast<std::size_t>(negativeIon)];
    const THydrogenCounts counts = HydrogenCounts(positive, negative);
    const int32_t first = counts.First();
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
    for (const TBlockPairStart& start : starts_) {
        for (const int32_t a : PositiveIonMembers(start.PositiveIonBlock)) {
            for (const int32_t c : NegativeIonMembers(start.NegativeIonBlock)) {
                f(a, c);
            }
        }
    }
}

}  // namespace saltwise
