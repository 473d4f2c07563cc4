#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "ConfigFormat.h"
#include "GameSettings.h"
#include "LineRead.h"

namespace {

constexpr int kSwitchLineMinTokens = 3;
constexpr int kTriggerLineMinTokens = 10;
constexpr int kLetterCount = 26;

constexpr const char* kKeyNames[kKeyCodeCount] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",   "M",     "N",       "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "TAB", "SHIFT", "CONTROL", "SPACE"};

// Every line meets all ten line tests, and most of its first tokens differ from a keyword
// already in the first byte.
bool IsKeyword(const char* token, const char* keyword) {
    return token[0] == keyword[0] && std::strcmp(token, keyword) == 0;
}

}  // namespace

std::int32_t ParseLeadingInteger(const char* text) {
    while (*text != '\0' && std::strchr(" \t\n\v\f\r", *text) != nullptr) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = std::min(value * 10 + (*text - '0'), kLimit);
    }
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, kLimit - 1));
}

int GameSettings::IsSwitchLine(CLineRead& reader, const char* keyword) {
    if (reader.GetTokenCount() < kSwitchLineMinTokens) return 0;
    return IsKeyword(reader.GetToken(0), keyword) ? 1 : 0;
}

int GameSettings::IsTriggerLine(CLineRead& reader, Action action) {
    if (action < 0 || action >= kActionCount) return 0;
    if (reader.GetTokenCount() < kTriggerLineMinTokens) return 0;
    if (!IsKeyword(reader.GetToken(0), "Trriger")) return 0;
    if (std::strcmp(reader.GetToken(1), "(") != 0) return 0;
    return std::strcmp(reader.GetToken(2), kActionKeywords[action]) == 0 ? 1 : 0;
}

KeyCode GameSettings::NameToKeyCode(const char* name) {
    if (name == nullptr) return 0;
    std::string upper;
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c == '\r' || *c == '\n') continue;
        upper += (*c >= 'a' && *c <= 'z') ? static_cast<char>(*c - 'a' + 'A') : *c;
    }
    if (upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z') return upper[0] - 'A';
    for (KeyCode code = kLetterCount; code < kKeyCodeCount; ++code) {
        if (upper == kKeyNames[code]) return code;
    }
    return 0;
}

const char* GameSettings::KeyCodeToName(KeyCode code) {
    if (code < 0 || code >= kKeyCodeCount) return "";
    return kKeyNames[code];
}
