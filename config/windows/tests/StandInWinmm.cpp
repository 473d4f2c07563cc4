// A stand-in winmm.dll for the tests, chosen over the system's with a DLL override: joystick 0
// holds the buttons whose decimal mask is in joystick-buttons.txt beside this DLL. Without that
// file no joystick is attached. A query with another record than the program must pass (all
// zero but the size, 52, and the flags) fails, so a wrong call shows as a button never seen.
// Lean, so that windows.h does not declare the functions of mmsystem.h.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The layout of JOYINFOEX.
struct JoyInfoEx {
    DWORD dwSize, dwFlags, dwXpos, dwYpos, dwZpos, dwRpos, dwUpos, dwVpos, dwButtons,
        dwButtonNumber, dwPOV, dwReserved1, dwReserved2;
};
static_assert(sizeof(JoyInfoEx) == 52);

constexpr UINT kNoError = 0;
constexpr UINT kBadParameters = 165;
constexpr UINT kUnplugged = 167;
constexpr DWORD kExpectedFlags = 0x83;  // X, Y and the buttons

HMODULE thisModule = nullptr;

std::wstring ButtonsFile() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(thisModule, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return std::wstring();
    std::wstring file(path, length);
    return file.substr(0, file.find_last_of(L'\\') + 1) + L"joystick-buttons.txt";
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) thisModule = instance;
    return TRUE;
}

extern "C" UINT WINAPI joyGetPosEx(UINT joystickId, JoyInfoEx* info) {
    JoyInfoEx expected{};
    expected.dwSize = sizeof expected;
    expected.dwFlags = kExpectedFlags;
    if (joystickId != 0 || info == nullptr || std::memcmp(info, &expected, sizeof expected) != 0)
        return kBadParameters;
    FILE* file = _wfopen(ButtonsFile().c_str(), L"r");
    if (file == nullptr) return kUnplugged;
    unsigned long buttons = 0;
    const bool read = std::fscanf(file, "%lu", &buttons) == 1;
    std::fclose(file);
    if (!read) return kUnplugged;
    info->dwButtons = static_cast<DWORD>(buttons);
    return kNoError;
}
