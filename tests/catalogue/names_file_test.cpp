// names.txt: the reading of each kind of line, and every error a line can
// have, located at the file and its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/names_file.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

// Reads the text of a names file against a small set of ions and compares the rules, or the
// located errors, with those expected. ReadNames and CheckNamesFile collect every error in a
// report, ParseNames throws the first one, and LoadNames takes a path. The ions given here decide
// which Symbols the texts may use, so a case that names another ion needs it added to these lists.
TPositiveIons PositiveIons() {
    return {{'H', "H", "hydrogen", {1}}, {'M', "Na", "sodium", {1}}, {'T', "Fe", "iron", {2, 3}}};
}

// C2H3O2 and SO4 are used by the "accept ion" cases, as Fe is from the positive list. "Xx" must
// stay out of both lists, since a case expects it to be unknown.
TNegativeIons NegativeIons() {
    return {{'A', "N", "nitr_ogen", -3, 0},
            {'B', "SO4", "sulfate", -2, 0},
            {'B', "C2H3O2", "acetate", -1, 0}};
}

struct TLineCase {
    std::string Bytes;
    TNamesRules Rules;                // when the file reads
    std::vector<std::string> Errors;  // "file:line: message", when it does not
};

std::vector<std::string> Located(const std::vector<TNamesError>& errors) {
    std::vector<std::string> texts;
    for (const TNamesError& error : errors) {
        // The same form as the expected texts, so file, line and message are checked in one
        // comparison.
        texts.push_back(error.FileName() + ":" + std::to_string(error.LineNumber()) + ": " +
                        error.what());
    }
    return texts;
}

TEST(NamesFile, ReadsEachLineOrNamesItsError) {
    using enum TNamesVerb;
    const std::vector<TLineCase> cases = {
        {"", {}, {}},
        {"# only a comment\n\n   \t\n", {}, {}},
        {"name NH3 ammonia\n", {{Name, 1, "NH3", "ammonia"}}, {}},
        {"accept CuSO4 blue  vitriol # the old name\n", {{Accept, 1, "CuSO4", "blue vitriol"}}, {}},
        {"\xEF\xBB\xBFhide\tH2O2\tperhydroxic acid\r\n",
         {{Hide, 1, "H2O2", "perhydroxic acid"}},
         {}},
        {"accept ion C2H3O2 ethanoate\r\naccept ion Fe ferrum\r",
         {{AcceptIon, 1, "C2H3O2", "ethanoate"}, {AcceptIon, 2, "Fe", "ferrum"}},
         {}},
        {"accept Ca(OH)2 slaked lime\n", {{Accept, 1, "Ca(OH)2", "slaked lime"}}, {}},
        {"\nshow NH3 ammonia\n",
         {},
         {"names.txt:2: unknown verb \"show\": a line begins with \"name\", \"accept\" or "
          "\"hide\""}},
        {"Name NH3 ammonia\n",
         {},
         {"names.txt:1: unknown verb \"Name\": a line begins with \"name\", \"accept\" or "
          "\"hide\""}},
        {"hide\n",
         {},
         {"names.txt:1: \"hide\" needs a formula and then a name, as in: hide H2O2 perhydroxic "
          "acid"}},
        {"name NH3\n",
         {},
         {"names.txt:1: no name after NH3: write the name after the formula, as in: name NH3 "
          "ammonia"}},
        {"accept nacl salt\naccept H₂O water\n",
         {},
         {"names.txt:1: \"nacl\" is no formula: write it with letters, plain digits and "
          "brackets, as the program writes it (NH3, Ca(OH)2)",
          "names.txt:2: \"H₂O\" is no formula: write it with letters, plain digits and "
          "brackets, as the program writes it (NH3, Ca(OH)2)"}},
        {"accept ion Xx foo\n",
         {},
         {"names.txt:1: \"Xx\" is no Symbol of anions.txt or cations.txt"}},
        {"accept ion SO4\n",
         {},
         {"names.txt:1: \"accept ion\" needs the Symbol of an ion and then a name, as in: "
          "accept ion C2H3O2 ethanoate"}},
        {"name ion N azide\n",
         {},
         {"names.txt:1: \"ion\" goes only with \"accept\", as in: accept ion C2H3O2 ethanoate; "
          "a compound's name is chosen by its formula"}},
        {"accept NaCl table\x1b[2Jsalt\n",
         {},
         {"names.txt:1: the name holds the control character ESC (byte 27), which a screen "
          "would obey instead of showing"}},
        {"name NH3 ammonia\naccept NH3 azane\nname NH3 azane\n",
         {{Name, 1, "NH3", "ammonia"}, {Accept, 2, "NH3", "azane"}},
         {"names.txt:3: a name for NH3 is chosen on line 1 already: a compound has one name "
          "shown"}},
        {"hide NH3 ammonia\nname NH3 ammonia\n",
         {},
         {"names.txt:1: \"ammonia\" is the name chosen for NH3 on line 2, and cannot be "
          "hidden"}},
    };
    for (const TLineCase& c : cases) {
        // The file name is just a label for the errors here; the text comes from c.Bytes.
        const TNamesReport report = ReadNames(c.Bytes, "names.txt", PositiveIons(), NegativeIons());
        EXPECT_EQ(Located(report.Errors), c.Errors) << c.Bytes;
        // Rules are compared only where no error is expected; otherwise the errors alone decide
        // the case.
        if (c.Errors.empty()) {
            EXPECT_EQ(report.Rules, c.Rules) << c.Bytes;
        }
        // CheckNamesFile must report the same errors, in the same order, as ReadNames does for the
        // same text.
        EXPECT_EQ(
            Located(CheckNamesFile(c.Bytes, "names.txt", PositiveIons(), NegativeIons()).Errors),
            c.Errors)
            << c.Bytes;
    }
}

// ParseNames throws the first error; LoadNames reads a file by its path, and
// a missing file gives no rules.
TEST(NamesFile, ParseThrowsTheFirstErrorAndAMissingFileIsNoRules) {
    try {
        ParseNames("name NH3 ammonia\nfoo\nbar\n", "my/names.txt", PositiveIons(), NegativeIons());
        FAIL() << "no error";
    } catch (const TNamesError& error) {
        // The path comes back as it was passed, with its folder.
        EXPECT_EQ(error.FileName(), "my/names.txt");
        EXPECT_EQ(error.LineNumber(), 2);
    }
    const test::TTempFolder folder;
    // This load has to come before the Write below, while the new folder does not yet hold the
    // file: a missing file gives an empty list instead of an exception.
    EXPECT_TRUE(LoadNames(folder.File("names.txt"), PositiveIons(), NegativeIons()).empty());
    folder.Write("names.txt", "name NH3 ammonia\n");
    // The same path now exists, and its single line gives one rule with its line number, 1.
    EXPECT_EQ(LoadNames(folder.File("names.txt"), PositiveIons(), NegativeIons()),
              (TNamesRules{{TNamesVerb::Name, 1, "NH3", "ammonia"}}));
}

}  // namespace
}  // namespace saltwise
