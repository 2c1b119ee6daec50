/*
 * Looks for one sort of mistake at a time in a name in its compared form. The Mend functions split
 * the form into words, change or turn them, and return the mended form with a note and a class, or
 * nothing when their mistake is not there. None of them compares the result with the compound
 * asked, and MendOrder alone reads it back. OtherIonInName does take the asked compound and
 * returns a finished hint, with no mended name. No state is kept between calls.
 */
#include "exercise/name_mistakes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_limits.h"
#include "exercise/answer_form.h"
#include "exercise/ion_stems.h"
#include "exercise/ion_text.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/other_ions.h"

namespace saltwise {
namespace {

// The Greek counts of molecular names, the forms that drop their vowel
// before "oxide" (monoxide, pentoxide) after the full ones.
constexpr std::array<std::string_view, 14> GreekCounts = {"mono", "di",    "tri",  "tetra", "penta",
                                                          "hexa", "hepta", "octa", "mon",   "tetr",
                                                          "pent", "hex",   "hept", "oct"};

// The most words a name is turned round in: more are no name of two ions.
constexpr std::size_t MostTurnedWords = 6;

// The words of a name in its compared form, whose words one blank parts.
std::vector<std::string> Words(std::string_view form) {
    std::vector<std::string> words;
    while (!form.empty()) {
        const std::size_t blank = form.find(' ');
        words.emplace_back(form.substr(0, blank));
        // The test for npos is needed: npos + 1 wraps to 0, so the last word would be taken again
        // without end.
        form = blank == std::string_view::npos ? std::string_view() : form.substr(blank + 1);
    }
    return words;
}

// The words from `from` up to `to` with a blank between each two.
std::string Joined(const std::vector<std::string>& words, std::size_t from = 0,
                   std::size_t to = std::string::npos) {
    // `to` is exclusive, and its default runs to the last word.
    std::string text;
    for (std::size_t i = from; i < words.size() && i < to; ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words[i];
    }
    return text;
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // Three items get a comma before the second and "and" before the third; a single item
            // gets neither.
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

}  // namespace

std::optional<TNameMend> MendSpelling(std::string_view form, const TNameWords& words) {
    std::vector<std::string> mended = Words(form);
    // Settled before the loop, which may respell the last word itself. A lone "acid" does not
    // count as an acid's name.
    const bool inAcid = mended.size() > 1 && mended.back() == "acid";
    std::vector<std::string> notes;
    for (std::string& word : mended) {
        if (const std::optional<std::string> respelt = words.Respelt(word, inAcid)) {
            // The words without their numerals: mercruy is spelt mercury.
            notes.push_back(word.substr(0, word.find('(')) + " is spelt " +
                            respelt->substr(0, respelt->find('(')));
            // Replaced only after the note has quoted the word as it was given. The loop goes on,
            // so several misspelt words are mended and listed together.
            word = *respelt;
        }
    }
    if (notes.empty()) {
        return std::nullopt;
    }
    return TNameMend{THintClass::Misspelt, Listed(notes), Joined(mended)};
}

std::optional<TNameMend> MendElementForIon(std::string_view form, const TNameWords& words) {
    std::vector<std::string> mended = Words(form);
    // A single word names no compound, so an element standing alone is not taken for an ion.
    if (mended.size() < 2) {
        return std::nullopt;
    }
    std::string& last = mended.back();
    const TNegativeIon* ion = words.IonOfElement(last);
    if (ion == nullptr) {
        return std::nullopt;
    }
    const std::string ionName = NegativeIonName(*ion, 0);
    std::string note =
        last + " is the element; its ion is " + ionName + ", " + IonText(ion->Symbol, ion->Charge);
    // `last` refers into `mended`, so the note above had to be built first. NameForm keeps the
    // mended name in the compared form: "potassium iodine" becomes "potassium iodide", with the
    // note that iodine is the element.
    last = NameForm(ionName);
    return TNameMend{THintClass::ElementForIon, std::move(note), Joined(mended)};
}

std::optional<TNameMend> MendAmmonia(std::string_view form, const TNameWords& words) {
    std::vector<std::string> mended = Words(form);
    const TPositiveIon* ammonium = words.Ammonium();
    // Ammonia alone may be meant as the molecule, so another word must follow it. Without an
    // ammonium ion among the words there is nothing to mend to.
    if (ammonium == nullptr || mended.size() < 2 || mended.front() != "ammonia") {
        return std::nullopt;
    }
    mended.front() = "ammonium";
    // An ion listed without charges is shown with 1; otherwise the first one listed is shown.
    const int32_t charge = ammonium->Charges.empty() ? 1 : ammonium->Charges.front();
    return TNameMend{THintClass::AmmoniaForAmmonium,
                     "ammonia is the molecule " + SubscriptFormula("NH3") +
                         "; the ion is ammonium, " + IonText(ammonium->Symbol, charge),
                     Joined(mended)};
}

std::optional<TNameMend> MendGreekCounts(std::string_view form, const TNameWords& words) {
    std::vector<std::string> mended = Words(form);
    bool found = false;
    for (std::string& word : mended) {
        // A known word is kept whole even if it begins like a count, as dichromate does with di-.
        if (words.Knows(word)) {
            continue;
        }
        for (const std::string_view count : GreekCounts) {
            // A count comes off only if a known word remains. For "monoxide", "mono" leaves the
            // unknown "xide", so the search goes on to "mon", which leaves "oxide".
            if (word.size() > count.size() && word.starts_with(count) &&
                words.Knows(word.substr(count.size()))) {
                word.erase(0, count.size());
                found = true;
                break;
            }
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return TNameMend{THintClass::GreekCounts,
                     "the name of an ionic compound gives no counts: the charges fix them",
                     Joined(mended)};
}

// Tries each place where the name can be parted and swaps the two parts. "hydrogen carbonate
// sodium" parted after one word gives "carbonate sodium hydrogen", and after two "sodium hydrogen
// carbonate". A name of one word has no such place and gives nothing.
std::optional<TNameMend> MendOrder(std::string_view form, const TNameReader& reader) {
    const std::vector<std::string> words = Words(form);
    // Keeps the readings to five at most.
    if (words.size() > MostTurnedWords) {
        return std::nullopt;
    }
    for (std::size_t split = 1; split < words.size(); ++split) {
        const std::string turned = Joined(words, split) + " " + Joined(words, 0, split);
        for (const TNameReading& reading : reader.Read(turned)) {
            // Other shapes do not count, since the note speaks of a positive and a negative ion.
            if (reading.Shape == TNameShape::Salt) {
                return TNameMend{THintClass::IonsReversed,
                                 "the positive ion comes first, the negative ion second", turned};
            }
        }
    }
    return std::nullopt;
}

std::optional<THint> OtherIonInName(std::string_view form, const TJudgedCompound& asked) {
    // The last word stands for the negative ion, and whatever comes before it, one word or more,
    // for the positive one.
    const std::size_t blank = form.rfind(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const TNegativeIon& meant = asked.NegativeIon;
    const std::string meantIon = IonText(HydrogenatedSymbol(meant.Symbol, asked.Hydrogens),
                                         HydrogenatedCharge(meant.Charge, asked.Hydrogens));
    const auto isMeant = [&](const TOtherIon& ion) {
        // Compared by symbol and charge, not by name. With hydrogens in the asked compound, the
        // bare ion is not the one meant and may still be told apart from it.
        return asked.Hydrogens == 0 && ion.Symbol == meant.Symbol && ion.Charge == meant.Charge;
    };
    const std::string_view before = form.substr(0, blank);
    const std::string_view last = form.substr(blank + 1);
    if (last == "acid") {
        // An acid is looked up by its whole name, as "acid" alone tells nothing of the ion. The
        // hint is given only where the asked compound has hydrogen as its positive ion.
        const std::optional<TOtherIon> ion = OtherIonOfAcidName(form);
        if (!ion || isMeant(*ion) || asked.PositiveIon.Symbol != HydrogenSymbol) {
            return std::nullopt;
        }
        const std::string acid = SubscriptFormula(CompoundFormula(
            std::string(HydrogenSymbol), 1, std::string(ion->Symbol), ion->Charge, 0));
        return THint{THintClass::IonNotInCatalogue,
                     std::string(form) + " would be " + acid + ", from " + std::string(ion->Name) +
                         ", " + IonText(ion->Symbol, ion->Charge) + "; this compound comes from " +
                         NegativeIonName(meant, 0) + ", " + meantIon};
    }
    const std::optional<TOtherIon> ion = OtherIonOfName(last);
    if (!ion || isMeant(*ion)) {
        return std::nullopt;
    }
    // Only after the compound's own positive ion, with its numeral or not.
    if (before != NameForm(PositiveIonName(asked.PositiveIon, asked.PositiveIonCharge)) &&
        before != NameForm(asked.PositiveIon.Name)) {
        return std::nullopt;
    }
    // Bromite for bromate is the ending mistaken, whether or not a catalogue
    // gives bromite.
    const THintClass stem = StemMistake(ion->Name, NegativeIonName(meant, 0));
    // Bromite and bromate share the stem "brom" and have no prefix, so the class is Ending; names
    // of different stems give None, which becomes IonNotInCatalogue.
    return THint{stem == THintClass::None ? THintClass::IonNotInCatalogue : stem,
                 std::string(ion->Name) + " would be " + IonText(ion->Symbol, ion->Charge) +
                     "; this compound has " + NegativeIonName(meant, asked.Hydrogens) + ", " +
                     meantIon};
}

}  // namespace saltwise
