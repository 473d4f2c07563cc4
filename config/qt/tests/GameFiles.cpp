#include "GameFiles.h"

#include <gtest/gtest.h>

namespace {

const char* const kActionKeywords[kActionCount] = {"SHOT", "JUMP", "CAMERA", "TURN_LEFT",
                                                   "TURN_RIGHT"};

std::string SwitchLine(const char* keyword, bool on) {
    return std::string("\t") + keyword + " = " + (on ? "TRUE" : "FALSE") + "\r\n";
}

}  // namespace

std::string BrenCfg(const GameFileValues& values) {
    // "# 設定" and a quoted "ブレン", in Shift-JIS.
    std::string text = "# \x90\xdd\x92\xe8\r\n\tScreenWidth = 640\r\n";
    text += SwitchLine("FullScreen", values.fullScreen);
    text += SwitchLine("StencilDepth16bit", values.stencilDepth16bit);
    text += SwitchLine("Force16bit", values.force16bit);
    text += SwitchLine("GDIText", values.gdiText);
    text += SwitchLine("BULLETCASE", values.bulletCase);
    text += "\r\n";
    for (int action = 0; action < kActionCount; ++action) {
        text += std::string("\tTrriger( ") + kActionKeywords[action] + " ) = ( " +
                std::to_string(values.joyButtons[action]) + " , '" + values.keyNames[action] +
                "' )\r\n";
    }
    text += "\tPlayerName = '\x83\x75\x83\x8c\x83\x93'\r\n";
    return text;
}

std::string CityCfg() { return "# \x8a\x58\r\n\tMapFile = 'city01.map'\r\n"; }

GameSettings LoadedSettings() {
    GameSettings settings;
    EXPECT_EQ(settings.Load(), 1) << "the saved files do not load";
    return settings;
}
