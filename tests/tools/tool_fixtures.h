// Helpers for the saltwise-cli tests: a folder of catalogue files written by
// the test, fixed-column catalogue lines, and a subcommand run on strings.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/commands.h"

namespace saltwise::test {

// A folder of catalogue files written by the test.
using TCatalogueFolder = TTempFolder;

// A catalogue line with each text starting in its 1-based column, blanks between.
inline std::string Line(std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    std::string line;
    for (const auto& [column, text] : fields) {
        if (line.size() < column - 1) {
            line.resize(column - 1, ' ');
        }
        line.replace(column - 1, text.size(), text);
    }
    return line + "\n";
}

// A positive-ion line: Symbol in column 1, Name in 11, charges from 26.
inline std::string Anion(const std::string& symbol, const std::string& name,
                         const std::string& charges) {
    return Line({{1, symbol}, {11, name}, {26, charges}});
}

// A negative-ion line: Symbol, Name, charge in 26 and 27, hydrogen count in 31.
inline std::string Cation(const std::string& symbol, const std::string& name,
                          const std::string& charge, const std::string& maxH = "") {
    if (maxH.empty()) {
        return Line({{1, symbol}, {11, name}, {26, charge}});
    }
    return Line({{1, symbol}, {11, name}, {26, charge}, {31, maxH}});
}

// What one run of a subcommand gave.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

inline TRun RunCommand(int (*command)(const TArgs&, std::ostream&, std::ostream&),
                       const TArgs& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace saltwise::test
