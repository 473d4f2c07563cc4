#include "ShownTime.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

// A program that has not painted by then is hung (or waiting on a message box nobody answers).
constexpr int kShowTimeoutMs = 20000;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The first line from `fd`, or "" when none arrives in time.
std::string ReadReport(int fd) {
    std::string line;
    char c;
    pollfd watch{fd, POLLIN, 0};
    while (poll(&watch, 1, kShowTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

double SecondsUntilShown(const std::string& program, const std::string& dir) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1.0;
    const long long start = MonotonicNanoseconds();
    const pid_t pid = fork();
    if (pid < 0) return -1.0;
    if (pid == 0) {
        close(pipeEnds[0]);
        if (dup2(pipeEnds[1], STDOUT_FILENO) < 0 || chdir(dir.c_str()) != 0) _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    const std::string report = ReadReport(pipeEnds[0]);
    close(pipeEnds[0]);
    long long shown = -1;
    if (std::sscanf(report.c_str(), "shown %lld", &shown) != 1) {
        kill(pid, SIGKILL);
        shown = -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (shown < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return static_cast<double>(shown - start) / 1e9;
}
