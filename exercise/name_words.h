// The words a name can be made of, for telling a misspelt word from a word
// the program knows: the catalogues' ion and acid names and their other
// names, the element names and the other ions' names, all in the compared
// form (NameForm).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogue/catalogue.h"

namespace saltwise {

// The words are gathered once, when the words are made; they keep pointers
// to the catalogues, which must outlive them.
class TNameWords {
public:
    TNameWords(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

    // Whether a word in the compared form is one of the known words.
    bool Knows(std::string_view word) const;

    // The known word a typed word is a misspelling of: the one nearest to it,
    // within a bound that grows with the word's length, when no other known
    // word is as near. The first words of acid names (chloric) are taken only
    // in the name of an acid, so that chlorid is chloride. Nothing for a
    // known word, or one far from every word.
    std::optional<std::string> Respelt(std::string_view word, bool inAcid) const;

    // The catalogue's "-ide" ion of an element name in the compared form
    // (iodine: iodide); null when the catalogue has none.
    const TNegativeIon* IonOfElement(std::string_view word) const;

    // The catalogue's ammonium ion; null when it has none.
    const TPositiveIon* Ammonium() const { return ammonium_; }

private:
    void Add(std::string_view text, bool acid = false);

    std::unordered_set<std::string> words_;
    // The words that only acid names have.
    std::unordered_set<std::string> acidWords_;
    // The words by length, so that a misspelling is compared only with words
    // of about its own length.
    std::unordered_map<std::size_t, std::vector<std::string>> byLength_;
    std::unordered_map<std::string, const TNegativeIon*> elementIons_;
    const TPositiveIon* ammonium_ = nullptr;
};

// The edit distance of two texts, in bytes: insertions, deletions,
// substitutions and swaps of two neighbouring bytes each count one.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace saltwise
