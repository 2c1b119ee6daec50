// The memory a worksheet takes: a session holding both catalogues of
// 1,000,000 data lines each, and the most bytes held at once above them while
// it draws a sheet of 20 questions. The sheet is drawn by running an exercise
// on the session's own catalogues, so it should hold little beyond them.
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "bench/figures.h"
#include "bench/ions.h"
#include "bench/live_bytes.h"
#include "catalogue/catalogue_set.h"
#include "exercise/session.h"
#include "exercise/silent_view.h"

namespace saltwise::bench {
namespace {

constexpr int64_t DataLineCount = 1'000'000;
// Bytes in the unit that suits them: "412 KiB", "210 MiB".
std::string FormatBytes(int64_t bytes) {
    constexpr int64_t KiB = 1024;
    constexpr int64_t MiB = 1024 * KiB;
    return bytes >= 10 * MiB ? std::to_string((bytes + MiB / 2) / MiB) + " MiB"
                             : std::to_string((bytes + KiB / 2) / KiB) + " KiB";
}

}  // namespace
}  // namespace saltwise::bench

int main() {
    using namespace saltwise;
    using namespace saltwise::bench;
    try {
        TSilentView view;
        TSession session(view);
        const int64_t empty = LiveBytes();
        {
            const TCatalogueText positiveIons{"anions.txt",
                                              DistinctPositiveIonsText(DataLineCount)};
            const TCatalogueText negativeIons{"cations.txt",
                                              DistinctNegativeIonsText(DataLineCount)};
            std::cout << "catalogue files: "
                      << FormatBytes(static_cast<int64_t>(positiveIons.Bytes.size() +
                                                          negativeIons.Bytes.size()))
                      << "\n";
            if (const std::optional<TLoadFailure> failure =
                    session.LoadTexts(positiveIons, negativeIons)) {
                std::cerr << "worksheet benchmark: " << failure->Text << "\n";
                return 2;
            }
        }
        const int64_t held = LiveBytes() - empty;
        TWorksheetRequest request;
        request.Mode = TWorksheetMode::Mixed;
        request.Questions = 20;
        request.Seed = 2024;
        ResetPeakBytes();
        const int64_t before = LiveBytes();
        const TStopwatch watch;
        const TSheetResult sheet = session.Worksheet(request);
        const double ns = watch.ElapsedNs();
        const int64_t sheetPeak = PeakBytes() - before;
        std::cout << "worksheet of " << sheet.Sheet.Questions.size() << " questions in "
                  << FormatNs(ns) << "\n";
        const bool met = PrintRatios(
            std::cout, "A worksheet of 20 questions on catalogues of 1,000,000 data lines each",
            {{"worksheet peak bytes / session's catalogues",
              static_cast<double>(sheetPeak) / static_cast<double>(held), 0.1,
              "(" + FormatBytes(sheetPeak) + " / " + FormatBytes(held) + ")"}});
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "worksheet benchmark: " << error.what() << "\n";
        return 2;
    }
}
