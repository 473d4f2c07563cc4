#pragma once

#include <string>

// The game's files as the tests write them, and what a save makes of them.

// "Bren.cfg" with a comment and a name in Shift-JIS, the FullScreen switch on and SHOT on
// joystick button 3 and key Q.
extern const std::string kGameConfig;
extern const std::string kCityConfig;

// kGameConfig after OK, with the values it loaded.
std::string GameConfigSavedAsLoaded();

// The SHOT trigger line as a save writes it.
std::string ShotLine(int joyButton, const std::string& keyName);

// A save of a file without settings lines: every line as read, with CR LF, and everything from
// an inner 0x1A on.
std::string SavedWithoutSettings(const std::string& bytes);

// A file of about `bytes` that switches FullScreen on first and binds SHOT to 3 and Q last,
// with comment lines between; and what OK makes of it.
std::string HugeGameConfig(std::size_t bytes);
std::string HugeGameConfigSaved(std::size_t bytes);
