#include "ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kChildSetupFailed = 125;

}  // namespace

int RunInChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) _exit(body());
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunAsNobody(const std::function<int()>& body) {
    return RunInChild([&] {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            return kChildSetupFailed;
        }
        return body();
    });
}

void GiveToNobody(const std::filesystem::path& path, std::filesystem::perms permissions) {
    if (chown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("chown failed");
    std::filesystem::permissions(path, permissions);
}

bool IsRoot() { return geteuid() == 0; }
