// Formulas spelt for speech: every symbol, count, bracket and charge heard,
// so that formulas that look alike in small digits sound different.
#include <gtest/gtest.h>

#include <string>

#include "nomenclature/spoken.h"

namespace saltwise {
namespace {

// Whole sentences are passed as well as bare formulas, so SpokenText has to pick the formulas out
// of running text and leave the words, numbers and punctuation around them alone.
TEST(SpokenText, SpellsEachFormula) {
    const struct {
        std::string Text;
        std::string Spoken;
    } cases[] = {
        {"Sr(NO\u2083)\u2082", "S r, open bracket, N O 3, close bracket, 2"},
        {"Sr(NO\u2082)\u2082", "S r, open bracket, N O 2, close bracket, 2"},
        {"Ba\u00B2\u207A", "B a, 2 plus"},
        {"Cl\u207B", "C l, minus"},
        {"SO\u2084\u00B2\u207B", "S O 4, 2 minus"},
        {"Fe\u00B3\u207A", "F e, 3 plus"},
        {"Hg\u2082\u00B2\u207A", "H g 2, 2 plus"},
        {"NaCl", "N a C l"},
        {"CoCO\u2083", "C o C O 3"},
        {"H2SO4", "H 2 S O 4"},
        {"Fe\u2082(SO\u2084)\u2083", "F e 2, open bracket, S O 4, close bracket, 3"},
        {"(NH\u2084)\u2083PO\u2084", "open bracket, N H 4, close bracket, 3, P O 4"},
        {"Ca(H\u2082PO\u2084)\u2082", "C a, open bracket, H 2 P O 4, close bracket, 2"},
        {"Na\u2081\u2082", "N a 12"},
        {"NH\u2084\u207A", "N H 4, plus"},
        // Words that are no formula, and names, stay as they are.
        {"barium chlorite", "barium chlorite"},
        {"iron(III) sulfate", "iron(III) sulfate"},
        {"No", "No"},
        {"I", "I"},
        {"False! Correct is: Ba(ClO\u2082)\u2082",
         "False! Correct is: B a, open bracket, C l O 2, close bracket, 2"},
        {"Hint: Cl\u207B has charge 1\u2212, so three of them balance iron(III), Fe\u00B3\u207A",
         "Hint: C l, minus has charge 1\u2212, so three of them balance iron(III), F e, 3 plus"},
        {"2 \u00D7 (+3) and 2 \u00D7 (\u22122)", "2 \u00D7 (+3) and 2 \u00D7 (\u22122)"},
        {"NaCl \u2014 your answer: nacl\nKBr \u2014 correct: KBr.",
         "N a C l \u2014 your answer: nacl\nK B r \u2014 correct: K B r."},
        {"", ""},
        {"Na\uFFFD", "Na\uFFFD"},
    };
    for (const auto& c : cases) {
        // The text goes into the message because all cases share one test and a failure doesn't
        // stop the loop.
        EXPECT_EQ(SpokenText(c.Text), c.Spoken) << c.Text;
    }
}

}  // namespace
}  // namespace saltwise
