// Runs the real saltwise-cli as a child process with its standard streams and
// its memory limit set up as a hostile caller would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace saltwise::test {

// Where a child's standard input or output comes from or goes to.
enum class TStream {
    Null,                // /dev/null
    Full,                // /dev/full: every write fails with ENOSPC
    Closed,              // no descriptor at all
    ClosedPipe,          // a pipe whose other end is closed (output only)
    ClosedPipeNoSignal,  // the same with SIGPIPE ignored (output only)
    Path,                // the path given (input only), e.g. a folder
    Captured,            // a pipe read by the test (output only)
};

struct TProgramRun {
    std::vector<std::string> Args;  // after the program's name
    std::string WorkFolder;         // empty: the test's own
    TStream In = TStream::Null;
    std::string InPath;  // for TStream::Path
    TStream Out = TStream::Null;
    uint64_t AddressSpaceLimit = 0;  // RLIMIT_AS in bytes; 0: none
};

struct TProgramResult {
    int Status = -1;  // exit status, or -1 when ended by a signal
    int Signal = 0;   // the signal that ended it, or 0
    std::string Out;  // what it wrote to a captured standard output
    std::string Err;  // what it wrote to standard error
};

// Runs program with the set-up of run and waits for it (at most a minute,
// after which it is killed and the result says SIGKILL).
TProgramResult RunProgram(const std::string& program, const TProgramRun& run);

}  // namespace saltwise::test
