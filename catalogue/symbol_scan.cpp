#include "catalogue/symbol_scan.h"

#include <algorithm>

#include "catalogue/entry_limits.h"

namespace saltwise {

int32_t TSymbolScan::Want(std::string_view symbol) {
    const int32_t number = symbols_.Add(symbol);
    if (number == static_cast<int32_t>(facts_.size())) {
        facts_.emplace_back();
        if (symbol == HydrogenSymbol) {
            hydrogen_ = number;
        }
    }
    return number;
}

void TSymbolScan::Learn(const TAnion& anion) {
    TAnionLine line;
    line.Symbol = facts_.empty() ? -1 : symbols_.Find(anion.Symbol);
    if (line.Symbol < 0) {
        line.Detail = static_cast<int32_t>(anion.Charges.size()) * 2 +
                      (anion.Symbol == HydrogenSymbol ? 1 : 0);
    } else {
        TFacts& facts = facts_[static_cast<std::size_t>(line.Symbol)];
        facts.Positive = true;
        const auto known =
            std::find(facts.ChargeLists.begin(), facts.ChargeLists.end(), anion.Charges);
        line.Detail = static_cast<int32_t>(known - facts.ChargeLists.begin());
        if (known == facts.ChargeLists.end()) {
            facts.ChargeLists.push_back(anion.Charges);
            for (const int32_t charge : anion.Charges) {
                if (std::find(facts.Charges.begin(), facts.Charges.end(), charge) ==
                    facts.Charges.end()) {
                    facts.Charges.push_back(charge);
                }
            }
        }
    }
    anionLines_.push_back(line);
}

void TSymbolScan::Learn(const TCation& cation) {
    TCationLine line;
    line.MaxH = std::max(cation.MaxH, 0);
    line.Symbol = facts_.empty() ? -1 : symbols_.Find(cation.Symbol);
    if (line.Symbol >= 0) {
        TFacts& facts = facts_[static_cast<std::size_t>(line.Symbol)];
        facts.Negative = true;
        facts.MostHydrogens = std::max(facts.MostHydrogens, cation.MaxH);
    }
    cationLines_.push_back(line);
}

void TSymbolScan::LearnAll(const TAnions& anions, const TCations& cations) {
    anionLines_.reserve(anionLines_.size() + anions.size());
    cationLines_.reserve(cationLines_.size() + cations.size());
    for (const TAnion& anion : anions) {
        Learn(anion);
    }
    for (const TCation& cation : cations) {
        Learn(cation);
    }
}

}  // namespace saltwise
