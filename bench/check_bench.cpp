// Checking: saltwise-cli check on catalogues of 1,000,000 data lines each,
// against loading the same files with LoadPositiveIons and LoadNegativeIons. The
// catalogues break no rule (every entry has a Symbol of its own), so that the
// check prints only its summary; for reference, the check of the loading
// benchmark's catalogues, whose repeated entries give two million errors. The
// check and the load are timed in turns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>

#include "bench/bench_folder.h"
#include "bench/figures.h"
#include "bench/ions.h"
#include "catalogue/catalogue.h"
#include "cli/commands.h"

namespace saltwise::bench {
namespace {

constexpr int64_t DataLineCount = 1'000'000;

// A stream that drops what is written to it.
class TNullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

constexpr const char* LoadCounter = "load_ns";

// In each iteration the check and the load, in turns, so that a machine busy
// with other work slows both alike: the figure is the check, the counter LoadCounter
// the load. `status` is the exit status the check must give.
template <typename Load, typename Check>
void TimeInTurns(benchmark::State& state, Load load, Check check, int status, std::size_t entries) {
    double checkNs = 0;
    double loadNs = 0;
    int64_t iteration = 0;
    try {
        for (auto _ : state) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool checking = (turn + iteration) % 2 == 0;
                const TStopwatch watch;
                const std::size_t result = checking ? check() : load();
                (checking ? checkNs : loadNs) += watch.ElapsedNs();
                if (result != (checking ? static_cast<std::size_t>(status) : entries)) {
                    state.SkipWithError((std::string(checking ? "the check" : "the load") +
                                         " gave " + std::to_string(result))
                                            .c_str());
                    return;
                }
            }
            state.SetIterationTime((checkNs + loadNs) / 1e9 / static_cast<double>(++iteration));
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    SetNsPerOp(state, checkNs, 1);
    SetNsPerOp(state, loadNs, 1, LoadCounter);
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run, int repeats) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->Repetitions(repeats)
        ->ReportAggregatesOnly(true);
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise;
    using namespace saltwise::bench;
    const TTempFolder folder;
    const std::string clean = (folder.Path() / "clean").string();
    const std::string repeated = (folder.Path() / "repeated").string();
    folder.Write("clean/anions.txt", DistinctPositiveIonsText(DataLineCount));
    folder.Write("clean/cations.txt", DistinctNegativeIonsText(DataLineCount));
    folder.Write("repeated/anions.txt", PositiveIonsText(DataLineCount));
    folder.Write("repeated/cations.txt", NegativeIonsText(DataLineCount));
    std::cout << "Catalogues of " << DataLineCount << " data lines each, in "
              << folder.Path().string() << "\n";

    TNullBuffer discard;
    std::ostream null(&discard);
    const auto load = [](const std::string& dir) {
        return [dir] {
            return LoadPositiveIons(dir + "/anions.txt").size() +
                   LoadNegativeIons(dir + "/cations.txt").size();
        };
    };
    const auto check = [&](const std::string& dir) {
        return [dir, &null] {
            return static_cast<std::size_t>(RunCheck({"--dir", dir}, null, null));
        };
    };
    Register(
        "check",
        [&](benchmark::State& state) {
            TimeInTurns(state, load(clean), check(clean), 0, 2 * DataLineCount);
        },
        5);
    Register(
        "check repeated",
        [&](benchmark::State& state) {
            TimeInTurns(state, load(repeated), check(repeated), 1, 2 * DataLineCount);
        },
        3);

    TFigureReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 2;
    }
    try {
        const auto row = [&](const std::string& what, const std::string& measured, double target) {
            const double ns = reporter.NsPerOp(measured);
            const double baselineNs = reporter.NsPerOp(measured, LoadCounter);
            return TRatioRow{what, ns / baselineNs, target, FormatFigures(ns, baselineNs)};
        };
        const bool met = PrintRatios(
            std::cout, "Checking two catalogues of 1,000,000 data lines, against loading them",
            {row("check / load", "check", 1.5),
             row("check / load, 2,000,000 repeated entries", "check repeated", 0)});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "checking benchmark: " << error.what() << "\n";
        return 2;
    }
}
