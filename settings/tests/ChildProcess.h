#pragma once

#include <filesystem>
#include <functional>

// Runs body in a forked child and returns its exit code, or -1 when it did not exit normally.
int RunInChild(const std::function<int()>& body);

// The same, with the child dropped to user and group nobody first: permission bits do not stop
// root, so read-only files are only read-only to such a child.
int RunAsNobody(const std::function<int()>& body);

// Hands a file or folder to user nobody with the given permission bits.
void GiveToNobody(const std::filesystem::path& path, std::filesystem::perms permissions);

bool IsRoot();
