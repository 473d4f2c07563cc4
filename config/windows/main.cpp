#include <windows.h>

#include "ConfigApp.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) { return RunConfigApp(instance); }
