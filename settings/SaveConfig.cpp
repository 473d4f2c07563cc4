#include <algorithm>
#include <cstdio>
#include <cstring>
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

// What the tokenizer skips before a token.
bool IsBlank(char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; }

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

// Rewrites the lines of "Bren.cfg": settings lines become their fixed texts, every other line
// is written as read.
class GameLineRewrite {
  public:
    explicit GameLineRewrite(const GameSettings& settings) : settings_(&settings) {}

    bool operator()(CLineRead& reader, TextWriter& out) {
        switch (rest_) {
            case Rest::kReplaced:
                return KeepFromLoneCr(reader, reader.GetString(0), out);
            case Rest::kKept:
                rest_ = EndsLine(reader) ? Rest::kNone : Rest::kKept;
                return WriteAsRead(reader, out);
            case Rest::kNone:
                break;
        }
        if (reader.TokenDivide() == 1) {
            const std::string replacement = Replacement(*settings_, reader);
            if (!replacement.empty()) return WriteReplacement(reader, out, replacement);
        }
        return WriteAsRead(reader, out);
    }

  private:
    // What the pieces of an over-long line that follow a replacement are.
    enum class Rest { kNone, kReplaced, kKept };

    // A replacement stands for its line only between lone CRs (text mode has turned every
    // CR LF into LF): a file with CR line ends is one long line to the reader, and what lies
    // beyond the settings text belongs to the player. So the bytes up to the last lone CR
    // before the first token, and those from the first lone CR after it on (later pieces of the
    // line included), are written as read.
    bool WriteReplacement(CLineRead& reader, TextWriter& out, const std::string& replacement) {
        const char* text = reader.GetString(0);
        const char* end = text + reader.GetLineLength();
        const char* firstToken = text;
        const char* kept = text;
        for (; firstToken < end && IsBlank(*firstToken); ++firstToken) {
            if (*firstToken == '\r') kept = firstToken + 1;
        }
        return out.Write(text, static_cast<std::size_t>(kept - text)) &&
               out.Write(replacement.data(), replacement.size()) &&
               KeepFromLoneCr(reader, firstToken, out);
    }

    // Writes the current piece from its first lone CR at or after `from` on, if it has one.
    bool KeepFromLoneCr(CLineRead& reader, const char* from, TextWriter& out) {
        const char* end = reader.GetString(0) + reader.GetLineLength();
        const bool endsLine = EndsLine(reader);
        const char* cr =
            static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
        if (cr == nullptr) {
            rest_ = endsLine ? Rest::kNone : Rest::kReplaced;
            return true;
        }
        rest_ = endsLine ? Rest::kNone : Rest::kKept;
        return out.Write(cr, static_cast<std::size_t>(end - cr));
    }

    const GameSettings* settings_;
    Rest rest_ = Rest::kNone;
};

}  // namespace

int GameSettings::Save() {
    return RewriteThroughWorkCopies(
        {{kGameConfigName, GameLineRewrite(*this)}, {kCityConfigName, WriteAsRead}});
}

int GameSettings::SaveGameConfig() const {
    return RewriteThroughWorkCopies({{kGameConfigName, GameLineRewrite(*this)}});
}

int GameSettings::SaveCityConfig() const {
    return RewriteThroughWorkCopies({{kCityConfigName, WriteAsRead}});
}
