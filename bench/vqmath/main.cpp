// VqMath exports against glm doing the same work, both called across a function boundary.
// Usage: bench_vqmath [--smoke] [--rounds N] [--calls N]
// Under callgrind it counts instructions instead (scripts/vqmath-instructions.sh).

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "InstructionCounts.h"
#include "PairedRounds.h"
#include "Stats.h"
#include "Subjects.h"
#include "TscClock.h"

namespace {

// Four lanes per SSE instruction: 16 multiplies on two multiply pipes, with the 12 adds hidden on
// two add pipes alongside.
constexpr double kMatrixMultiLimitCycles = 8.0;
// The net VqMatrixMulti figure may be at most 1.5 times the 8-cycle limit, so the goal is met at
// 12.0 net cycles per call or fewer.
constexpr double kMatrixMultiGoal = 1.5;

// The defaults apply unless a flag below replaces them.
struct Options {
    int rounds = 41;
    long calls = 20000;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            // Smoke replaces both fields together, so a --rounds or --calls given before --smoke
            // is overwritten, and one given after it still applies.
            options = {3, 1000};
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            // atoi and atol yield 0 for text that is not a number, which then fails the positivity
            // check below.
            options.rounds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--calls") == 0 && i + 1 < argc) {
            options.calls = std::atol(argv[++i]);
        } else {
            // An unknown flag, or --rounds or --calls given last with no value after it, ends the
            // program with status 2.
            std::fprintf(stderr, "usage: %s [--smoke] [--rounds N] [--calls N]\n", argv[0]);
            std::exit(2);
        }
    }
    if (options.rounds < 1 || options.calls < 1) {
        std::fprintf(stderr, "rounds and calls must be positive\n");
        std::exit(2);
    }
    return options;
}

// Runs the timing function once per round, each time with the same call count, and reduces the
// per-call cycle figures to their median.
double MedianOf(const std::function<double(long)>& cost, const Options& options) {
    std::vector<double> samples;
    for (int round = 0; round < options.rounds; ++round) samples.push_back(cost(options.calls));
    return Median(samples);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    // When this returns true, the program exits with success and times nothing.
    if (DumpInstructionCounts(MakeSubjects(), options.calls)) return 0;
    const double ticksPerNs = TscTicksPerNanosecond();
    std::printf("TSC %.3f GHz; %d rounds of %ld calls; medians in TSC cycles per call\n\n",
                ticksPerNs, options.rounds, options.calls);
    std::printf("%-24s %10s %10s %8s  %s\n", "export", "VqMath", "glm", "ratio", "goal <= 1.0x");

    bool allAgree = true;
    double matrixMultiCycles = 0.0;
    for (const Subject& subject : MakeSubjects()) {
        // A subject whose glm peer disagrees is never timed and sets the exit status to 1, but the
        // loop goes on with the remaining subjects.
        if (!subject.resultsAgree()) {
            std::printf("%-24s glm peer does not compute the same result\n", subject.name.c_str());
            allAgree = false;
            continue;
        }
        // With no counterpart, only the VqMath side is timed, alone, through MedianOf.
        if (!subject.glm) {
            const double cycles = MedianOf(subject.vq, options);
            std::printf("%-24s %10.1f %10s %8s  %s\n", subject.name.c_str(), cycles, "-", "-",
                        "no counterpart");
            continue;
        }
        const PairedFigures figures =
            MeasurePaired([&] { return subject.vq(options.calls); },
                          [&] { return subject.glm(options.calls); }, options.rounds);
        // A subject that is not a goal is shown and never judged; for a goal, a ratio of 1.05
        // prints MISSED and 1.00 prints met.
        const char* verdict = !subject.goal          ? "glm does less"
                              : figures.ratio <= 1.0 ? "met"
                                                     : "MISSED";
        std::printf("%-24s %10.1f %10.1f %7.2fx  %s\n", subject.name.c_str(), figures.subject,
                    figures.peer, figures.ratio, verdict);
        // Only a subject named exactly "VqMatrixMulti" feeds the summary; without one this stays
        // 0.0 and the net below comes out as minus the empty call's cost.
        if (subject.name == "VqMatrixMulti") matrixMultiCycles = figures.subject;
    }

    const double emptyCall = MedianOf(EmptyCallCycles, options);
    // Subtracting the boundary cost leaves the work itself: 14.0 total minus 3.0 for the empty
    // call gives 11.0 net, which is 1.38x the 8-cycle limit and within the 12-cycle goal.
    const double net = matrixMultiCycles - emptyCall;
    std::printf("\nempty export through the same pointer: %.1f cycles per call\n", emptyCall);
    std::printf(
        "VqMatrixMulti: %.1f cycles per call, %.1f net of the empty call; limit %.0f "
        "cycles; %.2fx the limit (goal <= %.1fx: %s)\n",
        matrixMultiCycles, net, kMatrixMultiLimitCycles, net / kMatrixMultiLimitCycles,
        kMatrixMultiGoal, net <= kMatrixMultiGoal * kMatrixMultiLimitCycles ? "met" : "MISSED");
    // Only a disagreeing peer fails the run; MISSED verdicts still exit 0.
    return allAgree ? 0 : 1;
}
