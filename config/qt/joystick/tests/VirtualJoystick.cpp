#include "VirtualJoystick.h"

#include <SDL.h>

VirtualJoystick::VirtualJoystick(int buttons)
    : index(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, buttons, 0)),
      handle(index >= 0 ? SDL_JoystickOpen(index) : nullptr) {}

VirtualJoystick::~VirtualJoystick() { Unplug(); }

void VirtualJoystick::Set(int button, bool held) {
    SDL_JoystickSetVirtualButton(handle, button, held ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualJoystick::Unplug() {
    if (handle == nullptr) {
        return;
    }
    SDL_JoystickDetachVirtual(index);
    SDL_JoystickClose(handle);
    handle = nullptr;
}
