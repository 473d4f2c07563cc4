#pragma once

#include <array>
#include <string>

#include "GameSettings.h"

// The fifteen values as a test writes them into a "Bren.cfg" in the game's own line format.
struct GameFileValues {
    std::array<int, kActionCount> joyButtons;  // SHOT first
    std::array<const char*, kActionCount> keyNames;
    bool fullScreen, stencilDepth16bit, force16bit, gdiText, bulletCase;
};

// A "Bren.cfg" holding the values among comments, Shift-JIS text and other settings.
std::string BrenCfg(const GameFileValues& values);

// A "City.cfg" with a little content of its own.
std::string CityCfg();

// The record as GameSettings reads the files in the current folder; fails the test if it cannot.
GameSettings LoadedSettings();
