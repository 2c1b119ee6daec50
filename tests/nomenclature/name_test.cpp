/*
 * Pins the English names of ion pairs, letter for letter, through tables of cases. NameTest passes
 * its rows to CompoundName, with suites for ordinary salts, acids, the edge cases of both, and
 * numerals. IonNamesTest names the two ions separately and requires that the parts, joined by a
 * blank, equal the compound's name. Two small tests call the hydrogen prefix and the numeral
 * decision directly. Builder functions fill in the ion fields that the rows don't vary.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

// The group letter of a negative ion that is not named by its stem.
constexpr char Other = 'B';

TPositiveIon Positive(std::string symbol, std::string name, std::vector<int32_t> charges) {
    return TPositiveIon{'A', std::move(symbol), std::move(name), std::move(charges)};
}

// The charge is -1 for any ion built here, even sulfate or phosphate, so the expected names must
// not depend on it or on a balanced formula. Leaving out maxH gives 0, an ion that takes no
// hydrogen.
TNegativeIon Negative(char group, std::string symbol, std::string name, int32_t maxH = 0) {
    return TNegativeIon{group, std::move(symbol), std::move(name), -1, maxH};
}

// The members follow the order in which a row reads: positive ion, its charge, negative ion,
// hydrogens. CompoundName takes both ions first and then the two numbers, so the test has to
// reorder them.
struct TNameCase {
    TPositiveIon PositiveIon;
    int32_t PositiveIonCharge;
    TNegativeIon NegativeIon;
    int32_t Hydrogens;
    std::string Expected;
};

// Prints how many charges are listed rather than their values, because having more than one is
// what brings a numeral into the name.
void PrintTo(const TNameCase& c, std::ostream* out) {
    *out << "(" << c.PositiveIon.Symbol << " " << c.PositiveIon.Name << " ["
         << c.PositiveIon.Charges.size() << " charges] " << c.PositiveIonCharge << ", "
         << c.NegativeIon.Group << " " << c.NegativeIon.Symbol << " " << c.NegativeIon.Name
         << " MaxH " << c.NegativeIon.MaxH << ", " << c.Hydrogens << ") -> " << c.Expected;
}

// Shared by the suites from Salts to NumeralsOutsideTheTable. The suite name becomes the prefix of
// the test name, so it must be unique for this fixture.
class NameTest : public testing::TestWithParam<TNameCase> {};

TEST_P(NameTest, BuildsTheName) {
    const TNameCase& c = GetParam();
    EXPECT_EQ(CompoundName(c.PositiveIon, c.NegativeIon, c.PositiveIonCharge, c.Hydrogens),
              c.Expected);
}

TEST(NameHydrogenPrefix, IsHydrogenForOneAndDihydrogenForTwo) {
    // The trailing blank belongs to the prefix, so a caller can put the ion's name directly behind
    // it, and no stray blank is left when the prefix is empty.
    EXPECT_EQ(NameHydrogenPrefix(1), "hydrogen ");
    EXPECT_EQ(NameHydrogenPrefix(2), "dihydrogen ");
    // A count of 3 gives nothing here, yet CompoundName is expected to say "dihydrogen " for 3
    // hydrogens with MaxH 3. The raw count therefore can't be handed straight to this function.
    for (const int32_t none : {0, 3, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(NameHydrogenPrefix(none), "") << none;
    }
}

TEST(NameShowsCharge, WithSeveralChargesAndAlwaysForHg) {
    EXPECT_TRUE(NameShowsCharge(Positive("Fe", "iron", {2, 3})));
    EXPECT_TRUE(NameShowsCharge(Positive("Hg", "mercury", {2})));
    // The symbol Hg is enough, even without a listed charge. Hg2 is a different symbol, and its
    // Name in the case below already carries "(I)".
    EXPECT_TRUE(NameShowsCharge(Positive("Hg", "mercury", {})));
    EXPECT_FALSE(NameShowsCharge(Positive("Na", "sodium", {1})));
    EXPECT_FALSE(NameShowsCharge(Positive("Hg2", "mercury(I)", {2})));
    EXPECT_FALSE(NameShowsCharge(Positive("X", "none", {})));
}

const TPositiveIon Sodium = Positive("Na", "sodium", {1});
// Two listed charges make the numeral appear. The charge passed with the ion needn't be one of
// them, which lets the numeral cases use this ion with 8, 4000 or INT_MIN.
const TPositiveIon Iron = Positive("Fe", "iron", {2, 3});
const TPositiveIon Calcium = Positive("Ca", "calcium", {2});
const TPositiveIon Hydrogen = Positive("H", "hydrogen", {1});
// In group A the part of the Name before "_" is the stem. "chlor" plus "ide" gives chloride, and
// "hydro", "chlor" and "ic acid" give hydrochloric acid.
const TNegativeIon Chloride = Negative('A', "Cl", "chlor_ine");

// For iron with charge 3 and "ox_ygen", the name joins "iron", "(III)", a blank, "ox" and "ide".
// Sulfate with MaxH 1 but 0 hydrogens gets no prefix, while carbonate with 1 hydrogen does. The
// last row shows that a stem-named ion drops the hydrogen even when one is attached.
INSTANTIATE_TEST_SUITE_P(
    Salts, NameTest,
    testing::Values(TNameCase{Sodium, 1, Chloride, 0, "sodium chloride"},
                    TNameCase{Iron, 3, Negative('A', "O", "ox_ygen"), 0, "iron(III) oxide"},
                    TNameCase{Iron, 2, Negative(Other, "SO4", "sulfate", 1), 0, "iron(II) sulfate"},
                    TNameCase{Positive("Hg", "mercury", {2}), 2, Chloride, 0,
                              "mercury(II) chloride"},
                    TNameCase{Positive("NH4", "ammonium", {1}), 1,
                              Negative(Other, "NO3", "nitrate"), 0, "ammonium nitrate"},
                    TNameCase{Sodium, 1, Negative(Other, "CO3", "carbonate", 1), 1,
                              "sodium hydrogen carbonate"},
                    TNameCase{Calcium, 2, Negative(Other, "PO4", "phosphate", 2), 1,
                              "calcium hydrogen phosphate"},
                    TNameCase{Calcium, 2, Negative(Other, "PO4", "phosphate", 2), 2,
                              "calcium dihydrogen phosphate"},
                    TNameCase{Calcium, 2, Negative('A', "S", "sulf_ur", 1), 1, "calcium sulfide"}));

// Hydrogen as the positive ion leads to other forms of name. Some ions have a fixed one, such as
// water for O in group A. Other ions of group A put their stem between "hydro" and "ic acid". The
// rest change the ending of their Name, "ate" to "ic" and "ite" to "ous", so nitrate gives nitric
// acid. Sulfate, sulfite and phosphate also gain a syllable, as in sulfuric, sulfurous and
// phosphoric, but phosphonate gives plain phosphonic.
INSTANTIATE_TEST_SUITE_P(
    Acids, NameTest,
    testing::Values(
        TNameCase{Hydrogen, 1, Negative('A', "O", "ox_ygen"), 0, "water"},
        TNameCase{Hydrogen, 1, Negative('A', "N", "nitr_ogen"), 0, "ammonia"},
        TNameCase{Hydrogen, 1, Negative('A', "S", "sulf_ur"), 0, "hydrogen sulfide"},
        TNameCase{Hydrogen, 1, Chloride, 0, "hydrochloric acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "OH", "hydroxide"), 0, "water"},
        TNameCase{Hydrogen, 1, Negative(Other, "CN", "cyanide"), 0, "hydrogen cyanide"},
        TNameCase{Hydrogen, 1, Negative(Other, "O2", "peroxide"), 0, "hydrogen peroxide"},
        TNameCase{Hydrogen, 1, Negative(Other, "SO4", "sulfate"), 0, "sulfuric acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "SO3", "sulfite"), 0, "sulfurous acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "PO4", "phosphate"), 0, "phosphoric acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "NO3", "nitrate"), 0, "nitric acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "NO2", "nitrite"), 0, "nitrous acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "HPO3", "phosphonate"), 0, "phosphonic acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "P2O7", "diphosphate"), 0, "diphosphoric acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "ClO", "hypochlorite"), 0, "hypochlorous acid"}));

// Small changes to one field show which rule applies. "iodine" has no "_", so "hydro", an empty
// stem and "ic acid" make "hydroic acid". "sulfate sulfate" shows the order of replacements: the
// whole word becomes "sulfuric" first, then the first "ate" still left becomes "ic", which turns
// the second word into "sulfic". "Sulfate" misses the whole-word step because of its capital and
// gets just the ending.
INSTANTIATE_TEST_SUITE_P(
    AcidRules, NameTest,
    testing::Values(
        // The fixed names depend on the group: O outside group A, OH inside it, are named
        // from their Name.
        TNameCase{Hydrogen, 1, Negative(Other, "O", "oxide"), 0, "oxide acid"},
        TNameCase{Hydrogen, 1, Negative('A', "OH", "hydrox_ide"), 0, "hydrohydroxic acid"},
        TNameCase{Hydrogen, 1, Negative('A', "CN", "cyan_ide"), 0, "hydrocyanic acid"},
        // The group letter is case-sensitive: group a is named by its whole Name.
        TNameCase{Hydrogen, 1, Negative('a', "Cl", "chlor_ine"), 0, "chlor_ine acid"},
        TNameCase{Hydrogen, 1, Negative('a', "O", "ox_ygen"), 0, "ox_ygen acid"},
        // Symbols are compared exactly.
        TNameCase{Hydrogen, 1, Negative('A', "o", "ox_ygen"), 0, "hydrooxic acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "oh", "hydroxide"), 0, "hydroxide acid"},
        // The stem is cut at the first "_"; without one it is empty.
        TNameCase{Hydrogen, 1, Negative('A', "Br", "brom_in_e"), 0, "hydrobromic acid"},
        TNameCase{Hydrogen, 1, Negative('A', "I", "iodine"), 0, "hydroic acid"},
        TNameCase{Hydrogen, 1, Negative('A', "X", ""), 0, "hydroic acid"},
        // Each replacement touches only the first occurrence, case-sensitively.
        TNameCase{Hydrogen, 1, Negative(Other, "X", "ate ate"), 0, "ic ate acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "X", "nitrite nitrite"), 0, "nitrous nitrite acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "X", "sulfate sulfate"), 0, "sulfuric sulfic acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "X", "Sulfate"), 0, "Sulfic acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "X", "ATE"), 0, "ATE acid"},
        TNameCase{Hydrogen, 1, Negative(Other, "X", ""), 0, " acid"},
        // The positive ion's Name, Charges, the drawn charge and the hydrogens are unused.
        TNameCase{Positive("H", "anything", {1, 2, 3}), 3, Negative(Other, "SO4", "sulfate", 2), 2,
                  "sulfuric acid"},
        TNameCase{Positive("H", "", {}), 0, Chloride, 1, "hydrochloric acid"}));

// The prefix depends on MaxH and the count together: 2 hydrogens with MaxH 1 give "hydrogen ", 3
// with MaxH 3 give "dihydrogen ", and 0 or -1 with MaxH 2 give none. For Hg the listed charges
// decide the numeral: with an empty list a drawn charge of 1 still reads (II), but with {1, 2}
// listed it reads (I).
INSTANTIATE_TEST_SUITE_P(
    SaltRules, NameTest,
    testing::Values(
        // Group A takes the stem and "ide", never a hydrogen prefix.
        TNameCase{Sodium, 1, Negative('A', "Br", "brom_in_e", 1), 1, "sodium bromide"},
        TNameCase{Sodium, 1, Negative('A', "I", "iodine"), 0, "sodium ide"},
        TNameCase{Sodium, 1, Negative('a', "Cl", "chlor_ine"), 0, "sodium chlor_ine"},
        // MaxH 1 always gives "hydrogen "; with MaxH 2 the count decides.
        TNameCase{Sodium, 1, Negative(Other, "SO4", "sulfate", 1), 2, "sodium hydrogen sulfate"},
        TNameCase{Sodium, 1, Negative(Other, "PO4", "phosphate", 2), 1,
                  "sodium hydrogen phosphate"},
        TNameCase{Sodium, 1, Negative(Other, "PO4", "phosphate", 2), 2,
                  "sodium dihydrogen phosphate"},
        TNameCase{Sodium, 1, Negative(Other, "PO4", "phosphate", 3), 3,
                  "sodium dihydrogen phosphate"},
        TNameCase{Sodium, 1, Negative(Other, "PO4", "phosphate", 2), 0, "sodium phosphate"},
        TNameCase{Sodium, 1, Negative(Other, "PO4", "phosphate", 2), -1, "sodium phosphate"},
        // A numeral only with several listed charges; Hg always shows (II), Hg2 and hg not.
        TNameCase{Positive("Cu", "copper", {1, 2}), 1, Chloride, 0, "copper(I) chloride"},
        TNameCase{Positive("Pb", "lead", {2, 4}), 4, Chloride, 0, "lead(IV) chloride"},
        TNameCase{Positive("V", "vanadium", {2, 5}), 5, Chloride, 0, "vanadium(V) chloride"},
        TNameCase{Positive("Cr", "chromium", {3, 6}), 6, Chloride, 0, "chromium(VI) chloride"},
        TNameCase{Positive("Sn", "tin", {4}), 4, Chloride, 0, "tin chloride"},
        TNameCase{Positive("Hg", "mercury", {}), 1, Chloride, 0, "mercury(II) chloride"},
        TNameCase{Positive("Hg", "mercury", {1, 2}), 1, Chloride, 0, "mercury(I) chloride"},
        TNameCase{Positive("Hg2", "mercury", {2}), 2, Chloride, 0, "mercury chloride"},
        TNameCase{Positive("hg", "mercury", {2}), 2, Chloride, 0, "mercury chloride"},
        // Empty names leave only the joining blank and endings.
        TNameCase{Positive("X", "", {1}), 1, Negative(Other, "Y", ""), 0, " "}));

// Roman numerals run from 1 to 3999; outside that range the charge is written in decimal digits
// with its sign. 1994 splits into M, CM, XC and IV, and 49 into XL and IX. 3888 has the longest
// numeral in the range, at 15 letters. INT_MIN has no positive counterpart in int32_t, so it can't
// be printed by negating it first.
INSTANTIATE_TEST_SUITE_P(
    NumeralsOutsideTheTable, NameTest,
    testing::Values(TNameCase{Positive("Mn", "manganese", {2, 7}), 7, Negative('A', "O", "ox_ygen"),
                              0, "manganese(VII) oxide"},
                    TNameCase{Iron, 8, Chloride, 0, "iron(VIII) chloride"},
                    TNameCase{Iron, 9, Chloride, 0, "iron(IX) chloride"},
                    TNameCase{Iron, 14, Chloride, 0, "iron(XIV) chloride"},
                    TNameCase{Iron, 49, Chloride, 0, "iron(XLIX) chloride"},
                    TNameCase{Iron, 1994, Chloride, 0, "iron(MCMXCIV) chloride"},
                    TNameCase{Iron, 3888, Chloride, 0, "iron(MMMDCCCLXXXVIII) chloride"},
                    TNameCase{Iron, 3999, Chloride, 0, "iron(MMMCMXCIX) chloride"},
                    TNameCase{Iron, 4000, Chloride, 0, "iron(4000) chloride"},
                    TNameCase{Iron, 0, Chloride, 0, "iron(0) chloride"},
                    TNameCase{Iron, -3, Chloride, 0, "iron(-3) chloride"},
                    TNameCase{Iron, INT_MAX, Chloride, 0, "iron(2147483647) chloride"},
                    TNameCase{Iron, INT_MIN, Chloride, 0, "iron(-2147483648) chloride"}));

// The two ions of a salt on their own, as its name names them.
struct TIonNamesCase {
    TPositiveIon PositiveIon;
    int32_t PositiveIonCharge;
    TNegativeIon NegativeIon;
    int32_t Hydrogens;
    // This member and the next share their names with the builder functions above. They hide them
    // inside the struct's scope only, so the calls in the table still reach the functions.
    std::string Positive;
    std::string Negative;
};

void PrintTo(const TIonNamesCase& c, std::ostream* out) {
    *out << c.Positive << " " << c.Negative;
}

class IonNamesTest : public testing::TestWithParam<TIonNamesCase> {};

TEST_P(IonNamesTest, NameEachIonAsTheSaltNameDoes) {
    const TIonNamesCase& c = GetParam();
    EXPECT_EQ(PositiveIonName(c.PositiveIon, c.PositiveIonCharge), c.Positive);
    EXPECT_EQ(NegativeIonName(c.NegativeIon, c.Hydrogens), c.Negative);
    // Holds for salts, whose name is the two ion names with a blank between them. Acids such as
    // water are named as a whole, so a row with hydrogen as the positive ion doesn't belong in
    // this table.
    EXPECT_EQ(CompoundName(c.PositiveIon, c.NegativeIon, c.PositiveIonCharge, c.Hydrogens),
              c.Positive + " " + c.Negative);
}

// The two phosphate rows both pass 2 hydrogens and differ in MaxH: 2 gives "dihydrogen phosphate",
// 1 gives "hydrogen phosphate".
INSTANTIATE_TEST_SUITE_P(
    Salts, IonNamesTest,
    testing::Values(
        TIonNamesCase{Sodium, 1, Chloride, 0, "sodium", "chloride"},
        TIonNamesCase{Iron, 3, Negative('A', "O", "ox_ygen"), 0, "iron(III)", "oxide"},
        TIonNamesCase{Positive("Hg", "mercury", {2}), 2, Chloride, 0, "mercury(II)", "chloride"},
        TIonNamesCase{Positive("Hg2", "mercury(I)", {2}), 2, Chloride, 0, "mercury(I)", "chloride"},
        TIonNamesCase{Iron, 4000, Chloride, 0, "iron(4000)", "chloride"},
        TIonNamesCase{Sodium, 1, Negative(Other, "CO3", "carbonate", 1), 1, "sodium",
                      "hydrogen carbonate"},
        TIonNamesCase{Calcium, 2, Negative(Other, "PO4", "phosphate", 2), 2, "calcium",
                      "dihydrogen phosphate"},
        TIonNamesCase{Calcium, 2, Negative(Other, "PO4", "phosphate", 1), 2, "calcium",
                      "hydrogen phosphate"},
        // A stem-named ion takes no hydrogen prefix.
        TIonNamesCase{Calcium, 2, Negative('A', "S", "sulf_ur", 1), 1, "calcium", "sulfide"}));

}  // namespace
}  // namespace saltwise
