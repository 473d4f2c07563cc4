#pragma once

#include <cstdint>

// How often the detection dialog reads the joystick; the period is the delay the player feels
// between a press and its capture.
constexpr int kPollPeriodMs = 4;

// The button a detection captures from one reading: the highest held one, so that of several
// buttons held at the same tick the highest wins; -1 when none is held.
int HighestHeldButton(std::uint32_t buttonMask);
