// Loading: both catalogues of a million data lines each, loaded by LoadPositiveIons
// and LoadNegativeIons, against reading the same file into memory and counting its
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
    const std::string positiveIonsText = PositiveIonsText(DataLineCount);
    const std::string negativeIonsText = NegativeIonsText(DataLineCount);
    const int64_t positiveIonsLines =
        std::count(positiveIonsText.begin(), positiveIonsText.end(), '\n');
    const int64_t negativeIonsLines =
        std::count(negativeIonsText.begin(), negativeIonsText.end(), '\n');
    const std::string positiveIons = folder.Write("anions.txt", positiveIonsText);
    const std::string negativeIons = folder.Write("cations.txt", negativeIonsText);
    std::cout << "Catalogues of " << DataLineCount << " data lines: anions.txt "
              << static_cast<double>(positiveIonsText.size()) / 1e6 << " MB, cations.txt "
              << static_cast<double>(negativeIonsText.size()) / 1e6 << " MB, in "
              << std::filesystem::path(positiveIons).parent_path().string() << "\n";

    const TPositiveIons positiveIonRecords = SamplePositiveIons(DataLineCount);
    const TNegativeIons negativeIonRecords = SampleNegativeIons(DataLineCount);
    const auto read = [](const std::string& path) {
        return [&path] { return ReadAndCountLines(path); };
    };
    Register("read+count anions.txt", [&](benchmark::State& state) {
        TimeLoad(state, read(positiveIons), positiveIonsLines);
    });
    Register("copy positive ion records", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return TPositiveIons(positiveIonRecords); }, DataLineCount);
    });
    Register("LoadPositiveIons", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return LoadPositiveIons(positiveIons); }, DataLineCount);
    });
    Register("read+count cations.txt", [&](benchmark::State& state) {
        TimeLoad(state, read(negativeIons), negativeIonsLines);
    });
    Register("copy negative ion records", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return TNegativeIons(negativeIonRecords); }, DataLineCount);
    });
    Register("LoadNegativeIons", [&](benchmark::State& state) {
        TimeLoad(
            state, [&] { return LoadNegativeIons(negativeIons); }, DataLineCount);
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
        // The records alone, allocated and filled with no reading or parsing,
        // are the floor of any loader: they cost 5x to 8x of reading the
        // file here (bench/README.md), so the loader is held to what it adds
        // on top of them, and the ratios to reading the file are reported.
        const bool met = PrintRatios(
            std::cout,
            "Loading 1,000,000 data lines, against the records alone and reading the file",
            {row("LoadPositiveIons / positive ion records alone", "LoadPositiveIons",
                 "copy positive ion records", 2.5),
             row("LoadNegativeIons / negative ion records alone", "LoadNegativeIons",
                 "copy negative ion records", 2.5),
             row("LoadPositiveIons / read + count lines", "LoadPositiveIons",
                 "read+count anions.txt", 0),
             row("LoadNegativeIons / read + count lines", "LoadNegativeIons",
                 "read+count cations.txt", 0),
             row("positive ion records alone / read + count lines", "copy positive ion records",
                 "read+count anions.txt", 0),
             row("negative ion records alone / read + count lines", "copy negative ion records",
                 "read+count cations.txt", 0)});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "loading benchmark: " << error.what() << "\n";
        return 2;
    }
}
