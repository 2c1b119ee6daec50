#include "exercise/answer_form.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The no-break space U+00A0 and the ideographic space U+3000 in UTF-8: they
// look like a blank and are read as one.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";

// The length of the blank at text[at], 0 when none begins there.
std::size_t BlankLength(std::string_view text, std::size_t at) {
    if (IsBlank(text[at])) {
        return 1;
    }
    const std::string_view rest = text.substr(at);
    return rest.starts_with(NoBreakSpace)       ? NoBreakSpace.size()
           : rest.starts_with(IdeographicSpace) ? IdeographicSpace.size()
                                                : 0;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsRomanLetter(char c) {
    return std::string_view("ivxlcdm").find(c) != std::string_view::npos;
}

// Whether text holds "(", one or more Roman numeral letters and ")" at `at`.
bool RomanNumeralAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '(') {
        return false;
    }
    std::size_t end = at + 1;
    while (end < text.size() && IsRomanLetter(text[end])) {
        ++end;
    }
    return end > at + 1 && end < text.size() && text[end] == ')';
}

bool IsLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A lower-case l typed for the I of a Roman numeral read as I: in brackets
// that hold only the letters I, i, l, V and v, and at least one l
// (copper(ll), iron(lIl), lead(lV)). A charge numeral has no L, and an
// upper-case L looks like no I.
void ReadLetterLAsI(std::string& form) {
    for (std::size_t open = form.find('('); open != std::string::npos;
         open = form.find('(', open + 1)) {
        const std::size_t close = form.find(')', open);
        if (close == std::string::npos) {
            return;
        }
        const std::string_view inner = std::string_view(form).substr(open + 1, close - open - 1);
        const bool numeral =
            !inner.empty() && inner.find_first_not_of("IilVv") == std::string::npos;
        if (numeral && inner.find('l') != std::string::npos) {
            std::replace(form.begin() + static_cast<std::ptrdiff_t>(open),
                         form.begin() + static_cast<std::ptrdiff_t>(close), 'l', 'I');
        }
    }
}

// A blank after every "hydrogen" that a letter follows: the one-word IUPAC
// forms hydrogencarbonate and dihydrogenphosphate are the names of
// hydrogen carbonate and dihydrogen phosphate.
std::string PartGluedHydrogen(std::string_view form) {
    constexpr std::string_view Hydrogen = "hydrogen";
    std::string result;
    result.reserve(form.size() + 2);
    std::size_t at = 0;
    for (std::size_t found = form.find(Hydrogen); found != std::string_view::npos;
         found = form.find(Hydrogen, at)) {
        const std::size_t end = found + Hydrogen.size();
        result += form.substr(at, end - at);
        if (end < form.size() && IsLowerLetter(form[end])) {
            result += ' ';
        }
        at = end;
    }
    result += form.substr(at);
    return result;
}

// The text without one full stop at its end, and the blanks before it.
std::string WithoutFullStop(std::string text) {
    if (text.ends_with('.')) {
        text.pop_back();
        while (!text.empty() && IsBlank(text.back())) {
            text.pop_back();
        }
    }
    return text;
}

// Every occurrence of `from`, left to right, replaced by `to`.
std::string ReplaceEvery(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, at)) {
        result += text.substr(at, found - at);
        result += to;
        at = found + from.size();
    }
    result += text.substr(at);
    return result;
}

// The systematic name of a classical one in lower case, e.g. iron(iii); empty
// when the word is no classical name.
std::string SystematicName(std::string_view word) {
    for (const TClassicalName& classical : ClassicalNames) {
        if (classical.Classical == word) {
            std::string name(classical.Element);
            name += '(';
            for (const char c : RomanNumerals[static_cast<std::size_t>(classical.Charge - 1)]) {
                name += LowerAscii(c);
            }
            name += ')';
            return name;
        }
    }
    return {};
}

}  // namespace

std::string CollapseBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool blankPending = false;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t blank = BlankLength(text, at); blank > 0) {
            blankPending = !result.empty();
            at += blank;
            continue;
        }
        if (blankPending) {
            result += ' ';
            blankPending = false;
        }
        result += text[at++];
    }
    return result;
}

std::string SpelledNameForm(std::string_view name) {
    std::string lower = WithoutFullStop(CollapseBlanks(name));
    ReadLetterLAsI(lower);
    for (char& c : lower) {
        c = LowerAscii(c);
    }
    std::string form;
    form.reserve(lower.size());
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] == ' ' && RomanNumeralAt(lower, i + 1)) {
            continue;  // a blank before the numeral of a charge, e.g. iron (III)
        }
        form += lower[i];
    }
    for (const TSpelling& spelling : Spellings) {
        form = ReplaceEvery(form, spelling.Variant, spelling.Preferred);
    }
    return PartGluedHydrogen(form);
}

std::string NameForm(std::string_view name) {
    std::string form = SpelledNameForm(name);
    const std::size_t blank = form.find(' ');
    if (blank == std::string::npos) {
        return form;
    }
    // A classical name stands for a positive ion only before a negative ion's
    // name: chromic acid is the acid of chromate, not a chromium compound.
    const std::string_view rest = std::string_view(form).substr(blank + 1);
    if (rest == "acid" || rest.starts_with("acid ")) {
        return form;
    }
    const std::string systematic = SystematicName(std::string_view(form).substr(0, blank));
    if (systematic.empty()) {
        return form;
    }
    return systematic + form.substr(blank);
}

std::string FormulaForm(std::string_view formula) {
    std::string collapsed = WithoutFullStop(CollapseBlanks(formula));
    std::erase(collapsed, ' ');
    std::string form;
    form.reserve(collapsed.size());
    for (std::size_t i = 0; i < collapsed.size(); ++i) {
        // U+2080..U+2089 are E2 82 80..89 in UTF-8.
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(collapsed[at]); };
        if (i + 2 < collapsed.size() && byte(i) == 0xE2 && byte(i + 1) == 0x82 &&
            byte(i + 2) >= 0x80 && byte(i + 2) <= 0x89) {
            form += static_cast<char>('0' + (byte(i + 2) - 0x80));
            i += 2;
            continue;
        }
        form += collapsed[i];
    }
    for (const TSpelling& spelling : FormulaSpellings) {
        form = ReplaceEvery(form, spelling.Variant, spelling.Preferred);
    }
    return form;
}

}  // namespace saltwise
