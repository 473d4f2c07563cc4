/*
 * Forks and execs one command in a directory, then reaps it with wait4, which reports its wall
 * time, its peak resident memory and whether it exited with status 0.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

ChildCost RunChild(const std::vector<std::string>& argv, const std::string& dir) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {0.0, 0, false};
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        // Status 127 marks a child that could not redirect its output, change directory or exec,
        // and the parent reports it as succeeded = false.
        if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0 || chdir(dir.c_str()) != 0) _exit(127);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {0.0, 0, false};
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}
