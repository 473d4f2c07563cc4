#include "SdlJoystickSource.h"

#include <SDL.h>

namespace {
constexpr int kMaskBits = 32;
}

SdlJoystickSource::SdlJoystickSource() {
    // SDL would otherwise take over Ctrl+C and turn it into a quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystemReady = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (subsystemReady) {
        // Nobody pumps SDL's event queue here; without this it would fill with button events.
        SDL_JoystickEventState(SDL_IGNORE);
    }
}

SdlJoystickSource::~SdlJoystickSource() {
    if (joystick != nullptr) {
        SDL_JoystickClose(joystick);
    }
    if (subsystemReady) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

SdlJoystickSource& SdlJoystickSource::Shared() {
    static SdlJoystickSource source;
    return source;
}

bool SdlJoystickSource::OpenFirstJoystick() {
    if (joystick != nullptr && !SDL_JoystickGetAttached(joystick)) {
        // Closed so that whatever becomes device 0 later is opened afresh.
        SDL_JoystickClose(joystick);
        joystick = nullptr;
    }
    if (joystick == nullptr && SDL_NumJoysticks() > 0) {
        joystick = SDL_JoystickOpen(0);
        // A freshly opened device reports its buttons only after the next update.
        SDL_JoystickUpdate();
    }
    return joystick != nullptr;
}

std::uint32_t SdlJoystickSource::ButtonMask() {
    if (!subsystemReady) {
        return 0;
    }
    // Also runs device detection, which is how a newly plugged joystick becomes visible.
    SDL_JoystickUpdate();
    if (!OpenFirstJoystick()) {
        return 0;
    }
    int buttons = SDL_JoystickNumButtons(joystick);
    if (buttons > kMaskBits) {
        buttons = kMaskBits;
    }
    std::uint32_t mask = 0;
    for (int n = 0; n < buttons; ++n) {
        if (SDL_JoystickGetButton(joystick, n) != 0) {
            mask |= std::uint32_t{1} << n;
        }
    }
    return mask;
}
