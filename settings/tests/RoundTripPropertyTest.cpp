#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "GameSettings.h"
#include "ScratchDir.h"

namespace {

using namespace std::string_literals;

constexpr unsigned kFirstSeed = 20261217;
constexpr int kIterations = 300;
constexpr int kNoSetting = -1;
constexpr int kSwitchCount = 5;
constexpr int kSettingCount = kSwitchCount + kActionCount;

const char* const kSwitchKeywords[kSwitchCount] = {"FullScreen", "StencilDepth16bit", "Force16bit",
                                                   "GDIText", "BULLETCASE"};
const char* const kActionKeywords[kActionCount] = {"SHOT", "JUMP", "CAMERA", "TURN_LEFT",
                                                   "TURN_RIGHT"};
const char* const kKeyNames[] = {"TAB", "SHIFT", "CONTROL", "SPACE"};
// ショット, ジャンプ, カメラ移動, 回転（左）, 回転（右）
const char* const kActionComments[kActionCount] = {
    "\x83\x56\x83\x87\x83\x62\x83\x67", "\x83\x57\x83\x83\x83\x93\x83\x76",
    "\x83\x4A\x83\x81\x83\x89\x88\xDA\x93\xAE", "\x89\xF1\x93\x5D\x81\x69\x8D\xB6\x81\x6A",
    "\x89\xF1\x93\x5D\x81\x69\x89\x45\x81\x6A"};
// 設定, ボタン, 左, ー (its trail byte is "["), 表 (its trail byte is "\")
const char* const kShiftJisWords[] = {"\x90\xDD\x92\xE8", "\x83\x7B\x83\x5E\x83\x93", "\x8D\xB6",
                                      "\x81\x5B", "\x95\x5C"};

struct Line {
    std::string content;
    std::string end;  // "\r\n", "\n", or nothing on a last line
    int setting;      // the switch (0-4) or action (5-9) the line carries, or kNoSetting
};

struct Record {
    int switches[kSwitchCount];
    int joyButtons[kActionCount];
    int keys[kActionCount];
};

// Random configuration files in every spelling the loader accepts, among the other lines the
// game's files hold.
class ConfigGenerator {
  public:
    explicit ConfigGenerator(unsigned seed) : random_(seed) {}

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool OneIn(int count) { return Pick(count) == 0; }

    Record RandomRecord() {
        Record record;
        for (int& value : record.switches) value = Pick(2);
        for (int& value : record.joyButtons) value = Pick(32);
        for (int& value : record.keys) value = Pick(kKeyCodeCount);
        return record;
    }

    std::vector<Line> File(bool withSettings) {
        std::vector<Line> lines(static_cast<std::size_t>(Pick(30)));
        for (Line& line : lines) {
            line = withSettings && OneIn(3) ? SettingsLine() : OtherLine();
            line.end = OneIn(4) ? "\n" : "\r\n";
        }
        if (!lines.empty() && !lines.back().content.empty() && OneIn(3)) lines.back().end = "";
        return lines;
    }

  private:
    std::string Blanks() {
        static const char* const kBlanks[] = {"", " ", "\t", "  \t ", "    "};
        return kBlanks[Pick(5)];
    }

    std::string ShiftJisText() {
        std::string text;
        for (int n = Pick(6); n >= 0; --n) {
            text += OneIn(3) ? std::string(" ") : std::string(kShiftJisWords[Pick(5)]);
        }
        return text;
    }

    // Text without apostrophes, "#" or line ends, in which no settings keyword can appear.
    std::string Filler(int length) {
        static const char kPlain[] = "abcdefghijklmnopqrstuvwxyz0123456789 ,.=()";
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            if (OneIn(4)) {
                text += kShiftJisWords[Pick(5)];
            } else {
                text += kPlain[Pick(sizeof kPlain - 1)];
            }
        }
        return text;
    }

    std::string Trailing() {
        switch (Pick(6)) {
            case 0:
                return " # " + ShiftJisText();
            case 1:
                return "\t# ' unclosed in a comment";
            case 2:
                return " # " + Filler(2100 + Pick(3000));
            case 3:
                return " extra tokens";
            default:
                return Blanks();
        }
    }

    std::string Separator() {
        static const char* const kSeparators[] = {" = ", "=", " : ", "\t=\t", " is "};
        return kSeparators[Pick(5)];
    }

    std::string Cased(std::string name) {
        for (char& c : name) {
            if (OneIn(2) && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return name;
    }

    std::string KeyName() {
        std::string name;
        switch (Pick(4)) {
            case 0:
                name = Cased(kKeyNames[Pick(4)]);
                break;
            case 1: {
                static const char* const kUnknown[] = {"F1", "[", "1x", "ESC"};
                name = kUnknown[Pick(4)];
                break;
            }
            default:
                name = std::string(1, static_cast<char>('A' + Pick(26)));
                name = Cased(name);
        }
        return OneIn(3) ? name : "'" + name + "'";
    }

    std::string Number() {
        static const char* const kOdd[] = {"3.5", "0x10", "40", "-1", "007", "'12'"};
        return OneIn(3) ? kOdd[Pick(6)] : std::to_string(Pick(32));
    }

    Line SettingsLine() {
        int setting = Pick(kSettingCount);
        std::string text = Blanks();
        if (setting < kSwitchCount) {
            static const char* const kValues[] = {"TRUE", "FALSE", "true", "1", "'TRUE'", "x"};
            text += kSwitchKeywords[setting] + Separator() + kValues[Pick(6)];
        } else {
            std::string b = OneIn(2) ? " " : "";
            text += "Trriger" + b + "(" + Blanks() + kActionKeywords[setting - kSwitchCount] + b +
                    ")" + Blanks() + "=" + b + "(" + b + Number() + b + "," + Blanks() + KeyName() +
                    b + ")";
        }
        return Line{text + Trailing(), "", setting};
    }

    Line OtherLine() {
        switch (Pick(12)) {
            case 0:
                return Line{Blanks(), "", kNoSetting};
            case 1:
                return Line{Blanks() + "#" + ShiftJisText(), "", kNoSetting};
            case 2:
                return Line{"# FullScreen = TRUE", "", kNoSetting};
            case 3:
                return Line{"Speed = " + std::to_string(Pick(100)), "", kNoSetting};
            case 4:
                return Line{"Title = '" + ShiftJisText() + "'", "", kNoSetting};
            case 5:
                return Line{ShiftJisText() + "x", "", kNoSetting};
            case 6:
                return Line{"Data = " + Filler(2100 + Pick(4000)), "", kNoSetting};
            case 7:
                return Line{"Title = '" + ShiftJisText(), "", kNoSetting};
            case 8:
                return Line{"lone\rcarriage\rreturns", "", kNoSetting};
            case 9:
                return Line{"zero\0byte = 1"s, "", kNoSetting};
            case 10:
                return Line{"FullScreen = 'TRUE", "", kNoSetting};
            default: {
                static const char* const kNearMisses[] = {"Trigger( SHOT ) = ( 1 , 'A' )",
                                                          "fullscreen = TRUE",
                                                          "FullScreen TRUE",
                                                          "Trriger( SHOT ) = ( 5 , 'A' ",
                                                          "Trriger( shot ) = ( 5 , 'A' )",
                                                          "Trriger [ JUMP ] = ( 5 , 'A' )",
                                                          "GDITexts = TRUE"};
                return Line{kNearMisses[Pick(7)], "", kNoSetting};
            }
        }
    }

    std::mt19937 random_;
};

std::string KeyName(int code) {
    return code < 26 ? std::string(1, static_cast<char>('A' + code)) : kKeyNames[code - 26];
}

std::string ReplacementText(int setting, const Record& record) {
    if (setting < kSwitchCount) {
        std::string indent = setting == kSwitchCount - 1 ? "" : "\t";
        return indent + kSwitchKeywords[setting] + " = " +
               (record.switches[setting] != 0 ? "TRUE" : "FALSE");
    }
    int action = setting - kSwitchCount;
    std::string keyword = kActionKeywords[action];
    return "\tTrriger( " + keyword + std::string(10 - keyword.size(), ' ') + " )\t= ( " +
           std::to_string(record.joyButtons[action]) + " , '" + KeyName(record.keys[action]) +
           "' )\t\t\t# " + kActionComments[action];
}

std::string Join(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) text += line.content + line.end;
    return text;
}

// The file a save should leave: settings lines replaced, everything else as it was.
std::string Expected(const std::vector<Line>& lines, const Record& record) {
    std::string text;
    for (const Line& line : lines) {
        bool replaced = line.setting != kNoSetting;
        text += replaced ? ReplacementText(line.setting, record) : line.content;
        if (!line.end.empty() || replaced) text += "\r\n";
    }
    return text;
}

int CountLines(const std::string& text) {
    int count = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return count + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void ExpectLoaded(const GameSettings& loaded, const Record& record,
                  const std::vector<Line>& lines) {
    GameSettings defaults;
    auto present = [&](int setting) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& line) { return line.setting == setting; });
    };
    const int switches[kSwitchCount] = {loaded.GetFullScreen(), loaded.GetStencilDepth16bit(),
                                        loaded.GetForce16bit(), loaded.GetGdiText(),
                                        loaded.GetBulletCase()};
    const int defaultSwitches[kSwitchCount] = {0, 0, 0, 0, 1};
    for (int s = 0; s < kSwitchCount; ++s) {
        EXPECT_EQ(switches[s], present(s) ? record.switches[s] : defaultSwitches[s])
            << kSwitchKeywords[s];
    }
    for (int a = 0; a < kActionCount; ++a) {
        bool there = present(kSwitchCount + a);
        EXPECT_EQ(loaded.GetJoyButton(Action(a)), there ? record.joyButtons[a] : 0)
            << kActionKeywords[a];
        EXPECT_EQ(loaded.GetKey(Action(a)), there ? record.keys[a] : 0) << kActionKeywords[a];
    }
}

TEST(RoundTripProperty, SaveThenLoadKeepsTheRecordAndEveryOtherByte) {
    ScratchDir scratch;
    for (int i = 0; i < kIterations; ++i) {
        const unsigned seed = kFirstSeed + static_cast<unsigned>(i);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ConfigGenerator generate(seed);
        const Record record = generate.RandomRecord();
        const std::vector<Line> game = generate.File(true);
        const std::vector<Line> city = generate.File(false);
        WriteBytes("Bren.cfg", Join(game));
        WriteBytes("City.cfg", Join(city));

        GameSettings settings;
        settings.SetFullScreen(record.switches[0]);
        settings.SetStencilDepth16bit(record.switches[1]);
        settings.SetForce16bit(record.switches[2]);
        settings.SetGdiText(record.switches[3]);
        settings.SetBulletCase(record.switches[4]);
        for (int a = 0; a < kActionCount; ++a) {
            settings.SetJoyButton(Action(a), record.joyButtons[a]);
            settings.SetKey(Action(a), record.keys[a]);
        }
        ASSERT_EQ(settings.Save(), 1);

        const std::string saved = ReadBytes("Bren.cfg");
        EXPECT_EQ(CountLines(saved), CountLines(Join(game)));
        EXPECT_EQ(saved, Expected(game, record));
        EXPECT_EQ(ReadBytes("City.cfg"), Expected(city, record));

        GameSettings loaded;
        ASSERT_EQ(loaded.Load(), 1);
        ExpectLoaded(loaded, record, game);
        if (HasFailure()) return;
    }
}

// Bytes that matter to the reader, mixed with settings lines and plain bytes of every value.
std::string GarbageFile(std::mt19937& random) {
    static const std::string kPieces[] = {"\r",
                                          "\n",
                                          "\r\n",
                                          "\x1A",
                                          "'",
                                          "#",
                                          "\x83",
                                          "\0"s,
                                          " ",
                                          "\x81\x5B",
                                          "GDIText = TRUE\n",
                                          "Trriger( SHOT ) = ( 3 , 'X' )\r\n"};
    constexpr int kPieceCount = sizeof kPieces / sizeof kPieces[0];
    std::uniform_int_distribution<int> piece(0, kPieceCount);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 3000)(random); n > 0; --n) {
        int which = piece(random);
        text +=
            which < kPieceCount ? kPieces[which] : std::string(1, static_cast<char>(byte(random)));
    }
    return text;
}

// What a text-mode read and write of a file leaves: line ends as CR LF, everything from the
// first 0x1A on untouched, and a 0x1A that is the very last byte gone.
std::string RewrittenAsText(const std::string& text) {
    std::size_t mark = text.find('\x1A');
    std::string read;
    for (std::size_t i = 0; i < std::min(mark, text.size()); ++i) {
        if (text[i] == '\r' && i + 1 < mark && text[i + 1] == '\n') continue;
        if (text[i] == '\n') read += '\r';
        read += text[i];
    }
    if (mark != std::string::npos && mark + 1 < text.size()) read += text.substr(mark);
    return read;
}

TEST(RoundTripProperty, GarbageFilesAreRewrittenWithoutLoss) {
    ScratchDir scratch;
    for (int i = 0; i < kIterations; ++i) {
        const unsigned seed = kFirstSeed + static_cast<unsigned>(i);
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const std::string game = GarbageFile(random);
        const std::string city = GarbageFile(random);
        WriteBytes("Bren.cfg", game);
        WriteBytes("City.cfg", city);

        GameSettings settings;
        ASSERT_EQ(settings.Save(), 1);
        EXPECT_EQ(ReadBytes("City.cfg"), RewrittenAsText(city));
        // Once rewritten, the file is what the rewrite produces: a second save changes nothing.
        const std::string saved = ReadBytes("Bren.cfg");
        ASSERT_EQ(settings.Save(), 1);
        EXPECT_EQ(ReadBytes("Bren.cfg"), saved);
        EXPECT_EQ(settings.Load(), 1);
        if (HasFailure()) return;
    }
}

}  // namespace
