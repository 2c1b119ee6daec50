/*
 * Turns a history into masteries and success rates, and those into text or a choice of weak spots.
 * ProgressOf walks the records from the newest back, and CountBack adds their tallies to one map
 * for ions and one for mistakes until a key has its full number of times. WeakestFirst then makes
 * sorted rows of each map. ProgressText and PracticeTargetOf work from the finished TProgress, and
 * the latter relies on that sorting when it takes rows from the front.
 */
#include "exercise/progress.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "catalogue/display_text.h"
#include "exercise/score.h"

namespace saltwise {
namespace {

// "1 exercise", "3 exercises".
std::string Counted(int32_t count, std::string_view one, std::string_view more) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : more);
}

struct TCounted {
    int32_t Asked = 0;
    double Right = 0;
    std::size_t Order = 0;  // first met going back from the newest
};

using TCounts = std::map<std::string, TCounted>;

// Adds one record's counts going back in time, until each key has been
// counted MasteryTimes times; of a record that would pass that number only
// its share of the right answers is counted.
void CountBack(TCounts& counts, const std::vector<TTallyCount>& recordCounts) {
    for (const TTallyCount& count : recordCounts) {
        // Skipped before the key is made, so every entry in the map has been asked at least once
        // and WeakestFirst never divides by zero.
        if (count.Asked <= 0) {
            continue;
        }
        auto [place, added] = counts.try_emplace(count.Key);
        TCounted& counted = place->second;
        if (added) {
            // The size after insertion numbers the keys 1, 2, 3 as they are met, so a smaller
            // Order means asked more recently.
            counted.Order = counts.size();
        }
        const int32_t taken = std::min(count.Asked, MasteryTimes - counted.Asked);
        if (taken <= 0) {
            continue;
        }
        // With 15 times already counted, an older record of 10 asked and 6 right has 5 taken and
        // adds 6 * 5 / 10 = 3 right. The cast comes first so that the division keeps fractions.
        counted.Right += static_cast<double>(count.Right) * taken / count.Asked;
        counted.Asked += taken;
    }
}

std::vector<TMastery> WeakestFirst(const TCounts& counts, bool mistakes) {
    std::vector<std::pair<TMastery, std::size_t>> rows;
    for (const auto& [key, counted] : counts) {
        TMastery mastery;
        mastery.Key = key;
        const std::optional<TMistakeKind> kind = MistakeKindOfKey(key);
        // A mistake key that maps to no kind is shown as it stands instead of being dropped.
        mastery.Label = mistakes && kind ? std::string(MistakeKindName(*kind)) : key;
        mastery.Asked = counted.Asked;
        mastery.Right = counted.Right;
        mastery.Mastery = counted.Right / counted.Asked;
        mastery.Percent = static_cast<int32_t>(std::lround(mastery.Mastery * 100));
        rows.emplace_back(std::move(mastery), counted.Order);
    }
    // The weakest first; of the same mastery the more often asked, then the
    // one asked last.
    std::sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        if (left.first.Mastery != right.first.Mastery) {
            return left.first.Mastery < right.first.Mastery;
        }
        if (left.first.Asked != right.first.Asked) {
            return left.first.Asked > right.first.Asked;
        }
        // Order differs for every key of a map, so no two rows compare equal and the result is the
        // same on each run, though std::sort is not stable.
        return left.second < right.second;
    });
    std::vector<TMastery> sorted;
    sorted.reserve(rows.size());
    for (auto& row : rows) {
        sorted.push_back(std::move(row.first));
    }
    return sorted;
}

// The characters of a UTF-8 text, each taken as one column wide.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10 and are left out, so a three-byte
        // subscript such as ₃ counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Padded(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    // Text wider than the column is left whole, and the comparison keeps the unsigned subtraction
    // from wrapping.
    return text + std::string(columns < width ? width - columns : 0, ' ');
}

std::string TableText(std::string_view heading, const std::vector<TMastery>& rows) {
    std::vector<std::string> labels;
    std::size_t width = Columns(heading);
    for (const TMastery& row : rows) {
        // The width is measured on the text after the display rule, since that is what gets
        // printed.
        labels.push_back(DisplayText(row.Label));
        width = std::max(width, Columns(labels.back()));
    }
    // The five extra columns are the blank after the bar and the four of the percentage, up to
    // "100%".
    const std::size_t masteryWidth = static_cast<std::size_t>(MasteryBarWidth) + 5;
    std::string text =
        Padded(std::string(heading), width) + "  " + Padded("Mastery", masteryWidth) + "  Asked\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string percent = std::to_string(rows[i].Percent) + "%";
        // Right-aligns the figure, so "7%" gets two blanks. This needs a Percent of at most three
        // digits, or the subtraction would wrap.
        percent.insert(0, 4 - percent.size(), ' ');
        text += Padded(labels[i], width) + "  " + MasteryBar(rows[i].Mastery) + ' ' + percent +
                "  " + std::to_string(rows[i].Asked) + '\n';
    }
    return text;
}

}  // namespace

TProgress ProgressOf(const THistory& history) {
    TProgress progress;
    TCounts ions;
    TCounts mistakes;
    for (auto record = history.Records.rbegin(); record != history.Records.rend(); ++record) {
        // Both tallies are counted before the practice check, because the continue below skips
        // only what belongs to the line of rates.
        CountBack(ions, record->Tally.Ions);
        CountBack(mistakes, record->Tally.Mistakes);
        if (record->Practice) {
            ++progress.PracticeRounds;
            continue;
        }
        ++progress.Exercises;
        // Going back from the newest, the first RatesShown exercises met are the latest ones;
        // older ones still add to Exercises. The reversal after the loop puts them oldest first.
        if (static_cast<int32_t>(progress.Rates.size()) < RatesShown) {
            progress.Rates.push_back({record->When, record->Asked, record->Right,
                                      SuccessPercent(record->Right, record->Asked)});
        }
    }
    std::reverse(progress.Rates.begin(), progress.Rates.end());
    progress.Ions = WeakestFirst(ions, false);
    progress.Mistakes = WeakestFirst(mistakes, true);
    return progress;
}

std::string MasteryBar(double mastery) {
    // The clamp keeps filled between 0 and MasteryBarWidth, so neither length goes negative and
    // turns into a huge size. A mastery of 0.72 gives seven '#' and three '-'.
    const double clamped = std::clamp(mastery, 0.0, 1.0);
    const auto filled = static_cast<int32_t>(std::lround(clamped * MasteryBarWidth));
    return std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(MasteryBarWidth - filled), '-');
}

std::string RatesSpoken(const std::vector<TRate>& rates) {
    std::string spoken(RatesTitle);
    for (std::size_t i = 0; i < rates.size(); ++i) {
        spoken += (i == 0 ? ": " : ", ") + std::to_string(rates[i].Percent) + '%';
    }
    // With no rates the title stands alone, without colon or full stop.
    if (!rates.empty()) {
        spoken += '.';
    }
    return spoken;
}

std::string KeptText(const TProgress& progress) {
    return Counted(progress.Exercises, "exercise", "exercises") + " and " +
           Counted(progress.PracticeRounds, "practice round", "practice rounds") + " kept";
}

std::string ProgressText(const TProgress& progress) {
    if (progress.Ions.empty() && progress.Mistakes.empty() && progress.Rates.empty()) {
        return std::string(NoProgressText) + '\n';
    }
    std::string text = std::string(RatesTitle) + ":\n";
    // Each exercise adds a rate until the line is full, so an empty line here means the history
    // holds practice rounds alone.
    if (progress.Rates.empty()) {
        text += "  (practice rounds only)";
    }
    for (const TRate& rate : progress.Rates) {
        text += ' ' + std::to_string(rate.Percent) + '%';
    }
    text += "\n" + KeptText(progress) + "; the mastery is of the last " +
            std::to_string(MasteryTimes) + " times each was asked.\n\n";
    text += TableText("Ion", progress.Ions);
    text += '\n';
    text += TableText("Kind of mistake", progress.Mistakes);
    return text;
}

TPracticeTarget PracticeTargetOf(const TProgress& progress) {
    TPracticeTarget weak;
    for (const TMastery& ion : progress.Ions) {
        // Tests the exact mastery, not the rounded Percent: an ion at 0.996 shows as 100% and is
        // still practised.
        if (ion.Mastery < 1 && static_cast<int32_t>(weak.IonKeys.size()) < WeakIonsPractised) {
            weak.IonKeys.push_back(ion.Key);
        }
    }
    for (const TMastery& mistake : progress.Mistakes) {
        const std::optional<TMistakeKind> kind = MistakeKindOfKey(mistake.Key);
        // A key that maps to no kind is passed over without using up one of the WeakKindsPractised
        // places.
        if (kind && mistake.Mastery < 1 &&
            static_cast<int32_t>(weak.Kinds.size()) < WeakKindsPractised) {
            weak.Kinds.push_back(*kind);
        }
    }
    return weak;
}

}  // namespace saltwise
