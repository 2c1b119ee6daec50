#include "catalogue/exclusion_matcher.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "catalogue/symbol_scan.h"

namespace saltwise {
namespace {

// The rules that name the Symbols of one side, by the number of the Symbol,
// each with the charge (or hydrogen count) its form gives, if any: all of
// them in one array, sorted by Symbol and, for each, in rule order.
class TMentions {
public:
    // Notes that rule names the Symbol; rules are added in order.
    void Add(int32_t symbol, std::optional<int32_t> key, int32_t rule) {
        mentions_.push_back({symbol, key.value_or(0), rule, key.has_value()});
    }

    // Sorts the mentions by Symbol, keeping the rule order of each; once all are added.
    void Sort(std::size_t symbols) {
        starts_.assign(symbols + 1, 0);
        for (const TMention& mention : mentions_) {
            ++starts_[static_cast<std::size_t>(mention.Symbol) + 1];
        }
        for (std::size_t s = 0; s < symbols; ++s) {
            starts_[s + 1] += starts_[s];
        }
        std::vector<TMention> sorted(mentions_.size());
        std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
        for (const TMention& mention : mentions_) {
            sorted[next[static_cast<std::size_t>(mention.Symbol)]++] = mention;
        }
        mentions_ = std::move(sorted);
    }

    // True when a rule names the Symbol on this side.
    bool Named(int32_t symbol) const {
        const auto s = static_cast<std::size_t>(symbol);
        return starts_[s] != starts_[s + 1];
    }

    // The rules that cover the key of the Symbol (those of the bare Symbol
    // and of that key), or with no key those of the bare Symbol only; in
    // order, each once.
    void RulesFor(int32_t symbol, std::optional<int32_t> key, std::vector<int32_t>& rules) const {
        rules.clear();
        const auto s = static_cast<std::size_t>(symbol);
        for (std::size_t i = starts_[s]; i < starts_[s + 1]; ++i) {
            const TMention& mention = mentions_[i];
            const bool covers = !mention.Keyed || (key && mention.Key == *key);
            if (covers && (rules.empty() || rules.back() != mention.Rule)) {
                rules.push_back(mention.Rule);
            }
        }
    }

private:
    struct TMention {
        int32_t Symbol = 0;
        int32_t Key = 0;
        int32_t Rule = 0;
        bool Keyed = false;
    };

    std::vector<TMention> mentions_;
    std::vector<std::size_t> starts_;  // by Symbol, and the end: one more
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

// Interns the list; calls add() when it is new.
template <typename TAdd>
int32_t InternNew(TListInterner& lists, std::span<const int32_t> list, TAdd add) {
    const int32_t before = lists.Size();
    const int32_t number = lists.Intern(list);
    if (number == before) {
        add();
    }
    return number;
}

// The scan that rules need: every Symbol their forms name, over both
// catalogues, with the numbers of the forms' Symbols noted.
TSymbolScan ScanFor(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                    const TExclusionRules& rules) {
    TSymbolScan scan;
    std::vector<int32_t> formSymbols;
    const auto want = [&](const std::string& symbol) {
        formSymbols.push_back(symbol.empty() ? -1 : scan.Want(symbol));
    };
    for (const TExclusionRule& rule : rules) {
        for (const TPositiveForm& form : rule.Positives) {
            want(form.Symbol);
        }
        for (const TNegativeForm& form : rule.Negatives) {
            want(form.Symbol);
        }
    }
    scan.NoteFormSymbols(std::move(formSymbols));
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
// that the classes of each side stand for (the empty list is class 0).
struct TExclusionMatcher::TResolving {
    TResolving() {
        PositiveLists.Intern({});
        NegativeLists.Intern({});
    }
    std::vector<bool> AnyPositive;  // by rule
    std::vector<bool> AnyNegative;
    TMentions Positives;
    TMentions Negatives;
    TListInterner PositiveLists;  // the positive classes
    TListInterner NegativeLists;  // the negative classes
    std::vector<int32_t> Rules;   // scratch: the rules of one class
    std::vector<int32_t> Key;     // scratch: the key of one signature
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
    // The numbers of the forms' Symbols, when noted for these rules.
    std::size_t forms = 0;
    for (const TExclusionRule& rule : rules) {
        forms += rule.Positives.size() + rule.Negatives.size();
    }
    const bool noted = scan.FormSymbols().size() == forms;
    std::size_t form = 0;  // the number of the next form, over all rules
    // The number of the Symbol of the next form.
    const auto symbolOf = [&](const std::string& symbol) {
        const std::size_t f = form++;
        return noted ? scan.FormSymbols()[f] : scan.Find(symbol);
    };
    resolving.AnyPositive.resize(rules.size());
    resolving.AnyNegative.resize(rules.size());
    verbs_.reserve(rules.size());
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
        for (const TPositiveForm& positive : rule.Positives) {
            const int32_t symbol = symbolOf(positive.Symbol);
            if (!resolving.AnyPositive[r]) {
                resolving.Positives.Add(symbol, positive.Charge, rule32);
            }
        }
        for (const TNegativeForm& negative : rule.Negatives) {
            const int32_t symbol = symbolOf(negative.Symbol);
            if (!resolving.AnyNegative[r]) {
                resolving.Negatives.Add(symbol, negative.Hydrogens, rule32);
            }
        }
    }
    resolving.Positives.Sort(static_cast<std::size_t>(scan.Wanted()));
    resolving.Negatives.Sort(static_cast<std::size_t>(scan.Wanted()));
}

// Positive ions: a class for each charge, a signature for each ion. Ions
// whose Symbol no rule names share the signature of their number of
// charges; the others share one per Symbol and list of charges.
void TExclusionMatcher::SignPositiveIons(const TSymbolScan& scan, TResolving& resolving) {
    TSmallCache unnamedPositiveIons;  // by number of charges * 2 + hydrogen
    // The signatures of the named Symbols, by Symbol, then list of charges:
    // those of Symbol s from firstList[s] on.
    std::vector<std::size_t> firstList(static_cast<std::size_t>(scan.Wanted()) + 1, 0);
    for (int32_t symbol = 0; symbol < scan.Wanted(); ++symbol) {
        const auto s = static_cast<std::size_t>(symbol);
        firstList[s + 1] = firstList[s] + scan.Facts(symbol).ChargeLists.size();
    }
    std::vector<int32_t> namedPositiveIons(firstList.back(), -1);
    std::vector<int32_t>& key = resolving.Key;
    const std::vector<TSymbolScan::TPositiveIonLine>& positiveIonLines = scan.PositiveIonLines();
    positiveIonSignatures_.resize(positiveIonLines.size());
    for (std::size_t a = 0; a < positiveIonLines.size(); ++a) {
        const TSymbolScan::TPositiveIonLine& line = positiveIonLines[a];
        const bool named = line.Symbol >= 0 && resolving.Positives.Named(line.Symbol);
        if (!named) {
            // The number of charges * 2 + hydrogen, of a line of a Symbol not wanted or not named.
            const int32_t unnamed =
                line.Symbol < 0
                    ? line.Detail
                    : static_cast<int32_t>(scan.Facts(line.Symbol)
                                               .ChargeLists[static_cast<std::size_t>(line.Detail)]
                                               .size()) *
                              2 +
                          (scan.IsHydrogen(line.Symbol) ? 1 : 0);
            int32_t& signature = unnamedPositiveIons[static_cast<std::size_t>(unnamed)];
            if (signature < 0) {
                key.assign(static_cast<std::size_t>(unnamed / 2), 0);
                key.push_back(unnamed % 2);
                signature = positiveIonKinds_.Intern(key);
            }
            positiveIonSignatures_[a] = signature;
            continue;
        }
        const auto variant = static_cast<std::size_t>(line.Detail);
        int32_t& signature =
            namedPositiveIons[firstList[static_cast<std::size_t>(line.Symbol)] + variant];
        if (signature < 0) {
            const std::vector<int32_t>& charges = scan.Facts(line.Symbol).ChargeLists[variant];
            key.clear();
            for (const int32_t charge : charges) {
                resolving.Positives.RulesFor(line.Symbol, charge, resolving.Rules);
                key.push_back(resolving.PositiveLists.Intern(resolving.Rules));
            }
            key.push_back(scan.IsHydrogen(line.Symbol) ? 1 : 0);
            signature = positiveIonKinds_.Intern(key);
        }
        positiveIonSignatures_[a] = signature;
    }
}

// Negative ions: a class for each hydrogen count up to MostNamedHydrogens
// and one for the rest, by the Symbol; a signature for each Symbol and MaxH.
void TExclusionMatcher::SignNegativeIons(const TSymbolScan& scan, TResolving& resolving) {
    TSmallCache unnamedNegativeIons;  // by MaxH
    // The signatures of the named Symbols, by Symbol and MaxH met.
    TListInterner namedLines;
    std::vector<int32_t> namedSignatures;  // by number in namedLines
    std::vector<int32_t>& key = resolving.Key;
    const std::vector<TSymbolScan::TNegativeIonLine>& negativeIonLines = scan.NegativeIonLines();
    negativeIonSignatures_.resize(negativeIonLines.size());
    for (std::size_t c = 0; c < negativeIonLines.size(); ++c) {
        const TSymbolScan::TNegativeIonLine& line = negativeIonLines[c];
        if (line.Symbol < 0 || !resolving.Negatives.Named(line.Symbol)) {
            int32_t& signature = unnamedNegativeIons[static_cast<std::size_t>(line.MaxH)];
            if (signature < 0) {
                key.assign(MostNamedHydrogens + 2, 0);
                key.push_back(line.MaxH);
                signature = negativeIonKinds_.Intern(key);
            }
            negativeIonSignatures_[c] = signature;
            continue;
        }
        const int32_t symbolLine[] = {line.Symbol, line.MaxH};
        const int32_t named = InternNew(namedLines, symbolLine, [&] {
            key.clear();
            for (int32_t h = 0; h <= MostNamedHydrogens; ++h) {
                resolving.Negatives.RulesFor(line.Symbol, h, resolving.Rules);
                key.push_back(resolving.NegativeLists.Intern(resolving.Rules));
            }
            resolving.Negatives.RulesFor(line.Symbol, std::nullopt, resolving.Rules);
            key.push_back(resolving.NegativeLists.Intern(resolving.Rules));
            key.push_back(line.MaxH);
            namedSignatures.push_back(negativeIonKinds_.Intern(key));
        });
        negativeIonSignatures_[c] = namedSignatures[static_cast<std::size_t>(named)];
    }
}

// What each class needs to decide: the rules that cover it and name ions
// on the other side, and the last one with "*" there.
void TExclusionMatcher::DescribeClasses(const TResolving& resolving) {
    const auto describe = [](const TListInterner& lists, const std::vector<bool>& otherSideAny,
                             TClasses& classes) {
        classes.Starts.reserve(static_cast<std::size_t>(lists.Size()) + 1);
        classes.LastAnyRule.reserve(static_cast<std::size_t>(lists.Size()));
        classes.Starts.push_back(0);
        for (int32_t number = 0; number < lists.Size(); ++number) {
            int32_t lastAny = -1;
            for (const int32_t rule : lists.List(number)) {
                if (otherSideAny[static_cast<std::size_t>(rule)]) {
                    lastAny = rule;
                } else {
                    classes.Named.push_back(rule);
                }
            }
            classes.Starts.push_back(classes.Named.size());
            classes.LastAnyRule.push_back(lastAny);
        }
    };
    describe(resolving.PositiveLists, resolving.AnyNegative, positiveClasses_);
    describe(resolving.NegativeLists, resolving.AnyPositive, negativeClasses_);
}

// The wildcard kinds: each signature's last rules with "*" on the other
// side, with what else decides its draw.
void TExclusionMatcher::SortWildcardKinds() {
    std::vector<int32_t> lastRules;
    positiveWildcardKindOf_.reserve(static_cast<std::size_t>(positiveIonKinds_.Size()));
    for (int32_t signature = 0; signature < positiveIonKinds_.Size(); ++signature) {
        const std::span<const int32_t> kind = positiveIonKinds_.List(signature);
        lastRules.clear();
        for (const int32_t positiveClass : kind.first(kind.size() - 1)) {
            lastRules.push_back(
                std::max(lastBothAny_, positiveClasses_.LastOtherSideAny(positiveClass)));
        }
        lastRules.push_back(kind.back());  // hydrogen
        positiveWildcardKindOf_.push_back(positiveWildcardKinds_.Intern(lastRules));
    }
    negativeWildcardKindOf_.reserve(static_cast<std::size_t>(negativeIonKinds_.Size()));
    for (int32_t signature = 0; signature < negativeIonKinds_.Size(); ++signature) {
        const std::span<const int32_t> kind = negativeIonKinds_.List(signature);
        lastRules.clear();
        for (const int32_t negativeClass : kind.first(kind.size() - 1)) {
            lastRules.push_back(negativeClasses_.LastOtherSideAny(negativeClass));
        }
        lastRules.push_back(kind.back());  // MaxH
        negativeWildcardKindOf_.push_back(negativeWildcardKinds_.Intern(lastRules));
    }
}

// For each rule that names both sides, the signatures of each side it
// covers; their products, summed.
void TExclusionMatcher::CountNamedPairs() {
    std::vector<uint64_t> positives(verbs_.size(), 0);
    std::vector<uint64_t> negatives(verbs_.size(), 0);
    std::vector<int32_t> lastSigned(verbs_.size(), -1);  // the signature last counted, by rule
    const auto count = [&](const TListInterner& kinds, const TClasses& classes,
                           std::vector<uint64_t>& signatures) {
        std::fill(lastSigned.begin(), lastSigned.end(), -1);
        for (int32_t signature = 0; signature < kinds.Size(); ++signature) {
            const std::span<const int32_t> kind = kinds.List(signature);
            for (const int32_t classOfKind : kind.first(kind.size() - 1)) {
                for (const int32_t rule : classes.OtherSideNamed(classOfKind)) {
                    const auto r = static_cast<std::size_t>(rule);
                    if (lastSigned[r] != signature) {
                        lastSigned[r] = signature;
                        ++signatures[r];
                    }
                }
            }
        }
    };
    count(positiveIonKinds_, positiveClasses_, positives);
    count(negativeIonKinds_, negativeClasses_, negatives);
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
    const std::span<const int32_t> a = PositiveClassNamedRules(positiveClass);
    const std::span<const int32_t> b = NegativeClassNamedRules(negativeClass);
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
    const std::span<const int32_t> positive = positiveWildcardKinds_.List(positiveKind);
    const std::span<const int32_t> negative = negativeWildcardKinds_.List(negativeKind);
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
    return positiveIonKinds_.List(signature).size() - 1;
}

bool TExclusionMatcher::IsHydrogen(int32_t signature) const {
    return positiveIonKinds_.List(signature).back() == 1;
}

int32_t TExclusionMatcher::MaxH(int32_t signature) const {
    return negativeIonKinds_.List(signature).back();
}

int32_t TExclusionMatcher::ChargeClass(int32_t signature, std::size_t chargeIndex) const {
    if (!HasRules()) {
        return 0;
    }
    const std::span<const int32_t> kind = positiveIonKinds_.List(signature);
    return chargeIndex + 1 < kind.size() ? kind[chargeIndex] : 0;
}

int32_t TExclusionMatcher::HydrogenClass(int32_t signature, int32_t hydrogens) const {
    if (!HasRules()) {
        return 0;
    }
    const std::span<const int32_t> kind = negativeIonKinds_.List(signature);
    return hydrogens >= 0 && hydrogens <= MostNamedHydrogens
               ? kind[static_cast<std::size_t>(hydrogens)]
               : kind[static_cast<std::size_t>(MostNamedHydrogens) + 1];
}

bool TExclusionMatcher::Asks(int32_t positiveClass, int32_t negativeClass) const {
    if (!HasRules()) {
        return true;
    }
    int32_t last = std::max({lastBothAny_, positiveClasses_.LastOtherSideAny(positiveClass),
                             negativeClasses_.LastOtherSideAny(negativeClass)});
    // The last rule that names both classes, if it comes after those found.
    const std::span<const int32_t> a = PositiveClassNamedRules(positiveClass);
    const std::span<const int32_t> b = NegativeClassNamedRules(negativeClass);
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
