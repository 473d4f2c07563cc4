#pragma once

struct _SDL_Joystick;

// A joystick plugged into SDL's virtual driver while the object lives. The joystick
// subsystem must already be initialised.
class VirtualJoystick {
  public:
    explicit VirtualJoystick(int buttons);
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    bool Plugged() const { return handle != nullptr; }
    // Takes effect at the next joystick update, as a real press would.
    void Set(int button, bool held);
    void Unplug();

  private:
    int index;
    _SDL_Joystick* handle;
};
