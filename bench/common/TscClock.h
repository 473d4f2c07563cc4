#pragma once

#include <cstdint>

// The time-stamp counter: cheap enough to bracket a few thousand calls without disturbing them.
// It ticks at a fixed rate, which is not the core clock under boost or power saving; figures in
// its ticks are labelled "TSC cycles".
std::uint64_t ReadTsc();

// Ticks per nanosecond, measured once against the steady clock.
double TscTicksPerNanosecond();
