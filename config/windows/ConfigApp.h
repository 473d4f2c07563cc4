#pragma once

#include <windows.h>

// The application: it runs the settings dialog once and ends when that closes, without a
// message loop of its own.
int RunConfigApp(HINSTANCE instance);
