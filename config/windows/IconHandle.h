#pragma once

#include <windows.h>

// Owns an icon loaded from the program's resources and destroys it once, however the owner ends.
class IconHandle {
  public:
    // Icon resource iconId at the given size; empty when it cannot be loaded.
    IconHandle(HINSTANCE instance, int iconId, int width, int height);
    IconHandle(const IconHandle&) = delete;
    IconHandle& operator=(const IconHandle&) = delete;
    ~IconHandle();

    HICON Get() const { return icon; }

  private:
    HICON icon;
};
