// The name reader on a false answer: the answer names a positive ion of the
// catalogue with a negative ion it does not have. Its cost must not grow with
// the catalogue: 1,000 positive ions against 1,000,000, each of its own name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "catalogue/catalogue.h"
#include "exercise/answer_form.h"
#include "exercise/reading.h"

namespace saltwise::bench {
namespace {

constexpr int32_t SmallCatalogue = 1'000;
constexpr int32_t LargeCatalogue = 1'000'000;
// Reads timed together under one stopwatch, so that the cost of reading the clock is spread over
// 10,000 of them.
constexpr int ReadsPerIteration = 10'000;

// `count` positive ions named "metal" and five letters of their own, "ium".
TPositiveIons NamedPositiveIons(int32_t count) {
    TPositiveIons positiveIons;
    positiveIons.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        std::string suffix;
        // The letters are the base-26 digits of i, lowest first: 500 gives 6, 19, 0, 0, 0 and so
        // "gtaaa", in the name "metalgtaaaium". Five letters make 26^5 = 11,881,376 suffixes, so
        // names stay distinct up to that count.
        for (int32_t rest = i, letter = 0; letter < 5; ++letter, rest /= 26) {
            suffix += static_cast<char>('a' + rest % 26);
        }
        TPositiveIon positiveIon;
        positiveIon.Group = 'M';
        positiveIon.Symbol = "M" + suffix;
        positiveIon.Name = "metal" + suffix + "ium";
        positiveIon.Charges = {1};
        positiveIons.push_back(std::move(positiveIon));
    }
    return positiveIons;
}

TNegativeIons FewNegativeIons() {
    TNegativeIons negativeIons;
    for (const char* name : {"chlor_ine", "brom_ine", "iod_ine"}) {
        TNegativeIon negativeIon;
        negativeIon.Group = 'A';
        // The capital of the name's first letter, as 'c' gives "C"; the names must start with a
        // lower-case letter.
        negativeIon.Symbol = std::string(1, static_cast<char>(name[0] - 'a' + 'A'));
        negativeIon.Name = name;
        negativeIon.Charge = -1;
        negativeIons.push_back(std::move(negativeIon));
    }
    return negativeIons;
}

void TimeFalseAnswers(benchmark::State& state, int32_t count) {
    const TPositiveIons positiveIons = NamedPositiveIons(count);
    const TNegativeIons negativeIons = FewNegativeIons();
    // Built before the loop, so that the time taken to set up the reader for a large catalogue
    // stays out of the figures.
    const TNameReader reader(positiveIons, negativeIons);
    // A name of the middle of the catalogue, with a negative ion it lacks.
    const std::string answer =
        NameForm(positiveIons[static_cast<std::size_t>(count / 2)].Name + " chlorite");
    double totalNs = 0;
    for (auto _ : state) {
        const TStopwatch watch;
        for (int i = 0; i < ReadsPerIteration; ++i) {
            // Keeps the compiler from dropping a read whose result nobody uses.
            benchmark::DoNotOptimize(reader.Read(answer));
        }
        const double ns = watch.ElapsedNs();
        totalNs += ns;
        // The benchmark runs on manual time, which must be set in every iteration and in seconds.
        state.SetIterationTime(ns / 1e9);
    }
    // The total covers all the iterations, while the count is the reads of just one.
    SetNsPerOp(state, totalNs, ReadsPerIteration);
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise::bench;
    for (const int32_t count : {SmallCatalogue, LargeCatalogue}) {
        // The lambda copies count because it runs later, in RunBenchmarks, when the loop variable
        // is gone. Each repetition makes 20 x 10,000 = 200,000 reads.
        benchmark::RegisterBenchmark(
            ("false_answer/" + std::to_string(count)).c_str(),
            [count](benchmark::State& state) { TimeFalseAnswers(state, count); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(20)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    TFigureReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 2;
    }
    try {
        // These names must match the registered ones, such as "false_answer/1000000".
        const double large = reporter.NsPerOp("false_answer/" + std::to_string(LargeCatalogue));
        const double small = reporter.NsPerOp("false_answer/" + std::to_string(SmallCatalogue));
        // A cost in proportion to the catalogue would give a ratio near 1,000, far above the 2.0
        // passed here.
        const bool met =
            PrintRatios(std::cout, "A false answer read against 1,000 and 1,000,000 positive ions",
                        {{"false answer at 10^6 ions / at 10^3 ions", large / small, 2.0,
                          FormatFigures(large, small)}});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "reading benchmark: " << error.what() << "\n";
        return 2;
    }
}
