/*
 * Draws the rates as an SVG chart and looks after the history behind them. Start decides whether a
 * store exists, and the other methods of TPageProgress answer with empty results while there is
 * none. The session records into that same store, and the page collects the texts to be saved
 * through TakeWrites.
 */
#include "web/page_progress.h"

#include <cmath>
#include <utility>

namespace saltwise {
namespace {

// A coordinate as "%f" writes it, six decimals, without std::to_string's
// printf (the module would carry printf for these alone).
std::string PointText(double value) {
    // Rounding comes before the split so that a carry reaches the whole part: 9.9999999 becomes
    // 10.000000. The decimals lose their leading zeros as a number and are padded again: 10.05
    // leaves 50000, written as "050000".
    const long long millionths = std::llround(value * 1e6);
    const std::string decimals = std::to_string(millionths % 1000000);
    return std::to_string(millionths / 1000000) + '.' + std::string(6 - decimals.size(), '0') +
           decimals;
}

}  // namespace

std::string RatesSvg(const std::vector<TRate>& rates, int width, int height) {
    const int left = 40;
    const int margin = 10;
    const double plotWidth = width - left - margin;
    const double plotHeight = height - 2 * margin;
    // SVG counts y downwards, so the percentage is turned over: at height 160 the plot is 140
    // high, and 0%, 50% and 100% fall at 150, 80 and 10.
    const auto y = [&](int percent) { return margin + plotHeight * (100 - percent) / 100.0; };
    // The text alternative says what the line shows: each rate, oldest first.
    const std::string label = RatesSpoken(rates);
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"rates\" role=\"img\" "
        "viewBox=\"0 0 " +
        std::to_string(width) + ' ' + std::to_string(height) + "\" width=\"" +
        std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" aria-label=\"" +
        label + "\">";
    for (const int percent : {0, 50, 100}) {
        const std::string at = PointText(y(percent));
        svg += "<line class=\"grid\" x1=\"" + std::to_string(left) + "\" x2=\"" +
               std::to_string(width - margin) + "\" y1=\"" + at + "\" y2=\"" + at + "\"/>";
        svg += "<text x=\"" + std::to_string(left - 4) + "\" y=\"" + at +
               "\" text-anchor=\"end\" dominant-baseline=\"middle\">" + std::to_string(percent) +
               "%</text>";
    }
    std::string points;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // A single rate sits in the middle, which also avoids dividing by zero. At width 480 the
        // plot is 430 wide, so three rates stand at 40, 255 and 470.
        const double x = rates.size() < 2 ? left + plotWidth / 2
                                          : left + plotWidth * static_cast<double>(i) /
                                                       static_cast<double>(rates.size() - 1);
        points += (i == 0 ? "" : " ") + PointText(x) + ',' + PointText(y(rates[i].Percent));
        svg += "<circle cx=\"" + PointText(x) + "\" cy=\"" + PointText(y(rates[i].Percent)) +
               "\" r=\"3\"><title>" + std::to_string(rates[i].Percent) + "%</title></circle>";
    }
    // With no rates the chart is just the grid and its labels.
    if (!points.empty()) {
        svg += "<polyline class=\"line\" fill=\"none\" points=\"" + points + "\"/>";
    }
    return svg + "</svg>";
}

void TPageProgress::Start(TSession& session, bool keep, std::string storedText) {
    // The session lets go of the old store before reset destroys it; the other way round it would
    // be left pointing at a dead object.
    session.SetHistory(nullptr);
    store_.reset();
    if (keep) {
        store_.emplace(std::move(storedText));
        // The session gets the address of the store inside this object, so this object must stay
        // in place for as long as the session may record.
        session.SetHistory(&*store_);
    }
}

TProgress TPageProgress::Progress(std::string& notice) {
    if (!store_) {
        // Cleared so that a notice from an earlier call does not linger in the caller's string.
        notice.clear();
        return {};
    }
    THistoryLoad load = store_->Load();
    notice = std::move(load.Notice);
    return ProgressOf(load.History);
}

std::string TPageProgress::Forget() {
    return store_ ? store_->Forget() : std::string();
}

std::vector<TStoredText> TPageProgress::TakeWrites() {
    return store_ ? store_->TakeWrites() : std::vector<TStoredText>{};
}

}  // namespace saltwise
