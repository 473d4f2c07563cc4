#pragma once

#include <functional>

// One sample of a subject: any cost where lower is better (cycles per call, seconds per run).
using Sample = std::function<double()>;

struct PairedFigures {
    double subject;  // median over the rounds
    double peer;     // median over the rounds
    double ratio;    // median of the per-round ratios subject / peer
};

// Measures subject and peer back to back in every round, swapping which goes first, so that a
// burst of load from other processes falls on both sides of a round's ratio.
PairedFigures MeasurePaired(const Sample& subject, const Sample& peer, int rounds);
