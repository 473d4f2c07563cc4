#pragma once

#include <windows.h>

// F1 in a dialog: asks the help viewer for the dialog's topic in the program's help file, or
// tells the user plainly that there is no such file.
void ShowHelp(HWND dialog, int dialogId);
