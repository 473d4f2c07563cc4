#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "GameSettings.h"

// Which field of GameSettings each control of the settings dialog shows. The selected position
// of a list is the value itself. The lower two columns are crossed against their captions: the
// column under "左旋回" holds TURN_RIGHT and the one under "右旋回" TURN_LEFT, and the game's
// files rely on it.
enum class ListKind { Joystick, Key };

constexpr int kNoDetectButton = 0;
constexpr int kJoystickButtonCount = 32;

struct ListBinding {
    int listId;
    ListKind kind;
    Action action;
    int detectButtonId;  // kNoDetectButton for the key lists
    int defaultPosition;
};

constexpr std::array<ListBinding, 10> kListBindings{{
    {1009, ListKind::Joystick, SHOT, 1015, 0},
    {1010, ListKind::Joystick, JUMP, 1016, 1},
    {1011, ListKind::Joystick, CAMERA, 1017, 6},
    {1020, ListKind::Joystick, TURN_RIGHT, 1023, 4},
    {1018, ListKind::Joystick, TURN_LEFT, 1019, 5},
    {1012, ListKind::Key, SHOT, kNoDetectButton, 25},
    {1013, ListKind::Key, JUMP, kNoDetectButton, 23},
    {1014, ListKind::Key, CAMERA, kNoDetectButton, 3},
    {1027, ListKind::Key, TURN_RIGHT, kNoDetectButton, 0},
    {1026, ListKind::Key, TURN_LEFT, kNoDetectButton, 18},
}};

struct SwitchBinding {
    int checkBoxId;
    std::int32_t (GameSettings::*get)() const;
    void (GameSettings::*set)(std::int32_t);
    std::int32_t defaultValue;
};

constexpr std::array<SwitchBinding, 5> kSwitchBindings{{
    {1003, &GameSettings::GetFullScreen, &GameSettings::SetFullScreen, 1},
    {1004, &GameSettings::GetStencilDepth16bit, &GameSettings::SetStencilDepth16bit, 0},
    {1005, &GameSettings::GetForce16bit, &GameSettings::SetForce16bit, 0},
    {1006, &GameSettings::GetGdiText, &GameSettings::SetGdiText, 0},
    {1007, &GameSettings::GetBulletCase, &GameSettings::SetBulletCase, 1},
}};

// The five switches in check-box order: 1 for a checked box, 0 for a clear one.
using SwitchValues = std::array<std::int32_t, kSwitchBindings.size()>;

SwitchValues LoadedSwitchValues(const GameSettings& settings);
SwitchValues DefaultSwitchValues();
void StoreSwitchValues(GameSettings& settings, const SwitchValues& values);

// How many entries a list holds, and the text of the entry at a position: "0" to "31" for a
// joystick list, the key names of the codes 0 to 29 for a key list.
int ListEntryCount(ListKind kind);
std::string ListEntryText(ListKind kind, int position);

// The field of the record that a list shows, and storing a list's position into it; a list
// without a selection stores -1.
std::int32_t LoadedPosition(const GameSettings& settings, const ListBinding& binding);
void StorePosition(GameSettings& settings, const ListBinding& binding, int position);
