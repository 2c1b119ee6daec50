// saltwise-bench-launch TIMEOUT PROGRAM [ARGS...]: starts the program, reads
// the "shown_ns" line its first-show probe prints, and prints the time from
// just before exec to the first show and the program's peak memory:
//   start_ms 41.230 maxrss_kb 52344
// Exits with 1, killing the program, when it has not shown its window within
// TIMEOUT seconds or fails.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Everything the program writes on its standard output, until it closes it or
// the deadline passes; false on timeout.
bool ReadUntilClosed(int fd, int64_t deadlineNs, std::string& output) {
    char buffer[4096];
    for (;;) {
        const int64_t left = deadlineNs - MonotonicNs();
        if (left <= 0) {
            return false;
        }
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left / 1'000'000) + 1);
        if (ready < 0) {
            return false;
        }
        if (ready == 0) {
            continue;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return true;
        }
        output.append(buffer, static_cast<size_t>(got));
    }
}

// The value after "shown_ns" in the output, or -1.
int64_t ShownNs(const std::string& output) {
    std::istringstream lines(output);
    std::string word;
    while (lines >> word) {
        long long ns = 0;
        if (word == "shown_ns" && lines >> ns) {
            return ns;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: saltwise-bench-launch TIMEOUT PROGRAM [ARGS...]\n");
        return 2;
    }
    const int64_t timeoutNs = static_cast<int64_t>(std::atof(argv[1]) * 1e9);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const int64_t startNs = MonotonicNs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execv(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    const bool closed = ReadUntilClosed(pipeFds[0], startNs + timeoutNs, output);
    close(pipeFds[0]);
    if (!closed) {
        kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const int64_t shownNs = ShownNs(output);
    if (!closed || shownNs < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(
            stderr, "%s: %s\n", argv[2],
            !closed ? "no window shown before the timeout" : "ended without showing its window");
        return 1;
    }
    std::printf("start_ms %.3f maxrss_kb %ld\n", static_cast<double>(shownNs - startNs) / 1e6,
                usage.ru_maxrss);
    return 0;
}
