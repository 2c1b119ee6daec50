// The structure both catalogue files share: blank lines, header lines that set
// the current group, and data lines that each append one record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/errors.h"
#include "catalogue/lines.h"

namespace saltwise {

constexpr char HeaderMark = '*';
constexpr std::size_t GroupColumn = 3;
constexpr char NoGroup = ' ';  // before the first header, or a header without column 3
// A data line that loads reaches at least column 26, where its number field starts.
constexpr std::size_t ShortestDataLine = 26;

// The group a header line sets: the byte in its column 3.
inline char HeaderGroup(std::string_view header) {
    return header.size() >= GroupColumn ? header[GroupColumn - 1] : NoGroup;
}

// Reads every line of bytes; readDataLine(line, record) fills the fields of a
// data line's record other than its Group, in place at the end of the list. An
// error raised on a line is given fileName and that line's number, and the
// line's unfinished record is dropped.
template <typename TRecord, typename TReadDataLine>
std::vector<TRecord> ReadCatalogue(std::string_view bytes, const std::string& fileName,
                                   TReadDataLine readDataLine) {
    std::vector<TRecord> records;
    TLineReader reader(bytes);
    // Room for every record up front, so that the list never moves while it
    // grows: at most one per line, and at most one per ShortestDataLine bytes,
    // which bounds the room by the size of the file. Room left over by header
    // and blank lines is never touched.
    records.reserve(std::min(reader.LineEndsLeft(), bytes.size() / ShortestDataLine) + 1);
    char group = NoGroup;
    std::string_view line;
    while (reader.Next(line)) {
        if (IsBlankLine(line)) {
            continue;
        }
        if (line.front() == HeaderMark) {
            group = HeaderGroup(line);
            continue;
        }
        TRecord& record = records.emplace_back();
        record.Group = group;
        try {
            readDataLine(line, record);
        } catch (TCatalogueError& error) {
            records.pop_back();
            error.SetLocation(fileName, reader.LineNumber());
            throw;
        }
    }
    return records;
}

}  // namespace saltwise
