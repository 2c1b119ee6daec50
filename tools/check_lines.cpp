#include "tools/check_lines.h"

#include <algorithm>

namespace saltwise {

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z

}  // namespace

std::vector<TCatalogueLine> SplitCatalogueLines(std::string_view bytes) {
    if (const auto end = bytes.find(kEndOfFile); end != std::string_view::npos) {
        bytes = bytes.substr(0, end);
    }
    std::vector<TCatalogueLine> lines;
    int64_t number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({++number, bytes.substr(start)});
            break;
        }
        lines.push_back({++number, bytes.substr(start, end - start)});
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

bool IsBlankCatalogueLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool IsHeaderLine(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

}  // namespace saltwise
