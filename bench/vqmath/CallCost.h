#pragma once

#include "TscClock.h"

// TSC cycles per call of fn, called `calls` times through a volatile pointer: the compiler can
// neither inline it nor hoist it out of the loop, so every call pays the full boundary.
template <class Result, class... Params, class... Args>
__attribute__((noinline)) double CyclesPerCall(Result (*fn)(Params...), long calls, Args... args) {
    Result (*volatile target)(Params...) = fn;
    const std::uint64_t start = ReadTsc();
    for (long i = 0; i < calls; ++i) target(args...);
    return static_cast<double>(ReadTsc() - start) / static_cast<double>(calls);
}
