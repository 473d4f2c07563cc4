#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>

class GameSettings;

// A Save running in a forked child, for the test to end with SIGKILL at a moment it chooses.
class ChildSave {
  public:
    explicit ChildSave(const GameSettings& record);
    ChildSave(const ChildSave&) = delete;
    ChildSave& operator=(const ChildSave&) = delete;
    ~ChildSave();

    // Each returns whether the kill hit the save while it was still running.
    bool KillAfter(std::chrono::microseconds delay);
    bool KillWhen(const std::function<bool()>& reached);

    // Lets the save finish; true when it returned 1.
    bool Finish();

  private:
    bool KillNow();
    bool Reaped(int options);

    pid_t pid_;
    int status_ = 0;
    bool reaped_ = false;
};
