// What every benchmark executable shares: a figure per benchmark (nanoseconds
// per operation, the median over the repetitions) and the closing table of
// ratios against their targets.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace saltwise::bench {

// A steady-clock stopwatch for the manually timed benchmarks.
class TStopwatch {
public:
    TStopwatch() : start_(std::chrono::steady_clock::now()) {}
    // Nanoseconds since construction.
    double ElapsedNs() const {
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// The counter that holds the figure of a benchmark.
inline constexpr const char* NsPerOpCounter = "ns_per_op";

// Records the figure of the current benchmark: `totalNs` spent over all its
// iterations, each of which did `operationsPerIteration` operations.
void SetNsPerOp(benchmark::State& state, double totalNs, double operationsPerIteration,
                const std::string& counter = NsPerOpCounter);

// The console reporter of Google Benchmark that also keeps, for each benchmark
// by the name it was registered with, the median of its nanoseconds per operation.
class TFigureReporter : public benchmark::ConsoleReporter {
public:
    // Tabular and without colours, so that the output reads the same in a log.
    TFigureReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    // The figure of the named benchmark (or another counter of it, set with
    // SetNsPerOp's counter name); throws when the benchmark did not run.
    double NsPerOp(const std::string& name, const std::string& counter = NsPerOpCounter) const;

private:
    std::map<std::pair<std::string, std::string>, double> figures_;
};

// One line of the closing table.
struct TRatioRow {
    std::string What;     // e.g. "LoadPositiveIons / read + count lines"
    double Value;         // the measured ratio
    double Target;        // the largest ratio that meets the target; 0 when there is none
    std::string Figures;  // the two absolute figures, for the record
};

// Prints the rows under a title, each ending in PASS, MISS or "(no target)";
// returns whether every target was met.
bool PrintRatios(std::ostream& out, const std::string& title, const std::vector<TRatioRow>& rows);

// A duration in the unit that suits it, e.g. "412 ns", "3.1 us", "52.0 ms".
std::string FormatNs(double ns);

// The two figures of a ratio for the record: "(<figure> / <baseline>)".
std::string FormatFigures(double ns, double baselineNs);

// Runs the registered benchmarks with the figure reporter; false when the
// command line held unknown arguments.
bool RunBenchmarks(int argc, char** argv, TFigureReporter& reporter);

}  // namespace saltwise::bench
