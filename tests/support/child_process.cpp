/*
 * Runs a function in a forked child and carries its returned text to the parent over a pipe, whose
 * closing marks the end of the report. The parent reads until that end or the deadline, kills a
 * child that is late, and then reaps it. Reading comes before waiting, since a child with a report
 * larger than the pipe's buffer could not exit until someone read it.
 */
#include "tests/support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>

namespace saltwise::test {
namespace {

// Loops because write may take only part of the text. An interrupted call is repeated; any other
// failure drops the rest silently.
void WriteAll(int descriptor, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        written += static_cast<size_t>(count);
    }
}

// Reads until the child closes its end or the deadline passes; false on timeout.
bool ReadUntilClosed(int descriptor, std::chrono::steady_clock::time_point deadline,
                     std::string& text) {
    char buffer[4096];
    while (true) {
        // The time left is worked out afresh on each pass, so interruptions and small pieces do
        // not extend the limit. Less than one millisecond rounds down to 0 and counts as a
        // timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd waiting{descriptor, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return false;  // the deadline passed
        }
        if (ready < 0) {
            return true;  // nothing more can be read
        }
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return true;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
}

}  // namespace

TChildResult RunInChild(const std::function<std::string()>& work, std::chrono::seconds limit) {
    int ends[2];
    if (::pipe(ends) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    // The child must leave through _exit and not return, or it would go on running the caller's
    // test as a second process. Exceptions become report text for the same reason.
    if (child == 0) {
        ::close(ends[0]);
        std::string report;
        try {
            report = work();
        } catch (const std::exception& error) {
            report = std::string("uncaught: ") + error.what();
        } catch (...) {
            report = "uncaught: unknown";
        }
        WriteAll(ends[1], report);
        ::close(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    TChildResult result;
    // The parent has closed its own write end by now; otherwise the pipe would stay open and the
    // read would last until the deadline. Text received before a timeout stays in Report.
    const bool closed =
        ReadUntilClosed(ends[0], std::chrono::steady_clock::now() + limit, result.Report);
    ::close(ends[0]);
    if (!closed) {
        result.TimedOut = true;
        ::kill(child, SIGKILL);
    }
    int status = 0;
    // Reaps the child in both cases, so no zombie is left. The exit status is not passed on.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

}  // namespace saltwise::test
