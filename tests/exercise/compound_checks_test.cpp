// What the compounds of small catalogues tell a teacher: one formula under two
// names, one name for two formulas, the same compound from two lines, and
// hydro-...-ic acids of ions that form none; with the rules, only what is asked.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "exercise/compound_checks.h"
#include "fixtures.h"

namespace saltwise {

void PrintTo(const TCompoundFinding& f, std::ostream* os) {
    const auto compound = [&](const TCompound& c) {
        *os << "{" << c.PositiveIonIndex << "," << c.ChargeIndex << "," << c.NegativeIonIndex << ","
            << c.Hydrogens << "}";
    };
    *os << "{issue " << static_cast<int>(f.Issue) << ", ";
    compound(f.First);
    *os << ", ";
    compound(f.Second);
    *os << ", \"" << f.Text << "\"}";
}

namespace {

using test::NegativeIon;
using test::PositiveIon;

struct TIssuesCase {
    const char* Title;
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
    std::string Rules;
    std::vector<TCompoundFinding> Findings;
};

class CompoundIssues : public ::testing::TestWithParam<TIssuesCase> {};

TEST_P(CompoundIssues, AreFoundAmongTheAskedCompounds) {
    const TIssuesCase& c = GetParam();
    const TExclusionMatcher matcher(c.PositiveIons, c.NegativeIons,
                                    ParseExclusions(c.Rules, c.PositiveIons, c.NegativeIons));
    const auto findings = FindCompoundIssues(c.PositiveIons, c.NegativeIons, matcher);
    ASSERT_TRUE(findings.has_value());
    EXPECT_EQ(*findings, c.Findings);
}

const TPositiveIons Lead = {PositiveIon("Pb", "lead", {2, 4})};
const TNegativeIons OxideAndPeroxide = {NegativeIon('A', "O", "ox_ygen", -2),
                                        NegativeIon('B', "O2", "peroxide", -2)};
const TPositiveIons Hydrogen = {PositiveIon("H", "hydrogen", {1})};

INSTANTIATE_TEST_SUITE_P(
    Checks, CompoundIssues,
    ::testing::Values(
        // PbO2: lead(II) peroxide comes first in the list, lead(IV) oxide second.
        TIssuesCase{"FormulaUnderTwoNames",
                    Lead,
                    OxideAndPeroxide,
                    "",
                    {{TCompoundIssue::FormulaUnderTwoNames, {0, 0, 1, 0}, {0, 1, 0, 0}, ""}}},
        TIssuesCase{
            "ExcludedCompoundsAreNotCompared", Lead, OxideAndPeroxide, "never Pb+2 with O2\n", {}},
        // mercury with a charge of 1 and the ion Hg2 are both mercury(I).
        TIssuesCase{"NameOfTwoFormulas",
                    {PositiveIon("Hg", "mercury", {1, 2}), PositiveIon("Hg2", "mercury(I)", {2})},
                    {NegativeIon('A', "Cl", "chlor_ine", -1)},
                    "",
                    {{TCompoundIssue::NameOfTwoFormulas,
                      {0, 0, 0, 0},
                      {1, 0, 0, 0},
                      "mercury(I) chloride"}}},
        // Two lines of iron that share a charge give iron(III) chloride twice.
        TIssuesCase{"SameCompoundFromTwoLinesOfOneIon",
                    {PositiveIon("Fe", "iron", {2, 3}), PositiveIon("Fe", "iron", {3, 4})},
                    {NegativeIon('A', "Cl", "chlor_ine", -1)},
                    "",
                    {{TCompoundIssue::SameCompoundTwice, {0, 1, 0, 0}, {1, 0, 0, 0}, ""}}},
        // Sulfuric acid from the plain and the acid-salt line of SO4, and water
        // from O and from OH: as the catalogue format has it, no finding.
        TIssuesCase{
            "AcidsOfTwoLinesAndWaterAreNoFinding",
            Hydrogen,
            {NegativeIon('B', "SO4", "sulfate", -2), NegativeIon('B', "SO4", "sulfate", -2, 1),
             NegativeIon('A', "O", "ox_ygen", -2), NegativeIon('B', "OH", "hydroxide", -1)},
            "",
            {}},
        TIssuesCase{
            "HydroAcidsOfIonsThatFormNone",
            Hydrogen,
            {NegativeIon('A', "Cl", "chlor_ine", -1), NegativeIon('A', "P", "phosph_orus", -3),
             NegativeIon('A', "Se", "selen_ium", -2), NegativeIon('A', "H", "hydr_ogen", -1),
             NegativeIon('A', "N", "nitr_ogen", -3), NegativeIon('B', "PO4", "phosphate", -3)},
            "",
            {{TCompoundIssue::HydroAcid, {0, 0, 1, 0}, {}, ""},
             {TCompoundIssue::HydroAcid, {0, 0, 3, 0}, {}, ""}}},
        TIssuesCase{"AnExcludedAcidIsNoFinding",
                    Hydrogen,
                    {NegativeIon('A', "P", "phosph_orus", -3)},
                    "never H with P\n",
                    {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(CompoundIssues, TooManyCompoundsAreNotCompared) {
    TPositiveIons positiveIons;
    TNegativeIons negativeIons;
    for (int32_t i = 0; i < 1100; ++i) {
        positiveIons.push_back(PositiveIon("M" + std::to_string(i), "metal", {1}));
        negativeIons.push_back(NegativeIon('B', "X" + std::to_string(i), "ide", -1));
    }
    EXPECT_FALSE(FindCompoundIssues(positiveIons, negativeIons, TExclusionMatcher()).has_value());
    const TExclusionMatcher fewer(
        positiveIons, negativeIons,
        ParseExclusions("never * with *\nallow M0 with *\n", positiveIons, negativeIons));
    EXPECT_TRUE(FindCompoundIssues(positiveIons, negativeIons, fewer).has_value());
}

}  // namespace
}  // namespace saltwise
