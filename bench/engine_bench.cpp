// The engine: CompoundFormula, CompoundName, AlternateName and SubscriptFormula
// per call over every compound of a table of real ions, each against copying
// the strings the call is given and the string it returns. Also counts the
// allocations each call makes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/figures.h"
#include "bench/ions.h"
#include "nomenclature/nomenclature.h"

namespace saltwise::bench {
namespace {

constexpr int32_t IonsPerCatalogue = 22;  // one of each ion of the table

// One compound: the values passed to the engine and its results.
struct TCompound {
    const TPositiveIon* PositiveIon;
    const TNegativeIon* NegativeIon;
    int32_t PositiveIonCharge;
    int32_t Hydrogens;
    std::string Formula;
    std::string Name;
    std::string Alternate;
    std::string Subscript;
};

// Every compound the two catalogues give: each charge of each positive ion
// with each negative ion and each of its hydrogen counts.
std::vector<TCompound> EveryCompound(const TPositiveIons& positiveIons,
                                     const TNegativeIons& negativeIons) {
    std::vector<TCompound> compounds;
    for (const TPositiveIon& positiveIon : positiveIons) {
        for (const int32_t charge : positiveIon.Charges) {
            for (const TNegativeIon& negativeIon : negativeIons) {
                const int32_t most = positiveIon.Symbol == "H" ? 0 : negativeIon.MaxH;
                for (int32_t hydrogens = 0; hydrogens <= most; ++hydrogens) {
                    TCompound compound{&positiveIon, &negativeIon, charge, hydrogens,
                                       {},           {},           {},     {}};
                    compound.Formula =
                        CompoundFormula(positiveIon.Symbol, charge, negativeIon.Symbol,
                                        negativeIon.Charge, hydrogens);
                    compound.Name = CompoundName(positiveIon, negativeIon, charge, hydrogens);
                    compound.Alternate = AlternateName(compound.Name);
                    compound.Subscript = SubscriptFormula(compound.Formula);
                    compounds.push_back(std::move(compound));
                }
            }
        }
    }
    return compounds;
}

// Times passes over all compounds; `work` makes one call.
template <typename Work>
void TimePasses(benchmark::State& state, const std::vector<TCompound>& compounds, Work work) {
    double totalNs = 0;
    for (auto _ : state) {
        const TStopwatch watch;
        for (const TCompound& compound : compounds) {
            work(compound);
        }
        const double ns = watch.ElapsedNs();
        state.SetIterationTime(ns / 1e9);
        totalNs += ns;
    }
    SetNsPerOp(state, totalNs, static_cast<double>(compounds.size()));
}

// Allocations per call of `work` over all compounds.
template <typename Work>
double AllocationsPerCall(const std::vector<TCompound>& compounds, Work work) {
    const int64_t before = AllocationCount();
    for (const TCompound& compound : compounds) {
        work(compound);
    }
    return static_cast<double>(AllocationCount() - before) / static_cast<double>(compounds.size());
}

// The allocations of one engine routine.
struct TAllocations {
    std::string Routine;
    double PerCall;        // all allocations of one call
    double ResultPerCall;  // those the returned string needs itself
};

// Registers the benchmark of one engine routine and that of its baseline, and
// counts the routine's allocations. `call` makes the call; `copy` copies the
// strings the call is given and the one it returns; `result` is that string.
template <typename Call, typename Copy, typename Result>
TAllocations Register(const std::string& routine, const std::vector<TCompound>& compounds,
                      Call call, Copy copy, Result result) {
    const auto work = [call](const TCompound& compound) {
        std::string made = call(compound);
        benchmark::DoNotOptimize(made);
    };
    benchmark::RegisterBenchmark(
        routine.c_str(),
        [&compounds, work](benchmark::State& state) { TimePasses(state, compounds, work); })
        ->UseManualTime()
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(
        ("copy strings of " + routine).c_str(),
        [&compounds, copy](benchmark::State& state) { TimePasses(state, compounds, copy); })
        ->UseManualTime()
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    const std::size_t inPlace = std::string().capacity();
    double resultAllocations = 0;
    for (const TCompound& compound : compounds) {
        resultAllocations += result(compound).size() > inPlace ? 1 : 0;
    }
    return {routine, AllocationsPerCall(compounds, work),
            resultAllocations / static_cast<double>(compounds.size())};
}

// Copies a string where the optimiser cannot drop the copy.
void Copy(const std::string& text) {
    std::string copy = text;
    benchmark::DoNotOptimize(copy);
}

std::vector<TAllocations> RegisterAll(const std::vector<TCompound>& compounds) {
    return {
        Register(
            "CompoundFormula", compounds,
            [](const TCompound& c) {
                return CompoundFormula(c.PositiveIon->Symbol, c.PositiveIonCharge,
                                       c.NegativeIon->Symbol, c.NegativeIon->Charge, c.Hydrogens);
            },
            [](const TCompound& c) {
                Copy(c.PositiveIon->Symbol);
                Copy(c.NegativeIon->Symbol);
                Copy(c.Formula);
            },
            [](const TCompound& c) -> const std::string& { return c.Formula; }),
        Register(
            "CompoundName", compounds,
            [](const TCompound& c) {
                return CompoundName(*c.PositiveIon, *c.NegativeIon, c.PositiveIonCharge,
                                    c.Hydrogens);
            },
            [](const TCompound& c) {
                Copy(c.PositiveIon->Name);
                Copy(c.NegativeIon->Name);
                Copy(c.Name);
            },
            [](const TCompound& c) -> const std::string& { return c.Name; }),
        Register(
            "AlternateName", compounds, [](const TCompound& c) { return AlternateName(c.Name); },
            [](const TCompound& c) {
                Copy(c.Name);
                Copy(c.Alternate);
            },
            [](const TCompound& c) -> const std::string& { return c.Alternate; }),
        Register(
            "SubscriptFormula", compounds,
            [](const TCompound& c) { return SubscriptFormula(c.Formula); },
            [](const TCompound& c) {
                Copy(c.Formula);
                Copy(c.Subscript);
            },
            [](const TCompound& c) -> const std::string& { return c.Subscript; }),
    };
}

void PrintAllocations(const std::vector<TAllocations>& allocations) {
    std::cout << "\nEngine: allocations per call (operator new), against those of the result "
                 "string alone\n";
    for (const TAllocations& routine : allocations) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "  %-48s %7.2f   result string %.2f, beyond it %.2f   (no target)",
                      (routine.Routine + " allocations per call").c_str(), routine.PerCall,
                      routine.ResultPerCall, routine.PerCall - routine.ResultPerCall);
        std::cout << line << "\n";
    }
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise;
    using namespace saltwise::bench;
    try {
        const TPositiveIons positiveIons = SamplePositiveIons(IonsPerCatalogue);
        const TNegativeIons negativeIons = SampleNegativeIons(IonsPerCatalogue);
        const std::vector<TCompound> compounds = EveryCompound(positiveIons, negativeIons);
        std::cout << "Engine calls over " << compounds.size() << " compounds of "
                  << positiveIons.size() << " x " << negativeIons.size() << " ions\n";
        const std::vector<TAllocations> allocations = RegisterAll(compounds);

        TFigureReporter reporter;
        if (!RunBenchmarks(argc, argv, reporter)) {
            return 2;
        }
        std::vector<TRatioRow> rows;
        for (const TAllocations& routine : allocations) {
            const double ns = reporter.NsPerOp(routine.Routine);
            const double baseline = reporter.NsPerOp("copy strings of " + routine.Routine);
            rows.push_back({routine.Routine + " / copying its strings", ns / baseline, 0,
                            FormatFigures(ns, baseline)});
        }
        PrintRatios(std::cout,
                    "Engine: cost per call, against copying the strings it is given "
                    "and returns",
                    rows);
        PrintAllocations(allocations);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "engine benchmark: " << error.what() << "\n";
        return 2;
    }
}
