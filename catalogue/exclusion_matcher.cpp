#include "catalogue/exclusion_matcher.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "catalogue/symbol_map.h"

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
    std::vector<int32_t> EveryCount;                   // rules with the bare Symbol
    std::vector<std::pair<int32_t, int32_t>> ByCount;  // (hydrogens, rule)
    int32_t Signature = -1;                            // once worked out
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

}  // namespace

TExclusionMatcher::TExclusionMatcher(const TAnions& anions, const TCations& cations,
                                     const TExclusionRules& rules) {
    if (rules.empty()) {
        return;
    }
    // Which side of each rule holds "*", and which Symbols the other forms name.
    std::vector<bool> anyPositive(rules.size());
    std::vector<bool> anyNegative(rules.size());
    TSymbolMap<TPositiveMentions> positives;
    TSymbolMap<TNegativeMentions> negatives;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const TExclusionRule& rule = rules[r];
        const auto rule32 = static_cast<int32_t>(r);
        verbs_.push_back(rule.Verb);
        anyPositive[r] = std::any_of(rule.Positives.begin(), rule.Positives.end(),
                                     [](const TPositiveForm& f) { return f.Symbol.empty(); });
        anyNegative[r] = std::any_of(rule.Negatives.begin(), rule.Negatives.end(),
                                     [](const TNegativeForm& f) { return f.Symbol.empty(); });
        if (anyPositive[r] && anyNegative[r]) {
            lastBothAny_ = rule32;
        }
        if (!anyPositive[r]) {
            for (const TPositiveForm& form : rule.Positives) {
                TPositiveMentions& mentions = positives[form.Symbol];
                if (form.Charge) {
                    mentions.ByCharge.emplace_back(*form.Charge, rule32);
                } else {
                    AddRule(mentions.EveryCharge, rule32);
                }
            }
        }
        if (!anyNegative[r]) {
            for (const TNegativeForm& form : rule.Negatives) {
                TNegativeMentions& mentions = negatives[form.Symbol];
                if (form.Hydrogens) {
                    mentions.ByCount.emplace_back(*form.Hydrogens, rule32);
                } else {
                    AddRule(mentions.EveryCount, rule32);
                }
            }
        }
    }

    // Positive ions: a class for each charge, a signature for each ion. Ions
    // whose Symbol no rule names share the signature of their number of charges.
    TInterner positiveLists;
    TSignatures<std::vector<int32_t>> anionSignatures;
    std::map<std::size_t, int32_t> unnamedAnions;  // by number of charges
    anionSignatures_.resize(anions.size());
    for (std::size_t a = 0; a < anions.size(); ++a) {
        const TAnion& anion = anions[a];
        const auto found =
            positives.empty() ? positives.end() : positives.find(std::string_view(anion.Symbol));
        std::vector<int32_t> classes(anion.Charges.size(), 0);
        if (found == positives.end()) {
            const auto cached = unnamedAnions.find(classes.size());
            if (cached != unnamedAnions.end()) {
                anionSignatures_[a] = cached->second;
                continue;
            }
            anionSignatures_[a] = unnamedAnions[classes.size()] =
                anionSignatures.Intern(std::move(classes), chargeClasses_);
            continue;
        }
        for (std::size_t k = 0; k < classes.size(); ++k) {
            classes[k] = found->second.ChargeClass(anion.Charges[k], positiveLists);
        }
        anionSignatures_[a] = anionSignatures.Intern(std::move(classes), chargeClasses_);
    }

    // Negative ions: a class for each hydrogen count up to MostNamedHydrogens
    // and one for the rest; the signature depends on the Symbol alone.
    TInterner negativeLists;
    TSignatures<std::pair<std::vector<int32_t>, int32_t>> cationSignatures;
    std::vector<std::pair<std::vector<int32_t>, int32_t>> hydrogenTable;
    const int32_t unnamed = cationSignatures.Intern(
        {std::vector<int32_t>(MostNamedHydrogens + 1, 0), 0}, hydrogenTable);
    cationSignatures_.resize(cations.size());
    for (std::size_t c = 0; c < cations.size(); ++c) {
        const auto found = negatives.empty() ? negatives.end()
                                             : negatives.find(std::string_view(cations[c].Symbol));
        if (found == negatives.end()) {
            cationSignatures_[c] = unnamed;
            continue;
        }
        TNegativeMentions& mentions = found->second;
        if (mentions.Signature < 0) {
            std::vector<int32_t> named;
            for (int32_t h = 0; h <= MostNamedHydrogens; ++h) {
                named.push_back(
                    negativeLists.Intern(Merged(mentions.EveryCount, mentions.ByCount, h)));
            }
            const int32_t rest = negativeLists.Intern(mentions.EveryCount);
            mentions.Signature = cationSignatures.Intern({std::move(named), rest}, hydrogenTable);
        }
        cationSignatures_[c] = mentions.Signature;
    }
    for (auto& [named, rest] : hydrogenTable) {
        hydrogenClasses_.push_back({std::move(named), rest});
    }

    // What each class needs to decide: the rules that cover it and name ions
    // on the other side, and the last one with "*" there.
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
    positiveClasses_ = describe(positiveLists.Lists(), anyNegative);
    negativeClasses_ = describe(negativeLists.Lists(), anyPositive);
}

int32_t TExclusionMatcher::AnionSignature(std::size_t anion) const {
    return anion < anionSignatures_.size() ? anionSignatures_[anion] : 0;
}

int32_t TExclusionMatcher::CationSignature(std::size_t cation) const {
    return cation < cationSignatures_.size() ? cationSignatures_[cation] : 0;
}

int32_t TExclusionMatcher::ChargeClass(int32_t signature, std::size_t chargeIndex) const {
    if (!HasRules()) {
        return 0;
    }
    const std::vector<int32_t>& classes = chargeClasses_[static_cast<std::size_t>(signature)];
    return chargeIndex < classes.size() ? classes[chargeIndex] : 0;
}

int32_t TExclusionMatcher::HydrogenClass(int32_t signature, int32_t hydrogens) const {
    if (!HasRules()) {
        return 0;
    }
    const THydrogenClasses& classes = hydrogenClasses_[static_cast<std::size_t>(signature)];
    return hydrogens >= 0 && hydrogens <= MostNamedHydrogens
               ? classes.Named[static_cast<std::size_t>(hydrogens)]
               : classes.Rest;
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
    return last < 0 || verbs_[static_cast<std::size_t>(last)] == TExclusionVerb::Allow;
}

bool TExclusionMatcher::Asks(const TCompound& compound) const {
    if (!HasRules()) {
        return true;
    }
    const int32_t positive =
        ChargeClass(AnionSignature(static_cast<std::size_t>(compound.AnionIndex)),
                    static_cast<std::size_t>(compound.ChargeIndex));
    const int32_t negative = HydrogenClass(
        CationSignature(static_cast<std::size_t>(compound.CationIndex)), compound.Hydrogens);
    return Asks(positive, negative);
}

}  // namespace saltwise
