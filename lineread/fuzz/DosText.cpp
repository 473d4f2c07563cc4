#include "DosText.h"

namespace {

constexpr char kEndMark = '\x1A';

}  // namespace

std::string TextModeContent(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != kEndMark; ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

std::string TailAfterEndMark(const std::string& bytes) {
    std::size_t mark = bytes.find(kEndMark);
    if (mark == std::string::npos || mark + 1 == bytes.size()) return std::string();
    return bytes.substr(mark);
}

std::string HeadBeforeEndMark(const std::string& bytes) {
    return bytes.substr(0, bytes.find(kEndMark));
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string WithCrLf(const std::string& text) {
    std::string bytes;
    for (char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return bytes;
}
