// Bringing an answer and the texts it is compared with to one form, so that
// differences a learner cannot see, or that a teacher accepts, do not make a
// right answer false. The tables of other spellings and of classical names
// are the program's only home of these words.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace saltwise {

// A spelling of a word (or of a piece of a word) and the IUPAC spelling it
// counts as, in lower case: the American and British spellings of the
// catalogues' words. Every occurrence is replaced, inside words too
// (bisulphate counts as bisulfate).
struct TSpelling {
    std::string_view Variant;
    std::string_view Preferred;
};

inline constexpr std::array<TSpelling, 3> Spellings = {{
    {"aluminum", "aluminium"},
    {"cesium", "caesium"},
    {"sulph", "sulf"},  // sulphate, sulphite, sulphide, sulphur, sulphuric ...
}};

// A classical name of a positive ion and the element and charge it stands
// for: ferric is iron(III).
struct TClassicalName {
    std::string_view Classical;
    std::string_view Element;
    int32_t Charge;
};

inline constexpr std::array<TClassicalName, 20> ClassicalNames = {{
    {"ferrous", "iron", 2},       {"ferric", "iron", 3},      {"cuprous", "copper", 1},
    {"cupric", "copper", 2},      {"stannous", "tin", 2},     {"stannic", "tin", 4},
    {"plumbous", "lead", 2},      {"plumbic", "lead", 4},     {"mercurous", "mercury", 1},
    {"mercuric", "mercury", 2},   {"cobaltous", "cobalt", 2}, {"cobaltic", "cobalt", 3},
    {"chromous", "chromium", 2},  {"chromic", "chromium", 3}, {"manganous", "manganese", 2},
    {"manganic", "manganese", 3}, {"nickelous", "nickel", 2}, {"nickelic", "nickel", 3},
    {"aurous", "gold", 1},        {"auric", "gold", 3},
}};

// Blanks and tabs at either end dropped, and every run of them inside made
// one blank.
std::string CollapseBlanks(std::string_view text);

// The form of a name without its classical names: blanks collapsed, ASCII
// letters in lower case, no blank before the "(" of a Roman numeral
// (iron (III) -> iron(iii)), and the preferred spelling of every word.
std::string SpelledNameForm(std::string_view name);

// The form two names are compared in: SpelledNameForm, and a classical name
// standing first, before the negative ion's name, turned into the systematic
// one (ferric chloride -> iron(iii) chloride; chromic acid stays).
std::string NameForm(std::string_view name);

// The form two formulas are compared in: blanks collapsed and the subscript
// digits made ASCII digits. Letter case and parentheses stay as they are.
std::string FormulaForm(std::string_view formula);

}  // namespace saltwise
