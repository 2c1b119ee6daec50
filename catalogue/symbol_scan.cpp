/*
 * Gathers facts about the wanted symbols while the catalogue lines go by. Want hands out numbers
 * that also index facts_, so the two grow in step; each Learn then adds one line record, wanted or
 * not, which keeps the records in the order of the lines learnt.
 */
#include "catalogue/symbol_scan.h"

#include <algorithm>

#include "catalogue/entry_limits.h"

namespace saltwise {

int32_t TSymbolScan::Want(std::string_view symbol) {
    const int32_t number = symbols_.Add(symbol);
    // Only a new symbol's number equals the count of facts so far; a repeated one is lower and
    // adds nothing.
    if (number == static_cast<int32_t>(facts_.size())) {
        facts_.emplace_back();
        if (symbol == HydrogenSymbol) {
            hydrogen_ = number;
        }
    }
    return number;
}

void TSymbolScan::Learn(const TPositiveIon& positiveIon) {
    TPositiveIonLine line;
    line.Symbol = facts_.empty() ? -1 : symbols_.Find(positiveIon.Symbol);
    if (line.Symbol < 0) {
        // Two charges give 4 and a single charge of hydrogen gives 3, so halving returns the count
        // and the lowest bit tells hydrogen.
        line.Detail = static_cast<int32_t>(positiveIon.Charges.size()) * 2 +
                      (positiveIon.Symbol == HydrogenSymbol ? 1 : 0);
    } else {
        TFacts& facts = facts_[static_cast<std::size_t>(line.Symbol)];
        facts.Positive = true;
        const auto known =
            std::find(facts.ChargeLists.begin(), facts.ChargeLists.end(), positiveIon.Charges);
        // For a list not met before this is the size of ChargeLists, the very index the push below
        // gives it. Lists compare in order: {2, 3} and {3, 2} are two lists, yet add 2 and 3 to
        // Charges once.
        line.Detail = static_cast<int32_t>(known - facts.ChargeLists.begin());
        if (known == facts.ChargeLists.end()) {
            facts.ChargeLists.push_back(positiveIon.Charges);
            for (const int32_t charge : positiveIon.Charges) {
                if (std::find(facts.Charges.begin(), facts.Charges.end(), charge) ==
                    facts.Charges.end()) {
                    facts.Charges.push_back(charge);
                }
            }
        }
    }
    positiveIonLines_.push_back(line);
}

void TSymbolScan::Learn(const TNegativeIon& negativeIon) {
    TNegativeIonLine line;
    line.MaxH = std::max(negativeIon.MaxH, 0);
    line.Symbol = facts_.empty() ? -1 : symbols_.Find(negativeIon.Symbol);
    if (line.Symbol >= 0) {
        TFacts& facts = facts_[static_cast<std::size_t>(line.Symbol)];
        facts.Negative = true;
        // MostHydrogens starts at 0, so a negative MaxH cannot lower it.
        facts.MostHydrogens = std::max(facts.MostHydrogens, negativeIon.MaxH);
    }
    negativeIonLines_.push_back(line);
}

void TSymbolScan::LearnAll(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    positiveIonLines_.reserve(positiveIonLines_.size() + positiveIons.size());
    negativeIonLines_.reserve(negativeIonLines_.size() + negativeIons.size());
    for (const TPositiveIon& positiveIon : positiveIons) {
        Learn(positiveIon);
    }
    for (const TNegativeIon& negativeIon : negativeIons) {
        Learn(negativeIon);
    }
}

}  // namespace saltwise
