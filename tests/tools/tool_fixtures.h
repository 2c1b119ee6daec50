// Helpers for the saltwise-cli tests: a folder of catalogue files written by
// the test, fixed-column catalogue lines, and a subcommand run on strings.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/commands.h"

namespace saltwise::test {

// A folder of its own under the temporary folder, removed when the test ends.
class TCatalogueFolder {
public:
    TCatalogueFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("saltwise-tools-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    TCatalogueFolder(const TCatalogueFolder&) = delete;
    TCatalogueFolder& operator=(const TCatalogueFolder&) = delete;
    ~TCatalogueFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string Path() const { return path_.string(); }
    // The path of a file in the folder, as the subcommands print it.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Writes bytes to a file of the folder.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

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
