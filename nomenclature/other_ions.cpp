/*
 * Finds negative ions in one fixed table by name, by acid name or by symbol, scanning it from the
 * top on each call. Acid names are not stored: CompoundName builds them from a hydrogen ion and
 * the table's ion, so an acid is recognised by the same wording that the naming code gives it. The
 * lookups by name and by acid stop at the first match, while the lookup by symbol gathers all
 * matches, because one formula can belong to several entries.
 */
#include "nomenclature/other_ions.h"

#include "catalogue/catalogue.h"
#include "catalogue/entry_limits.h"
#include "nomenclature/nomenclature.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// Names are unique but symbols are not: O2 is peroxide at -2 and superoxide at -1, and HCOO stands
// under two names. OtherIonCount must change with the rows, since a count left too large would add
// entries with empty names at the end.
const std::array<TOtherIon, OtherIonCount> OtherIons = {{
    // The ions of one element.
    {"fluoride", "F", -1},
    {"chloride", "Cl", -1},
    {"bromide", "Br", -1},
    {"iodide", "I", -1},
    {"oxide", "O", -2},
    {"sulfide", "S", -2},
    {"selenide", "Se", -2},
    {"telluride", "Te", -2},
    {"nitride", "N", -3},
    {"phosphide", "P", -3},
    {"arsenide", "As", -3},
    {"hydride", "H", -1},
    {"peroxide", "O2", -2},
    {"superoxide", "O2", -1},
    {"disulfide", "S2", -2},
    {"triiodide", "I3", -1},
    {"azide", "N3", -1},
    // The oxoanions of the halogens.
    {"hypochlorite", "ClO", -1},
    {"chlorite", "ClO2", -1},
    {"chlorate", "ClO3", -1},
    {"perchlorate", "ClO4", -1},
    {"hypobromite", "BrO", -1},
    {"bromite", "BrO2", -1},
    {"bromate", "BrO3", -1},
    {"perbromate", "BrO4", -1},
    {"hypoiodite", "IO", -1},
    {"iodite", "IO2", -1},
    {"iodate", "IO3", -1},
    {"periodate", "IO4", -1},
    // The other oxoanions.
    {"nitrate", "NO3", -1},
    {"nitrite", "NO2", -1},
    {"sulfate", "SO4", -2},
    {"sulfite", "SO3", -2},
    {"thiosulfate", "S2O3", -2},
    {"disulfate", "S2O7", -2},
    {"carbonate", "CO3", -2},
    {"phosphate", "PO4", -3},
    {"phosphonate", "HPO3", -2},
    {"diphosphate", "P2O7", -4},
    {"triphosphate", "P3O10", -5},
    {"arsenate", "AsO4", -3},
    {"arsenite", "AsO3", -3},
    {"selenate", "SeO4", -2},
    {"selenite", "SeO3", -2},
    {"tellurate", "TeO4", -2},
    {"tellurite", "TeO3", -2},
    {"silicate", "SiO3", -2},
    {"borate", "BO3", -3},
    {"tetraborate", "B4O7", -2},
    {"permanganate", "MnO4", -1},
    {"manganate", "MnO4", -2},
    {"chromate", "CrO4", -2},
    {"dichromate", "Cr2O7", -2},
    {"ferrate", "FeO4", -2},
    // Ions of carbon and nitrogen.
    {"hydroxide", "OH", -1},
    {"cyanide", "CN", -1},
    {"cyanate", "OCN", -1},
    {"thiocyanate", "SCN", -1},
    {"formate", "HCOO", -1},
    {"methanoate", "HCOO", -1},
    {"acetate", "C2H3O2", -1},
    {"ethanoate", "C2H3O2", -1},
    {"oxalate", "C2O4", -2},
    {"ethanedioate", "C2O4", -2},
}};

std::optional<TOtherIon> OtherIonOfName(std::string_view name) {
    const auto found = std::find_if(OtherIons.begin(), OtherIons.end(),
                                    [&](const TOtherIon& ion) { return ion.Name == name; });
    // The entry is copied, but its views point at string literals, so the result stays valid for
    // the whole run.
    return found == OtherIons.end() ? std::nullopt : std::optional<TOtherIon>(*found);
}

std::string OtherIonAcidName(const TOtherIon& ion) {
    // The -ide ions stop here and get no acid name, which also keeps them out of
    // OtherIonOfAcidName.
    if (!ion.Name.ends_with("ate") && !ion.Name.ends_with("ite")) {
        return {};
    }
    const TPositiveIon hydrogen{'H', std::string(HydrogenSymbol), "hydrogen", {1}};
    // Group 'B' keeps the ion out of StemGroup ('A'), whose ions are named by stem and "ide".
    const TNegativeIon negative{'B', std::string(ion.Symbol), std::string(ion.Name), ion.Charge, 0};
    return CompoundName(hydrogen, negative, 1, 0);
}

std::optional<TOtherIon> OtherIonOfAcidName(std::string_view acid) {
    const auto found = std::find_if(OtherIons.begin(), OtherIons.end(), [&](const TOtherIon& ion) {
        const std::string name = OtherIonAcidName(ion);
        // Without the check for an empty name, an empty acid would match fluoride, the first entry
        // that has no acid name.
        return !name.empty() && name == acid;
    });
    return found == OtherIons.end() ? std::nullopt : std::optional<TOtherIon>(*found);
}

std::vector<TOtherIon> OtherIonsOfSymbol(std::string_view symbol) {
    std::vector<TOtherIon> ions;
    // Keeps table order and compares case-sensitively: "HCOO" gives formate, then methanoate, and
    // an unknown symbol gives an empty vector.
    std::copy_if(OtherIons.begin(), OtherIons.end(), std::back_inserter(ions),
                 [&](const TOtherIon& ion) { return ion.Symbol == symbol; });
    return ions;
}

}  // namespace saltwise
