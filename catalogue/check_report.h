// What saltwise-cli check reports for the text of one catalogue file: the
// rules of catalogue/rules.h that its lines break, each as a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"
#include "catalogue/rules.h"

namespace saltwise {

// One thing wrong with a catalogue, or worth a second look.
struct TFinding {
    TSeverity Severity;
    int64_t Line;  // 1-based; 0 when the finding concerns the whole file
    std::string Message;
};

// What checking one file found.
struct TFileReport {
    std::vector<TFinding> Findings;   // in line order
    bool Unreadable = false;          // a line the loader cannot read
    int64_t FirstUnreadableLine = 0;  // the first such line, where the loader stops; 0: none
    int64_t Entries = 0;              // data lines, that is ions, in the file
};

// What a check keeps of a catalogue for comparing its compounds: the first
// entry of every ion (a repeated one is an error already), with its line.
template <typename TRecord>
struct TKeptIons {
    // The entries of at most this many lines are kept; a catalogue with more
    // is not compared.
    static constexpr std::size_t MostKept = std::size_t{1} << 16;

    std::vector<TRecord> Ions;
    std::vector<int64_t> Lines;
    bool All = true;  // false when there were more than MostKept
};

// Checks the bytes of a positive-ion catalogue (anions.txt). When given, kept
// receives the first entry of every ion, and exclusions learns every entry.
TFileReport CheckPositiveIonsText(std::string_view bytes, TKeptIons<TPositiveIon>* kept = nullptr,
                                  TExclusionsReader* exclusions = nullptr);

// Checks the bytes of a negative-ion catalogue (cations.txt), as CheckPositiveIonsText does.
TFileReport CheckNegativeIonsText(std::string_view bytes, TKeptIons<TNegativeIon>* kept = nullptr,
                                  TExclusionsReader* exclusions = nullptr);

}  // namespace saltwise
