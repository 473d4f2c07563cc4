#pragma once

#include <windows.h>

// The program's messages: a plain box with one OK button under the caption "Error", modal
// over its owner.
void ShowErrorMessage(HWND owner, const char* utf8Text);
