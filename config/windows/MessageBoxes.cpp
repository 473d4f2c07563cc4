#include "MessageBoxes.h"

#include "Messages.h"
#include "WideText.h"

void ShowErrorMessage(HWND owner, const char* utf8Text) {
    MessageBoxW(owner, Widen(utf8Text).c_str(), Widen(kErrorCaption).c_str(), MB_OK);
}
