/*
 * Gathers the words of all known names, cut down to the compared form, and finds the one known
 * word that a typed word most likely misspells. The constructor sends each name through Add, which
 * splits it into words, drops their numerals and files each new word under its length. Respelt
 * reads those lists and measures candidates with EditDistance, while Knows and IonOfElement are
 * plain lookups. Nothing is added once construction ends, so the queries only read.
 */
#include "exercise/name_words.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/answer_form.h"
#include "exercise/reading.h"
#include "nomenclature/elements.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/other_ions.h"

namespace saltwise {
namespace {

// How far a typed word may be from a known word to count as its misspelling:
// one slip in a word of four to seven letters, two in a longer one, none in a
// shorter one.
std::size_t SlipsAllowed(std::size_t length) {
    if (length < 4) {
        return 0;
    }
    return length < 8 ? 1 : 2;
}

bool IsLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Whether the text after a word's letters is nothing, or a charge in
// brackets: (iii), (3), (+3).
bool IsNumeral(std::string_view text) {
    // A word without a numeral leaves nothing after its letters and passes. Only the shape of a
    // numeral is tested, not its value, since Respelt hands it back unchanged.
    if (text.empty()) {
        return true;
    }
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
        return false;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    return std::all_of(inner.begin(), inner.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+';
    });
}

// The word before the brackets of a numeral: mercury(i) is mercury.
std::string_view Bare(std::string_view word) {
    // Without a bracket find gives npos and the whole word is kept; a word that starts with a
    // bracket becomes empty, which Add skips.
    return word.substr(0, word.find('('));
}

// The element a group A ion is named from: "iod_ine" is iodine.
std::string ElementName(std::string_view catalogueName) {
    std::string name(catalogueName);
    std::erase(name, '_');
    return name;
}

}  // namespace

TNameWords::TNameWords(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    for (const TPositiveIon& positiveIon : positiveIons) {
        Add(positiveIon.Name);
        if (ammonium_ == nullptr && NameForm(positiveIon.Name) == "ammonium") {
            ammonium_ = &positiveIon;
        }
    }
    Add(HydrogenIon().Name);
    for (const TNegativeIon& negativeIon : negativeIons) {
        // An ion that can carry hydrogen is added both with one hydrogen and, below, with none.
        // For the other ions the second name is a repeat, which Add ignores.
        const std::string name = NegativeIonName(negativeIon, negativeIon.MaxH > 0 ? 1 : 0);
        Add(name);
        Add(AlternateName(name));
        Add(NegativeIonName(negativeIon, 0));
        Add(AlternateName(NegativeIonName(negativeIon, 0)));
        const std::string acid = CompoundName(HydrogenIon(), negativeIon, 1, 0);
        Add(acid, true);
        Add(AlternateName(acid), true);
        if (negativeIon.Group == 'A') {
            const std::string element = NameForm(ElementName(negativeIon.Name));
            // The key is in the compared form because IonOfElement is asked with words in that
            // form. If two ions gave the same element name, emplace would keep the first.
            elementIons_.emplace(element, &negativeIon);
        }
    }
    // Words of names that no catalogue line gives whole.
    for (const std::string_view word : {"dihydrogen", "monohydrogen", "acid"}) {
        // Added without the acid flag, so a word that the acid names above brought in, such as
        // "acid", loses its mark and can be matched in any name.
        Add(word);
    }
    for (const TElement& element : Elements) {
        // Element names must be known words so that Respelt leaves them alone: iodine is one
        // letter from iodide and would otherwise be mended as a misspelling, not recognised as an
        // element named for its ion.
        Add(element.Name);
    }
    for (const TOtherIon& ion : OtherIons) {
        Add(ion.Name);
        Add(OtherIonAcidName(ion), true);
    }
    for (const TClassicalName& classical : ClassicalNames) {
        Add(classical.Classical);
    }
}

void TNameWords::Add(std::string_view text, bool acid) {
    const std::string form = NameForm(text);
    std::string_view rest = form;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string word(Bare(rest.substr(0, blank)));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        if (word.empty()) {
            continue;
        }
        // Each word enters byLength_ once, on its first insertion. A second copy would stand at
        // the same distance as the first and make Respelt see a tie.
        if (words_.insert(word).second) {
            byLength_[word.size()].push_back(word);
            if (acid) {
                acidWords_.insert(word);
            }
        } else if (!acid) {
            // One use outside an acid name is enough to clear the mark. As a word already known is
            // never marked later, the result does not depend on the order of the calls.
            acidWords_.erase(word);
        }
    }
}

bool TNameWords::Knows(std::string_view word) const {
    return words_.contains(std::string(Bare(word)));
}

std::optional<std::string> TNameWords::Respelt(std::string_view word, bool inAcid) const {
    const std::string_view bare = Bare(word);
    const std::size_t allowed = SlipsAllowed(bare.size());
    if (allowed == 0 || !IsLetters(bare) || !IsNumeral(word.substr(bare.size())) || Knows(bare)) {
        return std::nullopt;
    }
    // Starting one above the bound means a word is accepted only when its distance is within it. A
    // word exactly one beyond may set tied, but found stays null until a nearer word clears the
    // flag.
    std::size_t nearest = allowed + 1;
    const std::string* found = nullptr;
    bool tied = false;
    // Each insertion or deletion changes the length by one, so words outside this range cannot be
    // near enough. The subtraction cannot wrap: one slip needs at least four letters, two at least
    // eight.
    for (std::size_t length = bare.size() - allowed; length <= bare.size() + allowed; ++length) {
        const auto words = byLength_.find(length);
        if (words == byLength_.end()) {
            continue;
        }
        for (const std::string& known : words->second) {
            // chlorid is one slip from both chloride and chloric; without this skip the two would
            // tie and nothing would be returned.
            if (!inAcid && acidWords_.contains(known)) {
                continue;
            }
            const std::size_t distance = EditDistance(bare, known);
            if (distance < nearest) {
                nearest = distance;
                found = &known;
                tied = false;
            } else if (distance == nearest) {
                tied = true;
            }
        }
    }
    if (found == nullptr || tied) {
        return std::nullopt;
    }
    // The numeral goes back on as typed: coper(ii) becomes copper(ii).
    return *found + std::string(word.substr(bare.size()));
}

const TNegativeIon* TNameWords::IonOfElement(std::string_view word) const {
    const auto found = elementIons_.find(std::string(word));
    return found == elementIons_.end() ? nullptr : found->second;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Three rows of the table of distances between the prefixes: the row
    // before the last is needed for a swap.
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> last(b.size() + 1);
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        // The row for an empty prefix of a: reaching the first j bytes of b takes j insertions. It
        // is also the answer when a is empty.
        last[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            // Two neighbouring bytes that stand crossed cost one on top of the distance before
            // both: "ou" against "uo" gives before[0] + 1 = 1, where substitutions give 2. The
            // test on i also keeps before from being read until it holds a real row.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        // The two swaps move each row back by one and reuse the oldest as the next row, whose
        // stale values are overwritten. The finished row is therefore in last, which is what the
        // return reads.
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

}  // namespace saltwise
