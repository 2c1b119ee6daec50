// The lines of a catalogue file, split by the loaders' own line reader, so
// that saltwise-cli check can name the line of every entry.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace saltwise {

struct TCatalogueLine {
    int64_t Number;         // 1-based, counting every line: data, header and blank
    std::string_view Text;  // the line without its line end
};

// Splits file bytes into lines: LF, CR or CR LF ends a line, a last line needs
// no line end, and a Ctrl-Z byte ends the file.
std::vector<TCatalogueLine> SplitCatalogueLines(std::string_view bytes);

// True when the line holds nothing but bytes 0 to 32; the loaders skip it.
bool IsBlankCatalogueLine(std::string_view line);

// True when the line's first byte is "*": a header line naming a group.
bool IsHeaderLine(std::string_view line);

}  // namespace saltwise
