#include "ConfigApp.h"

#include <commctrl.h>

#include "SettingsDialog.h"

int RunConfigApp(HINSTANCE instance) {
    // The manifest asks for the themed common controls; they must be registered before use.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    RunSettingsDialog(instance);
    return 0;
}
