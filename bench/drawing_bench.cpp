// Drawing: the cost of one question (draw a new pair, build its formula and
// name, show it, evaluate the answer: two presses of the question button) at
// exercise lengths 10, 10,000 and 1,000,000 on a catalogue of 1,000 x 1,000
// ions. The exercise of 1,000,000 asks every pair; its first 90% is measured
// apart from its last 10%, where most draws hit pairs already asked. Every
// ion has a Symbol of its own, so that no formula comes from two pairs: an
// exercise never asks a formula twice.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "bench/figures.h"
#include "bench/ions.h"
#include "exercise/exercise.h"
#include "exercise/silent_view.h"

namespace saltwise::bench {
namespace {

constexpr int32_t CatalogueSize = 1'000;
constexpr int32_t AllPairs = CatalogueSize * CatalogueSize;
constexpr int32_t FirstPart = AllPairs / 10 * 9;
constexpr uint32_t BenchSeed = 20240521;
constexpr const char* LastPart = "last10_ns_per_op";

// One exercise cycle on the benchmark catalogue, in find-the-name mode, the number of
// questions set to `length`.
class TDrill {
public:
    explicit TDrill(int32_t length) : exercise_(view_, BenchSeed) {
        exercise_.SetCatalogues(DistinctPositiveIons(CatalogueSize),
                                DistinctNegativeIons(CatalogueSize));
        exercise_.SetQuestionsOption(length);
    }

    // Back to "Start", as the File menu does.
    void Restart() { exercise_.ChooseMode(TQuestionType::FindName); }

    // Asks and evaluates `count` questions.
    void Ask(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            exercise_.Press();
            exercise_.Press();
        }
    }

    // Empty when the exercise has ended after exactly `length` questions, else what is wrong.
    std::string Fault(int32_t length) const {
        const TExerciseState& state = exercise_.State();
        if (state.QuestionsAsked != length ||
            static_cast<int32_t>(state.AskedPairs.size()) != length) {
            return "asked " + std::to_string(state.QuestionsAsked) + " questions instead of " +
                   std::to_string(length);
        }
        if (view_.QuestionEnabled()) {
            return "the exercise did not end after " + std::to_string(length) + " questions";
        }
        return {};
    }

private:
    TSilentView view_;
    TExercise exercise_;
};

// Whole exercises of `length` questions, timed from the press of "Start" to
// the last evaluation.
void WholeExercises(benchmark::State& state, int32_t length) {
    TDrill drill(length);
    double totalNs = 0;
    for (auto _ : state) {
        drill.Restart();
        const TStopwatch watch;
        drill.Ask(length);
        const double ns = watch.ElapsedNs();
        state.SetIterationTime(ns / 1e9);
        totalNs += ns;
        if (const std::string fault = drill.Fault(length); !fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    SetNsPerOp(state, totalNs, length);
}

// One exercise that asks every pair; the first 90% of its questions give the
// figure, the last 10% a figure of their own.
void EveryPair(benchmark::State& state) {
    TDrill drill(AllPairs);
    double firstNs = 0;
    double lastNs = 0;
    for (auto _ : state) {
        drill.Restart();
        const TStopwatch first;
        drill.Ask(FirstPart);
        const double ns = first.ElapsedNs();
        firstNs += ns;
        const TStopwatch last;
        drill.Ask(AllPairs - FirstPart);
        lastNs += last.ElapsedNs();
        state.SetIterationTime(ns / 1e9);
        if (const std::string fault = drill.Fault(AllPairs); !fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    SetNsPerOp(state, firstNs, FirstPart);
    SetNsPerOp(state, lastNs, AllPairs - FirstPart, LastPart);
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise::bench;
    for (const int32_t length : {10, 10'000}) {
        benchmark::RegisterBenchmark(
            ("exercise of " + std::to_string(length)).c_str(),
            [length](benchmark::State& state) { WholeExercises(state, length); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("exercise of 1000000", EveryPair)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);

    TFigureReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 2;
    }
    try {
        const double at10 = reporter.NsPerOp("exercise of 10");
        const auto row = [&](const std::string& what, double ns, double target) {
            return TRatioRow{what, ns / at10, target, FormatFigures(ns, at10)};
        };
        const bool met = PrintRatios(
            std::cout, "Drawing: cost per question, against the cost in an exercise of 10",
            {row("per question at 10,000 / at 10", reporter.NsPerOp("exercise of 10000"), 0),
             row("per question at 1,000,000, first 90% / at 10",
                 reporter.NsPerOp("exercise of 1000000"), 1.5),
             row("per question at 1,000,000, last 10% / at 10",
                 reporter.NsPerOp("exercise of 1000000", LastPart), 0)});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "drawing benchmark: " << error.what() << "\n";
        return 2;
    }
}
