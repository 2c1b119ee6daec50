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

// Another name of a negative ion (or of the word of its acid) that teachers
// and exam boards use, and the catalogue's usual name it stands for, both in
// compared form (lower case): the IUPAC names of the organic ions, and the
// oxidation state written out as British schools and IUPAC 2005 write it.
// An answer may use the other name where the question's name has the usual
// one, as a whole word; never the other way round, so that no other name
// makes two ions one.
struct TOtherIonName {
    std::string_view Usual;
    std::string_view Other;
};

inline constexpr std::array<TOtherIonName, 32> OtherIonNames = {{
    {"acetate", "ethanoate"},
    {"oxalate", "ethanedioate"},
    {"permanganate", "manganate(vii)"},
    {"manganate", "manganate(vi)"},
    {"chromate", "chromate(vi)"},
    {"dichromate", "dichromate(vi)"},
    {"sulfate", "sulfate(vi)"},
    {"sulfite", "sulfate(iv)"},
    {"nitrate", "nitrate(v)"},
    {"nitrite", "nitrate(iii)"},
    {"hypochlorite", "chlorate(i)"},
    {"chlorite", "chlorate(iii)"},
    {"chlorate", "chlorate(v)"},
    {"perchlorate", "chlorate(vii)"},
    {"hypobromite", "bromate(i)"},
    {"bromate", "bromate(v)"},
    {"iodate", "iodate(v)"},
    {"periodate", "iodate(vii)"},
    {"phosphate", "phosphate(v)"},
    {"arsenate", "arsenate(v)"},
    {"arsenite", "arsenate(iii)"},
    {"acetic", "ethanoic"},
    {"oxalic", "ethanedioic"},
    {"sulfuric", "sulfuric(vi)"},
    {"sulfurous", "sulfuric(iv)"},
    {"nitric", "nitric(v)"},
    {"nitrous", "nitric(iii)"},
    {"hypochlorous", "chloric(i)"},
    {"chlorous", "chloric(iii)"},
    {"chloric", "chloric(v)"},
    {"perchloric", "chloric(vii)"},
    {"phosphoric", "phosphoric(v)"},
}};

// Written forms of a group of atoms in a formula and the form the catalogues
// use, applied in this order wherever they stand (KCH3COO, Ni(CH3COO)2,
// Zn(CNS)2, CH3COOH). Letter case counts.
inline constexpr std::array<TSpelling, 5> FormulaSpellings = {{
    {"CH3COOH", "HC2H3O2"},
    {"CH3CO2H", "HC2H3O2"},
    {"CH3COO", "C2H3O2"},
    {"CH3CO2", "C2H3O2"},
    {"CNS", "SCN"},
}};

// Blanks, tabs, no-break spaces (U+00A0) and ideographic spaces (U+3000) at
// either end dropped, and every run of them inside made one blank.
std::string CollapseBlanks(std::string_view text);

// The form of a name without its classical names: blanks collapsed, one full
// stop at the end dropped, ASCII letters in lower case, no blank before the
// "(" of a Roman numeral (iron (III) -> iron(iii)), a lower-case l typed for
// the I of a numeral read as I (copper(ll) -> copper(ii)), a word glued to
// the hydrogen before it parted (hydrogencarbonate -> hydrogen carbonate),
// and the preferred spelling of every word.
std::string SpelledNameForm(std::string_view name);

// The form two names are compared in: SpelledNameForm, and a classical name
// standing first, before the negative ion's name, turned into the systematic
// one (ferric chloride -> iron(iii) chloride; chromic acid stays).
std::string NameForm(std::string_view name);

// The form two formulas are compared in: no blanks, one full stop at the end
// dropped, the subscript digits made ASCII digits and FormulaSpellings
// applied. Letter case and parentheses stay as they are.
std::string FormulaForm(std::string_view formula);

}  // namespace saltwise
