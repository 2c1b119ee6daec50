// Rules that name ions one by one: catalogues of 10^3, 10^4 and 10^5 ions
// (half of them a side), each pair i of a positive and a negative ion kept out
// by a rule "never Pi with Ni" of its own. Times the start (the folder loaded
// and handed to the exercise, the askable pairs built), saltwise-cli check
// and a worksheet of 20 questions at each size (the start without the time
// to free it afterwards), and prints the growth
// exponent between the sizes: the log-log slope, 1 for work that grows as
// the files do, 2 for work that grows with the pairs of the ions named.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/figures.h"
#include "cli/commands.h"
#include "exercise/session.h"
#include "exercise/silent_view.h"

namespace saltwise::bench {
namespace {

constexpr int64_t Sizes[] = {1'000, 10'000, 100'000};

// A stream that drops what is written to it.
class TNullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Four lower-case letters, one set per i.
std::string Letters(int64_t i) {
    std::string letters;
    for (int letter = 0; letter < 4; ++letter, i /= 26) {
        letters += static_cast<char>('a' + i % 26);
    }
    return letters;
}

// A catalogue line: Symbol from column 1, Name from 11, the rest from 26.
std::string Row(const std::string& symbol, const std::string& name, const std::string& rest) {
    std::string line = symbol;
    line.resize(10, ' ');
    line += name;
    line.resize(25, ' ');
    return line + rest + "\n";
}

// Writes the three files of `ions` rule-named ions into a folder of its own.
std::string WriteCatalogues(const TTempFolder& folder, int64_t ions) {
    std::string positiveIons = "* M Metals\n";
    std::string negativeIons = "* B Whole names\n";
    std::string exclusions;
    for (int64_t i = 0; i < ions / 2; ++i) {
        const std::string letters = Letters(i);
        positiveIons += Row("P" + letters, "p" + letters, "+1");
        negativeIons += Row("N" + letters, "n" + letters + "ide", "-1");
        exclusions += "never P" + letters + " with N" + letters + "\n";
    }
    const std::string dir = "named-" + std::to_string(ions);
    folder.Write(dir + "/anions.txt", positiveIons);
    folder.Write(dir + "/cations.txt", negativeIons);
    folder.Write(dir + "/exclusions.txt", exclusions);
    return (folder.Path() / dir).string();
}

std::string Name(const char* what, int64_t ions) {
    return std::string(what) + " " + std::to_string(ions);
}

// What a run leaves to be freed once it is timed; nothing when it failed.
using TLeftOver = std::shared_ptr<void>;

// Registers a benchmark of one run per repetition. The time to free what the
// run leaves is not counted: a start ends with the catalogues in memory.
void Register(const std::string& name, std::function<TLeftOver()> run) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [name, run](benchmark::State& state) {
                                     double ns = 0;
                                     for (auto _ : state) {
                                         const TStopwatch watch;
                                         const TLeftOver leftOver = run();
                                         const double runNs = watch.ElapsedNs();
                                         ns += runNs;
                                         if (!leftOver) {
                                             state.SkipWithError((name + " failed").c_str());
                                             return;
                                         }
                                         state.SetIterationTime(runNs / 1e9);
                                     }
                                     SetNsPerOp(state, ns, 1);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// A left-over for a command that frees all it made before it returns.
TLeftOver Done(bool succeeded) {
    return succeeded ? std::make_shared<int>(0) : nullptr;
}

// The peak resident memory of this process so far.
std::string PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << static_cast<double>(usage.ru_maxrss) / 1024 << " MB";
    return text.str();
}

}  // namespace
}  // namespace saltwise::bench

int main(int argc, char** argv) {
    using namespace saltwise;
    using namespace saltwise::bench;
    const TTempFolder folder;
    TNullBuffer discard;
    std::ostream null(&discard);
    for (const int64_t ions : Sizes) {
        const std::string dir = WriteCatalogues(folder, ions);
        Register(Name("start", ions), [dir, ions]() -> TLeftOver {
            auto view = std::make_shared<TSilentView>();
            auto session = std::make_shared<TSession>(*view);
            const bool loaded =
                session->LoadFolder(dir).empty() &&
                session->Exercise().PairCount() ==
                    static_cast<uint64_t>(ions / 2) * static_cast<uint64_t>(ions / 2 - 1);
            // The session, then the view it shows on, once the time is taken.
            return loaded ? std::make_shared<
                                std::pair<std::shared_ptr<TSession>, std::shared_ptr<TSilentView>>>(
                                session, view)
                          : nullptr;
        });
        Register(Name("check", ions), [dir, &null] {
            return Done(RunCheck({"--dir", dir}, null, null) == 0);
        });
        Register(Name("worksheet", ions), [dir, &null] {
            return Done(
                RunWorksheet({"--dir", dir, "--mode", "name", "--questions", "20", "--seed", "1"},
                             null, null) == 0);
        });
    }

    TFigureReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 2;
    }
    std::cout << "Peak memory of the whole run: " << PeakMemory() << "\n";
    try {
        std::vector<TRatioRow> rows;
        for (const char* what : {"start", "check", "worksheet"}) {
            const auto slope = [&](std::size_t i, std::size_t j, double target) {
                const double from = reporter.NsPerOp(Name(what, Sizes[i]));
                const double to = reporter.NsPerOp(Name(what, Sizes[j]));
                rows.push_back(
                    {std::string(what) + " growth exponent, " + std::to_string(Sizes[i]) + " to " +
                         std::to_string(Sizes[j]) + " ions",
                     std::log(to / from) /
                         std::log(static_cast<double>(Sizes[j]) / static_cast<double>(Sizes[i])),
                     target, FormatFigures(to, from)});
            };
            // The worksheet is reported: its start is the figure above.
            const double target = std::string(what) == "worksheet" ? 0 : 1.2;
            slope(0, 1, target);
            slope(1, 2, target);
            slope(0, 2, target);  // over the whole range
        }
        const bool met = PrintRatios(
            std::cout, "Rules naming 10^3, 10^4 and 10^5 ions one by one: log-log slopes", rows);
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "named rules benchmark: " << error.what() << "\n";
        return 2;
    }
}
