// One pass over the catalogues for the Symbols a set of rules names: what the
// catalogues hold for each of those Symbols, and for every line which of them
// it has, with what the exclusion matcher needs of it. The rules are checked
// and resolved from this, so that a catalogue of a million lines is read once.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/symbol_index.h"

namespace saltwise {

class TSymbolScan {
public:
    // What the catalogues hold for one Symbol.
    struct TFacts {
        bool Positive = false;                          // anions.txt has the Symbol
        bool Negative = false;                          // cations.txt has the Symbol
        std::vector<int32_t> Charges;                   // of all its anions.txt lines, in order met
        std::vector<std::vector<int32_t>> ChargeLists;  // the distinct lists, in order met
        int32_t MostHydrogens = 0;                      // the highest MaxH of its cations.txt lines
    };
    // A line of anions.txt, in 8 bytes.
    struct TPositiveIonLine {
        int32_t Symbol = -1;  // the number of its Symbol, -1 for one not wanted
        // With a wanted Symbol, the index of its charges in the Symbol's
        // ChargeLists; else its number of charges * 2, + 1 for hydrogen.
        int32_t Detail = 0;
    };
    // A line of cations.txt.
    struct TNegativeIonLine {
        int32_t Symbol = -1;
        int32_t MaxH = 0;  // 0 for one below 0
    };

    // Asks for the facts of a Symbol; before any line is learnt. Gives its number.
    int32_t Want(std::string_view symbol);
    // Learns the next line of anions.txt, or of cations.txt.
    void Learn(const TPositiveIon& positiveIon);
    void Learn(const TNegativeIon& negativeIon);
    // Learns every line of both catalogues.
    void LearnAll(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

    // The number of a wanted Symbol, or -1.
    int32_t Find(std::string_view symbol) const { return symbols_.Find(symbol); }
    const TFacts& Facts(int32_t number) const { return facts_[static_cast<std::size_t>(number)]; }
    // Whether a wanted Symbol is H, hydrogen itself.
    bool IsHydrogen(int32_t number) const { return hydrogen_ == number; }
    int32_t Wanted() const { return symbols_.Size(); }
    const std::vector<TPositiveIonLine>& PositiveIonLines() const { return positiveIonLines_; }
    const std::vector<TNegativeIonLine>& NegativeIonLines() const { return negativeIonLines_; }

    // Keeps the numbers of the Symbols of every form of the rules read with
    // this scan, rule by rule, positive forms first, -1 for "*": the
    // matcher then need not look them up again.
    void NoteFormSymbols(std::vector<int32_t> numbers) { formSymbols_ = std::move(numbers); }
    // Those numbers; empty when none were noted.
    const std::vector<int32_t>& FormSymbols() const { return formSymbols_; }

private:
    TSymbolIndex symbols_;
    std::vector<TFacts> facts_;  // by the number of the Symbol
    int32_t hydrogen_ = -1;      // the number of H, when wanted
    std::vector<TPositiveIonLine> positiveIonLines_;
    std::vector<TNegativeIonLine> negativeIonLines_;
    std::vector<int32_t> formSymbols_;
};

}  // namespace saltwise
