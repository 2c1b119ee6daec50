/*
 * Checks the text of an ion catalogue and gathers what breaks the rules as findings with line
 * numbers. ReadLayout first splits the bytes into data lines, each with the group of the header
 * above it; ReadDataLine then runs the program's own parser on one line at a time, and the ions it
 * returns go through the field checks and the search for repeats. One TFileReport is passed
 * through all these steps and collects their findings, which are sorted by line at the end. A line
 * that fails to parse is reported and skipped, so one run covers the whole file.
 */
#include "tools/check_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"
#include "catalogue/integer.h"
#include "tools/check_lines.h"

namespace saltwise {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kGroupColumn = 3;
constexpr std::size_t kSymbolLastColumn = 10;
constexpr std::size_t kNameLastColumn = 25;
constexpr std::size_t kChargesFirstColumn = 26;
constexpr std::size_t kAnionLastColumn = 35;
constexpr std::size_t kCationChargeLastColumn = 27;
constexpr std::size_t kMaxHColumn = 31;
constexpr int32_t kHighestNumeral = 6;
constexpr int32_t kMostHydrogens = 2;
constexpr char kStemGroup = 'A';
// Bytes in column 26 that NameIsCut takes as the start of the charge rather than as more of the
// Name.
constexpr std::string_view kNumberStarts = "+-0123456789$%&";

// The symbols the program compares exactly, case-sensitive.
constexpr std::array<std::string_view, 2> kRecognisedPositiveSymbols = {"H", "Hg"};
constexpr std::array<std::string_view, 6> kRecognisedNegativeSymbols = {"O",  "N",  "S",
                                                                        "OH", "CN", "O2"};

// The cast matters where char is signed: bytes from 128 up, as in UTF-8 letters, would be negative
// and so count as blank.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The byte of a 1-based column, or nothing when the line ends before it.
std::optional<char> ColumnByte(std::string_view line, std::size_t column) {
    if (column == 0 || column > line.size()) {
        return std::nullopt;
    }
    return line[column - 1];
}

bool HoldsText(std::string_view line, std::size_t column) {
    const auto byte = ColumnByte(line, column);
    return byte && !IsBlank(*byte);
}

// The bytes of columns first to last, as far as the line reaches.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    // substr throws when its start lies past the end, so a short line yields an empty view here. A
    // last column past the end needs no check, as substr shortens the count: columns 26 to 35 of a
    // 27-byte line give 2 bytes.
    if (first > line.size()) {
        return {};
    }
    return line.substr(first - 1, last - first + 1);
}

bool AnyText(std::string_view text) {
    return !std::all_of(text.begin(), text.end(), IsBlank);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// to_string writes the minus itself, so a plus is added to positive values: 2 gives "+2", 0 gives
// "0", -1 gives "-1".
std::string SignedText(int32_t value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string ChargesText(const std::vector<int32_t>& charges) {
    std::string text;
    for (const int32_t charge : charges) {
        text += SignedText(charge);
    }
    return text;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void AddError(TFileReport& report, int64_t line, std::string message) {
    report.Findings.push_back({TSeverity::Error, line, std::move(message)});
}

void AddWarning(TFileReport& report, int64_t line, std::string message) {
    report.Findings.push_back({TSeverity::Warning, line, std::move(message)});
}

// A data line with the group of the header line above it, when there is one.
struct TDataLine {
    int64_t Number;
    std::string_view Text;
    std::optional<char> Group;
};

// Walks the lines as the loader does, noting what the layout of headers and
// data lines gets wrong, and returns the data lines.
std::vector<TDataLine> ReadLayout(std::string_view bytes, TFileReport& report) {
    if (bytes.starts_with(kByteOrderMark)) {
        AddWarning(report, 1,
                   "the file begins with a UTF-8 byte-order mark, so its first line is never a "
                   "header line; save the file as UTF-8 without one");
    }
    std::vector<TDataLine> dataLines;
    std::optional<char> group;
    bool headerSeen = false;
    for (const TCatalogueLine& line : SplitCatalogueLines(bytes)) {
        if (IsBlankCatalogueLine(line.Text)) {
            continue;
        }
        if (IsHeaderLine(line.Text)) {
            headerSeen = true;
            // A header replaces the group even when it has no column 3, so the lines below it do
            // not inherit the group of an earlier header.
            group = ColumnByte(line.Text, kGroupColumn);
            if (!group) {
                AddWarning(report, line.Number,
                           "header line without a group letter in column 3, such as \"* A\"");
            }
            continue;
        }
        // The empty test limits this to the first data line, so a file without headers gets one
        // such warning and not one per line.
        if (!headerSeen && dataLines.empty()) {
            AddWarning(report, line.Number,
                       "data line before the first header line; begin the file with a header "
                       "line, \"*\" in column 1 and the group letter in column 3");
        }
        dataLines.push_back({line.Number, line.Text, group});
    }
    return dataLines;
}

// Symbol and Name are cut from fixed columns: a text that fills its columns and
// runs on into the next field has lost its end. A Symbol that runs into the
// Name still loads; a Name that runs into the charge mostly makes the line
// unreadable, and this says why.
bool SymbolIsCut(std::string_view line) {
    return HoldsText(line, kSymbolLastColumn) && HoldsText(line, kSymbolLastColumn + 1);
}

bool NameIsCut(std::string_view line) {
    // A Name of exactly 15 bytes may be followed at once by its charge, so a sign or digit in
    // column 26 does not count as a cut, while a letter there does.
    const auto afterName = ColumnByte(line, kChargesFirstColumn);
    return HoldsText(line, kNameLastColumn) && afterName && !IsBlank(*afterName) &&
           kNumberStarts.find(*afterName) == std::string_view::npos;
}

void CheckFieldWidths(const TDataLine& line, bool readable, TFileReport& report) {
    if (readable && SymbolIsCut(line.Text)) {
        AddError(report, line.Number,
                 "the Symbol runs past column 10 into the Name and is cut: a Symbol has at most "
                 "10 bytes, and the Name starts in column 11");
    }
    if (NameIsCut(line.Text)) {
        AddError(report, line.Number,
                 "the Name runs past column 25 into the charge and is cut: a Name has at most "
                 "15 bytes (columns 11 to 25)");
    }
}

void CheckUnreadColumns(const TDataLine& line, std::size_t firstUnread, TFileReport& report) {
    // The size test keeps substr within the line. With firstUnread 36, a line of 35 bytes passes,
    // and text from byte 36 on is reported as standing after column 35; trailing blanks are
    // ignored.
    if (line.Text.size() >= firstUnread && AnyText(line.Text.substr(firstUnread - 1))) {
        AddWarning(report, line.Number,
                   "text after column " + std::to_string(firstUnread - 1) + " is not read");
    }
}

void CheckFilled(const std::string& symbol, const std::string& name, int64_t line,
                 TFileReport& report) {
    if (symbol.empty()) {
        AddError(report, line, "no Symbol in columns 1 to 10");
    }
    if (name.empty()) {
        AddError(report, line, "no Name in columns 11 to 25");
    }
}

template <std::size_t N>
void CheckRecognisedSymbol(const std::string& symbol, const std::array<std::string_view, N>& exact,
                           int64_t line, TFileReport& report) {
    for (const std::string_view written : exact) {
        // An exact match passes and a different word is left alone; what is reported is a spelling
        // that differs in case, such as "HG" for "Hg".
        if (symbol != written && EqualIgnoringCase(symbol, written)) {
            AddError(report, line,
                     "the Symbol " + Quoted(symbol) + " must be written " + Quoted(written) +
                         ": the program recognises it only in that spelling");
        }
    }
}

// Reports a second entry with the same key, naming the line of the first.
template <typename Key>
void CheckRepeat(std::map<Key, int64_t>& firstLines, const Key& key, const std::string& what,
                 int64_t line, TFileReport& report) {
    const auto [it, isNew] = firstLines.emplace(key, line);
    if (!isNew) {
        AddError(report, line, what + " is listed already on line " + std::to_string(it->second));
    }
}

// The two charge tests exclude each other, so a charge gets at most one error from them. A lone +7
// passes, while +2+7 gets an error for the 7, because the numeral limit applies to ions with
// several charges.
void CheckAnion(const TAnion& ion, int64_t line, TFileReport& report) {
    CheckFilled(ion.Symbol, ion.Name, line, report);
    for (const int32_t charge : ion.Charges) {
        if (charge < 1) {
            AddError(report, line,
                     "charge " + SignedText(charge) + " of " + ion.Symbol +
                         ": every charge of a positive ion must be 1 or more");
        } else if (ion.Charges.size() > 1 && charge > kHighestNumeral) {
            AddError(report, line,
                     "charge " + SignedText(charge) + " of " + ion.Symbol +
                         ": an ion with several charges may list only charges 1 to 6, which "
                         "the names show as the Roman numerals I to VI");
        }
    }
    CheckRecognisedSymbol(ion.Symbol, kRecognisedPositiveSymbols, line, report);
}

void CheckCation(const TCation& ion, char group, int64_t line, TFileReport& report) {
    CheckFilled(ion.Symbol, ion.Name, line, report);
    if (ion.Charge > -1) {
        AddError(report, line,
                 "charge " + SignedText(ion.Charge) + " of " + ion.Symbol +
                     ": the charge of a negative ion must be -1 or lower");
    }
    // The range is tested first, so the sum below adds at most 2 to a negative charge and cannot
    // overflow. Charge -2 with 1 hydrogen leaves -1 and passes, while -1 with 1 leaves 0 and is an
    // error. A charge already reported as not negative skips the sum.
    if (ion.MaxH < 0 || ion.MaxH > kMostHydrogens) {
        AddError(report, line,
                 "hydrogen count " + std::to_string(ion.MaxH) + " of " + ion.Symbol +
                     ": the hydrogen count must be 0, 1 or 2");
    } else if (ion.Charge <= -1 && ion.Charge + ion.MaxH > -1) {
        AddError(report, line,
                 "hydrogen count " + std::to_string(ion.MaxH) + " of " + ion.Symbol +
                     " with charge " + SignedText(ion.Charge) +
                     ": the hydrogens would leave the ion without charge; the count must stay "
                     "below the size of the charge");
    }
    // Tested apart from the chain above, so one hydrogen count can bring two errors: 3 in group A
    // is both out of range and in the wrong group.
    if (group == kStemGroup && ion.MaxH > 0) {
        AddError(report, line,
                 "hydrogen count " + std::to_string(ion.MaxH) + " of " + ion.Symbol +
                     " in group A: its acid salts would be named without \"hydrogen\" (Ca(HS)2 "
                     "as calcium sulfide); list such an ion in another group, or leave column 31 "
                     "empty");
    }
    // The mark and the group have to agree: group A needs "_" to set off the stem, and other
    // groups show it as plain text. An empty Name gets no warning here because CheckFilled has
    // reported it.
    const bool hasStemMark = ion.Name.find('_') != std::string::npos;
    if (group == kStemGroup && !ion.Name.empty() && !hasStemMark) {
        AddWarning(
            report, line,
            "the Name " + Quoted(ion.Name) +
                " in group A has no \"_\": its stem is empty, "
                "so its compounds are named \"... ide\"; write the stem, \"_\" and the rest, "
                "such as chlor_ine");
    }
    if (group != kStemGroup && hasStemMark) {
        AddWarning(
            report, line,
            "the Name " + Quoted(ion.Name) +
                " holds \"_\" but the ion is not in group A "
                "(column 3 of the header line above, upper-case), so compound names show the "
                "whole Name with its \"_\"");
    }
    CheckRecognisedSymbol(ion.Symbol, kRecognisedNegativeSymbols, line, report);
}

// Explains a conversion failure by the columns it comes from.
constexpr std::string_view kShortLineHint =
    "the line ends before column 26, where the charges begin; a header or title line needs "
    "\"*\" in column 1";

std::string AnionFailureHint(std::string_view line) {
    if (line.size() < kChargesFirstColumn) {
        return std::string(kShortLineHint);
    }
    if (!AnyText(Columns(line, kChargesFirstColumn, kAnionLastColumn))) {
        return "no charges in columns 26 to 35";
    }
    return "the charges start in column 26, each a sign and a digit, such as +2+3";
}

std::string CationFailureHint(std::string_view line) {
    if (line.size() < kChargesFirstColumn) {
        return std::string(kShortLineHint);
    }
    // Reads the charge a second time just to see which number failed; the value is dropped. If it
    // converts, the hint turns to the other number, the hydrogen count.
    try {
        StrToInt(Columns(line, kChargesFirstColumn, kCationChargeLastColumn));
    } catch (const TCatalogueError&) {
        return "the charge stands in columns 26 and 27, a minus sign and a digit, such as -2";
    }
    return "column 31 holds the hydrogen count, one digit, or the line ends before it";
}

// Reads one data line with the program's own loader. When the loader fails,
// records the failure with its hint and returns nothing.
template <typename Parse>
auto ReadDataLine(const TDataLine& line, Parse parse, const std::string& fileName,
                  std::string (*hint)(std::string_view), TFileReport& report)
    -> std::optional<decltype(parse(line.Text, fileName))> {
    // The record type follows from parse, so one template serves both kinds of ion. It stays empty
    // when parse throws a TCatalogueError; exceptions of unrelated types pass on to the caller.
    std::optional<decltype(parse(line.Text, fileName))> records;
    std::string failure;
    try {
        records = parse(line.Text, fileName);
    } catch (const TCatalogueError& error) {
        // Kept back until CheckFieldWidths has run, so that a cut Name, which can be the cause,
        // comes before the failure itself among the findings of that line.
        failure = std::string(error.what()) + " (" + hint(line.Text) + ")";
    }
    CheckFieldWidths(line, records.has_value(), report);
    if (!records) {
        AddError(report, line.Number, failure);
        report.Unreadable = true;
    }
    return records;
}

void SortByLine(TFileReport& report) {
    std::stable_sort(report.Findings.begin(), report.Findings.end(),
                     [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
}

void CheckNotEmpty(TFileReport& report) {
    // Entries counts data lines whether they parse or not, so a file of unreadable lines is not
    // called empty as well.
    if (report.Entries == 0) {
        AddError(report, 0, "the file lists no ions: each catalogue needs at least one");
    }
}

}  // namespace

TFileReport CheckAnionsText(std::string_view bytes, const std::string& fileName) {
    TFileReport report;
    const std::vector<TDataLine> dataLines = ReadLayout(bytes, report);
    report.Entries = static_cast<int64_t>(dataLines.size());
    // Lives for the whole file, so repeats are found between distant lines. The charges are part
    // of the key: one Symbol with +2 on one line and +3 on another is no repeat.
    std::map<std::pair<std::string, std::vector<int32_t>>, int64_t> firstLines;
    for (const TDataLine& line : dataLines) {
        const auto parsed = ReadDataLine(
            line,
            [](std::string_view text, const std::string& name) { return ParseAnions(text, name); },
            fileName, AnionFailureHint, report);
        // Runs before the skip below, so stray text is reported on unreadable lines too.
        CheckUnreadColumns(line, kAnionLastColumn + 1, report);
        if (!parsed) {
            continue;
        }
        for (const TAnion& ion : *parsed) {
            CheckAnion(ion, line.Number, report);
            CheckRepeat(firstLines, std::pair(ion.Symbol, ion.Charges),
                        ion.Symbol + " with charges " + ChargesText(ion.Charges), line.Number,
                        report);
        }
    }
    CheckNotEmpty(report);
    SortByLine(report);
    return report;
}

TFileReport CheckCationsText(std::string_view bytes, const std::string& fileName) {
    TFileReport report;
    const std::vector<TDataLine> dataLines = ReadLayout(bytes, report);
    report.Entries = static_cast<int64_t>(dataLines.size());
    std::map<std::tuple<std::string, int32_t, int32_t>, int64_t> firstLines;
    for (const TDataLine& line : dataLines) {
        const auto parsed = ReadDataLine(
            line,
            [](std::string_view text, const std::string& name) { return ParseCations(text, name); },
            fileName, CationFailureHint, report);
        // These columns lie between the charge and the hydrogen count, so a count typed one column
        // early, in column 30, shows up here.
        if (AnyText(Columns(line.Text, kCationChargeLastColumn + 1, kMaxHColumn - 1))) {
            AddWarning(report, line.Number,
                       "columns 28 to 30 are not read: a hydrogen count belongs in column 31");
        }
        CheckUnreadColumns(line, kMaxHColumn + 1, report);
        if (!parsed) {
            continue;
        }
        for (const TCation& ion : *parsed) {
            // The parser gets one line without the header above it, so the group tracked by
            // ReadLayout takes precedence; the parsed ion's own Group serves when no header gave
            // one.
            const char group = line.Group.value_or(ion.Group);
            CheckCation(ion, group, line.Number, report);
            CheckRepeat(firstLines, std::tuple(ion.Symbol, ion.Charge, ion.MaxH),
                        ion.Symbol + " with charge " + SignedText(ion.Charge) +
                            (ion.MaxH > 0 ? " and hydrogen count " + std::to_string(ion.MaxH)
                                          : " and no hydrogen count"),
                        line.Number, report);
        }
    }
    CheckNotEmpty(report);
    SortByLine(report);
    return report;
}

}  // namespace saltwise
