#pragma once

#include <windows.h>

#include <optional>

// The trigger detection dialog, template 129: it polls the first joystick until a button is
// held and returns the number of the highest one held, or nothing when the user cancels.
std::optional<int> DetectTrigger(HWND owner);
