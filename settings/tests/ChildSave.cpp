#include "ChildSave.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "GameSettings.h"

ChildSave::ChildSave(const GameSettings& record) {
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        GameSettings copy = record;
        _exit(copy.Save() == 1 ? 0 : 1);
    }
}

ChildSave::~ChildSave() {
    if (!reaped_) KillNow();
}

bool ChildSave::Reaped(int options) {
    if (!reaped_ && waitpid(pid_, &status_, options) == pid_) reaped_ = true;
    return reaped_;
}

bool ChildSave::KillNow() {
    kill(pid_, SIGKILL);
    Reaped(0);
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

bool ChildSave::KillAfter(std::chrono::microseconds delay) {
    std::this_thread::sleep_for(delay);
    return KillNow();
}

bool ChildSave::KillWhen(const std::function<bool()>& reached) {
    while (!reached()) {
        if (Reaped(WNOHANG)) return false;
    }
    return KillNow();
}

bool ChildSave::Finish() {
    Reaped(0);
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}
