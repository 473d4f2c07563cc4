#pragma once

#include <cstdint>

// The button state of the first joystick, as one mask: bit n is set while button n is held.
// A failed query, or no joystick at all, reads as 0.
class JoystickSource {
  public:
    virtual ~JoystickSource() = default;
    virtual std::uint32_t ButtonMask() = 0;
};
