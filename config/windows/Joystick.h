#pragma once

#include <cstdint>

// The buttons held on the first joystick, bit n for button n. Any failure of the query, no
// joystick or no driver alike, reads as no button held.
std::uint32_t HeldJoystickButtons();
