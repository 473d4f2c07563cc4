#include "ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kChildSetupFailed = 125;

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

int RunInChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) _exit(body());
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BecomeNobody() {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
        return Reason("cannot become user nobody");
    }
    if (access(".", X_OK) != 0) {
        char folder[4096] = "";
        if (getcwd(folder, sizeof folder) == nullptr) return Reason("nobody has no current folder");
        return Reason(std::string("user nobody cannot enter the folder ") + folder);
    }
    return std::string();
}

int RunAsNobody(const std::function<int()>& body) {
    ChildFailurePipe failure;
    const int code = RunInChild([&] {
        const std::string reason = BecomeNobody();
        if (!reason.empty()) {
            failure.Tell(reason);
            return kChildSetupFailed;
        }
        return body();
    });
    const std::string reason = failure.Heard();
    if (!reason.empty()) throw std::runtime_error(reason);
    return code;
}

ChildFailurePipe::ChildFailurePipe() {
    if (pipe2(ends_, O_CLOEXEC) != 0) throw std::runtime_error(Reason("pipe failed"));
}

ChildFailurePipe::~ChildFailurePipe() {
    for (int end : ends_) {
        if (end >= 0) close(end);
    }
}

void ChildFailurePipe::Tell(const std::string& reason) {
    for (std::size_t told = 0; told < reason.size();) {
        const ssize_t count = write(ends_[1], reason.data() + told, reason.size() - told);
        if (count <= 0) return;
        told += static_cast<std::size_t>(count);
    }
}

std::string ChildFailurePipe::Heard() {
    close(ends_[1]);
    ends_[1] = -1;
    std::string reason;
    char buffer[256];
    ssize_t count;
    while ((count = read(ends_[0], buffer, sizeof buffer)) > 0) {
        reason.append(buffer, static_cast<std::size_t>(count));
    }
    return reason;
}

void GiveToNobody(const std::filesystem::path& path, std::filesystem::perms permissions) {
    if (chown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("chown failed");
    std::filesystem::permissions(path, permissions);
}

bool IsRoot() { return geteuid() == 0; }
