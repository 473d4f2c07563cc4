#pragma once

#include <cstdint>

#include "GameSettings.h"

// The game's configuration files, in the current directory.
inline constexpr char kGameConfigName[] = "Bren.cfg";
inline constexpr char kCityConfigName[] = "City.cfg";

// One switch of the record with its keyword and the two texts that replace its line.
struct SwitchLine {
    const char* keyword;
    std::int32_t (GameSettings::*get)() const;
    void (GameSettings::*set)(std::int32_t);
    const char* trueText;
    const char* falseText;
};

inline constexpr SwitchLine kSwitchLines[] = {
    {"FullScreen", &GameSettings::GetFullScreen, &GameSettings::SetFullScreen,
     "\tFullScreen = TRUE\n", "\tFullScreen = FALSE\n"},
    {"StencilDepth16bit", &GameSettings::GetStencilDepth16bit, &GameSettings::SetStencilDepth16bit,
     "\tStencilDepth16bit = TRUE\n", "\tStencilDepth16bit = FALSE\n"},
    {"Force16bit", &GameSettings::GetForce16bit, &GameSettings::SetForce16bit,
     "\tForce16bit = TRUE\n", "\tForce16bit = FALSE\n"},
    {"GDIText", &GameSettings::GetGdiText, &GameSettings::SetGdiText, "\tGDIText = TRUE\n",
     "\tGDIText = FALSE\n"},
    {"BULLETCASE", &GameSettings::GetBulletCase, &GameSettings::SetBulletCase,
     "BULLETCASE = TRUE\n", "BULLETCASE = FALSE\n"},
};

inline constexpr Action kActions[kActionCount] = {SHOT, JUMP, CAMERA, TURN_LEFT, TURN_RIGHT};

inline constexpr const char* kActionKeywords[kActionCount] = {"SHOT", "JUMP", "CAMERA", "TURN_LEFT",
                                                              "TURN_RIGHT"};

// printf templates taking the joystick button and the key name.
inline constexpr const char* kTriggerTemplates[kActionCount] = {
    // # ショット
    "\tTrriger( SHOT       )\t= ( %d , '%s' )\t\t\t# \x83\x56\x83\x87\x83\x62\x83\x67\n",
    // # ジャンプ
    "\tTrriger( JUMP       )\t= ( %d , '%s' )\t\t\t# \x83\x57\x83\x83\x83\x93\x83\x76\n",
    // # カメラ移動
    "\tTrriger( CAMERA     )\t= ( %d , '%s' )\t\t\t# \x83\x4A\x83\x81\x83\x89\x88\xDA\x93\xAE\n",
    // # 回転（左）
    "\tTrriger( TURN_LEFT  )\t= ( %d , '%s' )\t\t\t# \x89\xF1\x93\x5D\x81\x69\x8D\xB6\x81\x6A\n",
    // # 回転（右）
    "\tTrriger( TURN_RIGHT )\t= ( %d , '%s' )\t\t\t# \x89\xF1\x93\x5D\x81\x69\x89\x45\x81\x6A\n",
};

// Where the values stand among the tokens of a settings line.
inline constexpr int kSwitchValueToken = 2;
inline constexpr int kJoyButtonToken = 6;
inline constexpr int kKeyToken = 8;

// Reads a number the way atoi does, but saturates where atoi's result would be undefined.
std::int32_t ParseLeadingInteger(const char* text);
