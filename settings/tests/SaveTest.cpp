#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "ChildProcess.h"
#include "GameSettings.h"
#include "ScratchDir.h"

namespace {

using namespace std::string_literals;

// The fixed replacement lines as the file holds them.
const std::string kShotComment = "# \x83\x56\x83\x87\x83\x62\x83\x67\r\n";  // ショット
const std::string kJumpComment = "# \x83\x57\x83\x83\x83\x93\x83\x76\r\n";  // ジャンプ
const std::string kCameraComment = "# \x83\x4A\x83\x81\x83\x89\x88\xDA\x93\xAE\r\n";  // カメラ移動
const std::string kLeftComment = "# \x89\xF1\x93\x5D\x81\x69\x8D\xB6\x81\x6A\r\n";  // 回転（左）
const std::string kRightComment = "# \x89\xF1\x93\x5D\x81\x69\x89\x45\x81\x6A\r\n";  // 回転（右）

std::string Trigger(const std::string& padded, const std::string& values,
                    const std::string& comment) {
    return "\tTrriger( " + padded + " )\t= ( " + values + " )\t\t\t" + comment;
}

class SaveTest : public ::testing::Test {
  protected:
    SaveTest() { WriteBytes("City.cfg", "city\r\n"); }

    // Saves the record over the given Bren.cfg and returns what the file holds afterwards.
    std::string SaveOver(const std::string& gameConfig) {
        WriteBytes("Bren.cfg", gameConfig);
        EXPECT_EQ(settings.Save(), 1);
        EXPECT_FALSE(std::filesystem::exists("Bren.cfg.work"));
        EXPECT_FALSE(std::filesystem::exists("City.cfg.work"));
        return ReadBytes("Bren.cfg");
    }

    ScratchDir scratch;
    GameSettings settings;
};

TEST_F(SaveTest, ReplacesExactlyTheTenSettingsLines) {
    settings.SetFullScreen(1);
    settings.SetStencilDepth16bit(0);
    settings.SetForce16bit(2);
    settings.SetGdiText(0);
    settings.SetBulletCase(0);
    const int buttons[] = {5, 0, 31, 12, 7};
    const KeyCode keys[] = {0, 29, 26, 25, 27};
    for (int a = 0; a < kActionCount; ++a) {
        settings.SetJoyButton(Action(a), buttons[a]);
        settings.SetKey(Action(a), keys[a]);
    }
    const std::string before =
        "# Brennick \x90\xDD\x92\xE8\r\n"  // # Brennick 設定
        "\r\n"
        "FullScreen = FALSE\r\n"
        "  StencilDepth16bit=TRUE # depth\r\n"
        "Force16bit = FALSE\n"
        "Speed = 3\r\n"
        "\tGDIText = TRUE\r\n"
        "    BULLETCASE = TRUE # cartridges\r\n"
        "Trriger( SHOT ) = ( 1 , 'A' )\r\n"
        "# Trriger( SHOT ) = ( 1 , 'A' )\r\n"
        "Trriger( JUMP ) = ( 2 , 'b' ) # mine\r\n"
        "Trriger(CAMERA)=(3,'C')\r\n"
        "Trriger ( TURN_LEFT ) = ( 4 , D )\r\n"
        "Trriger( TURN_RIGHT ) = ( 5 , 'E' ) extra tokens\r\n"
        "Trigger( SHOT ) = ( 1 , 'A' )\r\n"
        "lone\rcarriage return\r\n"
        "last line";
    const std::string after =
        "# Brennick \x90\xDD\x92\xE8\r\n"
        "\r\n"
        "\tFullScreen = TRUE\r\n"
        "\tStencilDepth16bit = FALSE\r\n"
        "\tForce16bit = TRUE\r\n"
        "Speed = 3\r\n"
        "\tGDIText = FALSE\r\n"
        "BULLETCASE = FALSE\r\n" +
        Trigger("SHOT      ", "5 , 'A'", kShotComment) + "# Trriger( SHOT ) = ( 1 , 'A' )\r\n" +
        Trigger("JUMP      ", "0 , 'SPACE'", kJumpComment) +
        Trigger("CAMERA    ", "31 , 'TAB'", kCameraComment) +
        Trigger("TURN_LEFT ", "12 , 'Z'", kLeftComment) +
        Trigger("TURN_RIGHT", "7 , 'SHIFT'", kRightComment) +
        "Trigger( SHOT ) = ( 1 , 'A' )\r\n"
        "lone\rcarriage return\r\n"
        "last line";
    EXPECT_EQ(SaveOver(before), after);
    EXPECT_EQ(ReadBytes("City.cfg"), "city\r\n");
}

struct RewriteCase {
    const char* name;
    std::string before;
    void (*setUp)(GameSettings& settings);
    std::string after;
};

void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }

class RewriteCases : public SaveTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(RewriteCases, RewritesTheFile) {
    GetParam().setUp(settings);
    EXPECT_EQ(SaveOver(GetParam().before), GetParam().after);
}

void Untouched(GameSettings&) {}

const std::string kLong(3000, 'x');

// A file with CR line ends: to the reader one line of 5 618 bytes, its first words a switch.
std::string CrEndedSettings() {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "GameSetting" + std::to_string(i) + " = 0\r";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RewriteCases,
    ::testing::Values(
        RewriteCase{"NoLineIsAdded", "# nothing here\r\n", Untouched, "# nothing here\r\n"},
        RewriteCase{"EveryCopyReplaced", "FullScreen = TRUE\r\nFullScreen = FALSE # x\r\n",
                    [](GameSettings& s) { s.SetFullScreen(1); },
                    "\tFullScreen = TRUE\r\n\tFullScreen = TRUE\r\n"},
        RewriteCase{"LineEndsBecomeCrLf", "a\nb\r\n", Untouched, "a\r\nb\r\n"},
        RewriteCase{"UnclosedQuoteCopiedAndRestStillRewritten",
                    "Title = 'abc\r\nGDIText = FALSE\r\n", [](GameSettings& s) { s.SetGdiText(1); },
                    "Title = 'abc\r\n\tGDIText = TRUE\r\n"},
        RewriteCase{"OutOfRangeKeyWrittenEmpty", "Trriger( SHOT ) = ( 1 , 'A' )\r\n",
                    [](GameSettings& s) { s.SetKey(SHOT, 30); },
                    Trigger("SHOT      ", "0 , ''", kShotComment)},
        RewriteCase{"NegativeButtonKeepsTheLinesNumber", "Trriger( CAMERA ) = ( 40 , 'C' )\r\n",
                    [](GameSettings& s) {
                        s.SetJoyButton(CAMERA, -1);
                        s.SetKey(CAMERA, 28);
                    },
                    Trigger("CAMERA    ", "40 , 'CONTROL'", kCameraComment)},
        RewriteCase{"NegativeButtonOverQuotedNegativeNumber",
                    "Trriger( CAMERA ) = ( '-3' , 'C' )\r\n",
                    [](GameSettings& s) { s.SetJoyButton(CAMERA, -1); },
                    Trigger("CAMERA    ", "0 , 'A'", kCameraComment)},
        RewriteCase{"ZeroBytesInUnrecognisedLine", "a\0b = 1\r\n\0\r\n"s, Untouched,
                    "a\0b = 1\r\n\0\r\n"s},
        RewriteCase{"LongUnrecognisedLineUnchanged", kLong + "\r\nGDIText = TRUE\r\n", Untouched,
                    kLong + "\r\n\tGDIText = FALSE\r\n"},
        RewriteCase{"LongSettingsLineReplacedWhole",
                    "FullScreen = TRUE # " + kLong + "\r\nnext\r\n", Untouched,
                    "\tFullScreen = FALSE\r\nnext\r\n"},
        RewriteCase{"SettingsTextAtPieceBoundaryStaysInItsLine",
                    std::string(2047, 'y') + "GDIText = TRUE\r\n", Untouched,
                    std::string(2047, 'y') + "\tGDIText = FALSE\r\n"},
        RewriteCase{"TrailingEndOfFileMarkDropped", "GDIText = TRUE\r\n\x1A", Untouched,
                    "\tGDIText = FALSE\r\n"},
        RewriteCase{"ContentAfterEndOfFileMarkKeptAsItIs",
                    "GDIText = TRUE\r\n\x1A"
                    "FullScreen = TRUE\n\x1A\r\n",
                    Untouched,
                    "\tGDIText = FALSE\r\n\x1A"
                    "FullScreen = TRUE\n\x1A\r\n"},
        RewriteCase{"EndOfFileMarkInsideALine", "ab\r\x1A\x1A", Untouched, "ab\r\x1A\x1A"},
        RewriteCase{"LoneCrEndsTheReplacedPart", "FullScreen = TRUE\r" + CrEndedSettings(),
                    Untouched, "\tFullScreen = FALSE\r\n\r" + CrEndedSettings()},
        RewriteCase{"LoneCrInALaterPieceOfTheLine",
                    "GDIText = TRUE " + kLong + "\rkept\rtoo\r\nnext\r\n", Untouched,
                    "\tGDIText = FALSE\r\n\rkept\rtoo\r\nnext\r\n"},
        // The CR lines before the settings text are the player's too; a second save finds the
        // same line and writes the same bytes.
        RewriteCase{"LoneCrsBeforeTheSettingsText", "\r \rGDIText = TRUE\r\n", Untouched,
                    "\r \r\tGDIText = FALSE\r\n"},
        RewriteCase{"StrayQuoteAfterSwitchCopied", "FullScreen = TRUE 'x\r\n",
                    [](GameSettings& s) { s.SetFullScreen(1); }, "FullScreen = TRUE 'x\r\n"},
        RewriteCase{"StrayQuoteAfterTriggerCopied", "Trriger( SHOT ) = ( 5 , 'A' ) 'x\r\n",
                    [](GameSettings& s) { s.SetJoyButton(SHOT, 7); },
                    "Trriger( SHOT ) = ( 5 , 'A' ) 'x\r\n"},
        RewriteCase{"EndOfFileMarkAfterUnfinishedSettingsLine",
                    "GDIText = TRUE\x1A"
                    "x",
                    Untouched,
                    "\tGDIText = FALSE\r\n\x1A"
                    "x"}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

TEST_F(SaveTest, CityConfigKeepsItsContentWithCrLf) {
    WriteBytes("City.cfg",
               "FullScreen = TRUE\nx\r\ny\rz\0\n\x1A"
               "after\n"s);
    SaveOver("");
    EXPECT_EQ(ReadBytes("City.cfg"),
              "FullScreen = TRUE\r\nx\r\ny\rz\0\r\n\x1A"
              "after\n"s);
}

TEST_F(SaveTest, LeftoverWorkCopyIsReplacedAndRemoved) {
    WriteBytes("Bren.cfg.work", "stale content that must not come back\r\n");
    WriteBytes("City.cfg.work", "stale\r\n");
    EXPECT_EQ(SaveOver("GDIText = TRUE\r\n"), "\tGDIText = FALSE\r\n");
    EXPECT_EQ(ReadBytes("City.cfg"), "city\r\n");
}

// The new content replaces the file by a rename; what else the file had must come along.
TEST_F(SaveTest, KeepsPermissionBitsAndOwner) {
    namespace fs = std::filesystem;
    WriteBytes("Bren.cfg", "GDIText = TRUE\r\n");
    fs::permissions("Bren.cfg",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::permissions("City.cfg", fs::perms::owner_all | fs::perms::others_read);
    if (IsRoot()) GiveToNobody("City.cfg", fs::status("City.cfg").permissions());
    ASSERT_EQ(settings.Save(), 1);
    EXPECT_EQ(fs::status("Bren.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status("City.cfg").permissions(), fs::perms::owner_all | fs::perms::others_read);
    struct stat after;
    ASSERT_EQ(stat("City.cfg", &after), 0);
    if (IsRoot()) {
        EXPECT_NE(after.st_uid, 0u) << "root's save took the file from its owner";
    }
    EXPECT_EQ(ReadBytes("Bren.cfg"), "\tGDIText = FALSE\r\n");
}

// A link stays a link; the file it points to gets the new content.
TEST_F(SaveTest, LinkedConfigFileStaysALink) {
    namespace fs = std::filesystem;
    fs::create_directory("elsewhere");
    WriteBytes("elsewhere/Bren.cfg", "GDIText = TRUE\r\n");
    fs::create_symlink("elsewhere/Bren.cfg", "Bren.cfg");
    ASSERT_EQ(settings.Save(), 1);
    EXPECT_TRUE(fs::is_symlink("Bren.cfg"));
    EXPECT_EQ(ReadBytes("elsewhere/Bren.cfg"), "\tGDIText = FALSE\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator()), 1);
}

TEST_F(SaveTest, SaveThenLoadGivesTheRecordBack) {
    settings.SetFullScreen(1);
    settings.SetBulletCase(0);
    settings.SetJoyButton(TURN_RIGHT, 31);
    settings.SetKey(TURN_RIGHT, 29);
    settings.SetKey(SHOT, 26);
    SaveOver(
        "FullScreen = FALSE\r\nBULLETCASE = TRUE\r\nTrriger( TURN_RIGHT ) = ( 0 , 'A' )\r\n"
        "Trriger( SHOT ) = ( 0 , 'A' )\r\n");
    GameSettings loaded;
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(loaded.GetFullScreen(), 1);
    EXPECT_EQ(loaded.GetBulletCase(), 0);
    EXPECT_EQ(loaded.GetJoyButton(TURN_RIGHT), 31);
    EXPECT_EQ(loaded.GetKey(TURN_RIGHT), 29);
    EXPECT_EQ(loaded.GetKey(SHOT), 26);
}

}  // namespace
