#pragma once

#include <windows.h>

// Centres a dialog over its owner, or in the work area of its monitor when it has none.
void CentreOver(HWND dialog, HWND owner);
