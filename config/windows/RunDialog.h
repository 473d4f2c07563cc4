#pragma once

#include <windows.h>

// Runs the dialog of the shared table templateId modally over owner (or none), with param handed
// to WM_INITDIALOG. The result of DialogBoxIndirectParamW; -1 when there is no such table.
INT_PTR RunDialog(HWND owner, int templateId, DLGPROC procedure, void* param);
