// The form answers and accepted texts are compared in: blanks, letter case,
// the blank before a numeral, the other spellings, the classical names and
// the subscript digits; every row of the spelling and classical-name tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/answer_form.h"

namespace saltwise {
namespace {

// Checks the functions that bring a typed answer and an accepted text to one common form, so that
// differences of typing vanish and differences of chemistry stay. Each row is a text with the form
// expected of it, and the same row type serves the fixtures for CollapseBlanks, NameForm and
// FormulaForm. Many rows expect their text back unchanged; they mark where the rewriting must
// stop. Two plain tests walk the program's own tables, so that an entry in the wrong form or a
// classical name without a row is noticed.
struct TFormCase {
    std::string Text;
    std::string Form;
};

// Shows a failing row as "text" -> "form". GoogleTest finds it through the namespace of TFormCase.
void PrintTo(const TFormCase& c, std::ostream* os) {
    *os << '"' << c.Text << "\" -> \"" << c.Form << '"';
}

class CollapseBlanksTest : public ::testing::TestWithParam<TFormCase> {};

TEST_P(CollapseBlanksTest, DropsBlanksAtTheEndsAndMakesRunsOne) {
    EXPECT_EQ(CollapseBlanks(GetParam().Text), GetParam().Form);
}

// Blanks beyond ASCII take several bytes in UTF-8, two for the no-break space and three for the
// ideographic one, so they have to be matched as sequences and not as single characters. A text of
// blanks alone ends up empty.
INSTANTIATE_TEST_SUITE_P(Blanks, CollapseBlanksTest,
                         ::testing::Values(TFormCase{"zinc iodide", "zinc iodide"},
                                           TFormCase{"zinc iodide ", "zinc iodide"},
                                           TFormCase{"\t zinc iodide", "zinc iodide"},
                                           TFormCase{"sodium  bromide", "sodium bromide"},
                                           TFormCase{"sodium \t\tbromide", "sodium bromide"},
                                           TFormCase{"a  b   c", "a b c"}, TFormCase{" \t ", ""},
                                           TFormCase{"", ""},
                                           // No-break and ideographic spaces look like blanks.
                                           TFormCase{"zinc\u00A0iodide\u00A0", "zinc iodide"},
                                           TFormCase{"\u3000zinc \u3000iodide", "zinc iodide"},
                                           // Not a line end.
                                           TFormCase{"zinc\niodide", "zinc\niodide"}));

class NameFormTest : public ::testing::TestWithParam<TFormCase> {};

TEST_P(NameFormTest, BringsTheNameToForm) {
    EXPECT_EQ(NameForm(GetParam().Text), GetParam().Form);
}

// The blank before a bracket goes only if the bracket is closed and holds a Roman numeral: iron
// (III) becomes iron(iii), while iron (3), iron () and the unclosed iron (III keep theirs. Lower
// case is applied to ASCII letters alone, which is why the É stays a capital beside a small tain.
INSTANTIATE_TEST_SUITE_P(CaseAndNumerals, NameFormTest,
                         ::testing::Values(TFormCase{"Iron(III) Chloride", "iron(iii) chloride"},
                                           TFormCase{"IRON(iii) CHLORIDE", "iron(iii) chloride"},
                                           TFormCase{"iron (III) chloride", "iron(iii) chloride"},
                                           TFormCase{"iron  (III)  chloride", "iron(iii) chloride"},
                                           TFormCase{"lead (iv) oxide", "lead(iv) oxide"},
                                           // Only a Roman numeral loses the blank before it.
                                           TFormCase{"iron (3) chloride", "iron (3) chloride"},
                                           TFormCase{"iron () chloride", "iron () chloride"},
                                           TFormCase{"iron (III chloride", "iron (iii chloride"},
                                           // Letters beyond ASCII keep their case.
                                           TFormCase{"ÉTAIN", "Étain"}));

// One row for each row of Spellings, and the sulph- words of the catalogues.
INSTANTIATE_TEST_SUITE_P(TypingSlips, NameFormTest,
                         ::testing::Values(TFormCase{"sodium chloride.", "sodium chloride"},
                                           TFormCase{"sodium chloride . ", "sodium chloride"},
                                           TFormCase{"sodium chloride..", "sodium chloride."},
                                           TFormCase{".", ""},
                                           TFormCase{"copper(ll) bromide", "copper(ii) bromide"},
                                           TFormCase{"iron (lll) chloride", "iron(iii) chloride"},
                                           TFormCase{"lead(lV) oxide", "lead(iv) oxide"},
                                           TFormCase{"manganate(vll)", "manganate(vii)"},
                                           // Only brackets that hold a numeral's letters.
                                           TFormCase{"(lx)", "(lx)"}, TFormCase{"(all)", "(all)"},
                                           TFormCase{"copper(LL) bromide", "copper(ll) bromide"},
                                           TFormCase{"iron(ll chloride", "iron(ll chloride"}));

// A blank is put in after hydrogen when a letter follows directly, so the word alone and
// hydrogen(i) are left as they are. The steps build on each other: Hydrogensulphate is put in
// lower case, split and respelled to give hydrogen sulfate.
INSTANTIATE_TEST_SUITE_P(
    OneWordHydrogen, NameFormTest,
    ::testing::Values(TFormCase{"sodium hydrogencarbonate", "sodium hydrogen carbonate"},
                      TFormCase{"sodium dihydrogenphosphate", "sodium dihydrogen phosphate"},
                      TFormCase{"Sodium Hydrogensulphate", "sodium hydrogen sulfate"},
                      TFormCase{"sodium monohydrogenphosphate", "sodium monohydrogen phosphate"},
                      TFormCase{"hydrogen", "hydrogen"}, TFormCase{"hydrogen(i)", "hydrogen(i)"}));

// Variants are replaced inside longer words too, as thiosulphate, bisulphate and hydrosulphuric
// show. The last two rows check that a preferred spelling is not changed again.
INSTANTIATE_TEST_SUITE_P(Spellings, NameFormTest,
                         ::testing::Values(TFormCase{"aluminum sulfate", "aluminium sulfate"},
                                           TFormCase{"cesium chloride", "caesium chloride"},
                                           TFormCase{"sodium sulphate", "sodium sulfate"},
                                           TFormCase{"sodium sulphite", "sodium sulfite"},
                                           TFormCase{"sodium sulphide", "sodium sulfide"},
                                           TFormCase{"sodium thiosulphate", "sodium thiosulfate"},
                                           TFormCase{"sodium bisulphate", "sodium bisulfate"},
                                           TFormCase{"Sulphuric acid", "sulfuric acid"},
                                           TFormCase{"sulphurous acid", "sulfurous acid"},
                                           TFormCase{"hydrosulphuric acid", "hydrosulfuric acid"},
                                           TFormCase{"aluminium sulfate", "aluminium sulfate"},
                                           TFormCase{"caesium chloride", "caesium chloride"}));

// One row for each row of ClassicalNames.
const std::vector<TFormCase> ClassicalRows = {
    {"ferrous chloride", "iron(ii) chloride"},      {"ferric chloride", "iron(iii) chloride"},
    {"cuprous oxide", "copper(i) oxide"},           {"cupric oxide", "copper(ii) oxide"},
    {"stannous fluoride", "tin(ii) fluoride"},      {"stannic oxide", "tin(iv) oxide"},
    {"plumbous nitrate", "lead(ii) nitrate"},       {"plumbic oxide", "lead(iv) oxide"},
    {"mercurous chloride", "mercury(i) chloride"},  {"mercuric oxide", "mercury(ii) oxide"},
    {"cobaltous chloride", "cobalt(ii) chloride"},  {"cobaltic oxide", "cobalt(iii) oxide"},
    {"chromous chloride", "chromium(ii) chloride"}, {"chromic oxide", "chromium(iii) oxide"},
    {"manganous sulfate", "manganese(ii) sulfate"}, {"manganic oxide", "manganese(iii) oxide"},
    {"nickelous sulfate", "nickel(ii) sulfate"},    {"nickelic oxide", "nickel(iii) oxide"},
    {"aurous chloride", "gold(i) chloride"},        {"auric chloride", "gold(iii) chloride"},
};

INSTANTIATE_TEST_SUITE_P(Classical, NameFormTest, ::testing::ValuesIn(ClassicalRows));

// Guards the rows above against the table growing: a new entry in ClassicalNames fails here until
// ClassicalRows has a name that begins with it.
TEST(ClassicalNames, EveryRowHasItsTestRow) {
    for (const TClassicalName& classical : ClassicalNames) {
        const bool tested =
            std::any_of(ClassicalRows.begin(), ClassicalRows.end(), [&](const TFormCase& row) {
                // The added blank makes this a match of the whole word; without it a row for
                // ferricyanide would count as the test of ferric.
                return row.Text.starts_with(std::string(classical.Classical) + " ");
            });
        EXPECT_TRUE(tested) << classical.Classical;
    }
}

TEST(Spellings, EveryRowIsOfLowerCaseLetters) {
    // The form is in lower case before the spellings are replaced.
    for (const TSpelling& spelling : Spellings) {
        // Both columns are checked. A capital in Variant could not match a text already in lower
        // case, and one in Preferred would put a capital back into the finished form.
        for (const std::string_view word : {spelling.Variant, spelling.Preferred}) {
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
                return c >= 'a' && c <= 'z';
            })) << word;
        }
    }
}

// A classical name is replaced as a whole word with an ion after it. Ferric alone, ferric at the
// end and ferricyanide therefore stay, and so does chromic acid, which would otherwise turn into
// chromium(iii) acid.
INSTANTIATE_TEST_SUITE_P(
    ClassicalOnlyBeforeANegativeIon, NameFormTest,
    ::testing::Values(TFormCase{"Ferric  Chloride", "iron(iii) chloride"},
                      TFormCase{"ferric hydrogen sulphate", "iron(iii) hydrogen sulfate"},
                      // Chromic acid is the acid of chromate, not a chromium compound.
                      TFormCase{"chromic acid", "chromic acid"},
                      TFormCase{"Chromic Acid", "chromic acid"}, TFormCase{"ferric", "ferric"},
                      TFormCase{"chloride ferric", "chloride ferric"},
                      TFormCase{"ferricyanide", "ferricyanide"}));

// The same form as NameForm in case, blanks and spelling, but one step short: Ferric Sulphate
// gives ferric sulfate here, where NameForm would go on to iron(iii) sulfate.
TEST(SpelledNameForm, KeepsTheClassicalNames) {
    EXPECT_EQ(SpelledNameForm("Ferric Sulphate"), "ferric sulfate");
    EXPECT_EQ(SpelledNameForm("iron (III) sulfate"), "iron(iii) sulfate");
}

class FormulaFormTest : public ::testing::TestWithParam<TFormCase> {};

TEST_P(FormulaFormTest, BringsTheFormulaToForm) {
    EXPECT_EQ(FormulaForm(GetParam().Text), GetParam().Form);
}

// Unlike in names, blanks inside a formula are dropped altogether and letter case is kept, since
// case tells elements apart: CO is not Co. Subscript digits are turned into plain ones, and then
// the groups are rewritten, so Ni(CH₃CO₂)₂ passes through Ni(CH3CO2)2 to Ni(C2H3O2)2. The digits
// are the UTF-8 bytes E2 82 80 to E2 82 89; the last rows try a sequence cut off after two bytes
// and 8A, the first value past the range, and both must come back untouched.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaFormTest,
    ::testing::Values(TFormCase{"Fe(ClO₄)₃", "Fe(ClO4)3"}, TFormCase{"₀₁₂₃₄₅₆₇₈₉", "0123456789"},
                      TFormCase{"C₁₂H₂₂O₁₁", "C12H22O11"}, TFormCase{"Fe₂(SO4)₃", "Fe2(SO4)3"},
                      TFormCase{" CaCl2\t", "CaCl2"}, TFormCase{"H2  SO4", "H2SO4"},
                      TFormCase{"K Br", "KBr"}, TFormCase{"KBr.", "KBr"},
                      TFormCase{"KBr..", "KBr."},
                      // Written forms of a group of atoms.
                      TFormCase{"KCH3COO", "KC2H3O2"}, TFormCase{"Ni(CH3COO)2", "Ni(C2H3O2)2"},
                      TFormCase{"Ni(CH₃CO₂)₂", "Ni(C2H3O2)2"}, TFormCase{"CH3COOH", "HC2H3O2"},
                      TFormCase{"CH3CO2H", "HC2H3O2"}, TFormCase{"Zn(CNS)2", "Zn(SCN)2"},
                      TFormCase{"KCNS", "KSCN"}, TFormCase{"Kcns", "Kcns"},
                      // Letter case and parentheses stay.
                      TFormCase{"CO", "CO"}, TFormCase{"nacl", "nacl"}, TFormCase{"CaOH2", "CaOH2"},
                      // Superscripts and broken sequences are no subscripts.
                      TFormCase{"Fe²⁺", "Fe²⁺"}, TFormCase{"Fe\xE2\x82", "Fe\xE2\x82"},
                      TFormCase{"Fe\xE2\x82\x8A", "Fe\xE2\x82\x8A"}));

}  // namespace
}  // namespace saltwise
