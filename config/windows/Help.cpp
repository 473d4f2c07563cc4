#include "Help.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "HelpFile.h"
#include "MessageBoxes.h"
#include "Messages.h"

namespace {

// Help files number the topic of a dialog after its template.
constexpr ULONG_PTR kDialogTopicBase = 0x20000;

std::filesystem::path ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::filesystem::path();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

void ShowHelp(HWND dialog, int dialogId) {
    const std::filesystem::path helpFile = HelpFilePath(ProgramPath());
    std::error_code error;
    if (std::filesystem::is_regular_file(helpFile, error) &&
        WinHelpW(dialog, helpFile.c_str(), HELP_CONTEXT,
                 kDialogTopicBase + static_cast<ULONG_PTR>(dialogId))) {
        return;
    }
    ShowErrorMessage(dialog, HelpFileMissingMessage(helpFile.u8string()).c_str());
}
