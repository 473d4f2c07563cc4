/*
 * Uses callgrind client requests to zero the counters before each side and dump them after it,
 * ending with an empty call as a baseline.
 */
#include "InstructionCounts.h"

#include <valgrind/callgrind.h>

#include <string>

namespace {

void CountOne(const std::function<double(long)>& side, long calls, const std::string& dumpName) {
    CALLGRIND_ZERO_STATS;
    side(calls);
    CALLGRIND_DUMP_STATS_AT(dumpName.c_str());
}

}  // namespace

bool DumpInstructionCounts(const std::vector<Subject>& subjects, long calls) {
    // Outside valgrind the client requests do nothing, so the function returns before running any
    // side.
    if (!RUNNING_ON_VALGRIND) return false;
    for (const Subject& subject : subjects) {
        CountOne(subject.vq, calls, subject.name + " VqMath");
        if (subject.glm) CountOne(subject.glm, calls, subject.name + " glm");
    }
    CountOne(EmptyCallCycles, calls, "VqCalcLocalF VqMath");
    return true;
}
