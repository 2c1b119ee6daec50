// CompoundName on arbitrary records, charges (the whole 32-bit range) and
// hydrogen counts, checked against the naming rules: the acid names of the
// positive ion H, and for every other ion its name, the numeral of the drawn
// charge (Roman from 1 to 3999, decimal otherwise) and the negative ion's part.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/catalogue.h"
#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"

namespace {

using saltwise::fuzz::Require;

// "H" leads to the acid names and "Hg" to the fixed "(II)"; random bytes would seldom spell
// either.
constexpr std::array<std::string_view, 5> PositiveSymbols = {"H", "Hg", "Na", "Fe", "NH4"};
// The first six symbols are special cases in AcidName, three within group 'A' and three outside
// it; "SO4" and "Cl" fall through to the general rules.
constexpr std::array<std::string_view, 8> NegativeSymbols = {"O",  "N",  "S",   "OH",
                                                             "CN", "O2", "SO4", "Cl"};
// The underscore ends the stem that Stem cuts out. "_" has an empty stem, and "diphosphate" holds
// a replaced word that is not at its start.
constexpr std::array<std::string_view, 8> NegativeNames = {
    "chlor_ine", "ox_ygen", "sulfate", "sulfite", "phosphate", "nitrite", "diphosphate", "_"};

std::string DrawText(FuzzedDataProvider& input, const auto& choices) {
    return input.ConsumeBool() ? std::string(input.PickValueInArray(choices))
                               : input.ConsumeRandomLengthString(20);
}

// The narrow range makes the values around the limits 0, 1 and 2 common, negative ones included.
int32_t DrawNumber(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(-2, 10)
                               : input.ConsumeIntegral<int32_t>();
}

// The caller passes only 1 to 3999. Zero or less would give an empty text, and a huge value one
// "M" for each thousand.
std::string Roman(int32_t value) {
    // The greedy loop needs falling order, with the subtractive pairs as entries of their own:
    // 1994 gives M, CM, XC, IV. With 500 ahead of 900, 900 would come out as "DCD".
    constexpr std::array<std::pair<int32_t, std::string_view>, 13> digits = {{{1000, "M"},
                                                                              {900, "CM"},
                                                                              {500, "D"},
                                                                              {400, "CD"},
                                                                              {100, "C"},
                                                                              {90, "XC"},
                                                                              {50, "L"},
                                                                              {40, "XL"},
                                                                              {10, "X"},
                                                                              {9, "IX"},
                                                                              {5, "V"},
                                                                              {4, "IV"},
                                                                              {1, "I"}}};
    std::string text;
    for (const auto& [worth, letters] : digits) {
        for (; value >= worth; value -= worth) {
            text += letters;
        }
    }
    return text;
}

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A name without an underscore gives an empty stem, not the whole name.
std::string Stem(const std::string& name) {
    const size_t at = name.find('_');
    return at == std::string::npos ? std::string() : name.substr(0, at);
}

// Takes neither charge nor hydrogen count, so the check also demands that these leave an acid's
// name unchanged.
std::string AcidName(const saltwise::TNegativeIon& negativeIon) {
    if (negativeIon.Group == 'A') {
        if (negativeIon.Symbol == "O")
            return "water";
        if (negativeIon.Symbol == "N")
            return "ammonia";
        if (negativeIon.Symbol == "S")
            return "hydrogen sulfide";
        // "chlor_ine" gives "hydrochloric acid"; a name without an underscore gives "hydroic
        // acid".
        return "hydro" + Stem(negativeIon.Name) + "ic acid";
    }
    if (negativeIon.Symbol == "OH")
        return "water";
    if (negativeIon.Symbol == "CN")
        return "hydrogen cyanide";
    if (negativeIon.Symbol == "O2")
        return "hydrogen peroxide";
    std::string name = negativeIon.Name;
    // The whole words must go before the bare endings: with "ate" replaced first, "sulfate" would
    // become "sulfic" instead of "sulfuric".
    name = ReplaceFirst(name, "sulfate", "sulfuric");
    name = ReplaceFirst(name, "sulfite", "sulfurous");
    name = ReplaceFirst(name, "phosphate", "phosphoric");
    // Both endings are tried on the result so far, so a name holding "ate" and "ite" has both
    // changed. "nitrite" holds only the second and becomes "nitrous acid".
    name = ReplaceFirst(name, "ate", "ic");
    name = ReplaceFirst(name, "ite", "ous");
    return name + " acid";
}

std::string SaltName(const saltwise::TPositiveIon& positiveIon,
                     const saltwise::TNegativeIon& negativeIon, int32_t charge, int32_t hydrogens) {
    std::string name = positiveIon.Name;
    // The numeral depends on how many charges the ion lists, but shows the charge passed in: 4
    // gives "(IV)", while 0, -2 and 4000 stay decimal.
    if (positiveIon.Charges.size() > 1) {
        name +=
            "(" + (charge >= 1 && charge <= 3999 ? Roman(charge) : std::to_string(charge)) + ")";
    } else if (positiveIon.Symbol == "Hg") {
        // Reached with no listed charge or just one; the charge passed in plays no part.
        name += "(II)";
    }
    name += " ";
    // Returns before the hydrogen count is looked at, so group 'A' names never mention hydrogen:
    // "ox_ygen" gives "oxide".
    if (negativeIon.Group == 'A') {
        return name + Stem(negativeIon.Name) + "ide";
    }
    if (hydrogens > 0) {
        // With MaxH 1 even a count of 7 reads "hydrogen"; with any other MaxH, every count from 2
        // up reads "dihydrogen".
        name += negativeIon.MaxH == 1 || hydrogens == 1 ? "hydrogen " : "dihydrogen ";
    }
    return name + negativeIon.Name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    saltwise::TPositiveIon positiveIon{};
    // Each draw uses up input, so reordering the draws changes what a saved input means.
    positiveIon.Group = input.ConsumeIntegral<char>();
    positiveIon.Symbol = DrawText(input, PositiveSymbols);
    positiveIon.Name = input.ConsumeRandomLengthString(20);
    const size_t charges = input.ConsumeIntegralInRange<size_t>(0, 6);
    for (size_t i = 0; i < charges; ++i) {
        positiveIon.Charges.push_back(DrawNumber(input));
    }
    saltwise::TNegativeIon negativeIon{};
    negativeIon.Group = input.ConsumeBool() ? 'A' : input.ConsumeIntegral<char>();
    negativeIon.Symbol = DrawText(input, NegativeSymbols);
    negativeIon.Name = DrawText(input, NegativeNames);
    negativeIon.Charge = DrawNumber(input);
    negativeIon.MaxH = DrawNumber(input);
    // Drawn apart from Charges, so it is often a charge the ion does not list, and must be named
    // all the same.
    const int32_t charge = DrawNumber(input);
    const int32_t hydrogens = DrawNumber(input);

    const std::string name = saltwise::CompoundName(positiveIon, negativeIon, charge, hydrogens);
    if (positiveIon.Symbol == "H") {
        Require(name == AcidName(negativeIon), "acid name against the rules");
    } else {
        Require(name == SaltName(positiveIon, negativeIon, charge, hydrogens),
                "salt name against the rules");
    }
    return 0;
}
