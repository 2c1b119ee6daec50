// The askable pairs against the rules read literally: for every compound the
// last rule that covers it decides, and a pair is drawable when one of its
// compounds is asked. Whatever the structure keeps, the pairs, their number,
// the compounds and the pair of each rank must be those.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "exercise/askable_pairs.h"
#include "exercise/compound_draw.h"
#include "exercise/random.h"
#include "exercise/session.h"
#include "fixtures.h"
#include "nomenclature/hydrogen_counts.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/recording_view.h"

namespace saltwise {
namespace {

using test::NegativeIon;
using test::PositiveIon;
using TPair = std::pair<int32_t, int32_t>;

// Hydrogen, ions of one and of several charges, one without a charge; negative
// ions without hydrogens, with one, two and twelve.
TPositiveIons Positives() {
    // Fe is listed twice with different charges. Rules name ions by symbol, so a rule for Fe
    // reaches both entries, while the pairs tell them apart by index. Zz has no charges and so can
    // never form a compound.
    TPositiveIons ions = {
        PositiveIon("H", "hydrogen", {1}), PositiveIon("Na", "sodium", {1}),
        PositiveIon("Fe", "iron", {2, 3}), PositiveIon("Mn", "manganese", {2, 3, 4}),
        PositiveIon("Zz", "nothing", {}),  PositiveIon("NH4", "ammonium", {1}),
        PositiveIon("Fe", "iron", {3})};
    ions[0].Group = 'H';
    ions[2].Group = 'T';
    ions[3].Group = 'T';
    ions[5].Group = 'P';
    return ions;
}

TNegativeIons Negatives() {
    // SO4 appears both without and with a hydrogen, again one symbol at two indexes. The groups
    // must stay within A to C, because ExpectMeant turns them into the classes 0 to 2.
    return {NegativeIon('A', "Cl", "chlor_ine", -1),     NegativeIon('A', "O", "ox_ygen", -2),
            NegativeIon('B', "SO4", "sulfate", -2),      NegativeIon('B', "SO4", "sulfate", -2, 1),
            NegativeIon('B', "PO4", "phosphate", -3, 2), NegativeIon('B', "NO3", "nitrate", -1),
            NegativeIon('C', "Xx", "many", -13, 12)};
}

// A rule covers a compound when at least one form on each side matches it. Forms on one side are
// alternatives: "never Na Fe with Cl O" covers four combinations of symbols.
bool Covers(const TExclusionRule& rule, const TPositiveIon& positiveIon, int32_t charge,
            const TNegativeIon& negativeIon, int32_t hydrogens) {
    const bool positive =
        std::any_of(rule.Positives.begin(), rule.Positives.end(), [&](const TPositiveForm& f) {
            // An empty symbol matches any ion. A form without a charge matches each charge of its
            // symbol, so Fe covers both iron(II) and iron(III), and Fe+3 only the latter.
            return f.Symbol.empty() ||
                   (f.Symbol == positiveIon.Symbol && (!f.Charge || *f.Charge == charge));
        });
    const bool negative =
        std::any_of(rule.Negatives.begin(), rule.Negatives.end(), [&](const TNegativeForm& f) {
            // The same pattern for negative ions, with the hydrogen count in place of the charge.
            return f.Symbol.empty() ||
                   (f.Symbol == negativeIon.Symbol && (!f.Hydrogens || *f.Hydrogens == hydrogens));
        });
    return positive && negative;
}

// What the rules and topics mean, compound by compound.
struct TMeant {
    std::vector<TPair> Pairs;  // sorted
    // Counts compounds, not pairs: Mn with phosphate is one pair but has 3 charges x 2 hydrogen
    // counts, up to 6 compounds.
    uint64_t Compounds = 0;
};

// Works out the expected result by brute force, trying each rule on each compound, so that it
// shares no shortcut with TAskablePairs. The index loops run upwards, which leaves Pairs sorted
// without a sort; the binary search in ExpectMeant depends on that order.
TMeant Meant(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
             const TExclusionRules& rules, const TTopics& topics) {
    TMeant meant;
    for (std::size_t a = 0; a < positiveIons.size(); ++a) {
        const TPositiveIon& positiveIon = positiveIons[a];
        if (!DrillsGroup(topics.PositiveGroups, positiveIon.Group)) {
            continue;
        }
        for (std::size_t c = 0; c < negativeIons.size(); ++c) {
            const TNegativeIon& negativeIon = negativeIons[c];
            if (!DrillsGroup(topics.NegativeGroups, negativeIon.Group)) {
                continue;
            }
            // The counts depend on both ions, since hydrogen as the positive ion allows only zero,
            // but not on the charge, so one look-up serves the loop over the charges.
            const THydrogenCounts counts = HydrogenCounts(positiveIon, negativeIon);
            uint64_t asked = 0;
            // An ion without charges never enters this loop; asked stays 0 and the pair is left
            // out.
            for (const int32_t charge : positiveIon.Charges) {
                for (int32_t i = 0; i < counts.Size(); ++i) {
                    const int32_t h = counts.First() + i;
                    // A compound is asked unless a rule says otherwise, and each covering rule
                    // overwrites the verdict of those before it. With "never Fe with *" then
                    // "allow Fe+2 with Cl", FeCl2 goes from true to false and back to true, while
                    // FeCl3 stays false.
                    bool ask = true;
                    for (const TExclusionRule& rule : rules) {
                        if (Covers(rule, positiveIon, charge, negativeIon, h)) {
                            ask = rule.Verb == TExclusionVerb::Allow;
                        }
                    }
                    asked += ask ? 1 : 0;
                }
            }
            // One asked compound is enough to make the pair drawable, and the pair is added once
            // however many there are.
            if (asked > 0) {
                meant.Pairs.emplace_back(static_cast<int32_t>(a), static_cast<int32_t>(c));
                meant.Compounds += asked;
            }
        }
    }
    return meant;
}

// Compares the pairs with what the rules mean; the label names the case.
void ExpectMeant(const std::string& text, const TTopics& topics, const std::string& label) {
    const TPositiveIons positiveIons = Positives();
    const TNegativeIons negativeIons = Negatives();
    // The parsed rules feed both the matcher and the expected result. A mistake in parsing would
    // therefore affect both sides alike; what is compared here is the matching and the pair
    // structure.
    const TExclusionRules rules = ParseExclusions(text, positiveIons, negativeIons);
    const TExclusionMatcher matcher(positiveIons, negativeIons, rules);
    const TAskablePairs pairs(positiveIons, negativeIons, matcher, topics);
    const TMeant meant = Meant(positiveIons, negativeIons, rules, topics);

    // A failed ASSERT leaves only this function, so the loops of the calling tests go on to their
    // next case.
    ASSERT_EQ(pairs.PairCount(), meant.Pairs.size()) << label;
    EXPECT_EQ(pairs.CompoundCount(), meant.Compounds) << label;
    // Goes through the full grid of indexes, so pairs that must not be drawable are checked as
    // well as those that must.
    for (int32_t a = 0; a < static_cast<int32_t>(positiveIons.size()); ++a) {
        for (int32_t c = 0; c < static_cast<int32_t>(negativeIons.size()); ++c) {
            EXPECT_EQ(pairs.Drawable(a, c),
                      std::binary_search(meant.Pairs.begin(), meant.Pairs.end(), TPair{a, c}))
                << label << " pair " << a << ", " << c;
        }
    }
    // The drawable negative ions of each group, by positive ion block.
    std::vector<int32_t> groupOf;
    for (const TNegativeIon& ion : negativeIons) {
        groupOf.push_back(ion.Group - 'A');
    }
    // The result is one flat array with three entries for each block: group B of block 2 is at 2 x
    // 3 + 1 = 7.
    const std::vector<uint64_t> byGroup = pairs.DrawableByClass(groupOf, 3);
    for (int32_t a = 0; a < static_cast<int32_t>(positiveIons.size()); ++a) {
        // Ions in the same block share one row of counts, so that row has to be right for each of
        // them. A negative block has no row, and the loop below then ends before it indexes the
        // array.
        const int32_t block = pairs.PositiveIonBlock(a);
        for (std::size_t group = 0; block >= 0 && group < 3; ++group) {
            const auto drawable =
                std::count_if(meant.Pairs.begin(), meant.Pairs.end(), [&](const TPair& p) {
                    return p.first == a &&
                           static_cast<std::size_t>(groupOf[static_cast<std::size_t>(p.second)]) ==
                               group;
                });
            EXPECT_EQ(byGroup[static_cast<std::size_t>(block) * 3 + group],
                      static_cast<uint64_t>(drawable))
                << label << " positive ion " << a << ", group " << group;
        }
    }
    // The ranks number the drawable pairs once each, in the order of ForEachPair.
    std::vector<TPair> ranked;
    for (uint64_t r = 0; r < pairs.PairCount(); ++r) {
        const TIonPair pair = pairs.PairAt(r);
        ranked.emplace_back(pair.PositiveIon, pair.NegativeIon);
    }
    std::vector<TPair> listed;
    pairs.ForEachPair([&](int32_t a, int32_t c) { listed.emplace_back(a, c); });
    // Compared before sorting, because the order itself is under test: rank r must give the pair
    // that ForEachPair visits at position r.
    EXPECT_EQ(ranked, listed) << label;
    std::sort(ranked.begin(), ranked.end());
    // The expected pairs hold no duplicates, so equality after sorting also shows that no rank
    // repeats a pair and none is missed.
    EXPECT_EQ(ranked, meant.Pairs) << label;
}

struct TRulesCase {
    std::string Rules;
    TTopics Topics;
};

TEST(AskablePairs, GiveThePairsTheRulesMean) {
    // The cases mix blanket bans, later exceptions and exceptions taken back. In "never Na Fe with
    // Cl O", "allow Fe+2 with O", "never * with O" the last line cancels the second, so FeO is not
    // asked. The cases with topics check that both filters apply together.
    for (const TRulesCase& c : std::vector<TRulesCase>{
             {"", {}},
             {"", {"T", "B"}},
             {"never Na with Cl\n", {}},
             {"never * with *\n", {}},
             {"never * with *\nallow Na with Cl\n", {}},
             {"never * with *\nallow Fe+3 with O SO4\nallow * with HSO4\n", {}},
             {"never Fe with *\nallow Fe+2 with Cl\n", {}},
             {"never Fe+3 with SO4\n", {}},
             {"never * with H2PO4 HPO4\n", {}},
             {"never * with PO4\nallow Mn+4 with HPO4\n", {}},
             {"never H with *\nallow * with NO3\nnever Na with NO3\n", {}},
             {"never Na Fe with Cl O\nallow Fe+2 with O\nnever * with O\n", {}},
             {"never * with Xx\nallow Mn+3 with H9Xx\n", {}},
             {"never Mn+2 Mn+3 with *\nnever * with Cl\nallow Mn with Cl O\n", {"T", ""}},
             {"never Fe with Cl\nallow * with *\nnever NH4 with SO4\n", {"", "A,B"}},
             {"never * with *\nallow Na H with Cl NO3\n", {"H,M", "A"}},
         }) {
        ExpectMeant(c.Rules, c.Topics, c.Rules);
    }
}

// Rules drawn at random from the forms of the catalogues: "*", an ion, an
// ion with one of its charges or hydrogen counts; topics at random as well.
TEST(AskablePairs, GiveThePairsOfRandomRules) {
    // Used only to write the rule texts; ExpectMeant builds equal catalogues of its own to parse
    // them against.
    const TPositiveIons positiveIons = Positives();
    const TNegativeIons negativeIons = Negatives();
    // The standard fixes the output of mt19937 for a given seed but not that of the distributions,
    // so taking the remainder keeps the 300 trials the same with each standard library.
    std::mt19937 random(2024);
    // The argument must not be 0, as the remainder would be undefined; the branches below test for
    // charges and hydrogens before they draw one.
    const auto below = [&random](std::size_t n) {
        return static_cast<std::size_t>(random() % static_cast<uint32_t>(n));
    };
    for (int trial = 0; trial < 300; ++trial) {
        // About half the trials start with everything banned, where the allow lines leave few
        // pairs; the others start with everything asked.
        std::string text = below(2) == 0 ? "never * with *\n" : "";
        const std::size_t lines = below(8);
        for (std::size_t line = 0; line < lines; ++line) {
            text += below(2) == 0 ? "never" : "allow";
            // The condition draws anew at each step. Form 0 always passes, form 1 passes half the
            // time and form 2 never does, so a side has one or two forms.
            for (std::size_t form = 0; form <= below(2); ++form) {
                const TPositiveIon& ion = positiveIons[below(positiveIons.size())];
                if (below(6) == 0) {
                    // The star may stand beside a named ion, as in "never * Na with Cl", so mixed
                    // sides are tried too.
                    text += " *";
                } else if (!ion.Charges.empty() && below(2) == 0) {
                    const int32_t charge = ion.Charges[below(ion.Charges.size())];
                    text += " " + ion.Symbol + "+" + std::to_string(charge);
                } else {
                    text += " " + ion.Symbol;
                }
            }
            text += " with";
            for (std::size_t form = 0; form <= below(2); ++form) {
                const TNegativeIon& ion = negativeIons[below(negativeIons.size())];
                if (below(6) == 0) {
                    text += " *";
                } else if (ion.MaxH > 0 && below(2) == 0) {
                    // Draws from 1 to MaxH but at most 9, so for Xx, which allows twelve, the
                    // written count keeps to one digit.
                    const auto h = static_cast<int32_t>(
                        1 + below(static_cast<std::size_t>(std::min(ion.MaxH, 9))));
                    // A single hydrogen is written without a digit: HSO4, but H2PO4.
                    text += " H" + (h == 1 ? std::string() : std::to_string(h)) + ion.Symbol;
                } else {
                    text += " " + ion.Symbol;
                }
            }
            text += "\n";
        }
        const std::vector<std::string> positiveTopics = {"", "", "T", "H,M", "P"};
        const std::vector<std::string> negativeTopics = {"", "", "A", "B,C"};
        const TTopics topics{positiveTopics[below(positiveTopics.size())],
                             negativeTopics[below(negativeTopics.size())]};
        // The label carries the rules and the topics, which is all that is needed to repeat a
        // failing trial in the table above.
        ExpectMeant(text, topics,
                    text + "topics " + topics.PositiveGroups + "/" + topics.NegativeGroups);
    }
}

// Catalogues where one pair in eight or fewer is drawable are drawn by rank:
// each drawable pair opens as many exercises as the next.
TEST(AskablePairs, RanksDrawTheFewPairsUniformly) {
    const TPositiveIons positiveIons = Positives();
    const TNegativeIons negativeIons = Negatives();
    // After the blanket ban, Na with Cl and one Mn compound come back. NO3 is allowed for all and
    // then banned again for H, Na, Fe and Mn, which leaves NH4, as Zz has no charge.
    const TExclusionRules rules = ParseExclusions(
        "never * with *\nallow Na with Cl\nallow Mn+4 with HPO4\nallow * with NO3\nnever H Na Fe "
        "Mn with NO3\n",
        positiveIons, negativeIons);
    const TExclusionMatcher matcher(positiveIons, negativeIons, rules);
    const TAskablePairs pairs(positiveIons, negativeIons, matcher);
    // 3 of the 7 x 7 = 49 pairs is about one in sixteen, below the one in eight named above. The
    // test would miss its subject if the pairs were dense.
    ASSERT_FALSE(pairs.Dense());
    ASSERT_EQ(pairs.PairCount(), 3u);  // Na Cl, Mn PO4, NH4 NO3
    constexpr int32_t Draws = 20'000;
    std::map<TPair, int32_t> first;
    TCompoundDraw draw(positiveIons, negativeIons, pairs);
    TRandom random(1);
    for (int32_t seed = 0; seed < Draws; ++seed) {
        // Seeds anew before each draw, so what is measured is how the first question spreads over
        // the seeds, not how one long random sequence does.
        random.Seed(static_cast<uint32_t>(seed));
        draw.Restart(1);
        const auto drawn = draw.Draw(random);
        ASSERT_TRUE(drawn);
        ++first[{drawn->Compound.PositiveIonIndex, drawn->Compound.NegativeIonIndex}];
    }
    ASSERT_EQ(first.size(), 3u);
    for (const auto& [pair, count] : first) {
        // The standard deviation of a share of 1/3 over 20,000 draws is about 0.0033, so the
        // tolerance of 0.0167 is five of them. The seeds are fixed, so the result does not change
        // from run to run.
        EXPECT_NEAR(static_cast<double>(count) / Draws, 1.0 / 3, 0.05 / 3)
            << pair.first << ", " << pair.second;
    }
}

// A seed asks the questions it asked when every pair of blocks had a bit of
// its own: the ranks number the pairs in the same order.
TEST(AskablePairs, SeedsAskWhatTheyAsked) {
    // The expected questions belong to exactly these rows, rules and settings; adding or moving a
    // row can change them.
    const std::string positiveIons =
        "* H Hydrogen\n" + test::Row("H", "hydrogen", "+1") + "\n* M Metals\n" +
        test::Row("Li", "lithium", "+1") + "\n" + test::Row("Na", "sodium", "+1") + "\n" +
        test::Row("K", "potassium", "+1") + "\n" + test::Row("Mg", "magnesium", "+2") + "\n" +
        test::Row("Ca", "calcium", "+2") + "\n" + test::Row("Al", "aluminium", "+3") + "\n" +
        test::Row("Zn", "zinc", "+2") + "\n" + test::Row("Ag", "silver", "+1") + "\n* T Metals\n" +
        test::Row("Fe", "iron", "+2+3") + "\n" + test::Row("Cu", "copper", "+1+2") +
        "\n* P Polyatomic\n" + test::Row("NH4", "ammonium", "+1") + "\n";
    const std::string negativeIons =
        "* A Stems\n" + test::Row("Cl", "chlor_ine", "-1") + "\n" +
        test::Row("Br", "brom_ine", "-1") + "\n" + test::Row("O", "ox_ygen", "-2") + "\n" +
        test::Row("S", "sulf_ur", "-2") + "\n* B Whole names\n" +
        test::Row("OH", "hydroxide", "-1") + "\n" + test::Row("CN", "cyanide", "-1") + "\n" +
        test::Row("NO3", "nitrate", "-1") + "\n" + test::Row("SO4", "sulfate", "-2") + "\n" +
        test::NegativeIonRow("SO4", "sulfate", "-2", "1") + "\n" +
        test::NegativeIonRow("PO4", "phosphate", "-3", "2") + "\n";
    // Leaves 13 of 12 x 10 = 120 pairs: four of Na and K with Cl and Br, Fe with O, Cu with HSO4,
    // and CN with the seven ions not banned again. That is fewer than one in eight, so the pairs
    // are drawn by rank.
    const std::string rules =
        "never * with *\nallow Na K with Cl Br\nallow Fe+3 with O\nallow Cu with HSO4\n"
        "allow * with CN\nnever Li Na K Mg Ca with CN\n";
    test::TRecordingView view;
    TSession session(view);
    ASSERT_FALSE(session.LoadTexts({"anions.txt", positiveIons}, {"cations.txt", negativeIons},
                                   {"exclusions.txt", rules}));
    const TSheetResult sheet = session.Worksheet({TWorksheetMode::FindName, 8, 2024, "t"});
    std::vector<std::string> formulas;
    for (const TWorksheetQuestion& question : sheet.Sheet.Questions) {
        formulas.push_back(question.Formula);
    }
    // Compared in order, so the same compounds in another sequence fail as well.
    EXPECT_EQ(formulas, (std::vector<std::string>{"NaBr", "Cu(CN)2", "Fe2O3", "HCN", "Zn(CN)2",
                                                  "KCl", "KBr", "Fe(CN)3"}));
}

}  // namespace
}  // namespace saltwise
