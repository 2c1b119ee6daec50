// Judging arbitrary answers to the compounds of catalogues of real ions, with
// now and then a catalogue name or symbol of the fuzzer's own: an answer
// typed as built is exact and has no line; any other gets exactly one line,
// a note when it is correct and a hint when it is false; the hint never
// spans two lines; and judging again gives the same verdict.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/judge.h"
#include "fuzz/checks.h"
#include "nomenclature/hydrogen_counts.h"
#include "nomenclature/nomenclature.h"
#include "tests/exercise/teaching_ions.h"

namespace {

using saltwise::fuzz::Require;

// A text as a catalogue line can hold it: no line ends.
std::string CatalogueText(FuzzedDataProvider& input) {
    std::string text = input.ConsumeRandomLengthString(12);
    std::erase(text, '\n');
    std::erase(text, '\r');
    return text;
}

bool SameVerdict(const saltwise::TVerdict& a, const saltwise::TVerdict& b) {
    return a.Kind == b.Kind && a.Line == b.Line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    saltwise::TPositiveIons positiveIons = saltwise::test::TeachingPositiveIons();
    saltwise::TNegativeIons negativeIons = saltwise::test::TeachingNegativeIons();
    if (input.ConsumeBool()) {
        // One ion renamed or given another symbol, as a teacher's file may.
        saltwise::TPositiveIon& positiveIon =
            positiveIons[input.ConsumeIntegralInRange<size_t>(0, positiveIons.size() - 1)];
        (input.ConsumeBool() ? positiveIon.Name : positiveIon.Symbol) = CatalogueText(input);
        saltwise::TNegativeIon& negativeIon =
            negativeIons[input.ConsumeIntegralInRange<size_t>(0, negativeIons.size() - 1)];
        (input.ConsumeBool() ? negativeIon.Name : negativeIon.Symbol) = CatalogueText(input);
    }
    const bool nameMode = input.ConsumeBool();
    const saltwise::TPositiveIon& positiveIon =
        positiveIons[input.ConsumeIntegralInRange<size_t>(0, positiveIons.size() - 1)];
    const saltwise::TNegativeIon& negativeIon =
        negativeIons[input.ConsumeIntegralInRange<size_t>(0, negativeIons.size() - 1)];
    const int32_t charge =
        positiveIon.Charges.empty()
            ? 1
            : positiveIon
                  .Charges[input.ConsumeIntegralInRange<size_t>(0, positiveIon.Charges.size() - 1)];
    const saltwise::THydrogenCounts counts = saltwise::HydrogenCounts(positiveIon, negativeIon);
    const int32_t hydrogens = counts[input.ConsumeIntegralInRange<int32_t>(0, counts.Size() - 1)];
    const std::string formula = saltwise::CompoundFormula(
        positiveIon.Symbol, charge, negativeIon.Symbol, negativeIon.Charge, hydrogens);
    const std::string name = saltwise::CompoundName(positiveIon, negativeIon, charge, hydrogens);
    const std::string answer = input.ConsumeRemainingBytesAsString();

    const std::vector<std::string> accepted =
        nameMode ? std::vector<std::string>{name, saltwise::AlternateName(name)}
                 : std::vector<std::string>{formula};
    const saltwise::TJudgedCompound asked{positiveIon, negativeIon, charge,
                                          hydrogens,   formula,     name};
    saltwise::TJudge judge(positiveIons, negativeIons);
    const auto judgeOnce = [&] {
        return nameMode ? judge.JudgeName(answer, accepted, asked)
                        : judge.JudgeFormula(answer, accepted, asked);
    };
    const saltwise::TVerdict verdict = judgeOnce();

    const bool exact = answer == accepted.front() || answer == accepted.back();
    Require(exact == (verdict.Kind == saltwise::TVerdictKind::Exact), "an exact answer misjudged");
    Require(exact == verdict.Line.empty(), "an exact answer with a line, or another without");
    Require(verdict.Kind != saltwise::TVerdictKind::Formed ||
                verdict.Line.starts_with("Written as: ") ||
                verdict.Line.starts_with("Systematic name: ") ||
                verdict.Line.starts_with("Preferred name: "),
            "an answer brought to form without its note");
    Require(verdict.Kind != saltwise::TVerdictKind::False ||
                verdict.Line.find('\n') == std::string::npos,
            "a hint of more than one line");
    Require(SameVerdict(verdict, judgeOnce()), "judging again gives another verdict");
    return 0;
}
