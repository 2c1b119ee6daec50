#include "exercise/compound_checks.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/entry_limits.h"
#include "exercise/askable_pairs.h"
#include "exercise/compound_texts.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

// The group A ions whose acid with hydrogen is named hydro-...-ic acid: the
// halogens and the chalcogens other than oxygen and sulfur; and O, S and N,
// which have names of their own (water, hydrogen sulfide, ammonia).
constexpr std::array<std::string_view, 12> HydroAcidSymbols = {
    "F", "Cl", "Br", "I", "At", "Ts", "Se", "Te", "Po", OxygenSymbol, SulfurSymbol, NitrogenSymbol};

struct TTexts {
    TCompound Compound;
    std::string Formula;
    std::string Name;
    std::string Alternate;  // empty when the name has none
};

// The compounds in the order of the list: positive ion, charge, negative ion, hydrogens.
std::vector<TTexts> AskedCompounds(const TPositiveIons& positiveIons,
                                   const TNegativeIons& negativeIons, const TAskablePairs& pairs) {
    std::vector<TCompound> compounds;
    pairs.ForEachPair([&](int32_t a, int32_t c) {
        pairs.ForEachAsked(a, c, [&](int32_t k, int32_t h) { compounds.push_back({a, k, c, h}); });
    });
    std::sort(compounds.begin(), compounds.end(), [](const TCompound& x, const TCompound& y) {
        return std::tie(x.PositiveIonIndex, x.ChargeIndex, x.NegativeIonIndex, x.Hydrogens) <
               std::tie(y.PositiveIonIndex, y.ChargeIndex, y.NegativeIonIndex, y.Hydrogens);
    });
    std::vector<TTexts> texts;
    texts.reserve(compounds.size());
    for (const TCompound& compound : compounds) {
        std::string name = NameOf(positiveIons, negativeIons, compound);
        std::string alternate = AlternateOf(name).value_or(std::string());
        texts.push_back({compound, FormulaOf(positiveIons, negativeIons, compound), std::move(name),
                         std::move(alternate)});
    }
    return texts;
}

bool FormsHydroAcid(const TNegativeIon& negativeIon) {
    return std::find(HydroAcidSymbols.begin(), HydroAcidSymbols.end(), negativeIon.Symbol) !=
           HydroAcidSymbols.end();
}

}  // namespace

std::optional<std::vector<TCompoundFinding>> FindCompoundIssues(const TPositiveIons& positiveIons,
                                                                const TNegativeIons& negativeIons,
                                                                const TExclusionMatcher& matcher) {
    const TAskablePairs pairs(positiveIons, negativeIons, matcher);
    if (pairs.CompoundCount() > MostComparedCompounds) {
        return std::nullopt;
    }
    const std::vector<TTexts> texts = AskedCompounds(positiveIons, negativeIons, pairs);
    std::vector<TCompoundFinding> findings;
    // Per formula, and per name or alternate, the first compound; per
    // formula and name, the first compound; the names and alternates met
    // with each formula.
    std::unordered_map<std::string, std::size_t> firstOfFormula;
    std::unordered_map<std::string, std::size_t> firstOfName;
    std::unordered_map<std::string, std::size_t> compoundOf;  // formula, line feed, name
    std::unordered_set<std::string> formulasMet;  // name or alternate, line feed, formula
    const auto positiveIonOf = [&](const TCompound& c) -> const TPositiveIon& {
        return positiveIons[static_cast<std::size_t>(c.PositiveIonIndex)];
    };
    const auto negativeIonOf = [&](const TCompound& c) -> const TNegativeIon& {
        return negativeIons[static_cast<std::size_t>(c.NegativeIonIndex)];
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TTexts& compound = texts[i];
        const auto [sameTexts, isNew] =
            compoundOf.emplace(compound.Formula + '\n' + compound.Name, i);
        if (isNew) {
            const auto [first, isFirst] = firstOfFormula.emplace(compound.Formula, i);
            if (!isFirst) {
                findings.push_back({TCompoundIssue::FormulaUnderTwoNames,
                                    texts[first->second].Compound,
                                    compound.Compound,
                                    {}});
            }
        }
        for (const std::string* text : {&compound.Name, &compound.Alternate}) {
            if (text == &compound.Alternate && compound.Alternate.empty()) {
                continue;
            }
            if (formulasMet.insert(*text + '\n' + compound.Formula).second) {
                const auto [first, isFirst] = firstOfName.emplace(*text, i);
                if (!isFirst) {
                    findings.push_back({TCompoundIssue::NameOfTwoFormulas,
                                        texts[first->second].Compound, compound.Compound, *text});
                }
            }
        }
        if (!isNew) {
            const TCompound& earlier = texts[sameTexts->second].Compound;
            const bool samePair = earlier.PositiveIonIndex == compound.Compound.PositiveIonIndex &&
                                  earlier.NegativeIonIndex == compound.Compound.NegativeIonIndex;
            const bool sameIons =
                positiveIonOf(earlier).Symbol == positiveIonOf(compound.Compound).Symbol &&
                negativeIonOf(earlier).Symbol == negativeIonOf(compound.Compound).Symbol;
            // Hydrogen takes no hydrogen count: an ion's plain line and its
            // acid-salt line both give its acid, as the catalogue format has it.
            const bool acidOfTwoLines = positiveIonOf(earlier).Symbol == HydrogenSymbol;
            if (!samePair && sameIons && !acidOfTwoLines) {
                findings.push_back(
                    {TCompoundIssue::SameCompoundTwice, earlier, compound.Compound, {}});
            }
        }
        const TNegativeIon& negative = negativeIonOf(compound.Compound);
        if (positiveIonOf(compound.Compound).Symbol == HydrogenSymbol &&
            negative.Group == StemGroup && !FormsHydroAcid(negative)) {
            findings.push_back({TCompoundIssue::HydroAcid, compound.Compound, {}, {}});
        }
    }
    return findings;
}

}  // namespace saltwise
