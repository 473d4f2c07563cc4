#pragma once

// The system-menu command that opens the about box; the platform's own commands start at 0xF000.
constexpr unsigned kAboutCommandId = 16;

// The platform keeps the low four bits of a system command for itself.
constexpr bool IsAboutCommand(unsigned commandId) {
    return (commandId & 0xFFF0) == kAboutCommandId;
}
