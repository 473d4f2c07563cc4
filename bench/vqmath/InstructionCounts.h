#pragma once

#include <vector>

#include "Subjects.h"

// Under callgrind: runs each side once, dumping the counters after each as "<export> VqMath" or
// "<export> glm", so that instructions per call come out free of the machine's load.
// Returns false when not running under valgrind.
bool DumpInstructionCounts(const std::vector<Subject>& subjects, long calls);
