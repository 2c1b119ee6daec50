#include "tools/check_lines.h"

#include "catalogue/lines.h"

namespace saltwise {

std::vector<TCatalogueLine> SplitCatalogueLines(std::string_view bytes) {
    // The loaders' own line reader, so that every line number matches theirs.
    std::vector<TCatalogueLine> lines;
    TLineReader reader(bytes);
    std::string_view line;
    while (reader.Next(line)) {
        lines.push_back({reader.LineNumber(), line});
    }
    return lines;
}

bool IsBlankCatalogueLine(std::string_view line) {
    return IsBlankLine(line);
}

bool IsHeaderLine(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

}  // namespace saltwise
