#pragma once

#include <windows.h>

// The program's one dialog, template 102: it loads the bindings and switches of the game
// folder when it opens and saves them on OK; the program ends when it closes.
INT_PTR RunSettingsDialog(HINSTANCE instance);
