// A saltwise-cli subcommand run in-process on string streams, and the lines of
// what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace saltwise::test {

// What one run of a subcommand gave.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs a subcommand that reads no input.
inline TRun RunCommand(int (*command)(const TArgs&, std::ostream&, std::ostream&),
                       const TArgs& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

// Runs a subcommand that reads the learner's input from `input`.
inline TRun RunCommand(int (*command)(const TArgs&, std::istream&, std::ostream&, std::ostream&),
                       const TArgs& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(args, in, out, err);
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
