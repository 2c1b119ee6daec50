// exclusions.txt: which compounds a rule file leaves to be asked, and every
// error a rule line can have, on a small pair of catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "catalogue/load_failure.h"
#include "tests/support/expected_error.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

// Runs rule texts against two small catalogues and compares the outcome as readable strings.
// Accepted rules go through ParseExclusions or ReadExclusions into a TExclusionMatcher, which is
// then asked about each compound the catalogues give; the refused ones are listed and compared.
// Faulty rules are checked by the errors that ReadExclusions collects or by the one that
// ParseExclusions throws, and LoadExclusions is tried on real files. Compounds are index tuples,
// so a matcher and the code that queries it must use catalogues in the same order.
TPositiveIons SmallPositiveIons() {
    // Fe and Pb have two charges, so that a rule for one charge can be told from a rule for the
    // whole Symbol. Hg2 ends in a digit, which must not be mistaken for a charge in "Hg2+2".
    return {{'H', "H", "hydrogen", {1}},
            {'M', "Na", "sodium", {1}},
            {'T', "Fe", "iron", {2, 3}},
            {'T', "Pb", "lead", {2, 4}},
            {'P', "Hg2", "mercury(I)", {2}}};
}

// SO4 and PO4 come twice, once plain and once with a hydrogen count.
TNegativeIons SmallNegativeIons() {
    // The order counts: expected texts such as "SO4#2" and the indexes used in the signature test
    // follow from it. O and O2 share a beginning, and HPO3 is itself a Symbol that starts with H,
    // so it could be misread as PO3 with one hydrogen.
    return {{'A', "Cl", "chlor_ine", -1, 0},  {'A', "O", "ox_ygen", -2, 0},
            {'B', "O2", "peroxide", -2, 0},   {'B', "SO4", "sulfate", -2, 0},
            {'B', "SO4", "sulfate", -2, 1},   {'B', "PO4", "phosphate", -3, 0},
            {'B', "PO4", "phosphate", -3, 2}, {'B', "HPO3", "phosphonate", -2, 0}};
}

// A compound as "Fe+3 SO4#2 1": the positive ion and charge, the negative ion
// with the number of its line among those of its Symbol when there are
// several, and the hydrogens.
std::string Describe(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                     const TCompound& compound) {
    const TPositiveIon& positiveIon =
        positiveIons[static_cast<std::size_t>(compound.PositiveIonIndex)];
    const TNegativeIon& negativeIon =
        negativeIons[static_cast<std::size_t>(compound.NegativeIonIndex)];
    const auto sameSymbol = [&](const TNegativeIon& other) {
        return other.Symbol == negativeIon.Symbol;
    };
    std::string negative = negativeIon.Symbol;
    if (std::count_if(negativeIons.begin(), negativeIons.end(), sameSymbol) > 1) {
        negative += "#" + std::to_string(std::count_if(
                              negativeIons.begin(),
                              negativeIons.begin() + compound.NegativeIonIndex + 1, sameSymbol));
    }
    // ChargeIndex is a position in Charges, not a charge: index 1 of Fe is written as +3.
    return positiveIon.Symbol + "+" +
           std::to_string(positiveIon.Charges[static_cast<std::size_t>(compound.ChargeIndex)]) +
           " " + negative + " " + std::to_string(compound.Hydrogens);
}

// Every compound the catalogues give that the matcher does not ask, in catalogue order.
std::vector<std::string> Excluded(const TExclusionMatcher& matcher) {
    // Must equal the catalogues the matcher was built from, since the two sides share nothing but
    // the indexes in a compound.
    const TPositiveIons positiveIons = SmallPositiveIons();
    const TNegativeIons negativeIons = SmallNegativeIons();
    std::vector<std::string> excluded;
    for (std::size_t a = 0; a < positiveIons.size(); ++a) {
        for (std::size_t k = 0; k < positiveIons[a].Charges.size(); ++k) {
            for (std::size_t c = 0; c < negativeIons.size(); ++c) {
                const bool acid = positiveIons[a].Symbol == "H";
                // Hydrogen itself takes no hydrogen count, so with H even the line SO4#2 gives one
                // compound with 0. For other ions a line with a MaxH above 0 starts at 1, because
                // the plain form has a line of its own: the second PO4 line, with MaxH 2, gives 1
                // and 2 but not 0, and a MaxH of 0 gives 0 alone.
                const int32_t most = acid ? 0 : negativeIons[c].MaxH;
                for (int32_t h = most > 0 ? 1 : 0; h <= most; ++h) {
                    const TCompound compound{static_cast<int32_t>(a), static_cast<int32_t>(k),
                                             static_cast<int32_t>(c), h};
                    if (!matcher.Asks(compound)) {
                        excluded.push_back(Describe(positiveIons, negativeIons, compound));
                    }
                }
            }
        }
    }
    return excluded;
}

struct TRulesCase {
    std::string Title;
    // A whole rule file, line ends included. In the last case of the table a lone CR must end the
    // comment "#"; otherwise "allow Na with Cl" would be swallowed by it and "Na+1 Cl 0" would
    // stay excluded by the first line. The last rule there has no line end and still counts.
    std::string Rules;
    // Compared as a list, so the entries must stand in the order in which Excluded walks the
    // catalogues: positive ion, charge, negative ion, hydrogens.
    std::vector<std::string> Excluded;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; the title stays on
// one line where the rules would not.
void PrintTo(const TRulesCase& c, std::ostream* os) {
    *os << c.Title;
}

class ExclusionRules : public ::testing::TestWithParam<TRulesCase> {};

// The matcher resolves the rules the same from the rules alone and from the
// scan that checked them.
TEST_P(ExclusionRules, LeaveExactlyTheseCompoundsUnasked) {
    const TPositiveIons positiveIons = SmallPositiveIons();
    const TNegativeIons negativeIons = SmallNegativeIons();
    const std::string& rules = GetParam().Rules;
    EXPECT_EQ(Excluded(TExclusionMatcher(positiveIons, negativeIons,
                                         ParseExclusions(rules, positiveIons, negativeIons))),
              GetParam().Excluded)
        << rules;
    // Not const, because its rules and scan are moved out below. The errors are checked before
    // that, so that the second matcher is built from a scan of faultless rules.
    TExclusionsReport report = ReadExclusions(rules, positiveIons, negativeIons);
    ASSERT_TRUE(report.Errors.empty());
    const TExclusions scanned{std::move(report.Rules), std::move(report.Scan)};
    EXPECT_EQ(Excluded(TExclusionMatcher(scanned)), GetParam().Excluded) << rules;
}

// The last rule that covers a compound wins, whichever verb it has. In the case with "*" on both
// sides, the first rule excludes everything, the second gives back O, the third gives back Cl for
// Na and Hg2+2, and the fourth takes Fe+3 away again, O included: so "Fe+3 O 0" is listed and
// "Fe+2 O 0" is not. A hydrogen prefix picks one count, so HPO4 covers "PO4#2 1" alone, while the
// bare PO4 also covers the plain line and count 2. No name generator is given, so tests are
// numbered and titles may hold blanks.
INSTANTIATE_TEST_SUITE_P(
    Exclusions, ExclusionRules,
    ::testing::Values(
        TRulesCase{"no rules", "# nothing but a comment\n\n   \t\n", {}},
        TRulesCase{
            "a bare Symbol covers every charge", "never Fe with Cl\n", {"Fe+2 Cl 0", "Fe+3 Cl 0"}},
        TRulesCase{"a charge covers that charge only", "never Fe+3 with O\n", {"Fe+3 O 0"}},
        TRulesCase{"the last rule that covers a compound decides",
                   "never Pb+4 with *\nallow Pb+4 with O Cl\n",
                   {"Pb+4 O2 0", "Pb+4 SO4#1 0", "Pb+4 SO4#2 1", "Pb+4 PO4#1 0", "Pb+4 PO4#2 1",
                    "Pb+4 PO4#2 2", "Pb+4 HPO3 0"}},
        TRulesCase{"a later never undoes an allow",
                   "allow Pb+4 with O\nnever Pb+4 with O Cl\n",
                   {"Pb+4 Cl 0", "Pb+4 O 0"}},
        TRulesCase{"a Symbol covers every line and hydrogen count",
                   "never Na with PO4\n",
                   {"Na+1 PO4#1 0", "Na+1 PO4#2 1", "Na+1 PO4#2 2"}},
        TRulesCase{"H and H2 cover one hydrogen count",
                   "never Na with H2PO4\nnever Fe+2 with HPO4\n",
                   {"Na+1 PO4#2 2", "Fe+2 PO4#2 1"}},
        TRulesCase{"a hydrogen form leaves hydrogen itself, which takes none",
                   "never * with HSO4\n",
                   {"Na+1 SO4#2 1", "Fe+2 SO4#2 1", "Fe+3 SO4#2 1", "Pb+2 SO4#2 1", "Pb+4 SO4#2 1",
                    "Hg2+2 SO4#2 1"}},
        TRulesCase{"a form that is a Symbol is read before a hydrogen prefix",
                   "never Na with HPO3\n",
                   {"Na+1 HPO3 0"}},
        TRulesCase{
            "* on both sides, then one compound allowed",
            "never * with *\nallow * with O\nallow Na Hg2+2 with Cl\nnever Fe+3 with *\n",
            {"H+1 Cl 0",      "H+1 O2 0",      "H+1 SO4#1 0",   "H+1 SO4#2 0",   "H+1 PO4#1 0",
             "H+1 PO4#2 0",   "H+1 HPO3 0",    "Na+1 O2 0",     "Na+1 SO4#1 0",  "Na+1 SO4#2 1",
             "Na+1 PO4#1 0",  "Na+1 PO4#2 1",  "Na+1 PO4#2 2",  "Na+1 HPO3 0",   "Fe+2 Cl 0",
             "Fe+2 O2 0",     "Fe+2 SO4#1 0",  "Fe+2 SO4#2 1",  "Fe+2 PO4#1 0",  "Fe+2 PO4#2 1",
             "Fe+2 PO4#2 2",  "Fe+2 HPO3 0",   "Fe+3 Cl 0",     "Fe+3 O 0",      "Fe+3 O2 0",
             "Fe+3 SO4#1 0",  "Fe+3 SO4#2 1",  "Fe+3 PO4#1 0",  "Fe+3 PO4#2 1",  "Fe+3 PO4#2 2",
             "Fe+3 HPO3 0",   "Pb+2 Cl 0",     "Pb+2 O2 0",     "Pb+2 SO4#1 0",  "Pb+2 SO4#2 1",
             "Pb+2 PO4#1 0",  "Pb+2 PO4#2 1",  "Pb+2 PO4#2 2",  "Pb+2 HPO3 0",   "Pb+4 Cl 0",
             "Pb+4 O2 0",     "Pb+4 SO4#1 0",  "Pb+4 SO4#2 1",  "Pb+4 PO4#1 0",  "Pb+4 PO4#2 1",
             "Pb+4 PO4#2 2",  "Pb+4 HPO3 0",   "Hg2+2 O2 0",    "Hg2+2 SO4#1 0", "Hg2+2 SO4#2 1",
             "Hg2+2 PO4#1 0", "Hg2+2 PO4#2 1", "Hg2+2 PO4#2 2", "Hg2+2 HPO3 0"}},
        TRulesCase{"several forms on each side, a Symbol with a digit and a charge",
                   "never Na Hg2+2 with Cl O\n",
                   {"Na+1 Cl 0", "Na+1 O 0", "Hg2+2 Cl 0", "Hg2+2 O 0"}},
        TRulesCase{"a byte-order mark, tabs, CR LF and CR line ends, comments after words",
                   "\xEF\xBB\xBFnever\tNa with Cl# sodium chloride stays out\r\n"
                   "\r\nnever Fe+2 with\tO\r#\rallow Na with Cl #back again\n"
                   "never Pb+2 with O2",
                   {"Fe+2 O 0", "Pb+2 O2 0"}}));

struct TErrorCase {
    std::string Rules;
    std::vector<std::string> Errors;  // "line: message"
};

// The rules serve as the title here; PrintToString quotes them and escapes their line ends, which
// keeps the output on one line.
void PrintTo(const TErrorCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.Rules);
}

class ExclusionErrors : public ::testing::TestWithParam<TErrorCase> {};

// Compares the whole list, so an extra error, a missing one or a change of order fails too.
TEST_P(ExclusionErrors, AreAllReportedWithTheirLines) {
    const TExclusionsReport report =
        ReadExclusions(GetParam().Rules, SmallPositiveIons(), SmallNegativeIons(), "rules.txt");
    std::vector<std::string> errors;
    for (const TExclusionError& error : report.Errors) {
        EXPECT_EQ(error.FileName(), "rules.txt");
        errors.push_back(std::to_string(error.LineNumber()) + ": " + error.what());
    }
    EXPECT_EQ(errors, GetParam().Errors);
}

// A line is searched on after its first error: "nevr Xx with Cl" reports both the verb and the
// ion. Words are matched by case, so "Never" and "so4" are unknown. A Symbol on the wrong side of
// "with" gets a hint that names the other file. A charge too large for 32 bits is quoted as
// written instead of being wrapped into some other charge. "never H with HSO4" is no error,
// although it covers no compound, because the hydrogen limit is checked against the negative ion
// alone.
INSTANTIATE_TEST_SUITE_P(
    Exclusions, ExclusionErrors,
    ::testing::Values(
        TErrorCase{"nevr Na with Cl\nNever Na with O\n",
                   {"1: unknown verb \"nevr\": a rule begins with \"never\" or \"allow\"",
                    "2: unknown verb \"Never\": a rule begins with \"never\" or \"allow\""}},
        TErrorCase{"\nnever Na Cl\nnever Na With Cl\n",
                   {"2: no \"with\": a rule is \"never\" or \"allow\", the positive ions, \"with\" "
                    "and the negative ions, such as: never Fe+3 with I",
                    "3: no \"with\": a rule is \"never\" or \"allow\", the positive ions, \"with\" "
                    "and the negative ions, such as: never Fe+3 with I"}},
        TErrorCase{"never with Cl\nallow Na with # nothing left\nnever Na with with Cl\n",
                   {"1: no positive ion before \"with\"; \"*\" stands for every one",
                    "2: no negative ion after \"with\"; \"*\" stands for every one",
                    "3: \"with\" stands more than once: a rule has one \"with\""}},
        TErrorCase{"never Cl with Na\n",
                   {"1: \"Cl\" is no Symbol of anions.txt: it is a negative ion of cations.txt, "
                    "which stands after \"with\"",
                    "1: \"Na\" is no Symbol of cations.txt: it is a positive ion of anions.txt, "
                    "which stands before \"with\""}},
        TErrorCase{"never Xx fe Fe+ with Cl\n",
                   {"1: \"Xx\" is no Symbol of anions.txt", "1: \"fe\" is no Symbol of anions.txt",
                    "1: \"Fe+\" is no Symbol of anions.txt"}},
        TErrorCase{"never Fe+4 Na-1 Pb+99999999999 with Cl\n",
                   {"1: \"Fe+4\": Fe has no charge +4 in anions.txt (its charges: +2 +3)",
                    "1: \"Na-1\": Na has no charge -1 in anions.txt (its charges: +1)",
                    "1: \"Pb+99999999999\": Pb has no charge +99999999999 in anions.txt (its "
                    "charges: +2 +4)"}},
        TErrorCase{"never Na with H2SO4 H3PO4 HCl\n",
                   {"1: \"H2SO4\": SO4 takes at most 1 hydrogen in cations.txt",
                    "1: \"H3PO4\": PO4 takes at most 2 hydrogens in cations.txt",
                    "1: \"HCl\": Cl takes no hydrogen in cations.txt"}},
        TErrorCase{
            "never Na with H1SO4 H HSO4x so4\n",
            {"1: \"H1SO4\" is no Symbol of cations.txt",
             "1: \"H\" is no Symbol of cations.txt: it is a positive ion of anions.txt, "
             "which stands before \"with\"",
             "1: \"HSO4x\" is no Symbol of cations.txt", "1: \"so4\" is no Symbol of cations.txt"}},
        TErrorCase{
            "never Na with Cl\nnevr Xx with Cl\nnever H with HSO4\nnever Na with Yy\n",
            {"2: unknown verb \"nevr\": a rule begins with \"never\" or \"allow\"",
             "2: \"Xx\" is no Symbol of anions.txt", "4: \"Yy\" is no Symbol of cations.txt"}},
        TErrorCase{"never " + std::string(60, 'x') + " with Cl\n",
                   {"1: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is no Symbol of "
                    "anions.txt"}}));

TEST(ExclusionErrors, KeepTheRulesOfTheLinesWithoutErrors) {
    const TExclusionsReport report =
        ReadExclusions("never Na with Cl\nnevr Xx with Cl\nallow Fe+3 with HSO4\n",
                       SmallPositiveIons(), SmallNegativeIons());
    const TExclusionRules expected = {
        {TExclusionVerb::Never, 1, {{"Na", std::nullopt}}, {{"Cl", std::nullopt}}},
        {TExclusionVerb::Allow, 3, {{"Fe", 3}}, {{"SO4", 1}}},
    };
    EXPECT_EQ(report.Rules, expected);
    EXPECT_EQ(report.Errors.size(), 2u);
}

TEST(ExclusionErrors, ParseThrowsTheFirstErrorAndKeepsNoRule) {
    const TExclusionError error = test::ExpectError<TExclusionError>(
        [] {
            ParseExclusions("never Na with Cl\n\nnever Na with Xx\nnevr Na with Cl\n",
                            SmallPositiveIons(), SmallNegativeIons(), "exclusions.txt");
        },
        "\"Xx\" is no Symbol of cations.txt");
    EXPECT_EQ(error.FileName(), "exclusions.txt");
    EXPECT_EQ(error.LineNumber(), 3);
}

// The rule file is optional: a missing one gives an empty list of rules, unlike a missing
// catalogue, which is an error.
TEST(ExclusionsFile, MissingFileGivesNoRulesAndAFileIsReadWhole) {
    const test::TTempFolder folder;
    EXPECT_TRUE(
        LoadExclusions(folder.File("exclusions.txt"), SmallPositiveIons(), SmallNegativeIons())
            .Rules.empty());

    // The second line has no line end, so a size of 2 shows that the unfinished last line is read
    // as well.
    const std::string path = folder.Write("exclusions.txt", "never Na with Cl\nnever Na with O");
    EXPECT_EQ(LoadExclusions(path, SmallPositiveIons(), SmallNegativeIons()).Rules.size(), 2u);

    folder.Write("exclusions.txt", "never Na with Cl\nnever Na with Oo\n");
    const TExclusionError error = test::ExpectError<TExclusionError>(
        [&] { LoadExclusions(path, SmallPositiveIons(), SmallNegativeIons()); },
        "\"Oo\" is no Symbol of cations.txt");
    // The located form is path, line and message joined by colons; the number is 2 because the
    // faulty rule is the second line.
    EXPECT_EQ(LoadFailureText(path, error), path + ":2: \"Oo\" is no Symbol of cations.txt");
}

// A path that exists but cannot be read as a file must not pass for a missing one, or the rules
// would be silently ignored.
TEST(ExclusionsFile, AFolderInPlaceOfTheFileIsAnInputOutputError) {
    const test::TTempFolder folder;
    std::filesystem::create_directory(folder.File("exclusions.txt"));
    EXPECT_THROW(
        LoadExclusions(folder.File("exclusions.txt"), SmallPositiveIons(), SmallNegativeIons()),
        TInOutError);
}

// Signatures group the ions that every rule treats alike.
TEST(ExclusionMatcher, IonsThatNoRuleNamesShareASignature) {
    TPositiveIons positiveIons = SmallPositiveIons();
    // K and Br are added at the end, as indexes 5 and 8, so the indexes of the other ions stay as
    // they were.
    positiveIons.push_back({'M', "K", "potassium", {1}});
    TNegativeIons negativeIons = SmallNegativeIons();
    negativeIons.push_back({'A', "Br", "brom_ine", -1, 0});
    const TExclusionMatcher matcher(
        positiveIons, negativeIons,
        ParseExclusions("never Fe+3 with Cl\n", positiveIons, negativeIons));
    EXPECT_TRUE(matcher.HasRules());
    // Both have a single charge and neither is named by the rule, so nothing the matcher can be
    // asked tells them apart.
    EXPECT_EQ(matcher.PositiveIonSignature(1), matcher.PositiveIonSignature(5));  // Na and K
    EXPECT_NE(matcher.PositiveIonSignature(1), matcher.PositiveIonSignature(2));  // one charge, two
    EXPECT_NE(matcher.PositiveIonSignature(2),
              matcher.PositiveIonSignature(3));  // Fe is named, Pb not
    EXPECT_EQ(matcher.NegativeIonSignature(1), matcher.NegativeIonSignature(8));  // O and Br
    EXPECT_NE(matcher.NegativeIonSignature(0), matcher.NegativeIonSignature(8));  // Cl is named
    // Index 2 is Fe, charge index 1 is its +3 and negative ion 0 is Cl: the one compound the rule
    // excludes. The next line differs only in the charge index, which makes it Fe+2.
    EXPECT_FALSE(matcher.Asks(TCompound{2, 1, 0, 0}));
    EXPECT_TRUE(matcher.Asks(TCompound{2, 0, 0, 0}));

    // A matcher built without arguments has no rules and asks even the compound refused above.
    const TExclusionMatcher none;
    EXPECT_FALSE(none.HasRules());
    EXPECT_TRUE(none.Asks(TCompound{2, 1, 0, 0}));
}

}  // namespace
}  // namespace saltwise
