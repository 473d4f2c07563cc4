#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Runs body in a forked child and returns its exit code, or -1 when it did not exit normally.
int RunInChild(const std::function<int()>& body);

// The same, with the child dropped to user and group nobody first: permission bits do not stop
// root, so read-only files are only read-only to such a child. Throws, with the reason, when
// the child cannot become nobody or nobody cannot enter the current folder.
int RunAsNobody(const std::function<int()>& body);

// Makes the calling process user and group nobody. Returns why it could not, or nothing; that
// includes a current folder that nobody cannot enter, where every such test works.
std::string BecomeNobody();

// A pipe through which a forked child tells why it could not do its part. The child's end closes
// when the child starts another program or ends, so the parent learns of a failed start at once.
class ChildFailurePipe {
  public:
    ChildFailurePipe();
    ChildFailurePipe(const ChildFailurePipe&) = delete;
    ChildFailurePipe& operator=(const ChildFailurePipe&) = delete;
    ~ChildFailurePipe();

    // In the child.
    void Tell(const std::string& reason);
    // In the parent after the fork: waits until the child started its program or ended, and
    // returns what it told, or nothing.
    std::string Heard();

  private:
    int ends_[2];
};

// Hands a file or folder to user nobody with the given permission bits.
void GiveToNobody(const std::filesystem::path& path, std::filesystem::perms permissions);

bool IsRoot();
