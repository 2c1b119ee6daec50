/*
 * Counts, over a list of answered questions, how often each ion and each kind of mistake was asked
 * and how often it went right. TallyOf passes the answers one by one to AddToTally, which counts
 * the compound's two ions and then the kinds that KindsExercised finds the question could have
 * tested. Both lists grow through Count, each with its own index from key to position, so entries
 * stand in the order in which they were first met.
 */
#include "exercise/tally.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "exercise/ion_text.h"

namespace saltwise {

namespace {

// Where each key's count is in its list, so that a long exercise is counted
// in time linear in its answers.
using TCountIndex = std::unordered_map<std::string, std::size_t>;

// The position offered for a new key is counts.size(), just where push_back then puts it; a known
// key keeps its old position. A list and its index must therefore grow together, and entries must
// not be removed or reordered between calls.
void Count(std::vector<TTallyCount>& counts, TCountIndex& index, std::string_view key, bool right) {
    const auto [at, added] = index.try_emplace(std::string(key), counts.size());
    if (added) {
        counts.push_back({std::string(key), 0, 0});
    }
    // The reference is taken after push_back, which may move the elements.
    TTallyCount& count = counts[at->second];
    ++count.Asked;
    if (right) {
        ++count.Right;
    }
}

// More than one element or a count inside: NH4, SO4, OH, CN.
bool Polyatomic(std::string_view symbol) {
    const auto capitals =
        std::count_if(symbol.begin(), symbol.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const bool digits =
        std::any_of(symbol.begin(), symbol.end(), [](char c) { return c >= '0' && c <= '9'; });
    // OH passes by its two capitals and O2 by its digit, while Cl has neither.
    return capitals > 1 || digits;
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The sizes are compared first because the unsigned subtraction would wrap around for a text
    // shorter than end.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Whether a negative ion's name belongs to a family told apart by hypo- and
// per-: the oxoanions of the halogens (hypochlorite to perchlorate) and
// manganate beside permanganate. Sulfate or nitrate has no such sibling in
// school use, and peroxide's per- is no prefix of an oxoanion.
bool TakesPrefix(std::string_view name) {
    if (!EndsWith(name, "ite") && !EndsWith(name, "ate")) {
        return false;
    }
    // At most one prefix comes off, so a name matches below with or without it.
    if (StartsWith(name, "hypo")) {
        name.remove_prefix(4);
    } else if (StartsWith(name, "per")) {
        name.remove_prefix(3);
    }
    for (const std::string_view stem : {"fluor", "chlor", "brom", "iod", "mangan"}) {
        // The size leaves room for just the three-letter ending after the stem: "hypochlorite"
        // becomes "chlorite", 8 letters, which is 5 for "chlor" plus 3.
        if (StartsWith(name, stem) && name.size() == stem.size() + 3) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The charge is part of the key, so two charges of one symbol are counted as separate ions.
std::string PositiveIonKey(const TPositiveIon& positiveIon, int32_t charge) {
    return IonText(positiveIon.Symbol, charge);
}

std::string NegativeIonKey(const TNegativeIon& negativeIon, int32_t hydrogens) {
    return IonText(HydrogenatedSymbol(negativeIon.Symbol, hydrogens),
                   HydrogenatedCharge(negativeIon.Charge, hydrogens));
}

// Tests each kind in MistakeKinds against the compound and the direction of the question, and
// returns those that apply in the order of that list.
std::vector<TMistakeKind> KindsExercised(const TPositiveIon& positiveIon,
                                         const TNegativeIon& negativeIon,
                                         const TAskedCompound& compound,
                                         TQuestionType questionType) {
    const bool findName = questionType == TQuestionType::FindName;
    const bool acid = positiveIon.Symbol == "H";
    const int64_t positiveCharge = compound.PositiveIonCharge;
    const int64_t negativeCharge =
        std::abs(HydrogenatedCharge(negativeIon.Charge, compound.Hydrogens));
    // Dividing by the common divisor gives the smallest counts that balance: charges 3 and 2 give
    // 2 positive and 3 negative ions, as in Al2(SO4)3, and 2 and 2 give one of each. The divisor
    // is 0 only when both charges are 0, and then each count is 1.
    const int64_t common = std::gcd(positiveCharge, negativeCharge);
    const int64_t positiveCount = common > 0 ? negativeCharge / common : 1;
    const int64_t negativeCount = common > 0 ? positiveCharge / common : 1;
    const std::string_view name = negativeIon.Name;
    // Ca(HS)2: a hydrogen makes the ion of one element polyatomic.
    const std::string negativeSymbol = HydrogenatedSymbol(negativeIon.Symbol, compound.Hydrogens);

    std::vector<TMistakeKind> kinds;
    for (const TMistakeKind kind : MistakeKinds) {
        bool exercised = true;
        switch (kind) {
            case TMistakeKind::RomanNumeral:
                exercised = !acid && positiveIon.Charges.size() > 1;
                break;
            case TMistakeKind::NumeralNotWanted:
                exercised = findName && !acid && positiveIon.Charges.size() == 1;
                break;
            case TMistakeKind::GreekPrefixes:
                exercised = findName && (positiveCount > 1 || negativeCount > 1);
                break;
            case TMistakeKind::Prefix:
                exercised = TakesPrefix(name);
                break;
            case TMistakeKind::HydrogenPrefix:
                // An ion that can take hydrogen tests this even when the compound has none, since
                // the learner must still decide whether the prefix belongs.
                exercised = !acid && (compound.Hydrogens > 0 || negativeIon.MaxH > 0);
                break;
            case TMistakeKind::AcidName:
                exercised = acid;
                break;
            case TMistakeKind::Balance:
                // Charges are balanced in writing a formula; a name read off
                // a formula shows a charge counted wrongly as its numeral.
                exercised = !findName && positiveCharge != negativeCharge;
                break;
            case TMistakeKind::LowestTerms:
                // Charges 2 and 2 can be left as 2 to 2 instead of 1 to 1; 3 and 2 share no
                // divisor, so nothing can be reduced.
                exercised = !findName && positiveCharge > 1 && negativeCharge > 1 && common > 1;
                break;
            case TMistakeKind::Parentheses:
                // Either ion can need them: OH in Ca(OH)2, NH4 in (NH4)2SO4.
                exercised = !findName && ((negativeCount > 1 && Polyatomic(negativeSymbol)) ||
                                          (positiveCount > 1 && Polyatomic(positiveIon.Symbol)));
                break;
            case TMistakeKind::Symbols:
                exercised = !findName;
                break;
            case TMistakeKind::Spelling:
                exercised = findName;
                break;
            // These kinds keep the true set above the switch, so they count as exercised whatever
            // the question.
            case TMistakeKind::None:
            case TMistakeKind::Ending:
            case TMistakeKind::IonMixedUp:
            case TMistakeKind::WordOrder:
            case TMistakeKind::Other:
                break;
        }
        if (exercised) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

namespace {

// Adds one answered question to the tally.
void AddToTally(TTally& tally, TCountIndex& ionIndex, TCountIndex& mistakeIndex,
                const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                const TAnsweredQuestion& answer) {
    const TAskedCompound& compound = answer.Compound;
    // An answer whose indexes do not fit the given catalogues adds nothing, neither to the ions
    // nor to the mistakes.
    if (compound.PositiveIonIndex < 0 || compound.NegativeIonIndex < 0 ||
        static_cast<std::size_t>(compound.PositiveIonIndex) >= positiveIons.size() ||
        static_cast<std::size_t>(compound.NegativeIonIndex) >= negativeIons.size()) {
        return;
    }
    const TPositiveIon& positiveIon =
        positiveIons[static_cast<std::size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        negativeIons[static_cast<std::size_t>(compound.NegativeIonIndex)];
    // A wrong answer counts against both ions, whichever part of it was wrong.
    const bool right = answer.Mistake == TMistakeKind::None;
    Count(tally.Ions, ionIndex, PositiveIonKey(positiveIon, compound.PositiveIonCharge), right);
    Count(tally.Ions, ionIndex, NegativeIonKey(negativeIon, compound.Hydrogens), right);

    std::vector<TMistakeKind> kinds =
        KindsExercised(positiveIon, negativeIon, compound, answer.QuestionType);
    // A mistake that was made is counted even if the rules above did not expect it; the search
    // keeps it from being counted twice.
    if (!right && std::find(kinds.begin(), kinds.end(), answer.Mistake) == kinds.end()) {
        kinds.push_back(answer.Mistake);
    }
    for (const TMistakeKind kind : kinds) {
        // Only the kind of the mistake made counts as wrong. If Balance went wrong where Balance
        // and Symbols were exercised, both gain one Asked, but only Symbols gains one Right.
        Count(tally.Mistakes, mistakeIndex, MistakeKindKey(kind), kind != answer.Mistake);
    }
}

}  // namespace

TTally TallyOf(const std::vector<TAnsweredQuestion>& answered, const TPositiveIons& positiveIons,
               const TNegativeIons& negativeIons) {
    TTally tally;
    TCountIndex ionIndex;
    TCountIndex mistakeIndex;
    for (const TAnsweredQuestion& answer : answered) {
        AddToTally(tally, ionIndex, mistakeIndex, positiveIons, negativeIons, answer);
    }
    return tally;
}

}  // namespace saltwise
