#pragma once

#include <windows.h>

// The about box, template 100: the icon, the program's name and version, and OK.
void RunAboutDialog(HWND owner);
