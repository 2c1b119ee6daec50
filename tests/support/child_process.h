// Runs a piece of work in a child process and brings back the text it reports,
// so that a test can change user or folder without touching its own process,
// and a load that hangs fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace saltwise::test {

struct TChildResult {
    bool TimedOut = false;  // the child was killed after the time limit
    std::string Report;     // what the work returned
};

// Forks; the child runs `work` and sends its result back through a pipe. The
// parent waits at most `limit`.
TChildResult RunInChild(const std::function<std::string()>& work, std::chrono::seconds limit);

}  // namespace saltwise::test
