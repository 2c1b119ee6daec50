#include <cstdint>

#include "exercise/sheet_text.h"

namespace saltwise {
namespace {

constexpr std::string_view Replacement = "\uFFFD";

// The length of the well-formed UTF-8 sequence at the start of text, 0 when
// there is none (a stray continuation byte, an overlong form, a surrogate, a
// code point above U+10FFFF or a cut sequence).
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    std::size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        const auto first = static_cast<uint8_t>(text[0]);
        if (length == 0 || first < 0x20 || first == 0x7F) {
            printable += Replacement;
            text.remove_prefix(1);
        } else {
            printable += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return printable;
}

std::vector<TFormulaRun> FormulaRuns(std::string_view formula) {
    std::vector<TFormulaRun> runs;
    for (const char c : formula) {
        const bool digit = c >= '0' && c <= '9';
        if (runs.empty() || runs.back().Subscript != digit) {
            runs.push_back({std::string(), digit});
        }
        runs.back().Text += c;
    }
    return runs;
}

std::string_view WorksheetTask(TWorksheetMode mode) {
    switch (mode) {
        case TWorksheetMode::FindName:
            return "Find compound name: write the name of each formula.";
        case TWorksheetMode::FindFormula:
            return "Find compound formula: write the formula of each name.";
        case TWorksheetMode::Mixed:
            break;
    }
    return "Write the name of each formula and the formula of each name.";
}

std::string WorksheetAbout(const TWorksheet& sheet) {
    const std::size_t count = sheet.Questions.size();
    return std::to_string(count) + (count == 1 ? " question" : " questions") + ", seed " +
           std::to_string(sheet.Seed);
}

}  // namespace saltwise
