// The structure both catalogue files share: blank lines, header lines that set
// the current group, and data lines that each append one record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/columns.h"
#include "catalogue/errors.h"
#include "catalogue/lines.h"

namespace saltwise {

// A header or data line of a catalogue, with what the lines above it set.
struct TCatalogueLine {
    int64_t Number = 0;          // 1-based, counting every line, blank lines too
    std::string_view Text;       // the line as read, without its line end
    bool IsHeader = false;       // a header line; otherwise a data line
    char Group = NoGroup;        // the group in force: this header's, or the last one's above
    bool HeaderAbove = false;    // a header line stands above this line
    int64_t DataLinesAbove = 0;  // for a data line, the index of its record in the list
};

// Walks the header and data lines of catalogue bytes, skipping blank lines, as
// both loaders read them.
class TCatalogueLineReader {
public:
    explicit TCatalogueLineReader(std::string_view bytes)
        : lines_(bytes), mostRecords_(bytes.size() / ShortestDataLine + 1) {}

    // Moves to the next header or data line; false at the end of the text.
    bool Next() {
        while (lines_.Next(line_.Text)) {
            if (IsBlankLine(line_.Text)) {
                continue;
            }
            line_.Number = lines_.LineNumber();
            line_.IsHeader = IsHeaderLine(line_.Text);
            line_.HeaderAbove = headerSeen_;
            line_.DataLinesAbove = dataLines_;
            if (line_.IsHeader) {
                line_.Group = HeaderGroup(line_.Text);
                headerSeen_ = true;
            } else {
                ++dataLines_;
            }
            return true;
        }
        return false;
    }
    // The line last reached by Next.
    const TCatalogueLine& Line() const { return line_; }
    // At least the number of records the lines not yet reached can give: at
    // most one per line, and at most one per ShortestDataLine bytes, which
    // bounds it by the size of the text. Counts the line ends left.
    std::size_t MostRecordsLeft() const {
        return std::min(lines_.LineEndsLeft() + 1, mostRecords_);
    }

private:
    TLineReader lines_;
    std::size_t mostRecords_;
    TCatalogueLine line_;  // keeps the group in force from one line to the next
    bool headerSeen_ = false;
    int64_t dataLines_ = 0;
};

// Reads every line of bytes; readDataLine(line, record) fills the fields of a
// data line's record other than its Group, in place at the end of the list. An
// error raised on a line is given fileName and that line's number, and the
// line's unfinished record is dropped.
template <typename TRecord, typename TReadDataLine>
std::vector<TRecord> ReadCatalogue(std::string_view bytes, const std::string& fileName,
                                   TReadDataLine readDataLine) {
    std::vector<TRecord> records;
    TCatalogueLineReader reader(bytes);
    // Room for every record up front, so that the list never moves while it
    // grows. Room left over by header and blank lines is never touched.
    records.reserve(reader.MostRecordsLeft());
    while (reader.Next()) {
        const TCatalogueLine& line = reader.Line();
        if (line.IsHeader) {
            continue;
        }
        TRecord& record = records.emplace_back();
        record.Group = line.Group;
        try {
            readDataLine(line.Text, record);
        } catch (TRunTimeError& error) {
            records.pop_back();
            error.SetLocation(fileName, line.Number);
            throw;
        }
    }
    return records;
}

// Runs the whole load of a file: running out of memory on the way, for its
// bytes or for its records, becomes a TOutOfMemoryError that names the file.
template <typename TLoad>
auto ReportingMemory(const std::string& fileName, TLoad load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        throw TOutOfMemoryError(fileName);
    } catch (const std::length_error&) {
        throw TOutOfMemoryError(fileName);
    }
}

}  // namespace saltwise
