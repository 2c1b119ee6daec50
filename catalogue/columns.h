// The fixed columns of the two catalogue files and the mark of a header line.
// Columns are 1-based and count bytes; a tab is one column.
#pragma once

#include <cstddef>
#include <string_view>

namespace saltwise {

// A header line starts with this byte; it sets the group from its column 3.
constexpr char HeaderMark = '*';
constexpr std::size_t GroupColumn = 3;
// The group before the first header line, or set by a header without column 3.
constexpr char NoGroup = ' ';

// Both files: Symbol in columns 1 to 10, Name in 11 to 25.
constexpr std::size_t SymbolFirstColumn = 1;
constexpr std::size_t SymbolLastColumn = 10;
constexpr std::size_t NameFirstColumn = 11;
constexpr std::size_t NameLastColumn = 25;

// anions.txt: the charges in columns 26 to 35; the rest of the line is not read.
constexpr std::size_t PositiveIonChargesFirstColumn = 26;
constexpr std::size_t PositiveIonChargesLastColumn = 35;

// cations.txt: the charge in columns 26 and 27, the hydrogen count in column 31;
// columns 28 to 30 and the rest of the line after 31 are not read.
constexpr std::size_t NegativeIonChargeFirstColumn = 26;
constexpr std::size_t NegativeIonChargeLastColumn = 27;
constexpr std::size_t NegativeIonMaxHColumn = 31;

// A data line that loads reaches at least column 26, where the number fields
// of both files start.
constexpr std::size_t ShortestDataLine = PositiveIonChargesFirstColumn;
static_assert(NegativeIonChargeFirstColumn == ShortestDataLine);

// True when the line is a header line: its first byte is the header mark.
inline bool IsHeaderLine(std::string_view line) {
    return !line.empty() && line.front() == HeaderMark;
}

// The group a header line sets: the byte in its column 3.
inline char HeaderGroup(std::string_view header) {
    return header.size() >= GroupColumn ? header[GroupColumn - 1] : NoGroup;
}

}  // namespace saltwise
