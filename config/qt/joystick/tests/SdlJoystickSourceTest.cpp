#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "SdlJoystickSource.h"
#include "VirtualJoystick.h"

namespace {

class SdlJoystickSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (SDL_NumJoysticks() > 0) {
            GTEST_SKIP() << "a physical joystick is attached; these cases need an empty bus";
        }
    }

    // Constructed before any virtual joystick: the joystick subsystem must be up to attach one.
    SdlJoystickSource source;
};

TEST_F(SdlJoystickSourceTest, NoJoystickReadsZero) {
    EXPECT_EQ(source.ButtonMask(), 0u);
    EXPECT_EQ(source.ButtonMask(), 0u);
}

struct HeldButtonsCase {
    const char* name;
    int buttonCount;
    std::vector<int> held;
    std::uint32_t mask;
};

void PrintTo(const HeldButtonsCase& c, std::ostream* out) { *out << c.name; }

class HeldButtons : public SdlJoystickSourceTest,
                    public ::testing::WithParamInterface<HeldButtonsCase> {};

TEST_P(HeldButtons, SetTheirBits) {
    VirtualJoystick pad(GetParam().buttonCount);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    for (int button : GetParam().held) {
        pad.Set(button, true);
    }
    EXPECT_EQ(source.ButtonMask(), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, HeldButtons,
    ::testing::Values(HeldButtonsCase{"none", 16, {}, 0u}, HeldButtonsCase{"first", 16, {0}, 1u},
                      HeldButtonsCase{"two_and_five", 16, {2, 5}, (1u << 2) | (1u << 5)},
                      HeldButtonsCase{"thirty_one_alone", 32, {31}, 1u << 31},
                      HeldButtonsCase{"beyond_thirty_one_ignored", 40, {32, 39}, 0u},
                      HeldButtonsCase{"thirty_one_and_beyond", 40, {31, 35}, 1u << 31}),
    [](const ::testing::TestParamInfo<HeldButtonsCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(SdlJoystickSourceTest, ReleasedButtonClearsItsBit) {
    VirtualJoystick pad(8);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    pad.Set(3, true);
    ASSERT_EQ(source.ButtonMask(), 1u << 3);
    pad.Set(3, false);
    EXPECT_EQ(source.ButtonMask(), 0u);
}

TEST_F(SdlJoystickSourceTest, JoystickPluggedInAfterFirstPollIsFound) {
    ASSERT_EQ(source.ButtonMask(), 0u);
    VirtualJoystick pad(8);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    pad.Set(4, true);
    EXPECT_EQ(source.ButtonMask(), 1u << 4);
}

TEST_F(SdlJoystickSourceTest, UnpluggedJoystickReadsZeroAndAReplugIsFound) {
    {
        VirtualJoystick pad(8);
        ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
        pad.Set(1, true);
        ASSERT_EQ(source.ButtonMask(), 1u << 1);
        pad.Unplug();
        EXPECT_EQ(source.ButtonMask(), 0u);
    }
    VirtualJoystick replugged(8);
    ASSERT_TRUE(replugged.Plugged()) << SDL_GetError();
    replugged.Set(6, true);
    EXPECT_EQ(source.ButtonMask(), 1u << 6);
}

TEST(SdlJoystickSourceSignalTest, LeavesCtrlCToTheProgram) {
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGINT, nullptr, &before), 0);
    SdlJoystickSource source;
    struct sigaction after {};
    ASSERT_EQ(sigaction(SIGINT, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// Re-executed in a fresh process, so nothing earlier in this run has touched SDL.
TEST(SdlJoystickSourceSharedTest, InitialisesSdlOnFirstUseOnly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool idleBefore = SDL_WasInit(SDL_INIT_JOYSTICK) == 0;
            SdlJoystickSource& first = SdlJoystickSource::Shared();
            const bool readyAfter = SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
            const bool sameInstance = &first == &SdlJoystickSource::Shared();
            std::exit(idleBefore && readyAfter && sameInstance ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
