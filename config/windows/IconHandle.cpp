#include "IconHandle.h"

IconHandle::IconHandle(HINSTANCE instance, int iconId, int width, int height)
    : icon(static_cast<HICON>(
          LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON, width, height, 0))) {}

IconHandle::~IconHandle() {
    if (icon != nullptr) DestroyIcon(icon);
}
