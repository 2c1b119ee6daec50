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

TAskablePairs::TAskablePairs(const TAnions& anions, const TCations& cations,
                             const TExclusionMatcher& matcher)
    : anions_(&anions),
      cations_(&cations),
      matcher_(&matcher),
      reachableAnions_(ReachableCount(anions.size())),
      reachableCations_(ReachableCount(cations.size())) {
    if (!matcher.HasRules()) {
        // Every compound is asked: a pair is drawable when its positive ion has a charge.
        uint64_t charged = 0;
        uint64_t chargesOfAcids = 0;  // of the positive ion H, which takes no hydrogens
        uint64_t chargesOfOthers = 0;
        for (int32_t a = 0; a < reachableAnions_; ++a) {
            const TAnion& anion = anions[static_cast<std::size_t>(a)];
            charged += anion.Charges.empty() ? 0u : 1u;
            (anion.Symbol == HydrogenSymbol ? chargesOfAcids : chargesOfOthers) +=
                anion.Charges.size();
        }
        uint64_t hydrogenChoices = 0;  // over the negative ions, for a positive ion other than H
        for (int32_t c = 0; c < reachableCations_; ++c) {
            const int32_t maxH = cations[static_cast<std::size_t>(c)].MaxH;
            hydrogenChoices += maxH > 0 ? static_cast<uint64_t>(maxH) : 1;
        }
        pairCount_ = charged * static_cast<uint64_t>(reachableCations_);
        compoundCount_ = SaturatingSum(
            SaturatingProduct(chargesOfAcids, static_cast<uint64_t>(reachableCations_)),
            SaturatingProduct(chargesOfOthers, hydrogenChoices));
        return;
    }

    // The blocks are the matcher's signatures, which tell the ions apart by
    // everything the draw looks at; a catalogue of a million lines is not read
    // again here, only the signature of each line.
    for (std::size_t signature = 0; signature < matcher.AnionSignatureCount(); ++signature) {
        const auto sig = static_cast<int32_t>(signature);
        anionBlocks_.push_back({sig, matcher.IsHydrogen(sig), matcher.ChargeCount(sig), {}});
    }
    for (int32_t a = 0; a < reachableAnions_; ++a) {
        TAnionBlock& block = anionBlocks_[static_cast<std::size_t>(
            matcher.AnionSignature(static_cast<std::size_t>(a)))];
        if (block.Charges > 0) {
            block.Members.push_back(a);
        }
    }
    for (std::size_t signature = 0; signature < matcher.CationSignatureCount(); ++signature) {
        const auto sig = static_cast<int32_t>(signature);
        cationBlocks_.push_back({sig, matcher.MaxH(sig), {}});
    }
    for (int32_t c = 0; c < reachableCations_; ++c) {
        cationBlocks_[static_cast<std::size_t>(
                          matcher.CationSignature(static_cast<std::size_t>(c)))]
            .Members.push_back(c);
    }

    drawable_.assign(anionBlocks_.size() * cationBlocks_.size(), false);
    for (std::size_t ba = 0; ba < anionBlocks_.size(); ++ba) {
        for (std::size_t bc = 0; bc < cationBlocks_.size(); ++bc) {
            const uint64_t asked = AskedCompounds(anionBlocks_[ba], cationBlocks_[bc]);
            if (asked == 0) {
                continue;
            }
            drawable_[ba * cationBlocks_.size() + bc] = true;
            const uint64_t pairs = static_cast<uint64_t>(anionBlocks_[ba].Members.size()) *
                                   cationBlocks_[bc].Members.size();
            starts_.push_back({pairCount_, static_cast<int32_t>(ba), static_cast<int32_t>(bc)});
            pairCount_ += pairs;
            compoundCount_ = SaturatingSum(compoundCount_, SaturatingProduct(pairs, asked));
        }
    }
    const uint64_t allPairs =
        static_cast<uint64_t>(reachableAnions_) * static_cast<uint64_t>(reachableCations_);
    dense_ = pairCount_ >= allPairs / DenseShare;
}

bool TAskablePairs::Asks(const TAnionBlock& anion, std::size_t chargeIndex,
                         const TCationBlock& cation, int32_t hydrogens) const {
    return matcher_->Asks(matcher_->ChargeClass(anion.Signature, chargeIndex),
                          matcher_->HydrogenClass(cation.Signature, hydrogens));
}

std::vector<int32_t> TAskablePairs::AskedCharges(const TAnionBlock& anion,
                                                 const TCationBlock& cation) const {
    std::vector<int32_t> charges;
    const bool takesHydrogens = !anion.IsHydrogen && cation.MaxH > 0;
    const int32_t listed = std::min(cation.MaxH, HighestListedHydrogens);
    for (std::size_t k = 0; k < anion.Charges; ++k) {
        bool asked = false;
        if (!takesHydrogens) {
            asked = Asks(anion, k, cation, 0);
        }
        for (int32_t h = 1; takesHydrogens && !asked && h <= listed; ++h) {
            asked = Asks(anion, k, cation, h);
        }
        if (asked) {
            charges.push_back(static_cast<int32_t>(k));
        }
    }
    return charges;
}

uint64_t TAskablePairs::AskedCompounds(const TAnionBlock& anion, const TCationBlock& cation) const {
    uint64_t count = 0;
    const bool takesHydrogens = !anion.IsHydrogen && cation.MaxH > 0;
    for (std::size_t k = 0; k < anion.Charges; ++k) {
        if (!takesHydrogens) {
            count += Asks(anion, k, cation, 0) ? 1u : 0u;
            continue;
        }
        for (int32_t h = 1; h <= std::min(cation.MaxH, HighestListedHydrogens - 1); ++h) {
            count += Asks(anion, k, cation, h) ? 1u : 0u;
        }
        if (cation.MaxH >= HighestListedHydrogens &&
            Asks(anion, k, cation, HighestListedHydrogens)) {
            count += static_cast<uint64_t>(cation.MaxH - HighestListedHydrogens + 1);
        }
    }
    return count;
}

bool TAskablePairs::Drawable(int32_t anion, int32_t cation) const {
    if (!matcher_->HasRules()) {
        return !(*anions_)[static_cast<std::size_t>(anion)].Charges.empty();
    }
    return BlocksDrawable(AnionBlock(anion), CationBlock(cation));
}

bool TAskablePairs::BlocksDrawable(int32_t anionBlock, int32_t cationBlock) const {
    if (anionBlock < 0 || cationBlock < 0) {
        return false;
    }
    if (!matcher_->HasRules()) {
        return true;
    }
    return drawable_[static_cast<std::size_t>(anionBlock) * cationBlocks_.size() +
                     static_cast<std::size_t>(cationBlock)];
}

int32_t TAskablePairs::AnionBlock(int32_t anion) const {
    if (!matcher_->HasRules()) {
        return (*anions_)[static_cast<std::size_t>(anion)].Charges.empty() ? -1 : 0;
    }
    const int32_t signature = matcher_->AnionSignature(static_cast<std::size_t>(anion));
    return anionBlocks_[static_cast<std::size_t>(signature)].Charges > 0 ? signature : -1;
}

int32_t TAskablePairs::CationBlock(int32_t cation) const {
    return matcher_->HasRules() ? matcher_->CationSignature(static_cast<std::size_t>(cation)) : 0;
}

TIonPair TAskablePairs::PairAt(uint64_t r) const {
    const auto next = std::upper_bound(
        starts_.begin(), starts_.end(), r,
        [](uint64_t value, const TBlockPairStart& start) { return value < start.First; });
    if (next == starts_.begin()) {
        return {};  // no drawable pair
    }
    const TBlockPairStart& start = *(next - 1);
    const std::vector<int32_t>& anions = AnionMembers(start.AnionBlock);
    const std::vector<int32_t>& cations = CationMembers(start.CationBlock);
    const uint64_t offset = r - start.First;
    return {anions[static_cast<std::size_t>(offset / cations.size())],
            cations[static_cast<std::size_t>(offset % cations.size())]};
}

int32_t TAskablePairs::DrawCharge(int32_t anion, int32_t cation, TRandom& random) const {
    const TAnion& positive = (*anions_)[static_cast<std::size_t>(anion)];
    if (!matcher_->HasRules()) {
        return random.Below(ReachableCount(positive.Charges.size()));
    }
    const std::vector<int32_t> charges =
        AskedCharges(anionBlocks_[static_cast<std::size_t>(AnionBlock(anion))],
                     cationBlocks_[static_cast<std::size_t>(CationBlock(cation))]);
    return charges.empty()
               ? 0
               : charges[static_cast<std::size_t>(random.Below(ReachableCount(charges.size())))];
}

int32_t TAskablePairs::DrawHydrogens(int32_t anion, int32_t chargeIndex, int32_t cation,
                                     TRandom& random) const {
    const TCation& negative = (*cations_)[static_cast<std::size_t>(cation)];
    if (!HydrogenCounts((*anions_)[static_cast<std::size_t>(anion)], negative).Attached()) {
        return 0;
    }
    if (!matcher_->HasRules()) {
        return random.Below(negative.MaxH) + 1;
    }
    const TAnionBlock& positiveBlock = anionBlocks_[static_cast<std::size_t>(AnionBlock(anion))];
    const TCationBlock& negativeBlock =
        cationBlocks_[static_cast<std::size_t>(CationBlock(cation))];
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

void TAskablePairs::ForEachAsked(int32_t anion, int32_t cation,
                                 const std::function<void(int32_t, int32_t)>& f) const {
    const TAnion& positive = (*anions_)[static_cast<std::size_t>(anion)];
    const TCation& negative = (*cations_)[static_cast<std::size_t>(cation)];
    const THydrogenCounts counts = HydrogenCounts(positive, negative);
    const int32_t first = counts.First();
    const int32_t last =
        std::min(first + counts.Size() - 1, std::max(first, HighestListedHydrogens));
    for (std::size_t k = 0; k < positive.Charges.size(); ++k) {
        for (int32_t h = first; h <= last; ++h) {
            if (!matcher_->HasRules() ||
                matcher_->Asks(TCompound{anion, static_cast<int32_t>(k), cation, h})) {
                f(static_cast<int32_t>(k), h);
            }
        }
    }
}

void TAskablePairs::ForEachPair(const std::function<void(int32_t, int32_t)>& f) const {
    if (!matcher_->HasRules()) {
        for (int32_t a = 0; a < reachableAnions_; ++a) {
            if (!(*anions_)[static_cast<std::size_t>(a)].Charges.empty()) {
                for (int32_t c = 0; c < reachableCations_; ++c) {
                    f(a, c);
                }
            }
        }
        return;
    }
    for (const TBlockPairStart& start : starts_) {
        for (const int32_t a : AnionMembers(start.AnionBlock)) {
            for (const int32_t c : CationMembers(start.CationBlock)) {
                f(a, c);
            }
        }
    }
}

}  // namespace saltwise
