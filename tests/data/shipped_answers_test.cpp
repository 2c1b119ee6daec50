// The answers a teacher accepts that learners typed on the shipped catalogues:
// each is correct, with a note of the preferred form.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/judge.h"
#include "nomenclature/nomenclature.h"
#include "tests/data/shipped_data.h"

namespace saltwise::test {
namespace {

// One question and the answer typed to it. NameMode true means Answer is a name, false that it is
// a formula. The other fields pick the compound: both ions by symbol, the charge of the positive
// ion, and the hydrogens, which also decide between two catalogue entries that share a symbol.
struct TShippedAnswer {
    bool NameMode;
    std::string PositiveIon;
    int32_t Charge;
    std::string NegativeIon;
    int32_t Hydrogens;
    std::string Answer;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const TShippedAnswer& c, std::ostream* os) {
    *os << '"' << c.Answer << '"';
}

const TPositiveIons& ShippedPositiveIons() {
    // Loaded on the first call and kept until the program ends, so the pointers and references the
    // test takes into the list stay valid. In all these tests the positive ions come from
    // anions.txt and the negative ones from cations.txt.
    static const TPositiveIons ions =
        LoadPositiveIons(std::string(ShippedDataFolder) + "/anions.txt");
    return ions;
}

const TNegativeIons& ShippedNegativeIons() {
    static const TNegativeIons ions =
        LoadNegativeIons(std::string(ShippedDataFolder) + "/cations.txt");
    return ions;
}

class ShippedAnswersTest : public ::testing::TestWithParam<TShippedAnswer> {};

TEST_P(ShippedAnswersTest, AreCorrectWithANote) {
    const TShippedAnswer& c = GetParam();
    const TPositiveIon* positiveIon = nullptr;
    for (const TPositiveIon& ion : ShippedPositiveIons()) {
        positiveIon = ion.Symbol == c.PositiveIon ? &ion : positiveIon;
    }
    const TNegativeIon* negativeIon = nullptr;
    for (const TNegativeIon& ion : ShippedNegativeIons()) {
        // Only the presence of hydrogens is compared, not the count. PO4 is listed with MaxH 0 and
        // with MaxH 2: the row with 2 hydrogens takes the second entry, and a row with 0 would
        // take the first.
        if (ion.Symbol == c.NegativeIon && (ion.MaxH > 0) == (c.Hydrogens > 0)) {
            negativeIon = &ion;
        }
    }
    // These must be ASSERT: they end the test before a null pointer is dereferenced below, as when
    // a symbol is no longer in the catalogue.
    ASSERT_NE(positiveIon, nullptr);
    ASSERT_NE(negativeIon, nullptr);
    const std::string formula = CompoundFormula(positiveIon->Symbol, c.Charge, negativeIon->Symbol,
                                                negativeIon->Charge, c.Hydrogens);
    const std::string name = CompoundName(*positiveIon, *negativeIon, c.Charge, c.Hydrogens);
    const TJudgedCompound asked{*positiveIon, *negativeIon, c.Charge, c.Hydrogens, formula, name};
    std::vector<std::string> accepted = {c.NameMode ? name : formula};
    // AlternateOf runs in both modes, as it stands in the initialiser, but its result is accepted
    // only when a name was asked for.
    if (const std::optional<std::string> alternate = AlternateOf(name); c.NameMode && alternate) {
        accepted.push_back(*alternate);
    }
    TJudge judge(ShippedPositiveIons(), ShippedNegativeIons());
    const TVerdict verdict = c.NameMode ? judge.JudgeName(c.Answer, accepted, asked)
                                        : judge.JudgeFormula(c.Answer, accepted, asked);
    // Formed is the verdict wanted here, not Exact, which the judge gives to a name or formula
    // just as it is built. The line must hold text, since that is the note the learner sees.
    EXPECT_EQ(verdict.Kind, TVerdictKind::Formed) << verdict.Line;
    EXPECT_FALSE(verdict.Line.empty());
}

INSTANTIATE_TEST_SUITE_P(
    TypedByLearners, ShippedAnswersTest,
    ::testing::Values(TShippedAnswer{true, "K", 1, "C2H3O2", 0, "potassium ethanoate"},
                      TShippedAnswer{true, "Na", 1, "C2O4", 0, "sodium ethanedioate"},
                      TShippedAnswer{true, "K", 1, "MnO4", 0, "potassium manganate(VII)"},
                      TShippedAnswer{true, "Na", 1, "PO4", 2, "sodium dihydrogenphosphate"},
                      TShippedAnswer{true, "Zn", 2, "HPO3", 0, "zinc phosphite"},
                      TShippedAnswer{true, "Cd", 2, "P2O7", 0, "cadmium pyrophosphate"},
                      TShippedAnswer{true, "H", 1, "Cl", 0, "hydrogen chloride"},
                      TShippedAnswer{true, "H", 1, "Se", 0, "hydrogen selenide"},
                      TShippedAnswer{true, "H", 1, "N", 0, "hydrogen nitride"},
                      TShippedAnswer{true, "Na", 1, "Cl", 0, "sodium chloride."},
                      TShippedAnswer{true, "Cu", 2, "Br", 0, "copper(ll) bromide"},
                      TShippedAnswer{false, "K", 1, "C2H3O2", 0, "KCH3COO"},
                      TShippedAnswer{false, "Ni", 2, "C2H3O2", 0, "Ni(CH3COO)2"},
                      TShippedAnswer{false, "Zn", 2, "SCN", 0, "Zn(CNS)2"},
                      TShippedAnswer{false, "K", 1, "Br", 0, "K Br"}));

}  // namespace
}  // namespace saltwise::test
