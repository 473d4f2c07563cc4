#include "AboutDialog.h"

#include "Help.h"
#include "Resources.h"
#include "RunDialog.h"
#include "WindowPlacement.h"

namespace {

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            CentreOver(dialog, GetWindow(dialog, GW_OWNER));
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        case WM_HELP:
            ShowHelp(dialog, kAboutDialogId);
            return TRUE;
    }
    return FALSE;
}

}  // namespace

void RunAboutDialog(HWND owner) { RunDialog(owner, kAboutDialogId, AboutDialogProc, nullptr); }
