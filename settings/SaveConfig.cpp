#include <algorithm>
#include <cstdio>
#include <string>

#include "ConfigFormat.h"
#include "GameSettings.h"
#include "LineRead.h"
#include "TextMode.h"
#include "WorkCopyRewrite.h"

namespace {

bool WriteAsRead(CLineRead& reader, TextWriter& out) {
    return out.Write(reader.GetString(0), reader.GetLineLength());
}

bool EndsLine(const CLineRead& reader) {
    std::uint32_t length = reader.GetLineLength();
    return length != 0 && reader.GetString(0)[length - 1] == '\n';
}

// The text that replaces a settings line, or an empty string for any other line.
std::string Replacement(const GameSettings& settings, CLineRead& reader) {
    for (const SwitchLine& line : kSwitchLines) {
        if (GameSettings::IsSwitchLine(reader, line.keyword) == 0) continue;
        return (settings.*line.get)() != 0 ? line.trueText : line.falseText;
    }
    for (Action action : kActions) {
        if (GameSettings::IsTriggerLine(reader, action) == 0) continue;
        std::int32_t joyButton = settings.GetJoyButton(action);
        if (joyButton < 0) {
            // A minus sign would split off as a token of its own and take the key's place, so
            // the line keeps the number it had.
            joyButton = std::max(ParseLeadingInteger(reader.GetToken(kJoyButtonToken)), 0);
        }
        char text[128];
        int length = std::snprintf(text, sizeof text, kTriggerTemplates[action], joyButton,
                                   GameSettings::KeyCodeToName(settings.GetKey(action)));
        return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
    }
    return std::string();
}

}  // namespace

int GameSettings::SaveGameConfig() const {
    // Set while the pieces of an over-long replaced line go by: the replacement stands for the
    // whole line, so they must not come out after it as a line of their own.
    bool insideReplacedLine = false;
    return RewriteThroughWorkCopy(kGameConfigName, [&](CLineRead& reader, TextWriter& out) {
        bool endsLine = EndsLine(reader);
        if (insideReplacedLine) {
            insideReplacedLine = !endsLine;
            return true;
        }
        if (reader.TokenDivide() == 1) {
            std::string replacement = Replacement(*this, reader);
            if (!replacement.empty()) {
                insideReplacedLine = !endsLine;
                return out.Write(replacement.data(), replacement.size());
            }
        }
        return WriteAsRead(reader, out);
    });
}

int GameSettings::SaveCityConfig() const {
    return RewriteThroughWorkCopy(kCityConfigName, WriteAsRead);
}
