// Every answer a teacher accepts: the alternates combined in every way, the
// other names of the ions, binary hydrogen compounds named by hydrogen, and
// typing slips, each correct with the note of the preferred form; and the
// answers beside them that stay false. The catalogues are a teacher's own,
// not the shipped ones: these are rules of the judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exercise/answer_form.h"
#include "exercise/exercise.h"
#include "exercise/judge.h"
#include "exercise/name_variants.h"
#include "fixtures.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

using test::NegativeIon;
using test::PositiveIon;

// Puts single answers to the judge and checks the verdict and the note that comes with it. A
// parameter row names a pair of ions, a charge, a hydrogen count and an answer; Judge looks the
// ions up with Find, builds the formula and the name, and passes the accepted texts to a TJudge.
// Further tests hold OtherNameForms against its table, and the last ones run a whole TExercise on
// one pair and read what a recording view was given. Both ion lists are function statics, so
// references into them stay valid through all tests.
const TPositiveIons& PositiveIons() {
    static const TPositiveIons positiveIons = {
        PositiveIon("H", "hydrogen", {1}),  PositiveIon("Na", "sodium", {1}),
        PositiveIon("K", "potassium", {1}), PositiveIon("Zn", "zinc", {2}),
        PositiveIon("Cd", "cadmium", {2}),  PositiveIon("Cu", "copper", {1, 2}),
        PositiveIon("Fe", "iron", {2, 3}),  PositiveIon("Ni", "nickel", {2, 3}),
    };
    return positiveIons;
}

// Sulfate, sulfite and phosphate each stand here twice, once plain and once with a last argument,
// the number of hydrogens the ion may take. Carbonate has the hydrogen entry alone, so a row that
// asks for it with zero hydrogens ends in the exception of Find. A new row needs an entry of the
// matching kind.
const TNegativeIons& NegativeIons() {
    static const TNegativeIons negativeIons = {
        NegativeIon('A', "F", "fluor_ine", -1),      NegativeIon('A', "Cl", "chlor_ine", -1),
        NegativeIon('A', "Br", "brom_ine", -1),      NegativeIon('A', "I", "iod_ine", -1),
        NegativeIon('A', "O", "ox_ygen", -2),        NegativeIon('A', "S", "sulf_ur", -2),
        NegativeIon('A', "Se", "selen_ium", -2),     NegativeIon('A', "N", "nitr_ogen", -3),
        NegativeIon('B', "O2", "peroxide", -2),      NegativeIon('B', "SO4", "sulfate", -2),
        NegativeIon('B', "SO4", "sulfate", -2, 1),   NegativeIon('B', "SO3", "sulfite", -2),
        NegativeIon('B', "SO3", "sulfite", -2, 1),   NegativeIon('B', "CO3", "carbonate", -2, 1),
        NegativeIon('B', "PO4", "phosphate", -3),    NegativeIon('B', "PO4", "phosphate", -3, 2),
        NegativeIon('B', "HPO3", "phosphonate", -2), NegativeIon('B', "P2O7", "diphosphate", -4),
        NegativeIon('B', "NO3", "nitrate", -1),      NegativeIon('B', "NO2", "nitrite", -1),
        NegativeIon('B', "ClO", "hypochlorite", -1), NegativeIon('B', "ClO3", "chlorate", -1),
        NegativeIon('B', "ClO4", "perchlorate", -1), NegativeIon('B', "MnO4", "permanganate", -1),
        NegativeIon('B', "CrO4", "chromate", -2),    NegativeIon('B', "Cr2O7", "dichromate", -2),
        NegativeIon('B', "C2O4", "oxalate", -2),     NegativeIon('B', "C2H3O2", "acetate", -1),
        NegativeIon('B', "SCN", "thiocyanate", -1),
    };
    return negativeIons;
}

// Returns the first entry that has the symbol and passes the extra test, as a reference into the
// list, so the list must outlive the result. The predicate is there because a symbol alone does
// not settle the entry: SO4 matches two.
template <typename TList, typename TFits>
const typename TList::value_type& Find(const TList& list, const std::string& symbol, TFits fits) {
    // Must stay a reference: with a copy here the function would return a reference to a dead
    // local.
    for (const auto& ion : list) {
        if (ion.Symbol == symbol && fits(ion)) {
            return ion;
        }
    }
    // A mistyped symbol in a row fails its test with this text instead of judging some other
    // compound.
    throw std::invalid_argument("no ion " + symbol);
}

enum class TMode { Name, Formula };

// One question with one answer to it. The symbols must occur in the two lists above, and together
// with Charge and Hydrogens they fix the compound; the accepted texts are computed in Judge and
// not written in the row.
struct TAcceptCase {
    TMode Mode;
    std::string PositiveIon;
    // Charge of the positive ion in this compound, needed because some ions have several: copper
    // with 1 and bromide gives copper(I) bromide, with 2 copper(II) bromide.
    int32_t Charge;
    std::string NegativeIon;
    // Hydrogens bound in the negative ion, as in 1 for hydrogen sulfate and 2 for dihydrogen
    // phosphate. The hydrogen of an acid is the positive ion H instead, so acids have 0 here.
    int32_t Hydrogens;
    std::string Answer;
    TVerdictKind Kind;
    std::string Note;  // the line of an Exact or Formed answer; a False one's hint is not checked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. A failing row then reads like: name of Zn2 HPO3+0H: "zinc phosphite".
void PrintTo(const TAcceptCase& c, std::ostream* os) {
    *os << (c.Mode == TMode::Name ? "name of " : "formula of ") << c.PositiveIon << c.Charge << " "
        << c.NegativeIon << "+" << c.Hydrogens << "H: \"" << c.Answer << '"';
}

// The verdict on an answer to the compound, against the texts the exercise
// accepts for it: the name and its alternate, or the formula.
TVerdict Judge(const TAcceptCase& c) {
    const TPositiveIon& positiveIon =
        Find(PositiveIons(), c.PositiveIon, [](const TPositiveIon&) { return true; });
    // Picks between the two entries of one symbol: 0 hydrogens wants the entry with MaxH 0, a
    // larger count the one with MaxH above 0. The test does not compare the count with MaxH, so
    // for PO4 both 1 and 2 hydrogens find the entry that allows 2.
    const TNegativeIon& negativeIon =
        Find(NegativeIons(), c.NegativeIon,
             [&](const TNegativeIon& n) { return (n.MaxH > 0) == (c.Hydrogens > 0); });
    // Formula and name are both needed in either mode, because the compound handed to the judge
    // carries both.
    const std::string formula = CompoundFormula(positiveIon.Symbol, c.Charge, negativeIon.Symbol,
                                                negativeIon.Charge, c.Hydrogens);
    const std::string name = CompoundName(positiveIon, negativeIon, c.Charge, c.Hydrogens);
    const TJudgedCompound asked{positiveIon, negativeIon, c.Charge, c.Hydrogens, formula, name};
    TJudge judge(PositiveIons(), NegativeIons());
    // A formula has a single accepted text; alternates exist for names alone, so this mode returns
    // before they are looked up.
    if (c.Mode == TMode::Formula) {
        return judge.JudgeFormula(c.Answer, {formula}, asked);
    }
    // The exercise's own name goes first and the alternate, if there is one, after it. For zinc
    // and HPO3 the list is zinc phosphonate, then zinc(II) phosphite, and the notes of the rows
    // below name the first of them.
    std::vector<std::string> accepted = {name};
    if (std::optional<std::string> alternate = AlternateOf(name)) {
        accepted.push_back(*alternate);
    }
    return judge.JudgeName(c.Answer, accepted, asked);
}

class AcceptedAnswersTest : public ::testing::TestWithParam<TAcceptCase> {};

// The kind is checked with EXPECT and not ASSERT, so a row with a wrong verdict still reports the
// note it got.
TEST_P(AcceptedAnswersTest, GivesTheVerdictAndTheNote) {
    const TVerdict verdict = Judge(GetParam());
    EXPECT_EQ(verdict.Kind, GetParam().Kind);
    if (GetParam().Kind != TVerdictKind::False) {
        // Exact rows have an empty Note, so this also checks that an answer already in an accepted
        // form draws no remark.
        EXPECT_EQ(verdict.Line, GetParam().Note);
    }
}

// Short names for the enumerators, to keep the rows below narrow. They are seen by the whole rest
// of the namespace, where the member Name of TOtherNameCase hides the first one inside that
// struct.
constexpr TMode Name = TMode::Name;
constexpr TMode Formula = TMode::Formula;
constexpr TVerdictKind Exact = TVerdictKind::Exact;
constexpr TVerdictKind Formed = TVerdictKind::Formed;
constexpr TVerdictKind False = TVerdictKind::False;

// The name and its alternate can differ in two places, the numeral and the ion's word, which makes
// 2 x 2 = 4 texts. For zinc and HPO3, zinc phosphonate and zinc(II) phosphite are the two accepted
// texts and so Exact; the two mixtures, zinc phosphite and zinc(II) phosphonate, are Formed and
// get the preferred name as their note. Mixing must not loosen the rest: zinc(III) contradicts the
// charge 2, and bisulfate needs the hydrogen that plain SO4 lacks.
INSTANTIATE_TEST_SUITE_P(
    EveryCombinationOfTheAlternates, AcceptedAnswersTest,
    ::testing::Values(TAcceptCase{Name, "Zn", 2, "HPO3", 0, "zinc phosphonate", Exact, ""},
                      TAcceptCase{Name, "Zn", 2, "HPO3", 0, "zinc(II) phosphite", Exact, ""},
                      TAcceptCase{Name, "Zn", 2, "HPO3", 0, "zinc phosphite", Formed,
                                  "Preferred name: zinc phosphonate"},
                      TAcceptCase{Name, "Zn", 2, "HPO3", 0, "zinc(II) phosphonate", Formed,
                                  "Preferred name: zinc phosphonate"},
                      TAcceptCase{Name, "Zn", 2, "HPO3", 0, "Zinc  Phosphite.", Formed,
                                  "Preferred name: zinc phosphonate"},
                      TAcceptCase{Name, "Cd", 2, "P2O7", 0, "cadmium pyrophosphate", Formed,
                                  "Preferred name: cadmium diphosphate"},
                      TAcceptCase{Name, "Zn", 2, "SO4", 1, "zinc bisulfate", Formed,
                                  "Preferred name: zinc hydrogen sulfate"},
                      TAcceptCase{Name, "Zn", 2, "SO4", 1, "zinc(II) hydrogen sulphate", Formed,
                                  "Preferred name: zinc hydrogen sulfate"},
                      TAcceptCase{Name, "Zn", 2, "SO4", 1, "zinc(II) bisulfate", Exact, ""},
                      TAcceptCase{Name, "Na", 1, "CO3", 1, "sodium bicarbonate", Exact, ""},
                      // Stay false: a wrong numeral, another ion's alternate.
                      TAcceptCase{Name, "Zn", 2, "HPO3", 0, "zinc(III) phosphite", False, ""},
                      TAcceptCase{Name, "Zn", 2, "HPO3", 0, "zinc phosphate", False, ""},
                      TAcceptCase{Name, "Cd", 2, "P2O7", 0, "cadmium(I) pyrophosphate", False, ""},
                      TAcceptCase{Name, "Zn", 2, "SO4", 0, "zinc bisulfate", False, ""}));

// The numeral after an ion's word is the oxidation state of its central atom, and it decides which
// ion is meant. In SO3 with charge -2, three oxygens count -6, which leaves sulfur +4, so
// sulfate(IV) is the sulfite; in SO4 the four count -8, which leaves +6. Hence sodium sulfate(IV)
// is right for SO3 and False for SO4. The note tells two cases apart: another name gives
// "Preferred name", while the same name written differently, such as hydrogencarbonate in one
// word, gives "Written as".
INSTANTIATE_TEST_SUITE_P(
    OtherNamesOfTheIons, AcceptedAnswersTest,
    ::testing::Values(TAcceptCase{Name, "K", 1, "C2H3O2", 0, "potassium ethanoate", Formed,
                                  "Preferred name: potassium acetate"},
                      TAcceptCase{Name, "Na", 1, "C2O4", 0, "sodium ethanedioate", Formed,
                                  "Preferred name: sodium oxalate"},
                      TAcceptCase{Name, "K", 1, "MnO4", 0, "potassium manganate(VII)", Formed,
                                  "Preferred name: potassium permanganate"},
                      TAcceptCase{Name, "K", 1, "MnO4", 0, "Potassium manganate (VII)", Formed,
                                  "Preferred name: potassium permanganate"},
                      TAcceptCase{Name, "K", 1, "CrO4", 0, "potassium chromate(VI)", Formed,
                                  "Preferred name: potassium chromate"},
                      TAcceptCase{Name, "K", 1, "Cr2O7", 0, "potassium dichromate(VI)", Formed,
                                  "Preferred name: potassium dichromate"},
                      TAcceptCase{Name, "Na", 1, "SO4", 0, "sodium sulfate(VI)", Formed,
                                  "Preferred name: sodium sulfate"},
                      TAcceptCase{Name, "Na", 1, "SO3", 0, "sodium sulphate(IV)", Formed,
                                  "Preferred name: sodium sulfite"},
                      TAcceptCase{Name, "Na", 1, "NO3", 0, "sodium nitrate(V)", Formed,
                                  "Preferred name: sodium nitrate"},
                      TAcceptCase{Name, "Na", 1, "NO2", 0, "sodium nitrate(III)", Formed,
                                  "Preferred name: sodium nitrite"},
                      TAcceptCase{Name, "Na", 1, "ClO", 0, "sodium chlorate(I)", Formed,
                                  "Preferred name: sodium hypochlorite"},
                      TAcceptCase{Name, "Na", 1, "ClO3", 0, "sodium chlorate(V)", Formed,
                                  "Preferred name: sodium chlorate"},
                      TAcceptCase{Name, "Na", 1, "ClO4", 0, "sodium chlorate(VII)", Formed,
                                  "Preferred name: sodium perchlorate"},
                      TAcceptCase{Name, "Fe", 3, "SO4", 0, "ferric sulfate(VI)", Formed,
                                  "Preferred name: iron(III) sulfate"},
                      TAcceptCase{Name, "Na", 1, "SO4", 1, "sodium hydrogensulfate(VI)", Formed,
                                  "Preferred name: sodium hydrogen sulfate"},
                      TAcceptCase{Name, "H", 1, "C2H3O2", 0, "ethanoic acid", Formed,
                                  "Preferred name: acetic acid"},
                      TAcceptCase{Name, "H", 1, "C2O4", 0, "ethanedioic acid", Formed,
                                  "Preferred name: oxalic acid"},
                      TAcceptCase{Name, "H", 1, "SO4", 0, "sulfuric(VI) acid", Formed,
                                  "Preferred name: sulfuric acid"},
                      TAcceptCase{Name, "H", 1, "SO3", 0, "sulfuric(IV) acid", Formed,
                                  "Preferred name: sulfurous acid"},
                      TAcceptCase{Name, "H", 1, "NO3", 0, "nitric(V) acid", Formed,
                                  "Preferred name: nitric acid"},
                      // The one-word IUPAC forms are the same names written together.
                      TAcceptCase{Name, "Na", 1, "PO4", 2, "sodium dihydrogenphosphate", Formed,
                                  "Written as: sodium dihydrogen phosphate"},
                      TAcceptCase{Name, "Na", 1, "PO4", 1, "sodium hydrogenphosphate", Formed,
                                  "Written as: sodium hydrogen phosphate"},
                      TAcceptCase{Name, "Na", 1, "CO3", 1, "sodium hydrogencarbonate", Formed,
                                  "Written as: sodium hydrogen carbonate"},
                      TAcceptCase{Name, "Na", 1, "SO4", 1, "sodium hydrogensulphate", Formed,
                                  "Written as: sodium hydrogen sulfate"},
                      TAcceptCase{Name, "Na", 1, "SO3", 1, "sodium hydrogensulfite", Formed,
                                  "Written as: sodium hydrogen sulfite"},
                      // Stay false: another oxidation state, the bare name of another ion,
                      // another ion's other name, the usual name for the other one.
                      TAcceptCase{Name, "K", 1, "MnO4", 0, "potassium manganate(VI)", False, ""},
                      TAcceptCase{Name, "K", 1, "MnO4", 0, "potassium manganate", False, ""},
                      TAcceptCase{Name, "Na", 1, "SO4", 0, "sodium sulfate(IV)", False, ""},
                      TAcceptCase{Name, "Na", 1, "SO3", 0, "sodium sulfate(VI)", False, ""},
                      TAcceptCase{Name, "Na", 1, "SO3", 0, "sodium sulfate", False, ""},
                      TAcceptCase{Name, "Na", 1, "ClO", 0, "sodium chlorate", False, ""},
                      TAcceptCase{Name, "Na", 1, "ClO3", 0, "sodium chlorate(VII)", False, ""},
                      TAcceptCase{Name, "Na", 1, "C2O4", 0, "sodium ethanoate", False, ""},
                      TAcceptCase{Name, "K", 1, "C2H3O2", 0, "potassium ethanedioate", False, ""},
                      TAcceptCase{Name, "H", 1, "SO4", 0, "sulfuric(IV) acid", False, ""},
                      TAcceptCase{Name, "Na", 1, "PO4", 1, "sodium dihydrogenphosphate", False, ""},
                      TAcceptCase{Name, "Na", 1, "SO4", 0, "sodium hydrogensulfate", False, ""},
                      // The acid's name for a salt.
                      TAcceptCase{Name, "Na", 1, "C2H3O2", 0, "ethanoic acid", False, ""},
                      TAcceptCase{Name, "Na", 1, "SO4", 0, "sulfuric(VI) acid", False, ""}));

// Which of two names is Exact differs from one compound to the next. Hydrogen sulfide and
// hydrosulfuric acid are both accepted texts, whereas for chlorine, bromine, iodine, fluorine and
// selenium the acid's name is preferred and the hydrogen name draws a note. The hydrogen name has
// to fit the pair asked: hydrogen chloride is False for Na with Cl, and hydrogen sulfate is False
// for H with SO4, although the same pattern passes for Cl.
INSTANTIATE_TEST_SUITE_P(
    HydrogenCompoundsByHydrogenNames, AcceptedAnswersTest,
    ::testing::Values(TAcceptCase{Name, "H", 1, "Cl", 0, "hydrogen chloride", Formed,
                                  "Preferred name: hydrochloric acid"},
                      TAcceptCase{Name, "H", 1, "Br", 0, "hydrogen bromide", Formed,
                                  "Preferred name: hydrobromic acid"},
                      TAcceptCase{Name, "H", 1, "I", 0, "Hydrogen iodide", Formed,
                                  "Preferred name: hydroiodic acid"},
                      TAcceptCase{Name, "H", 1, "F", 0, "hydrogen fluoride", Formed,
                                  "Preferred name: hydrofluoric acid"},
                      TAcceptCase{Name, "H", 1, "Se", 0, "hydrogen selenide", Formed,
                                  "Preferred name: hydroselenic acid"},
                      TAcceptCase{Name, "H", 1, "Se", 0, "hydroselenic acid", Exact, ""},
                      TAcceptCase{Name, "H", 1, "S", 0, "hydrogen sulfide", Exact, ""},
                      TAcceptCase{Name, "H", 1, "S", 0, "hydrosulfuric acid", Exact, ""},
                      TAcceptCase{Name, "H", 1, "S", 0, "hydrogen sulphide", Formed,
                                  "Written as: hydrogen sulfide"},
                      TAcceptCase{Name, "H", 1, "N", 0, "ammonia", Exact, ""},
                      TAcceptCase{Name, "H", 1, "N", 0, "hydrogen nitride", Formed,
                                  "Preferred name: ammonia"},
                      TAcceptCase{Name, "H", 1, "O2", 0, "hydrogen peroxide", Exact, ""},
                      TAcceptCase{Name, "H", 1, "O2", 0, "perhydroxic acid", Exact, ""},
                      // Stay false: water is no hydrogen oxide here, the element for its
                      // ion, an oxoacid, a salt, another halide, a name no school uses.
                      TAcceptCase{Name, "H", 1, "O", 0, "hydrogen oxide", False, ""},
                      TAcceptCase{Name, "H", 1, "Cl", 0, "hydrogen chlorine", False, ""},
                      TAcceptCase{Name, "H", 1, "SO4", 0, "hydrogen sulfate", False, ""},
                      TAcceptCase{Name, "Na", 1, "Cl", 0, "hydrogen chloride", False, ""},
                      TAcceptCase{Name, "H", 1, "Cl", 0, "hydrogen bromide", False, ""},
                      TAcceptCase{Name, "H", 1, "S", 0, "hydrosulfic acid", False, ""},
                      TAcceptCase{Name, "H", 1, "N", 0, "hydronitric acid", False, ""}));

INSTANTIATE_TEST_SUITE_P(
    TypingSlips, AcceptedAnswersTest,
    ::testing::Values(TAcceptCase{Name, "Na", 1, "Cl", 0, "sodium chloride.", Formed,
                                  "Written as: sodium chloride"},
                      TAcceptCase{Name, "Na", 1, "Cl", 0, "sodium chloride .", Formed,
                                  "Written as: sodium chloride"},
                      TAcceptCase{Name, "Cu", 2, "Br", 0, "copper(ll) bromide", Formed,
                                  "Written as: copper(II) bromide"},
                      TAcceptCase{Name, "Fe", 3, "Cl", 0, "iron(lll) chloride", Formed,
                                  "Written as: iron(III) chloride"},
                      TAcceptCase{Name, "Fe", 3, "Cl", 0, "iron (lIl) chloride.", Formed,
                                  "Written as: iron(III) chloride"},
                      TAcceptCase{Name, "Cu", 1, "Br", 0, "copper(l) bromide", Formed,
                                  "Written as: copper(I) bromide"},
                      TAcceptCase{Formula, "K", 1, "Br", 0, "K Br", Formed, "Written as: KBr"},
                      TAcceptCase{Formula, "Fe", 3, "SO4", 0, "Fe2 (SO4) 3", Formed,
                                  "Written as: Fe2(SO4)3"},
                      TAcceptCase{Formula, "K", 1, "Br", 0, "KBr.", Formed, "Written as: KBr"},
                      // Stay false: a slip that makes another numeral, two full stops,
                      // letter case in a formula.
                      TAcceptCase{Name, "Cu", 1, "Br", 0, "copper(ll) bromide", False, ""},
                      TAcceptCase{Name, "Cu", 2, "Br", 0, "copper(LL) bromide", False, ""},
                      TAcceptCase{Name, "Fe", 2, "Cl", 0, "iron(lll) chloride", False, ""},
                      TAcceptCase{Name, "Na", 1, "Cl", 0, "sodium chloride..", False, ""},
                      TAcceptCase{Formula, "K", 1, "Br", 0, "K BR", False, ""},
                      TAcceptCase{Formula, "K", 1, "Br", 0, "kbr", False, ""}));

// Other ways to write acetate and thiocyanate are turned into the catalogue's symbol before the
// comparison: Ni(CH3COO)2 becomes Ni(C2H3O2)2. Everything around the group must already be right.
// Ni(CH3COO)3 keeps its wrong count, and ZnCNS2 lacks the parentheses of Zn(SCN)2. The acid
// CH3COOH may have its hydrogen last, but the salt CH3COOK may not have its metal there.
INSTANTIATE_TEST_SUITE_P(
    WrittenFormsInFormulas, AcceptedAnswersTest,
    ::testing::Values(
        TAcceptCase{Formula, "K", 1, "C2H3O2", 0, "KC2H3O2", Exact, ""},
        TAcceptCase{Formula, "K", 1, "C2H3O2", 0, "KCH3COO", Formed, "Written as: KC2H3O2"},
        TAcceptCase{Formula, "Ni", 2, "C2H3O2", 0, "Ni(CH3COO)2", Formed,
                    "Written as: Ni(C2H3O2)2"},
        TAcceptCase{Formula, "Ni", 2, "C2H3O2", 0, "Ni(CH₃COO)₂", Formed,
                    "Written as: Ni(C2H3O2)2"},
        TAcceptCase{Formula, "Ni", 2, "C2H3O2", 0, "Ni(CH3CO2)2", Formed,
                    "Written as: Ni(C2H3O2)2"},
        TAcceptCase{Formula, "H", 1, "C2H3O2", 0, "CH3COOH", Formed, "Written as: HC2H3O2"},
        TAcceptCase{Formula, "H", 1, "C2H3O2", 0, "HCH3COO", Formed, "Written as: HC2H3O2"},
        TAcceptCase{Formula, "Zn", 2, "SCN", 0, "Zn(CNS)2", Formed, "Written as: Zn(SCN)2"},
        TAcceptCase{Formula, "K", 1, "SCN", 0, "KCNS", Formed, "Written as: KSCN"},
        // Stay false: the count without its parentheses, the wrong count, the
        // ions the wrong way round.
        TAcceptCase{Formula, "Ni", 2, "C2H3O2", 0, "NiCH3COO2", False, ""},
        TAcceptCase{Formula, "Ni", 2, "C2H3O2", 0, "Ni(CH3COO)3", False, ""},
        TAcceptCase{Formula, "K", 1, "C2H3O2", 0, "CH3COOK", False, ""},
        TAcceptCase{Formula, "Zn", 2, "SCN", 0, "ZnCNS2", False, ""},
        TAcceptCase{Formula, "K", 1, "SCN", 0, "Kcns", False, ""}));

// A usual name and one form expected among its OtherNameForms. OtherForm is written as the
// function returns it, in lower case down to the numerals: iron(III) sulfate is paired with
// iron(iii) sulfate(vi).
struct TOtherNameCase {
    std::string Name;
    std::string OtherForm;  // one of its OtherNameForms
};

void PrintTo(const TOtherNameCase& c, std::ostream* os) {
    *os << '"' << c.Name << '"';
}

// One row for each row of OtherIonNames.
const std::vector<TOtherNameCase> OtherNameRows = {
    {"sodium acetate", "sodium ethanoate"},
    {"sodium oxalate", "sodium ethanedioate"},
    {"potassium permanganate", "potassium manganate(vii)"},
    {"potassium manganate", "potassium manganate(vi)"},
    {"potassium chromate", "potassium chromate(vi)"},
    {"potassium dichromate", "potassium dichromate(vi)"},
    {"iron(III) sulfate", "iron(iii) sulfate(vi)"},
    {"sodium sulfite", "sodium sulfate(iv)"},
    {"silver nitrate", "silver(i) nitrate(v)"},
    {"sodium nitrite", "sodium nitrate(iii)"},
    {"sodium hypochlorite", "sodium chlorate(i)"},
    {"sodium chlorite", "sodium chlorate(iii)"},
    {"potassium chlorate", "potassium chlorate(v)"},
    {"potassium perchlorate", "potassium chlorate(vii)"},
    {"sodium hypobromite", "sodium bromate(i)"},
    {"potassium bromate", "potassium bromate(v)"},
    {"potassium iodate", "potassium iodate(v)"},
    {"sodium periodate", "sodium iodate(vii)"},
    {"calcium hydrogen phosphate", "calcium hydrogen phosphate(v)"},
    {"sodium arsenate", "sodium arsenate(v)"},
    {"sodium arsenite", "sodium arsenate(iii)"},
    {"acetic acid", "ethanoic acid"},
    {"oxalic acid", "ethanedioic acid"},
    {"sulfuric acid", "sulfuric(vi) acid"},
    {"sulfurous acid", "sulfuric(iv) acid"},
    {"nitric acid", "nitric(v) acid"},
    {"nitrous acid", "nitric(iii) acid"},
    {"hypochlorous acid", "chloric(i) acid"},
    {"chlorous acid", "chloric(iii) acid"},
    {"chloric acid", "chloric(v) acid"},
    {"perchloric acid", "chloric(vii) acid"},
    {"phosphoric acid", "phosphoric(v) acid"},
};

class OtherNameFormsTest : public ::testing::TestWithParam<TOtherNameCase> {};

// Looks for one form anywhere in the result, because a name can have several; the exact list and
// its order are checked in LeaveOutTheTextsOwnFormAndKeepTheOtherIons.
TEST_P(OtherNameFormsTest, HoldTheOtherName) {
    const std::vector<std::string> forms = OtherNameForms(GetParam().Name);
    EXPECT_NE(std::find(forms.begin(), forms.end(), GetParam().OtherForm), forms.end());
}

INSTANTIATE_TEST_SUITE_P(EveryRow, OtherNameFormsTest, ::testing::ValuesIn(OtherNameRows));

// Works in the opposite direction to the rows above: it walks the program's table, so an entry
// added to OtherIonNames without a row in OtherNameRows fails here.
TEST(OtherIonNames, EveryRowHasItsTestRowAndIsInComparedForm) {
    for (const TOtherIonName& row : OtherIonNames) {
        const bool tested =
            std::any_of(OtherNameRows.begin(), OtherNameRows.end(), [&](const TOtherNameCase& c) {
                // A substring search, since the test rows hold whole compound names and the table
                // only the part for the ion. The closing bracket keeps numerals apart: chlorate(v)
                // is found in potassium chlorate(v) but not in potassium chlorate(vii).
                return c.OtherForm.find(row.Other) != std::string::npos;
            });
        EXPECT_TRUE(tested) << row.Usual;
        // NameForm must leave both columns as they are. An entry with a capital or an old spelling
        // would not be equal to any text that has been through NameForm.
        EXPECT_EQ(NameForm(row.Usual), row.Usual);
        EXPECT_EQ(NameForm(row.Other), row.Other);
    }
}

TEST(OtherNameForms, LeaveOutTheTextsOwnFormAndKeepTheOtherIons) {
    EXPECT_EQ(OtherNameForms("sodium chloride"), std::vector<std::string>{});
    // Compares whole vectors, so the order counts as well as the content. Of the four combinations
    // for zinc and HPO3, the three besides zinc phosphonate itself are expected.
    EXPECT_EQ(
        OtherNameForms("zinc phosphonate"),
        (std::vector<std::string>{"zinc(ii) phosphite", "zinc phosphite", "zinc(ii) phosphonate"}));
    // Sulfite is also called sulfate(iv), which shares its word with the other ion. If sulfate(vi)
    // came out here too, the name of a sulfate would pass for a sulfite.
    const std::vector<std::string> sulfite = OtherNameForms("sodium sulfite");
    EXPECT_EQ(std::find(sulfite.begin(), sulfite.end(), "sodium sulfate(vi)"), sulfite.end());
}

// The exercise on one pair of ions, answered once.
struct TOnePair {
    // The seed is a parameter so that a test can repeat one question under different random
    // choices.
    explicit TOnePair(const std::string& negativeSymbol, uint32_t seed = 1) : exercise(view, seed) {
        // With one ion on each side, and hydrogen in charge 1 alone, a single pair can be asked.
        // The predicate accepts everything, so a symbol listed twice gives its first entry, the
        // one without hydrogens.
        exercise.SetCatalogues(
            {PositiveIon("H", "hydrogen", {1})},
            {Find(NegativeIons(), negativeSymbol, [](const TNegativeIon&) { return true; })});
        exercise.SetQuestionsOption(10);
    }
    // Keep view above exercise: members are built in this order and destroyed in reverse, so the
    // view exists before the exercise is given it and is still there when the exercise goes.
    test::TRecordingView view;
    TExercise exercise;
};

// Gives a wrong answer on purpose, because the accepted name is shown to the user only in the
// correction. The second half turns the question round and checks the name that is asked.
TEST(AmmoniaTest, IsTheNameTheCorrectionAndTheQuestion) {
    TOnePair nh3("N");
    test::AskTheOnlyPair(nh3.exercise, TQuestionType::FindName);
    test::Answer(nh3.exercise, nh3.view, "nitrogen trihydride");
    EXPECT_EQ(nh3.view.Eval, "False! Correct is: ammonia");

    // A fresh exercise for each seed from 0 to 7, so that a question text chosen at random would
    // show itself in at least one of several runs.
    for (uint32_t seed = 0; seed < 8; ++seed) {
        TOnePair asked("N", seed);
        test::AskTheOnlyPair(asked.exercise, TQuestionType::FindFormula);
        EXPECT_EQ(asked.view.Name, "ammonia");
        test::Answer(asked.exercise, asked.view, "NH3");
        EXPECT_EQ(asked.view.Eval, "This is correct.");
    }
}

// Checks through the whole exercise what the table row checks on the judge: the note reaches the
// view as a hint of kind Note, and the answer still counts as correct.
TEST(AmmoniaTest, HydrogenNitrideIsCorrectWithANote) {
    TOnePair nh3("N");
    test::AskTheOnlyPair(nh3.exercise, TQuestionType::FindName);
    test::Answer(nh3.exercise, nh3.view, "hydrogen nitride");
    EXPECT_EQ(nh3.view.Eval, "This is correct.");
    EXPECT_EQ(nh3.view.Hint, "Preferred name: ammonia");
    EXPECT_EQ(nh3.view.HintKind, THintKind::Note);
    EXPECT_EQ(nh3.exercise.State().CorrectAnswers, 1);
}

// The two directions differ. When the formula is asked, the question reads hydrogen peroxide for
// each seed from 0 to 15; when the name is asked, perhydroxic acid passes.
TEST(PerhydroxicAcidTest, IsAcceptedButNeverShown) {
    for (uint32_t seed = 0; seed < 16; ++seed) {
        TOnePair peroxide("O2", seed);
        test::AskTheOnlyPair(peroxide.exercise, TQuestionType::FindFormula);
        EXPECT_EQ(peroxide.view.Name, "hydrogen peroxide");
    }
    TOnePair peroxide("O2");
    test::AskTheOnlyPair(peroxide.exercise, TQuestionType::FindName);
    test::Answer(peroxide.exercise, peroxide.view, "perhydroxic acid");
    EXPECT_EQ(peroxide.view.Eval, "This is correct.");
    // An empty hint marks the answer as Exact. Hydrogen nitride for ammonia, by contrast, is
    // correct but leaves a note.
    EXPECT_EQ(peroxide.view.Hint, "");
}

}  // namespace
}  // namespace saltwise
