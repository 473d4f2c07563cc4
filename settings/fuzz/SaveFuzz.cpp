// Saves an arbitrary record over an arbitrary "Bren.cfg" (with the same bytes as "City.cfg")
// and checks what the rewrite promises. Input: 15 bytes for the record, then the file.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ConfigFormat.h"
#include "DosText.h"
#include "FuzzScratch.h"
#include "GameSettings.h"

namespace {

constexpr std::size_t kRecordBytes = 15;
// Never a loaded switch or key, so it marks a value whose line the file lacks.
constexpr std::int32_t kAbsent = -1;
// The reader delivers longer lines in pieces of this size, and each piece is tested alone.
constexpr std::size_t kPieceLength = 2047;

// The byte's signed value; its two extremes stand for the 32-bit ones.
std::int32_t JoyButtonFrom(std::uint8_t byte) {
    auto value = static_cast<std::int8_t>(byte);
    if (value == std::numeric_limits<std::int8_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value == std::numeric_limits<std::int8_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return value;
}

GameSettings RecordFrom(const std::uint8_t* data) {
    GameSettings record;
    for (const SwitchLine& line : kSwitchLines) (record.*line.set)(*data++);
    for (Action action : kActions) record.SetJoyButton(action, JoyButtonFrom(*data++));
    for (Action action : kActions) record.SetKey(action, static_cast<std::int8_t>(*data++));
    return record;
}

GameSettings LoadMarkingAbsent() {
    GameSettings loaded;
    for (const SwitchLine& line : kSwitchLines) (loaded.*line.set)(kAbsent);
    for (Action action : kActions) loaded.SetKey(action, kAbsent);
    Require(loaded.Load() == 1, "both files load");
    return loaded;
}

bool IsAllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsTriggerText(const GameSettings& record, Action action, const std::string& line) {
    const std::string format = kTriggerTemplates[action];
    const std::size_t number = format.find("%d");
    const std::string before = format.substr(0, number);
    std::string after = format.substr(number + 2);
    after.replace(after.find("%s"), 2, GameSettings::KeyCodeToName(record.GetKey(action)));
    if (line.size() < before.size() + after.size()) return false;
    if (line.compare(0, before.size(), before) != 0) return false;
    if (line.compare(line.size() - after.size(), after.size(), after) != 0) return false;
    const std::string digits =
        line.substr(before.size(), line.size() - before.size() - after.size());
    // A negative number keeps the one the line had.
    const std::int32_t joyButton = record.GetJoyButton(action);
    return joyButton >= 0 ? digits == std::to_string(joyButton) : IsAllDigits(digits);
}

bool IsReplacement(const GameSettings& record, const std::string& line) {
    for (const SwitchLine& text : kSwitchLines) {
        if (line == ((record.*text.get)() != 0 ? text.trueText : text.falseText)) return true;
    }
    for (Action action : kActions) {
        if (IsTriggerText(record, action, line)) return true;
    }
    return false;
}

bool IsBlank(char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; }

// How many written lines, from `at` on, the read line became: 1 when it is unchanged or one of
// its pieces was replaced to its end, 2 when that replacement stood only for the bytes before a
// lone CR and the rest of the line follows as written, 0 when neither matches. Bytes up to the
// last lone CR ahead of the piece's first token stay in front of the replacement.
std::size_t RewrittenLines(const GameSettings& record, const std::string& read,
                           const std::vector<std::string>& written, std::size_t at) {
    if (at >= written.size()) return 0;
    if (written[at] == read) return 1;
    for (std::size_t kept = 0; kept < read.size(); kept += kPieceLength) {
        const std::size_t pieceEnd = std::min(read.size(), kept + kPieceLength);
        std::size_t firstToken = kept;
        std::size_t prefix = kept;
        for (; firstToken < pieceEnd && IsBlank(read[firstToken]); ++firstToken) {
            if (read[firstToken] == '\r') prefix = firstToken + 1;
        }
        const std::string& line = written[at];
        if (line.compare(0, prefix, read, 0, prefix) != 0) continue;
        if (!IsReplacement(record, line.substr(prefix))) continue;
        const std::size_t cr = read.find('\r', firstToken);
        if (cr == std::string::npos) return 1;
        return at + 1 < written.size() && written[at + 1] == read.substr(cr) ? 2 : 0;
    }
    return 0;
}

void CheckLines(const GameSettings& record, const std::string& file, const std::string& saved) {
    Require(TailAfterEndMark(saved) == TailAfterEndMark(file),
            "everything after an inner 0x1A comes out unchanged");
    const std::string head = HeadBeforeEndMark(saved);
    for (std::size_t i = 0; i < head.size(); ++i) {
        Require(head[i] != '\n' || (i > 0 && head[i - 1] == '\r'), "every line ends in CR LF");
    }
    const std::vector<std::string> read = SplitLines(TextModeContent(file));
    const std::vector<std::string> written = SplitLines(TextModeContent(head));
    std::size_t at = 0;
    for (const std::string& line : read) {
        const std::size_t count = RewrittenLines(record, line, written, at);
        Require(count != 0, "a line comes out unchanged or as a replacement for the record");
        at += count;
    }
    Require(at == written.size(), "no line is added but the rest of a line after a lone CR");
}

bool HasLongLine(const std::string& file) {
    for (const std::string& line : SplitLines(TextModeContent(file))) {
        if (line.size() > kPieceLength) return true;
    }
    return false;
}

// Pieces of an over-long line that follow a replaced one go with it; only there may a value
// that loaded before the save be missing after it.
void CheckPresence(std::int32_t before, std::int32_t after, bool longLines) {
    if (longLines) {
        Require(after == kAbsent || before != kAbsent, "a save adds no settings line");
    } else {
        Require((before == kAbsent) == (after == kAbsent), "a settings line stays one");
    }
}

void CheckReadBack(const GameSettings& record, const GameSettings& before,
                   const GameSettings& after, bool longLines) {
    for (const SwitchLine& line : kSwitchLines) {
        const std::int32_t loaded = (after.*line.get)();
        CheckPresence((before.*line.get)(), loaded, longLines);
        if (loaded == kAbsent) continue;
        Require(loaded == ((record.*line.get)() != 0 ? 1 : 0), "a switch reads back");
    }
    for (Action action : kActions) {
        const KeyCode key = after.GetKey(action);
        CheckPresence(before.GetKey(action), key, longLines);
        if (key == kAbsent) continue;
        const KeyCode saved = record.GetKey(action);
        Require(key == (saved >= 0 && saved < kKeyCodeCount ? saved : 0), "a key reads back");
        const std::int32_t joyButton = record.GetJoyButton(action);
        if (joyButton >= 0) {
            Require(after.GetJoyButton(action) == joyButton, "a joystick number reads back");
        } else if (!longLines) {
            Require(after.GetJoyButton(action) == std::max(before.GetJoyButton(action), 0),
                    "a negative joystick number keeps the line's own");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterFuzzScratch(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kRecordBytes) return 0;
    GameSettings record = RecordFrom(data);
    const std::string file(reinterpret_cast<const char*>(data) + kRecordBytes, size - kRecordBytes);
    WriteFile(kGameConfigName, file);
    WriteFile(kCityConfigName, file);
    const GameSettings before = LoadMarkingAbsent();

    Require(record.Save() == 1, "the save succeeds");
    Require(!Exists("Bren.cfg.work") && !Exists("City.cfg.work"), "no work copy stays");
    Require(ReadFile(kCityConfigName) == WithCrLf(TextModeContent(file)) + TailAfterEndMark(file),
            "City.cfg comes out as it was read");
    CheckLines(record, file, ReadFile(kGameConfigName));
    // What follows a lone CR in a replaced line becomes a line of its own, and settings text in
    // it is read from then on; only a file without lone CRs reads back the record at once.
    if (TextModeContent(file).find('\r') == std::string::npos) {
        CheckReadBack(record, before, LoadMarkingAbsent(), HasLongLine(file));
    }
    return 0;
}
