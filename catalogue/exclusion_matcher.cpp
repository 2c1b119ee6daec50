#include "catalogue/exclusion_matcher.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

#include "catalogue/symbol_scan.h"

namespace saltwise {
namespace {

// Appends rule unless it is the last one already there; rules come in order.
void AddRule(std::vector<int32_t>& rules, int32_t rule) {
    if (rules.empty() || rules.back() != rule) {
        rules.push_back(rule);
    }
}

// The rules of all, and those of the pairs whose key is key, in rule order.
std::vector<int32_t> Merged(const std::vector<int32_t>& all,
                            const std::vector<std::pair<int32_t, int32_t>>& byKey, int32_t key) {
    std::vector<int32_t> rules = all;
    for (const auto& [value, rule] : byKey) {
        if (value == key) {
            rules.push_back(rule);
        }
    }
    std::sort(rules.begin(), rules.end());
    rules.erase(std::unique(rules.begin(), rules.end()), rules.end());
    return rules;
}

// Numbers each distinct list the first time it is seen; the empty list is 0.
class TInterner {
public:
    TInterner() { Intern({}); }

    int32_t Intern(std::vector<int32_t> list) {
        const auto [it, isNew] = ids_.emplace(std::move(list), static_cast<int32_t>(lists_.size()));
        if (isNew) {
            lists_.push_back(&it->first);
        }
        return it->second;
    }

    // The lists, by number.
    std::vector<const std::vector<int32_t>*> Lists() const { return lists_; }

private:
    std::map<std::vector<int32_t>, int32_t> ids_;
    std::vector<const std::vector<int32_t>*> lists_;
};

// The rules that name one Symbol of anions.txt.
struct TPositiveMentions {
    std::vector<int32_t> EveryCharge;                   // rules with the bare Symbol
    std::vector<std::pair<int32_t, int32_t>> ByCharge;  // (charge, rule)
    std::vector<std::pair<int32_t, int32_t>> ClassOf;   // (charge, class) worked out so far

    int32_t ChargeClass(int32_t charge, TInterner& classes) {
        for (const auto& [known, id] : ClassOf) {
            if (known == charge) {
                return id;
            }
        }
        const int32_t id = classes.Intern(Merged(EveryCharge, ByCharge, charge));
        ClassOf.emplace_back(charge, id);
        return id;
    }
};

// The rules that name one Symbol of cations.txt.
struct TNegativeMentions {
    std::vector<int32_t> EveryCount;                       // rules with the bare Symbol
    std::vector<std::pair<int32_t, int32_t>> ByCount;      // (hydrogens, rule)
    std::vector<int32_t> Classes;                          // of the counts 0 to 9, then the rest
    std::vector<std::pair<int32_t, int32_t>> SignatureOf;  // (MaxH, signature) met so far
};

// A signature found by a small number: a table up to a bound, a map beyond it.
class TSmallCache {
public:
    int32_t& operator[](std::size_t key) {
        if (key < Tabled) {
            if (key >= table_.size()) {
                table_.resize(key + 1, -1);
            }
            return table_[key];
        }
        return others_.emplace(key, -1).first->second;
    }

private:
    static constexpr std::size_t Tabled = 64;
    std::vector<int32_t> table_;
    std::map<std::size_t, int32_t> others_;
};

// Numbers each distinct signature, keeping its classes.
template <typename TClasses>
class TSignatures {
public:
    int32_t Intern(TClasses classes, std::vector<TClasses>& table) {
        const auto [it, isNew] = ids_.emplace(classes, static_cast<int32_t>(table.size()));
        if (isNew) {
            table.push_back(std::move(classes));
        }
        return it->second;
    }

private:
    std::map<TClasses, int32_t> ids_;
};

// The scan that rules need: every Symbol their forms name, over both catalogues.
TSymbolScan ScanFor(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                    const TExclusionRules& rules) {
    TSymbolScan scan;
    for (const TExclusionRule& rule : rules) {
        for (const TPositiveForm& form : rule.Positives) {
            if (!form.Symbol.empty()) {
                scan.Want(form.Symbol);
            }
        }
        for (const TNegativeForm& form : rule.Negatives) {
            if (!form.Symbol.empty()) {
                scan.Want(form.Symbol);
            }
        }
    }
    scan.LearnAll(positiveIons, negativeIons);
    return scan;
}

}  // namespace

TExclusionMatcher::TExclusionMatcher(const TPositiveIons& positiveIons,
                                     const TNegativeIons& negativeIons,
                                     const TExclusionRules& rules) {
    if (!rules.empty()) {
        Resolve(rules, ScanFor(positiveIons, negativeIons, rules));
    }
}

TExclusionMatcher::TExclusionMatcher(const TExclusions& exclusions) {
    if (!exclusions.Rules.empty()) {
        Resolve(exclusions.Rules, exclusions.Scan);
    }
}

TExclusionMatcher TExclusionMatcher::For(const TPositiveIons& positiveIons,
                                         const TNegativeIons& negativeIons,
                                         const TExclusions& exclusions) {
    const bool scanned = exclusions.Scan.PositiveIonLines().size() == positiveIons.size() &&
                         exclusions.Scan.NegativeIonLines().size() == negativeIons.size();
    return scanned ? TExclusionMatcher(exclusions)
                   : TExclusionMatcher(positiveIons, negativeIons, exclusions.Rules);
}

std::string TExclusionMatcher::TooManyKindsText() const {
    if (WildcardKindPairCount() > MostWildcardKindPairs) {
        return "the rules with \"*\" tell apart " + std::to_string(PositiveWildcardKindCount()) +
               " kinds of positive ion and " + std::to_string(NegativeWildcardKindCount()) +
               " kinds of negative ion, more than the " + std::to_string(MostWildcardKindPairs) +
               " pairs of kinds the program can hold: write fewer rules with \"*\" on one side";
    }
    if (namedPairs_ > MostNamedPairs) {
        return "the rules name " + std::to_string(namedPairs_) +
               " pairs of kinds of ions on both sides, more than the " +
               std::to_string(MostNamedPairs) +
               " the program can hold: name fewer ions on both sides of one rule, or use \"*\"";
    }
    return {};
}

// What Resolve works with: which side of each rule holds "*", the rules
// that name each Symbol of the scan, by its number, and the lists of rules
// that the classes of each side stand for.
struct TExclusionMatcher::TResolving {
    std::vector<bool> AnyPositive;  // by rule
    std::vector<bool> AnyNegative;
    std::vector<TPositiveMentions> Positives;  // by Symbol
    std::vector<TNegativeMentions> Negatives;
    std::vector<bool> PositiveNamed;  // by Symbol: a rule names it on that side
    std::vector<bool> NegativeNamed;
    TInterner PositiveLists;  // the positive classes
    TInterner NegativeLists;  // the negative classes
};

void TExclusionMatcher::Resolve(const TExclusionRules& rules, const TSymbolScan& scan) {
    TResolving resolving;
    ReadRules(rules, scan, resolving);
    SignPositiveIons(scan, resolving);
    SignNegativeIons(scan, resolving);
    DescribeClasses(resolving);
    SortWildcardKinds();
    CountNamedPairs();
}

// Which side of each rule holds "*", and which Symbols the other forms name.
void TExclusionMatcher::ReadRules(const TExclusionRules& rules, const TSymbolScan& scan,
                                  TResolving& resolving) {
    resolving.AnyPositive.resize(rules.size());
    resolving.AnyNegative.resize(rules.size());
    resolving.Positives.resize(static_cast<std::size_t>(scan.Wanted()));
    resolving.Negatives.resize(static_cast<std::size_t>(scan.Wanted()));
    resolving.PositiveNamed.resize(resolving.Positives.size());
    resolving.NegativeNamed.resize(resolving.Negatives.size());
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const TExclusionRule& rule = rules[r];
        const auto rule32 = static_cast<int32_t>(r);
        verbs_.push_back(rule.Verb);
        resolving.AnyPositive[r] =
            std::any_of(rule.Positives.begin(), rule.Positives.end(),
                        [](const TPositiveForm& f) { return f.Symbol.empty(); });
        resolving.AnyNegative[r] =
            std::any_of(rule.Negatives.begin(), rule.Negatives.end(),
                        [](const TNegativeForm& f) { return f.Symbol.empty(); });
        if (resolving.AnyPositive[r] && resolving.AnyNegative[r]) {
            lastBothAny_ = rule32;
        }
        if (!resolving.AnyPositive[r]) {
            for (const TPositiveForm& form : rule.Positives) {
                const auto number = static_cast<std::size_t>(scan.Find(form.Symbol));
                resolving.PositiveNamed[number] = true;
                if (form.Charge) {
                    resolving.Positives[number].ByCharge.emplace_back(*form.Charge, rule32);
                } else {
                    AddRule(resolving.Positives[number].EveryCharge, rule32);
                }
            }
        }
        if (!resolving.AnyNegative[r]) {
            for (const TNegativeForm& form : rule.Negatives) {
                const auto number = static_cast<std::size_t>(scan.Find(form.Symbol));
                resolving.NegativeNamed[number] = true;
                if (form.Hydrogens) {
                    resolving.Negatives[number].ByCount.emplace_back(*form.Hydrogens, rule32);
                } else {
                    AddRule(resolving.Negatives[number].EveryCount, rule32);
                }
            }
        }
    }
}

// Positive ions: a class for each charge, a signature for each ion. Ions
// whose Symbol no rule names share the signature of their number of
// charges; the others share one per Symbol and list of charges.
void TExclusionMatcher::SignPositiveIons(const TSymbolScan& scan, TResolving& resolving) {
    TSignatures<TPositiveIonKind> positiveIonSignatures;
    TSmallCache unnamedPositiveIons;  // by number of charges * 2 + hydrogen
    // By Symbol, then list of charges.
    std::vector<std::vector<int32_t>> namedPositiveIons(resolving.Positives.size());
    const std::vector<TSymbolScan::TPositiveIonLine>& positiveIonLines = scan.PositiveIonLines();
    positiveIonSignatures_.resize(positiveIonLines.size());
    for (std::size_t a = 0; a < positiveIonLines.size(); ++a) {
        const TSymbolScan::TPositiveIonLine& line = positiveIonLines[a];
        const bool named =
            line.Symbol >= 0 && resolving.PositiveNamed[static_cast<std::size_t>(line.Symbol)];
        if (!named) {
            // The number of charges * 2 + hydrogen, of a line of a Symbol not wanted or not named.
            const int32_t key =
                line.Symbol < 0
                    ? line.Detail
                    : static_cast<int32_t>(scan.Facts(line.Symbol)
                                               .ChargeLists[static_cast<std::size_t>(line.Detail)]
                                               .size()) *
                              2 +
                          (scan.IsHydrogen(line.Symbol) ? 1 : 0);
            int32_t& signature = unnamedPositiveIons[static_cast<std::size_t>(key)];
            if (signature < 0) {
                signature = positiveIonSignatures.Intern(
                    {std::vector<int32_t>(static_cast<std::size_t>(key / 2), 0), key % 2 == 1},
                    positiveIonKinds_);
            }
            positiveIonSignatures_[a] = signature;
            continue;
        }
        std::vector<int32_t>& byList = namedPositiveIons[static_cast<std::size_t>(line.Symbol)];
        const auto variant = static_cast<std::size_t>(line.Detail);
        if (variant >= byList.size()) {
            byList.resize(variant + 1, -1);
        }
        if (byList[variant] < 0) {
            TPositiveMentions& mentions =
                resolving.Positives[static_cast<std::size_t>(line.Symbol)];
            const std::vector<int32_t>& charges = scan.Facts(line.Symbol).ChargeLists[variant];
            std::vector<int32_t> classes(charges.size(), 0);
            for (std::size_t k = 0; k < charges.size(); ++k) {
                classes[k] = mentions.ChargeClass(charges[k], resolving.PositiveLists);
            }
            byList[variant] = positiveIonSignatures.Intern(
                {std::move(classes), scan.IsHydrogen(line.Symbol)}, positiveIonKinds_);
        }
        positiveIonSignatures_[a] = byList[variant];
    }
}

// Negative ions: a class for each hydrogen count up to MostNamedHydrogens
// and one for the rest, by the Symbol; a signature for each Symbol and MaxH.
void TExclusionMatcher::SignNegativeIons(const TSymbolScan& scan, TResolving& resolving) {
    TSignatures<TNegativeIonKind> negativeIonSignatures;
    TSmallCache unnamedNegativeIons;  // by MaxH
    const std::vector<TSymbolScan::TNegativeIonLine>& negativeIonLines = scan.NegativeIonLines();
    negativeIonSignatures_.resize(negativeIonLines.size());
    for (std::size_t c = 0; c < negativeIonLines.size(); ++c) {
        const TSymbolScan::TNegativeIonLine& line = negativeIonLines[c];
        if (line.Symbol < 0 || !resolving.NegativeNamed[static_cast<std::size_t>(line.Symbol)]) {
            int32_t& signature = unnamedNegativeIons[static_cast<std::size_t>(line.MaxH)];
            if (signature < 0) {
                signature = negativeIonSignatures.Intern(
                    {std::vector<int32_t>(MostNamedHydrogens + 1, 0), 0, line.MaxH},
                    negativeIonKinds_);
            }
            negativeIonSignatures_[c] = signature;
            continue;
        }
        TNegativeMentions& mentions = resolving.Negatives[static_cast<std::size_t>(line.Symbol)];
        const auto known =
            std::find_if(mentions.SignatureOf.begin(), mentions.SignatureOf.end(),
                         [&](const auto& entry) { return entry.first == line.MaxH; });
        if (known != mentions.SignatureOf.end()) {
            negativeIonSignatures_[c] = known->second;
            continue;
        }
        if (mentions.Classes.empty() && mentions.ByCount.empty()) {
            // Every count has the rules of the bare Symbol: one class for all.
            mentions.Classes.assign(MostNamedHydrogens + 2,
                                    resolving.NegativeLists.Intern(mentions.EveryCount));
        } else if (mentions.Classes.empty()) {
            for (int32_t h = 0; h <= MostNamedHydrogens; ++h) {
                mentions.Classes.push_back(resolving.NegativeLists.Intern(
                    Merged(mentions.EveryCount, mentions.ByCount, h)));
            }
            mentions.Classes.push_back(resolving.NegativeLists.Intern(mentions.EveryCount));
        }
        std::vector<int32_t> named(mentions.Classes.begin(), mentions.Classes.end() - 1);
        const int32_t signature = negativeIonSignatures.Intern(
            {std::move(named), mentions.Classes.back(), line.MaxH}, negativeIonKinds_);
        mentions.SignatureOf.emplace_back(line.MaxH, signature);
        negativeIonSignatures_[c] = signature;
    }
}

// What each class needs to decide: the rules that cover it and name ions
// on the other side, and the last one with "*" there.
void TExclusionMatcher::DescribeClasses(const TResolving& resolving) {
    const auto describe = [](const std::vector<const std::vector<int32_t>*>& lists,
                             const std::vector<bool>& otherSideAny) {
        std::vector<TClass> classes;
        for (const std::vector<int32_t>* list : lists) {
            TClass described;
            for (const int32_t rule : *list) {
                if (otherSideAny[static_cast<std::size_t>(rule)]) {
                    described.LastOtherSideAny = rule;
                } else {
                    described.OtherSideNamed.push_back(rule);
                }
            }
            classes.push_back(std::move(described));
        }
        return classes;
    };
    positiveClasses_ = describe(resolving.PositiveLists.Lists(), resolving.AnyNegative);
    negativeClasses_ = describe(resolving.NegativeLists.Lists(), resolving.AnyPositive);
}

// The wildcard kinds: each signature's last rules with "*" on the other
// side, with what else decides its draw.
void TExclusionMatcher::SortWildcardKinds() {
    TSignatures<std::vector<int32_t>> positiveKinds;
    positiveWildcardKindOf_.reserve(positiveIonKinds_.size());
    for (const TPositiveIonKind& kind : positiveIonKinds_) {
        std::vector<int32_t> lastRules;
        lastRules.reserve(kind.Classes.size() + 1);
        for (const int32_t positiveClass : kind.Classes) {
            lastRules.push_back(std::max(
                lastBothAny_,
                positiveClasses_[static_cast<std::size_t>(positiveClass)].LastOtherSideAny));
        }
        lastRules.push_back(kind.Hydrogen ? 1 : 0);
        positiveWildcardKindOf_.push_back(
            positiveKinds.Intern(std::move(lastRules), positiveWildcardKinds_));
    }
    TSignatures<std::vector<int32_t>> negativeKinds;
    negativeWildcardKindOf_.reserve(negativeIonKinds_.size());
    for (const TNegativeIonKind& kind : negativeIonKinds_) {
        std::vector<int32_t> lastRules;
        lastRules.reserve(kind.Named.size() + 2);
        for (const int32_t negativeClass : kind.Named) {
            lastRules.push_back(
                negativeClasses_[static_cast<std::size_t>(negativeClass)].LastOtherSideAny);
        }
        lastRules.push_back(negativeClasses_[static_cast<std::size_t>(kind.Rest)].LastOtherSideAny);
        lastRules.push_back(kind.MaxH);
        negativeWildcardKindOf_.push_back(
            negativeKinds.Intern(std::move(lastRules), negativeWildcardKinds_));
    }
}

// For each rule that names both sides, the signatures of each side it
// covers; their products, summed.
void TExclusionMatcher::CountNamedPairs() {
    std::vector<uint64_t> positives(verbs_.size(), 0);
    std::vector<uint64_t> negatives(verbs_.size(), 0);
    std::vector<int32_t> lastSigned(verbs_.size(), -1);  // the signature last counted, by rule
    for (std::size_t signature = 0; signature < positiveIonKinds_.size(); ++signature) {
        for (const int32_t positiveClass : positiveIonKinds_[signature].Classes) {
            for (const int32_t rule : PositiveClassNamedRules(positiveClass)) {
                const auto r = static_cast<std::size_t>(rule);
                if (lastSigned[r] != static_cast<int32_t>(signature)) {
                    lastSigned[r] = static_cast<int32_t>(signature);
                    ++positives[r];
                }
            }
        }
    }
    std::fill(lastSigned.begin(), lastSigned.end(), -1);
    for (std::size_t signature = 0; signature < negativeIonKinds_.size(); ++signature) {
        const TNegativeIonKind& kind = negativeIonKinds_[signature];
        for (std::size_t h = 0; h <= kind.Named.size(); ++h) {
            const int32_t negativeClass = h < kind.Named.size() ? kind.Named[h] : kind.Rest;
            for (const int32_t rule : NegativeClassNamedRules(negativeClass)) {
                const auto r = static_cast<std::size_t>(rule);
                if (lastSigned[r] != static_cast<int32_t>(signature)) {
                    lastSigned[r] = static_cast<int32_t>(signature);
                    ++negatives[r];
                }
            }
        }
    }
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    for (std::size_t r = 0; r < verbs_.size(); ++r) {
        // Each side has fewer than 2^32 signatures: the product fits.
        const uint64_t pairs = positives[r] * negatives[r];
        namedPairs_ = pairs > most - namedPairs_ ? most : namedPairs_ + pairs;
    }
}

bool TExclusionMatcher::Allows(int32_t lastRule) const {
    return lastRule < 0 || verbs_[static_cast<std::size_t>(lastRule)] == TExclusionVerb::Allow;
}

bool TExclusionMatcher::NamedApart(int32_t positiveClass, int32_t negativeClass) const {
    const std::vector<int32_t>& a = PositiveClassNamedRules(positiveClass);
    const std::vector<int32_t>& b = NegativeClassNamedRules(negativeClass);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            return false;
        }
        a[i] < b[j] ? ++i : ++j;
    }
    return true;
}

bool TExclusionMatcher::WildcardAsks(int32_t positiveKind, std::size_t chargeIndex,
                                     int32_t negativeKind, int32_t hydrogens) const {
    const std::vector<int32_t>& positive =
        positiveWildcardKinds_[static_cast<std::size_t>(positiveKind)];
    const std::vector<int32_t>& negative =
        negativeWildcardKinds_[static_cast<std::size_t>(negativeKind)];
    const std::size_t count = hydrogens >= 0 && hydrogens <= MostNamedHydrogens
                                  ? static_cast<std::size_t>(hydrogens)
                                  : static_cast<std::size_t>(MostNamedHydrogens) + 1;
    return Allows(std::max(positive[chargeIndex], negative[count]));
}

int32_t TExclusionMatcher::PositiveIonSignature(std::size_t positiveIon) const {
    return positiveIon < positiveIonSignatures_.size() ? positiveIonSignatures_[positiveIon] : 0;
}

int32_t TExclusionMatcher::NegativeIonSignature(std::size_t negativeIon) const {
    return negativeIon < negativeIonSignatures_.size() ? negativeIonSignatures_[negativeIon] : 0;
}

std::size_t TExclusionMatcher::ChargeCount(int32_t signature) const {
    return positiveIonKinds_[static_cast<std::size_t>(signature)].Classes.size();
}

bool TExclusionMatcher::IsHydrogen(int32_t signature) const {
    return positiveIonKinds_[static_cast<std::size_t>(signature)].Hydrogen;
}

int32_t TExclusionMatcher::MaxH(int32_t signature) const {
    return negativeIonKinds_[static_cast<std::size_t>(signature)].MaxH;
}

int32_t TExclusionMatcher::ChargeClass(int32_t signature, std::size_t chargeIndex) const {
    if (!HasRules()) {
        return 0;
    }
    const std::vector<int32_t>& classes =
        positiveIonKinds_[static_cast<std::size_t>(signature)].Classes;
    return chargeIndex < classes.size() ? classes[chargeIndex] : 0;
}

int32_t TExclusionMatcher::HydrogenClass(int32_t signature, int32_t hydrogens) const {
    if (!HasRules()) {
        return 0;
    }
    const TNegativeIonKind& kind = negativeIonKinds_[static_cast<std::size_t>(signature)];
    return hydrogens >= 0 && hydrogens <= MostNamedHydrogens
               ? kind.Named[static_cast<std::size_t>(hydrogens)]
               : kind.Rest;
}

bool TExclusionMatcher::Asks(int32_t positiveClass, int32_t negativeClass) const {
    if (!HasRules()) {
        return true;
    }
    const TClass& positive = positiveClasses_[static_cast<std::size_t>(positiveClass)];
    const TClass& negative = negativeClasses_[static_cast<std::size_t>(negativeClass)];
    int32_t last = std::max({lastBothAny_, positive.LastOtherSideAny, negative.LastOtherSideAny});
    // The last rule that names both classes, if it comes after those found.
    const std::vector<int32_t>& a = positive.OtherSideNamed;
    const std::vector<int32_t>& b = negative.OtherSideNamed;
    std::size_t i = a.size();
    std::size_t j = b.size();
    while (i > 0 && j > 0 && a[i - 1] > last && b[j - 1] > last) {
        if (a[i - 1] == b[j - 1]) {
            last = a[i - 1];
            break;
        }
        if (a[i - 1] > b[j - 1]) {
            --i;
        } else {
            --j;
        }
    }
    return Allows(last);
}

bool TExclusionMatcher::Asks(const TCompound& compound) const {
    if (!HasRules()) {
        return true;
    }
    const int32_t positive =
        ChargeClass(PositiveIonSignature(static_cast<std::size_t>(compound.PositiveIonIndex)),
                    static_cast<std::size_t>(compound.ChargeIndex));
    const int32_t negative =
        HydrogenClass(NegativeIonSignature(static_cast<std::size_t>(compound.NegativeIonIndex)),
                      compound.Hydrogens);
    return Asks(positive, negative);
}

}  // namespace saltwise
