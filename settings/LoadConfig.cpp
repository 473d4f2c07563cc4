#include <cstring>

#include "ConfigFormat.h"
#include "GameSettings.h"
#include "LineRead.h"

int GameSettings::LoadGameConfig() {
    CLineRead reader;
    if (reader.Open(kGameConfigName) == 0) return 0;
    while (reader.Read(0) == 1) {
        // A line that cannot be split (an unclosed quote) holds no setting; the rest still may.
        if (reader.TokenDivide() == 0) continue;
        for (const SwitchLine& line : kSwitchLines) {
            if (IsSwitchLine(reader, line.keyword) == 0) continue;
            bool on = std::strcmp(reader.GetToken(kSwitchValueToken), "TRUE") == 0;
            (this->*line.set)(on ? 1 : 0);
        }
        for (Action action : kActions) {
            if (IsTriggerLine(reader, action) == 0) continue;
            SetJoyButton(action, ParseLeadingInteger(reader.GetToken(kJoyButtonToken)));
            SetKey(action, NameToKeyCode(reader.GetToken(kKeyToken)));
        }
    }
    // A read error ends the lines as the end of the file would; what was read is not the file.
    const int readWhole = reader.HasReadError() == 0 ? 1 : 0;
    reader.Close();
    return readWhole;
}

int GameSettings::LoadCityConfig() {
    CLineRead reader;
    if (reader.Open(kCityConfigName) == 0) return 0;
    while (reader.Read(0) == 1) {
    }
    const int readWhole = reader.HasReadError() == 0 ? 1 : 0;
    reader.Close();
    return readWhole;
}
