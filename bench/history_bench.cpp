// Loading a history of 10,000 exercises: the file read and parsed, and the
// progress made of it, as the Progress dialog and saltwise-cli progress do.
// Prints the median of several loads in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "exercise/history.h"
#include "exercise/history_file.h"
#include "exercise/progress.h"

// Writes a made-up history to a temporary file once, then times seven loads of it. Returns 1 as
// soon as a load comes back incomplete, so a printed time stands for a full load.
int main() {
    using namespace saltwise;
    const std::vector<std::string> ions = {"Na⁺", "K⁺",    "Fe²⁺", "Fe³⁺",  "Cu²⁺", "NH₄⁺",
                                           "Cl⁻", "SO₄²⁻", "NO₃⁻", "HCO₃⁻", "OH⁻",  "PO₄³⁻"};
    THistory history;
    for (int i = 0; i < 10000; ++i) {
        // The last number runs from 10 to 20 as i % 11 goes from 0 to 10, so it stays within the
        // 20 before it.
        TExerciseRecord record{"2024-05-01T12:03:22Z", "name", i % 5 == 0, 20, 10 + i % 11, {}};
        for (std::size_t ion = 0; ion < ions.size(); ++ion) {
            // Each record lists all twelve ions once, rotated by i: record 1 starts at K⁺ and ends
            // with Na⁺.
            record.Tally.Ions.push_back(
                {ions[(ion + static_cast<std::size_t>(i)) % ions.size()], 3, 2});
        }
        // Takes the first eight entries of MistakeKinds, which must hold at least that many.
        for (std::size_t kind = 0; kind < 8; ++kind) {
            record.Tally.Mistakes.push_back(
                {std::string(MistakeKindKey(MistakeKinds[kind])), 4, 3});
        }
        history.Records.push_back(std::move(record));
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "saltwise-bench-history";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "history.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::string text = HistoryText(history);
    std::fwrite(text.data(), 1, text.size(), file);
    // Closing flushes the buffered bytes, so the loads below find the whole text on disk.
    std::fclose(file);

    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        // The clock covers opening the store, loading and computing the progress; the check of the
        // result comes after it stops.
        const auto start = std::chrono::steady_clock::now();
        THistoryFile store(path);
        const THistoryLoad load = store.Load();
        const TProgress progress = ProgressOf(load.History);
        const auto end = std::chrono::steady_clock::now();
        if (load.History.Records.size() != 10000 || progress.Rates.empty()) {
            std::fprintf(stderr, "the history did not load whole\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // With seven sorted times, index 7 / 2 = 3 is the middle one.
    std::sort(times.begin(), times.end());
    std::printf(
        "history of 10000 exercises (%.1f MiB): loaded with its progress in %.1f ms (median of "
        "7)\n",
        static_cast<double>(text.size()) / 1048576.0, times[times.size() / 2]);
    std::filesystem::remove_all(folder);
    return 0;
}
