// Start-up with exclusions: both catalogues of 1,000,000 data lines loaded and
// handed to the exercise, with an exclusions file of 1,000 rules read and
// resolved against them, against the same start without the file, the two
// timed in turns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "bench/bench_folder.h"
#include "bench/figures.h"
#include "bench/ions.h"
#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/silent_view.h"

namespace saltwise::bench {
namespace {

constexpr int64_t DataLineCount = 1'000'000;
constexpr int32_t RuleCount = 1'000;

// What the window does at start: load both catalogues, read the exclusions
// when asked to, and hand everything to the exercise. Gives the drawable pairs.
uint64_t Start(const std::string& positiveIonsPath, const std::string& negativeIonsPath,
               const std::string* exclusionsPath) {
    TPositiveIons positiveIons = LoadPositiveIons(positiveIonsPath);
    TNegativeIons negativeIons = LoadNegativeIons(negativeIonsPath);
    TExclusions exclusions;
    if (exclusionsPath != nullptr) {
        exclusions = LoadExclusions(*exclusionsPath, positiveIons, negativeIons);
    }
    TSilentView view;
    TExercise exercise(view, 1);
    exercise.SetCatalogues(std::move(positiveIons), std::move(negativeIons), exclusions);
    return exercise.PairCount();
}

constexpr const char* Without = "without_ns";

// Both starts in each iteration, in turns, so that a machine busy with other
// work slows both alike; the figure is the start with the rules, the counter
// Without the start without them.
void TimeStarts(benchmark::State& state, const std::string& positiveIons,
                const std::string& negativeIons, const std::string& exclusions) {
    double withNs = 0;
    double withoutNs = 0;
    int64_t iteration = 0;
    try {
        for (auto _ : state) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool withRules = (turn + iteration) % 2 == 0;
                const TStopwatch watch;
                benchmark::DoNotOptimize(
                    Start(positiveIons, negativeIons, withRules ? &exclusions : nullptr));
                (withRules ? withNs : withoutNs) += watch.ElapsedNs();
            }
            state.SetIterationTime((withNs + withoutNs) / 1e9 / static_cast<double>(++iteration));
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    SetNsPerOp(state, withNs, 1);
    SetNsPerOp(state, withoutNs, 1, Without);
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise::bench;
    const TTempFolder folder;
    const std::string positiveIons = folder.Write("anions.txt", PositiveIonsText(DataLineCount));
    const std::string negativeIons = folder.Write("cations.txt", NegativeIonsText(DataLineCount));
    const std::string exclusions = folder.Write("exclusions.txt", SampleRulesText(RuleCount));
    // The rules must keep compounds out, or there is nothing to measure.
    const uint64_t all = Start(positiveIons, negativeIons, nullptr);
    const uint64_t left = Start(positiveIons, negativeIons, &exclusions);
    std::cout << "Drawable pairs: " << all << " without the rules, " << left << " with them\n";
    if (left >= all) {
        std::cerr << "exclusions benchmark: the rules keep no pair out\n";
        return 2;
    }
    benchmark::RegisterBenchmark(
        "start",
        [&](benchmark::State& state) { TimeStarts(state, positiveIons, negativeIons, exclusions); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    TFigureReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 2;
    }
    try {
        const double with = reporter.NsPerOp("start");
        const double without = reporter.NsPerOp("start", Without);
        const bool met = PrintRatios(
            std::cout,
            "Start-up on two catalogues of 1,000,000 data lines, with 1,000 exclusion rules",
            // Every ion is looked up among the rules' symbols and the pairs
            // are grouped into blocks (bench/README.md): 1.2x on a quiet
            // machine, up to 1.45x while other builds run.
            {{"start with the rules / start without them", with / without, 1.5,
              FormatFigures(with, without)}});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "exclusions benchmark: " << error.what() << "\n";
        return 2;
    }
}
