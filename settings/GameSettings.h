#pragma once

#include <cstdint>

class CLineRead;

// The game's five actions, in the order of the record and of the file's trigger lines.
enum Action : std::int32_t { SHOT, JUMP, CAMERA, TURN_LEFT, TURN_RIGHT };
constexpr int kActionCount = 5;

// 0-25 the letters A-Z, 26 TAB, 27 SHIFT, 28 CONTROL, 29 SPACE; also the position in the key lists.
using KeyCode = std::int32_t;
constexpr KeyCode kKeyCodeCount = 30;

// The fifteen values the configurator edits, and their loading from and saving to
// "Bren.cfg" and "City.cfg" in the current directory. Every operation returns 1 or 0.
class GameSettings {
  public:
    GameSettings();
    virtual ~GameSettings() = default;

    int SetDefaults();

    std::int32_t GetFullScreen() const { return fullScreen; }
    std::int32_t GetStencilDepth16bit() const { return stencilDepth16bit; }
    std::int32_t GetForce16bit() const { return force16bit; }
    std::int32_t GetGdiText() const { return gdiText; }
    std::int32_t GetBulletCase() const { return bulletCase; }
    std::int32_t GetJoyButton(Action action) const { return joyButton[action]; }
    KeyCode GetKey(Action action) const { return key[action]; }

    void SetFullScreen(std::int32_t value) { fullScreen = value; }
    void SetStencilDepth16bit(std::int32_t value) { stencilDepth16bit = value; }
    void SetForce16bit(std::int32_t value) { force16bit = value; }
    void SetGdiText(std::int32_t value) { gdiText = value; }
    void SetBulletCase(std::int32_t value) { bulletCase = value; }
    void SetJoyButton(Action action, std::int32_t value) { joyButton[action] = value; }
    void SetKey(Action action, KeyCode value) { key[action] = value; }

    int Load();
    // Rewrites both files, or neither.
    int Save();

    int LoadGameConfig();
    int LoadCityConfig();
    int SaveGameConfig() const;
    int SaveCityConfig() const;

    static int IsSwitchLine(CLineRead& reader, const char* keyword);
    static int IsTriggerLine(CLineRead& reader, Action action);
    static KeyCode NameToKeyCode(const char* name);
    static const char* KeyCodeToName(KeyCode code);

  private:
    std::int32_t fullScreen;
    std::int32_t stencilDepth16bit;
    std::int32_t force16bit;
    std::int32_t gdiText;
    std::int32_t bulletCase;
    std::int32_t joyButton[kActionCount];
    KeyCode key[kActionCount];
};
