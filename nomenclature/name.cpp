#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/entry_limits.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/roman.h"
#include "nomenclature/text.h"

namespace saltwise {

namespace {

// Turns a negative ion's name into its acid's word: sulfate -> sulfuric, nitrite -> nitrous.
// The order matters: sulfate must become sulfuric before "ate" could make it sulfic.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> AcidEndings = {{
    {"sulfate", "sulfuric"},
    {"sulfite", "sulfurous"},
    {"phosphate", "phosphoric"},
    {"ate", "ic"},
    {"ite", "ous"},
}};

// The part of a group A name before its first "_" (chlor_ine -> chlor); empty without one.
std::string_view Stem(std::string_view name) {
    const std::size_t underscore = name.find(StemMark);
    return underscore == std::string_view::npos ? std::string_view{} : name.substr(0, underscore);
}

std::string Concatenate(std::string_view a, std::string_view b, std::string_view c) {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text += a;
    text += b;
    text += c;
    return text;
}

// Hydrogen with a negative ion: an acid, or a compound of its own common name.
std::string AcidName(const TNegativeIon& negativeIon) {
    if (negativeIon.Group == StemGroup) {
        if (negativeIon.Symbol == OxygenSymbol) {
            return "water";
        }
        if (negativeIon.Symbol == NitrogenSymbol) {
            return "ammonia";  // NH3 is a molecule, never named as ions
        }
        if (negativeIon.Symbol == SulfurSymbol) {
            return "hydrogen sulfide";
        }
        return Concatenate("hydro", Stem(negativeIon.Name), "ic acid");
    }
    if (negativeIon.Symbol == HydroxideSymbol) {
        return "water";
    }
    if (negativeIon.Symbol == CyanideSymbol) {
        return "hydrogen cyanide";
    }
    if (negativeIon.Symbol == PeroxideSymbol) {
        return "hydrogen peroxide";
    }
    constexpr std::string_view Acid = " acid";
    std::string name;
    name.reserve(negativeIon.Name.size() + MaxGrowth(AcidEndings) + Acid.size());
    name += negativeIon.Name;
    for (const auto& [pattern, replacement] : AcidEndings) {
        ReplaceFirst(name, pattern, replacement);
    }
    name += Acid;
    return name;
}

// The hydrogen prefix of an acid salt's negative ion; empty without hydrogen.
// An ion that takes one hydrogen at most is named with one, and a count
// above two with two, which no catalogue allows, with two.
std::string_view HydrogenPrefix(const TNegativeIon& negativeIon, int32_t hydrogens) {
    if (hydrogens <= 0) {
        return {};
    }
    return NameHydrogenPrefix(negativeIon.MaxH == 1 ? 1 : std::min(hydrogens, 2));
}

// The oxidation state a salt name shows: the drawn charge when the ion has
// several, always II for Hg, else none (empty).
std::string_view OxidationState(const TPositiveIon& positiveIon, const TChargeNumeral& numeral) {
    if (positiveIon.Charges.size() > 1) {
        return numeral.Text();
    }
    if (positiveIon.Symbol == MercurySymbol) {
        return "II";
    }
    return {};
}

// The three pieces of a negative ion's name in a salt. Group A: the stem and
// "ide", never a hydrogen prefix. Others: the hydrogen prefix and the whole name.
struct TNegativeName {
    std::string_view Prefix;
    std::string_view Name;
    std::string_view Ending;
};

TNegativeName NegativeName(const TNegativeIon& negativeIon, int32_t hydrogens) {
    if (negativeIon.Group == StemGroup) {
        return {{}, Stem(negativeIon.Name), "ide"};
    }
    return {HydrogenPrefix(negativeIon, hydrogens), negativeIon.Name, {}};
}

// A positive ion other than hydrogen with a negative ion: a salt.
std::string SaltName(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon,
                     int32_t positiveCharge, int32_t hydrogens) {
    const TChargeNumeral numeral(positiveCharge);
    const std::string_view oxidationState = OxidationState(positiveIon, numeral);
    const auto [prefix, negativeName, ending] = NegativeName(negativeIon, hydrogens);

    std::string name;
    name.reserve(positiveIon.Name.size() +
                 (oxidationState.empty() ? 0 : oxidationState.size() + 2) + 1 + prefix.size() +
                 negativeName.size() + ending.size());
    name += positiveIon.Name;
    if (!oxidationState.empty()) {
        name += '(';
        name += oxidationState;
        name += ')';
    }
    name += ' ';
    name += prefix;
    name += negativeName;
    name += ending;
    return name;
}

}  // namespace

std::string_view NameHydrogenPrefix(int32_t hydrogens) {
    return hydrogens == 1 ? "hydrogen " : hydrogens == 2 ? "dihydrogen " : "";
}

std::string CompoundName(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon,
                         int32_t positiveCharge, int32_t hydrogens) {
    if (positiveIon.Symbol == HydrogenSymbol) {
        return AcidName(negativeIon);
    }
    return SaltName(positiveIon, negativeIon, positiveCharge, hydrogens);
}

bool NameShowsCharge(const TPositiveIon& positiveIon) {
    return !OxidationState(positiveIon, TChargeNumeral(0)).empty();
}

std::string PositiveIonName(const TPositiveIon& positiveIon, int32_t positiveCharge) {
    const TChargeNumeral numeral(positiveCharge);
    const std::string_view oxidationState = OxidationState(positiveIon, numeral);
    std::string name = positiveIon.Name;
    if (!oxidationState.empty()) {
        name += '(';
        name += oxidationState;
        name += ')';
    }
    return name;
}

std::string NegativeIonName(const TNegativeIon& negativeIon, int32_t hydrogens) {
    const auto [prefix, negativeName, ending] = NegativeName(negativeIon, hydrogens);
    return Concatenate(prefix, negativeName, ending);
}

}  // namespace saltwise
