#include "GameSettings.h"

GameSettings::GameSettings() { SetDefaults(); }

int GameSettings::SetDefaults() {
    fullScreen = 0;
    stencilDepth16bit = 0;
    force16bit = 0;
    gdiText = 0;
    bulletCase = 1;
    for (int action = 0; action < kActionCount; ++action) {
        joyButton[action] = 0;
        key[action] = 0;
    }
    return 1;
}

int GameSettings::Load() {
    if (LoadGameConfig() == 0) return 0;
    return LoadCityConfig() != 0 ? 1 : 0;
}
