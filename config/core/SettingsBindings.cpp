/*
 * Moves values between a GameSettings record and the controls, guided by the binding tables.
 * Switch values are read and written through the tables' member-function pointers, in table order.
 * List entries and positions go to a joystick-button field or a key field according to the
 * binding's ListKind.
 */
#include "SettingsBindings.h"

SwitchValues LoadedSwitchValues(const GameSettings& settings) {
    // The array starts as all zeros, and then every index is written from the table.
    SwitchValues values{};
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        values[i] = (settings.*kSwitchBindings[i].get)();
    return values;
}

SwitchValues DefaultSwitchValues() {
    SwitchValues values{};
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        values[i] = kSwitchBindings[i].defaultValue;
    return values;
}

void StoreSwitchValues(GameSettings& settings, const SwitchValues& values) {
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        (settings.*kSwitchBindings[i].set)(values[i]);
}

int ListEntryCount(ListKind kind) {
    return kind == ListKind::Joystick ? kJoystickButtonCount : kKeyCodeCount;
}

std::string ListEntryText(ListKind kind, int position) {
    if (kind == ListKind::Joystick) return std::to_string(position);
    // Key text comes from GameSettings::KeyCodeToName, taking the position as the key code.
    return GameSettings::KeyCodeToName(position);
}

std::int32_t LoadedPosition(const GameSettings& settings, const ListBinding& binding) {
    // The field is returned as stored, with no range check made here.
    return binding.kind == ListKind::Joystick ? settings.GetJoyButton(binding.action)
                                              : settings.GetKey(binding.action);
}

void StorePosition(GameSettings& settings, const ListBinding& binding, int position) {
    if (binding.kind == ListKind::Joystick)
        settings.SetJoyButton(binding.action, position);
    else
        settings.SetKey(binding.action, position);
}
