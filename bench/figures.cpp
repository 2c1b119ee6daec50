/*
 * Carries timings from the benchmark loops to the closing PASS or MISS table. A loop stores its
 * total through SetNsPerOp as a counter, and the reporter handed to RunBenchmarks keeps the median
 * of each counter. Only after that run can NsPerOp find a figure, which callers divide by a
 * baseline and pass to PrintRatios.
 */
#include "bench/figures.h"

#include <cstdio>
#include <stdexcept>

namespace saltwise::bench {
void SetNsPerOp(benchmark::State& state, double totalNs, double operationsPerIteration,
                const std::string& counter) {
    // kAvgIterations makes the library divide by the iteration count when reporting: 6,000,000 ns
    // over 3 iterations of 1,000 operations is stored as 6,000 and reported as 2,000.
    state.counters[counter] =
        benchmark::Counter(totalNs / operationsPerIteration, benchmark::Counter::kAvgIterations);
}

void TFigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Medians exist only for repeated benchmarks; a single repetition leaves no figure.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
            !run.error_occurred) {
            for (const auto& [counter, value] : run.counters) {
                // function_name lacks suffixes such as the repetition count, so lookups use the
                // registered name.
                figures_[{run.run_name.function_name, counter}] = value.value;
            }
        }
    }
}

double TFigureReporter::NsPerOp(const std::string& name, const std::string& counter) const {
    const auto figure = figures_.find({name, counter});
    // Also reached when a command-line filter left the benchmark out.
    if (figure == figures_.end()) {
        throw std::runtime_error("no figure for benchmark " + name);
    }
    return figure->second;
}

std::string FormatNs(double ns) {
    char text[32];
    if (ns < 1e3) {
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    } else if (ns < 1e6) {
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    } else if (ns < 1e9) {
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.3f s", ns / 1e9);
    }
    return text;
}

std::string FormatFigures(double ns, double baselineNs) {
    std::string text = "(";
    text.append(FormatNs(ns)).append(" / ").append(FormatNs(baselineNs)).append(")");
    return text;
}

bool PrintRatios(std::ostream& out, const std::string& title, const std::vector<TRatioRow>& rows) {
    bool met = true;
    out << "\n" << title << "\n";
    for (const TRatioRow& row : rows) {
        char line[256];
        if (row.Target > 0) {
            // Compares the unrounded ratio: 1.504 against 1.5 prints as 1.50x yet is a MISS.
            const bool pass = row.Value <= row.Target;
            met = met && pass;
            std::snprintf(line, sizeof line, "  %-48s %7.2fx  %-26s target <= %.1fx  %s",
                          row.What.c_str(), row.Value, row.Figures.c_str(), row.Target,
                          pass ? "PASS" : "MISS");
        } else {
            std::snprintf(line, sizeof line, "  %-48s %7.2fx  %-26s (no target)", row.What.c_str(),
                          row.Value, row.Figures.c_str());
        }
        out << line << "\n";
    }
    out.flush();
    return met;
}

bool RunBenchmarks(int argc, char** argv, TFigureReporter& reporter) {
    // Initialize removes the flags it knows from argv, so whatever remains for the next check is
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

}  // namespace saltwise::bench
