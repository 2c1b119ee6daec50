/*
 * Runs a program as a child process with chosen standard streams and returns its exit status or
 * signal with the text it wrote. The pipes are made before the fork; the child then sets its
 * folder, streams and memory limit and executes the program, or ends with 127 if that fails.
 * Meanwhile the parent drains the pipes until both end or the time limit passes, kills the child
 * if it was late, and then collects it. Standard error is captured in each run, standard output on
 * request.
 */
#include "tests/cli/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace saltwise::test {
namespace {

constexpr auto TimeLimit = std::chrono::seconds(60);

// In the child: puts the stream on descriptor target, or leaves it closed.
// Only async-signal-safe calls between fork and exec.
bool SetUpStream(TStream stream, int target, const char* path) {
    int descriptor = -1;
    switch (stream) {
        case TStream::Null:
            descriptor = ::open("/dev/null", target == 0 ? O_RDONLY : O_WRONLY);
            break;
        case TStream::Full:
            descriptor = ::open("/dev/full", O_WRONLY);
            break;
        case TStream::Path:
            descriptor = ::open(path, O_RDONLY);
            break;
        case TStream::Captured:
            return true;  // set up before
        case TStream::Closed:
            // EBADF means that the descriptor was closed already, which is the state asked for.
            return ::close(target) == 0 || errno == EBADF;
        case TStream::ClosedPipe:
        case TStream::ClosedPipeNoSignal: {
            int ends[2];
            if (::pipe(ends) != 0) {
                return false;
            }
            ::close(ends[0]);
            // With the read end closed, a write raises SIGPIPE or, when that is ignored, fails
            // with EPIPE. Both settings survive exec.
            descriptor = ends[1];
            ::signal(SIGPIPE, stream == TStream::ClosedPipe ? SIG_DFL : SIG_IGN);
            break;
        }
    }
    if (descriptor < 0) {
        return false;
    }
    // If target was free, open or pipe may have returned that very number; closing it then would
    // undo the set-up.
    if (descriptor != target) {
        if (::dup2(descriptor, target) < 0) {
            return false;
        }
        ::close(descriptor);
    }
    return true;
}

// Reads both pipes until the child closes them or the deadline passes; false
// on timeout. A descriptor of -1 is not read.
bool ReadAll(int outDescriptor, int errDescriptor, std::chrono::steady_clock::time_point deadline,
             std::string& out, std::string& err) {
    pollfd waiting[2] = {{outDescriptor, POLLIN, 0}, {errDescriptor, POLLIN, 0}};
    std::string* texts[2] = {&out, &err};
    char buffer[4096];
    while (waiting[0].fd >= 0 || waiting[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Must come before poll, which takes a negative timeout as waiting forever.
        if (left.count() <= 0) {
            return false;
        }
        const int ready = ::poll(waiting, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return true;
        }
        for (int i = 0; i < 2; ++i) {
            // Tests for any event, not just POLLIN, because a closed pipe may report a hang-up
            // alone and read must then see its end.
            if (waiting[i].fd < 0 || waiting[i].revents == 0) {
                continue;
            }
            const ssize_t count = ::read(waiting[i].fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                waiting[i].fd = -1;  // poll passes over negative descriptors
                continue;
            }
            texts[i]->append(buffer, static_cast<std::size_t>(count));
        }
    }
    return true;
}

}  // namespace

TProgramResult RunProgram(const std::string& program, const TProgramRun& run) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), run.Args.begin(), run.Args.end());
    // These pointers refer into words, which must not change any more. The list is built before
    // the fork because allocating in the child would not be async-signal-safe.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int errEnds[2];
    int outEnds[2] = {-1, -1};
    // Close-on-exec drops the original ends in the new program, while the copies dup2 makes stay
    // open.
    if (::pipe2(errEnds, O_CLOEXEC) != 0 ||
        (run.Out == TStream::Captured && ::pipe2(outEnds, O_CLOEXEC) != 0)) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        ::dup2(errEnds[1], STDERR_FILENO);
        if (outEnds[1] >= 0) {
            ::dup2(outEnds[1], STDOUT_FILENO);
        }
        // The folder changes first, so a relative InPath is looked up inside it. Standard error is
        // already on its pipe, so a failure here can be reported.
        const bool ready = (run.WorkFolder.empty() || ::chdir(run.WorkFolder.c_str()) == 0) &&
                           SetUpStream(run.In, STDIN_FILENO, run.InPath.c_str()) &&
                           SetUpStream(run.Out, STDOUT_FILENO, nullptr);
        if (ready && run.AddressSpaceLimit > 0) {
            const rlimit limit{run.AddressSpaceLimit, run.AddressSpaceLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (ready) {
            ::execv(program.c_str(), argv.data());
        }
        constexpr char NotStarted[] = "test: cannot start the program\n";
        [[maybe_unused]] const ssize_t ignored =
            ::write(STDERR_FILENO, NotStarted, sizeof NotStarted - 1);
        ::_exit(127);
    }
    ::close(errEnds[1]);
    // The parent's write ends must be closed, or read would never see the end of the output.
    if (outEnds[1] >= 0) {
        ::close(outEnds[1]);
    }
    TProgramResult result;
    const bool ended = ReadAll(outEnds[0], errEnds[0], std::chrono::steady_clock::now() + TimeLimit,
                               result.Out, result.Err);
    ::close(errEnds[0]);
    if (outEnds[0] >= 0) {
        ::close(outEnds[0]);
    }
    // The text read so far is kept, and a child ended by this kill shows SIGKILL in Signal.
    if (!ended) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.Status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.Signal = WTERMSIG(status);
    }
    return result;
}

}  // namespace saltwise::test
