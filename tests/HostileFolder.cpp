#include "HostileFolder.h"

#include "DosText.h"

namespace {

const std::string kComment = "# \x90\xdd\x92\xe8\r\n";                            // # 設定
const std::string kPlayerName = "\tPlayerName = '\x83\x75\x83\x8c\x83\x93'\r\n";  // ブレン
const std::string kShotComment = "# \x83\x56\x83\x87\x83\x62\x83\x67\r\n";        // ショット
// Comment lines end a line's tokens at once, so a huge file of them loads in moments.
const std::string kFillerLine = "# " + std::string(1998, 'x') + "\r\n";

std::string Filler(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + kFillerLine.size());
    while (text.size() < bytes) text += kFillerLine;
    return text;
}

}  // namespace

const std::string kGameConfig =
    kComment + "FullScreen = TRUE\r\nTrriger( SHOT ) = ( 3 , 'Q' )\r\n" + kPlayerName;
const std::string kCityConfig = "# \x8a\x58\r\n\tMapFile = 'city01.map'\r\n";  // # 街

std::string GameConfigSavedAsLoaded() {
    return kComment + "\tFullScreen = TRUE\r\n" + ShotLine(3, "Q") + kPlayerName;
}

std::string ShotLine(int joyButton, const std::string& keyName) {
    return "\tTrriger( SHOT       )\t= ( " + std::to_string(joyButton) + " , '" + keyName +
           "' )\t\t\t" + kShotComment;
}

std::string SavedWithoutSettings(const std::string& bytes) {
    return WithCrLf(TextModeContent(bytes)) + TailAfterEndMark(bytes);
}

std::string HugeGameConfig(std::size_t bytes) {
    return "FullScreen = TRUE\r\n" + Filler(bytes) + "Trriger( SHOT ) = ( 3 , 'Q' )\r\n";
}

std::string HugeGameConfigSaved(std::size_t bytes) {
    return "\tFullScreen = TRUE\r\n" + Filler(bytes) + ShotLine(3, "Q");
}
