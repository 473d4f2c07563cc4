#pragma once

#include <string>
#include <vector>

struct ChildCost {
    double seconds;  // wall time from fork to reaped exit
    long maxRssKib;  // the child's peak resident memory
    bool succeeded;  // exited with status 0
};

// Runs argv[0] (searched in PATH) in `dir` with its output sent to /dev/null.
ChildCost RunChild(const std::vector<std::string>& argv, const std::string& dir);
