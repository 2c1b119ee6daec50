// Which compounds the rules of an exclusions file leave to be asked.
//
// The rules are resolved once against the catalogues. Every charge of a
// positive ion gets a positive class and every hydrogen count of a negative
// ion a negative class: two that the same rules cover share a class. Whether
// a compound is asked then depends on its two classes alone. Ions share a
// signature when their classes agree for every charge (or hydrogen count) and
// they draw the same: positive ions with as many charges, hydrogen itself
// apart, which takes no hydrogen count; negative ions with the same MaxH.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"
#include "catalogue/list_interner.h"

namespace saltwise {

// A compound as the exercise draws it: a positive ion with one of its
// charges, a negative ion, and the hydrogens attached to the negative ion.
struct TCompound {
    int32_t PositiveIonIndex = 0;  // into the positive ions
    int32_t ChargeIndex = 0;       // into that ion's Charges
    int32_t NegativeIonIndex = 0;  // into the negative ions
    int32_t Hydrogens = 0;
    bool operator==(const TCompound&) const = default;
};

class TExclusionMatcher {
public:
    // Hydrogen counts up to this have classes of their own; above it, a
    // negative ion's counts share one class, since no form can name them.
    static constexpr int32_t MostNamedHydrogens = 9;

    // No rules: every compound is asked.
    TExclusionMatcher() = default;
    TExclusionMatcher(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                      const TExclusionRules& rules);
    // The same from rules read with the scan of the catalogues they were
    // checked against, without reading the catalogues again.
    explicit TExclusionMatcher(const TExclusions& exclusions);
    // The matcher of exclusions read for these catalogues: from their scan
    // when it describes the catalogues, else by scanning them.
    static TExclusionMatcher For(const TPositiveIons& positiveIons,
                                 const TNegativeIons& negativeIons, const TExclusions& exclusions);

    // The rules with "*" on one side sort the signatures of the other side
    // into wildcard kinds: two signatures share one when, for every charge
    // (or hydrogen count), the last such rule that covers it is the same, and
    // they draw the same. Whether a pair of signatures is asked, when no rule
    // names both, depends on their two wildcard kinds alone.
    // The most pairs of a positive and a negative wildcard kind the draw can
    // hold: it keeps a bit for each.
    static constexpr uint64_t MostWildcardKindPairs = uint64_t{1} << 24;
    std::size_t PositiveWildcardKindCount() const {
        return static_cast<std::size_t>(positiveWildcardKinds_.Size());
    }
    std::size_t NegativeWildcardKindCount() const {
        return static_cast<std::size_t>(negativeWildcardKinds_.Size());
    }
    // The number of pairs of wildcard kinds, in 64 bits.
    uint64_t WildcardKindPairCount() const {
        return static_cast<uint64_t>(PositiveWildcardKindCount()) *
               static_cast<uint64_t>(NegativeWildcardKindCount());
    }
    // The most pairs of a positive and a negative ion signature that rules
    // name on both sides, each rule counted apart: the draw works each out.
    static constexpr uint64_t MostNamedPairs = uint64_t{1} << 24;
    // That number of pairs, in 64 bits (at most the largest value).
    uint64_t NamedPairCount() const { return namedPairs_; }
    // True when WildcardKindPairCount() is above MostWildcardKindPairs, or
    // NamedPairCount() above MostNamedPairs.
    bool TooManyKinds() const {
        return WildcardKindPairCount() > MostWildcardKindPairs || namedPairs_ > MostNamedPairs;
    }
    // Why rules with too many kinds cannot be drilled, for the message
    // "<exclusions file>: <this>"; "" when they can.
    std::string TooManyKindsText() const;
    // The wildcard kind of the positive ions of a signature, of the negative
    // ions of a signature. Only when there are rules.
    int32_t PositiveWildcardKind(int32_t signature) const {
        return positiveWildcardKindOf_[static_cast<std::size_t>(signature)];
    }
    int32_t NegativeWildcardKind(int32_t signature) const {
        return negativeWildcardKindOf_[static_cast<std::size_t>(signature)];
    }
    // True when no rule names both sides of the two classes: then Asks of
    // them is WildcardAsks of their wildcard kinds.
    bool NamedApart(int32_t positiveClass, int32_t negativeClass) const;
    // Whether a charge of a positive wildcard kind is asked with a hydrogen
    // count of a negative one, by the rules with "*" alone.
    bool WildcardAsks(int32_t positiveKind, std::size_t chargeIndex, int32_t negativeKind,
                      int32_t hydrogens) const;
    // The rules that cover a class and name ions on the other side, in rule order.
    std::span<const int32_t> PositiveClassNamedRules(int32_t positiveClass) const {
        return positiveClasses_.OtherSideNamed(positiveClass);
    }
    std::span<const int32_t> NegativeClassNamedRules(int32_t negativeClass) const {
        return negativeClasses_.OtherSideNamed(negativeClass);
    }
    // The number of rules.
    std::size_t RuleCount() const { return verbs_.size(); }

    // False when there are no rules, so that every compound is asked.
    bool HasRules() const { return !verbs_.empty(); }

    // The signature of a positive ion: 0 for every ion when there are no rules.
    int32_t PositiveIonSignature(std::size_t positiveIon) const;
    // The signature of a negative ion: 0 for every ion when there are no rules.
    int32_t NegativeIonSignature(std::size_t negativeIon) const;
    std::size_t PositiveIonSignatureCount() const {
        return HasRules() ? static_cast<std::size_t>(positiveIonKinds_.Size()) : 1;
    }
    std::size_t NegativeIonSignatureCount() const {
        return HasRules() ? static_cast<std::size_t>(negativeIonKinds_.Size()) : 1;
    }
    // What the positive ions of a signature share: their number of charges,
    // and whether they are hydrogen (Symbol H). Only when there are rules.
    std::size_t ChargeCount(int32_t signature) const;
    bool IsHydrogen(int32_t signature) const;
    // The MaxH of the negative ions of a signature, 0 for one below 0. Only
    // when there are rules.
    int32_t MaxH(int32_t signature) const;

    // The positive class of a charge of the positive ions of a signature.
    int32_t ChargeClass(int32_t signature, std::size_t chargeIndex) const;
    // The negative class of a hydrogen count of the negative ions of a signature.
    int32_t HydrogenClass(int32_t signature, int32_t hydrogens) const;

    // True when the compounds of these two classes are asked.
    bool Asks(int32_t positiveClass, int32_t negativeClass) const;
    // True when the compound is asked.
    bool Asks(const TCompound& compound) const;

private:
    struct TResolving;  // the state of the phases of Resolve

    // Works out the classes and signatures of the rules against the scan.
    void Resolve(const TExclusionRules& rules, const TSymbolScan& scan);
    void ReadRules(const TExclusionRules& rules, const TSymbolScan& scan, TResolving& resolving);
    void SignPositiveIons(const TSymbolScan& scan, TResolving& resolving);
    void SignNegativeIons(const TSymbolScan& scan, TResolving& resolving);
    void DescribeClasses(const TResolving& resolving);
    void SortWildcardKinds();
    void CountNamedPairs();
    // True when the last of these rules (-1: none) leaves the compound asked.
    bool Allows(int32_t lastRule) const;

    // The rules that cover each class of one side, other than those with "*"
    // on that side, by class: end to end in one array.
    struct TClasses {
        std::vector<int32_t> Named;        // rules that name ions on the other side
        std::vector<std::size_t> Starts;   // of each class's in Named, and the end
        std::vector<int32_t> LastAnyRule;  // the last rule with "*" on the other side, or -1
        std::span<const int32_t> OtherSideNamed(int32_t number) const {
            const auto n = static_cast<std::size_t>(number);
            return std::span<const int32_t>(Named).subspan(Starts[n], Starts[n + 1] - Starts[n]);
        }
        int32_t LastOtherSideAny(int32_t number) const {
            return LastAnyRule[static_cast<std::size_t>(number)];
        }
    };

    std::vector<TExclusionVerb> verbs_;  // by rule, in file order
    int32_t lastBothAny_ = -1;           // the last rule with "*" on both sides
    TClasses positiveClasses_;
    TClasses negativeClasses_;
    // By positive ion signature: the classes of its charges, then 1 for
    // hydrogen, else 0.
    TListInterner positiveIonKinds_;
    // By negative ion signature: the classes of the hydrogen counts 0 to
    // MostNamedHydrogens, of the rest, then its MaxH.
    TListInterner negativeIonKinds_;
    std::vector<int32_t> positiveIonSignatures_;  // by positive ion
    std::vector<int32_t> negativeIonSignatures_;  // by negative ion
    // The last rule with "*" on the other side (and those with "*" on both)
    // that covers each charge, then 1 for hydrogen, by positive wildcard
    // kind; that covers each hydrogen count 0 to MostNamedHydrogens and the
    // rest, then the MaxH, by negative one.
    TListInterner positiveWildcardKinds_;
    TListInterner negativeWildcardKinds_;
    std::vector<int32_t> positiveWildcardKindOf_;  // by positive ion signature
    std::vector<int32_t> negativeWildcardKindOf_;  // by negative ion signature
    uint64_t namedPairs_ = 0;
};

}  // namespace saltwise
