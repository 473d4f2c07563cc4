#include <SDL.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

#include "DetectionDriver.h"
#include "Resources.h"
#include "ScratchDir.h"
#include "SdlJoystickSource.h"
#include "SettingsDialog.h"
#include "TriggerDetectDialog.h"
#include "VirtualJoystick.h"

namespace {

constexpr int kPadButtons = 32;
constexpr int kWaitingPolls = 5;

// Joystick buttons SHOT 3, JUMP 2, CAMERA 11, TURN_LEFT 5, TURN_RIGHT 4.
const char kGameConfig[] =
    "\tFullScreen = TRUE\r\n"
    "\tTrriger( SHOT       )\t= ( 3 , 'Z' )\r\n"
    "\tTrriger( JUMP       )\t= ( 2 , 'X' )\r\n"
    "\tTrriger( CAMERA     )\t= ( 11 , 'SPACE' )\r\n"
    "\tTrriger( TURN_LEFT  )\t= ( 5 , 'S' )\r\n"
    "\tTrriger( TURN_RIGHT )\t= ( 4 , 'A' )\r\n";

void WriteGameFolder() {
    WriteBytes("Bren.cfg", kGameConfig);
    WriteBytes("City.cfg", "city\r\n");
}

// The trigger line of the action as "Bren.cfg" holds it, without its line end.
std::string TriggerLine(const std::string& action) {
    std::ifstream file("Bren.cfg", std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (line.find("Trriger( " + action + " ") != std::string::npos) return line;
    }
    return "";
}

void ClickDetect(SettingsDialog& dialog, int detectButtonId) {
    qobject_cast<QPushButton*>(dialog.Control(detectButtonId))->click();
}

class DetectButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a physical joystick is attached";
        WriteGameFolder();
        dialog.SetJoystickSource(counting);
        dialog.show();
    }

    QString Shown(int listId) const { return dialog.List(listId)->currentText(); }

    ScratchDir scratch;
    SdlJoystickSource joystick;
    CountingJoystick counting{joystick};
    DetectionDriver driver;
    SettingsDialog dialog;
};

struct DetectCase {
    int detectButtonId;
    int listId;
};

void PrintTo(const DetectCase& c, std::ostream* out) { *out << c.detectButtonId; }

class EachDetectButton : public DetectButtonTest,
                         public ::testing::WithParamInterface<DetectCase> {};

TEST_P(EachDetectButton, SelectsTheCapturedButtonInItsOwnListOnly) {
    const int joystickLists[] = {1009, 1010, 1011, 1020, 1018};
    QString before[5];
    for (int i = 0; i < 5; ++i) before[i] = Shown(joystickLists[i]);
    VirtualJoystick pad(kPadButtons);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    pad.Set(9, true);

    ClickDetect(dialog, GetParam().detectButtonId);

    for (int i = 0; i < 5; ++i) {
        const QString expected =
            joystickLists[i] == GetParam().listId ? QStringLiteral("9") : before[i];
        EXPECT_EQ(Shown(joystickLists[i]), expected) << "list " << joystickLists[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, EachDetectButton,
                         ::testing::Values(DetectCase{1015, 1009}, DetectCase{1016, 1010},
                                           DetectCase{1017, 1011}, DetectCase{1019, 1018},
                                           DetectCase{1023, 1020}),
                         [](const auto& info) {
                             return "detect_" + std::to_string(info.param.detectButtonId);
                         });

TEST_F(DetectButtonTest, CancelWithoutAJoystickLeavesTheListAsItWas) {
    bool waited = false;
    driver.AfterPolls(counting, kWaitingPolls, [&](TriggerDetectDialog& waiting) {
        waited = waiting.isVisible();
        waiting.findChild<QPushButton*>()->click();
    });
    ClickDetect(dialog, 1015);
    EXPECT_TRUE(waited);
    EXPECT_EQ(Shown(1009), QStringLiteral("3"));
}

TEST_F(DetectButtonTest, TurnRightCaptureIsSavedByOk) {
    VirtualJoystick pad(kPadButtons);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    driver.AfterPolls(counting, kWaitingPolls, [&](TriggerDetectDialog&) { pad.Set(7, true); });

    ClickDetect(dialog, 1023);
    ASSERT_EQ(Shown(1020), QStringLiteral("7"));
    qobject_cast<QPushButton*>(dialog.Control(kOkId))->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NE(TriggerLine("TURN_RIGHT").find("= ( 7 , 'A' )"), std::string::npos)
        << TriggerLine("TURN_RIGHT");
    EXPECT_NE(TriggerLine("TURN_LEFT").find("= ( 5 , 'S' )"), std::string::npos)
        << TriggerLine("TURN_LEFT");
}

// Re-executed in a fresh process, so that nothing before it has started SDL.
TEST(DetectButtonSdlTest, SdlStartsWithTheFirstDetectionNotWithTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ScratchDir scratch;
            WriteGameFolder();
            SettingsDialog dialog;
            dialog.show();
            const bool idleAtOpening = SDL_WasInit(SDL_INIT_JOYSTICK) == 0;
            DetectionDriver driver;
            driver.OnceOpen([](TriggerDetectDialog& waiting) { waiting.reject(); });
            ClickDetect(dialog, 1015);
            const bool startedByDetection = SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
            std::_Exit(idleAtOpening && startedByDetection ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
