#pragma once

#include <functional>
#include <string>
#include <vector>

// One export and, where glm has one, its counterpart; each timing function takes the number of
// calls and returns TSC cycles per call.
struct Subject {
    std::string name;
    std::function<double(long)> vq;
    std::function<double(long)> glm;     // empty: no counterpart
    std::function<bool()> resultsAgree;  // glm computes what VqMath computes, to rounding
    bool goal = true;                    // false: a peer that does less, shown for comparison
};

std::vector<Subject> MakeSubjects();

// An export that does nothing, through the same kind of pointer: the cost of the boundary alone.
double EmptyCallCycles(long calls);
