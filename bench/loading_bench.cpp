// Loading: both catalogues of a million data lines each, loaded by LoadAnions
// and LoadCations, against reading the same file into memory and counting its
// lines. For reference, also the cost of the result alone: a copy of the same
// records already in memory, which allocates and fills what a load must.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <type_traits>

#include "bench/bench_folder.h"
#include "bench/figures.h"
#include "bench/ions.h"
#include "catalogue/catalogue.h"

namespace saltwise::bench {
namespace {

constexpr int64_t DataLineCount = 1'000'000;
constexpr int LoadRepetitions = 5;

// The baseline: the whole file read into memory, and its lines counted.
int64_t ReadAndCountLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return std::count(bytes.begin(), bytes.end(), '\n');
}

// Times each call of `load` alone (not the freeing of its result); `expected`
// is the number of entries (or lines) its result must hold.
template <typename Load>
void TimeLoad(benchmark::State& state, Load load, int64_t expected) {
    double totalNs = 0;
    try {
        for (auto _ : state) {
            const TStopwatch watch;
            const auto result = load();
            const double ns = watch.ElapsedNs();
            benchmark::DoNotOptimize(result);
            state.SetIterationTime(ns / 1e9);
            totalNs += ns;
            int64_t size = 0;
            if constexpr (std::is_integral_v<std::decay_t<decltype(result)>>) {
                size = result;
            } else {
                size = static_cast<int64_t>(result.size());
            }
            if (size != expected) {
                state.SkipWithError(
                    ("read " + std::to_string(size) + " instead of " + std::to_string(expected))
                        .c_str());
                break;
            }
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    SetNsPerOp(state, totalNs, 1);
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(LoadRepetitions)
        ->ReportAggregatesOnly(true);
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise;
    using namespace saltwise::bench;
    const TTempFolder folder;
    const std::string anionsText = AnionsText(DataLineCount);
    const std::string cationsText = CationsText(DataLineCount);
    const int64_t anionsLines = std::count(anionsText.begin(), anionsText.end(), '\n');
    const int64_t cationsLines = std::count(cationsText.begin(), cationsText.end(), '\n');
    const std::string anions = folder.Write("anions.txt", anionsText);
    const std::string cations = folder.Write("cations.txt", cationsText);
    std::cout << "Catalogues of " << DataLineCount << " data lines: anions.txt "
              << static_cast<double>(anionsText.size()) / 1e6 << " MB, cations.txt "
              << static_cast<double>(cationsText.size()) / 1e6 << " MB, in "
              << std::filesystem::path(anions).parent_path().string() << "\n";

    const TAnions anionRecords = SampleAnions(DataLineCount);
    const TCations cationRecords = SampleCations(DataLineCount);
    const auto read = [](const std::string& path) {
        return [&path] { return ReadAndCountLines(path); };
    };
    Register("read+count anions.txt",
             [&](benchmark::State& state) { TimeLoad(state, read(anions), anionsLines); });
    Register("copy anion records", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return TAnions(anionRecords); }, DataLineCount);
    });
    Register("LoadAnions", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return LoadAnions(anions); }, DataLineCount);
    });
    Register("read+count cations.txt",
             [&](benchmark::State& state) { TimeLoad(state, read(cations), cationsLines); });
    Register("copy cation records", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return TCations(cationRecords); }, DataLineCount);
    });
    Register("LoadCations", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return LoadCations(cations); }, DataLineCount);
    });

    TFigureReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 2;
    }
    try {
        const auto row = [&](const std::string& what, const std::string& measured,
                             const std::string& baseline, double target) {
            const double ns = reporter.NsPerOp(measured);
            const double baselineNs = reporter.NsPerOp(baseline);
            return TRatioRow{what, ns / baselineNs, target, FormatFigures(ns, baselineNs)};
        };
        const bool met = PrintRatios(
            std::cout, "Loading 1,000,000 data lines, against reading the file and counting lines",
            {row("LoadAnions / read + count lines", "LoadAnions", "read+count anions.txt", 3.0),
             row("LoadCations / read + count lines", "LoadCations", "read+count cations.txt", 3.0),
             row("anion records alone / read + count lines", "copy anion records",
                 "read+count anions.txt", 0),
             row("cation records alone / read + count lines", "copy cation records",
                 "read+count cations.txt", 0),
             row("LoadAnions / anion records alone", "LoadAnions", "copy anion records", 0),
             row("LoadCations / cation records alone", "LoadCations", "copy cation records", 0)});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "loading benchmark: " << error.what() << "\n";
        return 2;
    }
}
