#pragma once

#include <cstdint>

#include "JoystickSource.h"

struct _SDL_Joystick;

// Reads joystick 0 through SDL. The joystick subsystem lives as long as the object; the device
// is opened on the first poll that finds one, so a joystick plugged in later is picked up.
class SdlJoystickSource : public JoystickSource {
  public:
    SdlJoystickSource();
    ~SdlJoystickSource() override;
    SdlJoystickSource(const SdlJoystickSource&) = delete;
    SdlJoystickSource& operator=(const SdlJoystickSource&) = delete;

    std::uint32_t ButtonMask() override;

    // The one instance the program polls; SDL is initialised on the first call, not at start-up.
    static SdlJoystickSource& Shared();

  private:
    bool OpenFirstJoystick();

    bool subsystemReady = false;
    _SDL_Joystick* joystick = nullptr;
};
