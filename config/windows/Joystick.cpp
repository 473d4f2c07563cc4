#include "Joystick.h"

#include <windows.h>
// mmsystem.h needs the types of windows.h.
#include <mmsystem.h>

static_assert(sizeof(JOYINFOEX) == 52, "joyGetPosEx takes the 52-byte record");

std::uint32_t HeldJoystickButtons() {
    JOYINFOEX position{};
    position.dwSize = sizeof position;
    position.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    if (joyGetPosEx(JOYSTICKID1, &position) != JOYERR_NOERROR) return 0;
    return position.dwButtons;
}
