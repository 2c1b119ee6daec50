#include "nomenclature/other_ions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace saltwise {

const std::array<TOtherIon, 37> OtherIons = {{
    {"hypochlorite", "ClO", -1}, {"chlorite", "ClO2", -1},     {"chlorate", "ClO3", -1},
    {"perchlorate", "ClO4", -1}, {"hypobromite", "BrO", -1},   {"bromite", "BrO2", -1},
    {"bromate", "BrO3", -1},     {"perbromate", "BrO4", -1},   {"hypoiodite", "IO", -1},
    {"iodite", "IO2", -1},       {"iodate", "IO3", -1},        {"periodate", "IO4", -1},
    {"manganate", "MnO4", -2},   {"permanganate", "MnO4", -1}, {"arsenite", "AsO3", -3},
    {"arsenate", "AsO4", -3},    {"selenite", "SeO3", -2},     {"selenate", "SeO4", -2},
    {"tellurite", "TeO3", -2},   {"tellurate", "TeO4", -2},    {"cyanate", "OCN", -1},
    {"thiocyanate", "SCN", -1},  {"cyanide", "CN", -1},        {"ferrate", "FeO4", -2},
    {"chromate", "CrO4", -2},    {"dichromate", "Cr2O7", -2},  {"formate", "HCOO", -1},
    {"methanoate", "HCOO", -1},  {"superoxide", "O2", -1},     {"azide", "N3", -1},
    {"hydride", "H", -1},        {"phosphide", "P", -3},       {"arsenide", "As", -3},
    {"telluride", "Te", -2},     {"disulfide", "S2", -2},      {"triiodide", "I3", -1},
    {"nitride", "N", -3},
}};

std::optional<TOtherIon> OtherIonOfName(std::string_view name) {
    const auto found = std::find_if(OtherIons.begin(), OtherIons.end(),
                                    [&](const TOtherIon& ion) { return ion.Name == name; });
    return found == OtherIons.end() ? std::nullopt : std::optional<TOtherIon>(*found);
}

std::optional<TOtherIon> OtherIonOfSymbol(std::string_view symbol) {
    const auto found = std::find_if(OtherIons.begin(), OtherIons.end(),
                                    [&](const TOtherIon& ion) { return ion.Symbol == symbol; });
    return found == OtherIons.end() ? std::nullopt : std::optional<TOtherIon>(*found);
}

}  // namespace saltwise
