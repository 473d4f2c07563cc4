/*
 * Reads the time-stamp counter and calibrates its rate once against the steady clock.
 */
#include "TscClock.h"

#include <x86intrin.h>

#include <chrono>
#include <thread>

std::uint64_t ReadTsc() { return __rdtsc(); }

double TscTicksPerNanosecond() {
    // Initialised once, on the first call, so only that call pays the 200 ms sleep; the rate is
    // counter ticks divided by the steady-clock nanoseconds that passed.
    static const double ticksPerNanosecond = [] {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const std::uint64_t startTicks = ReadTsc();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::uint64_t endTicks = ReadTsc();
        const double nanoseconds =
            std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        return static_cast<double>(endTicks - startTicks) / nanoseconds;
    }();
    return ticksPerNanosecond;
}
