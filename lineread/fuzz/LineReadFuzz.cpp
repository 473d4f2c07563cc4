// Reads arbitrary bytes as a text file with every buffer size from 2 up and splits each line.
// Input: two bytes that choose the buffer size, then the file.

#include <cstdint>
#include <cstring>
#include <string>

#include "DosText.h"
#include "FuzzScratch.h"
#include "LineRead.h"

namespace {

constexpr std::uint32_t kSmallestBuffer = 2;
// Every larger buffer holds the longest input whole and behaves like this one, so larger sizes
// would only spend the fuzzer's time on the same paths.
constexpr std::uint32_t kBufferSizes = 8192;
constexpr char kInputName[] = "input.cfg";

// Tokens come in line order, each copied from the line (quoted ones from between quotes).
void CheckTokens(const CLineRead& reader, std::uint32_t bufferSize) {
    const std::string line = reader.GetString(0);
    std::size_t searchFrom = 0;
    const std::int32_t count = reader.GetTokenCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const char* token = reader.GetToken(i);
        Require(token != nullptr, "every token below the count exists");
        const std::int32_t type = reader.GetTokenType(i);
        Require(type == 0 || type == 1, "every token has a type of 0 or 1");
        const std::size_t length = std::strlen(token);
        Require(length < bufferSize, "a token fits the line buffer");
        Require(type == 1 || length > 0, "only a quoted token may be empty");
        std::string text = type == 1 ? "'" + std::string(token) + "'" : std::string(token);
        std::size_t at = line.find(text, searchFrom);
        Require(at != std::string::npos, "each token stands in the line after the previous one");
        searchFrom = at + text.size();
    }
    Require(reader.GetToken(count) == nullptr, "no token at the count");
    Require(reader.GetToken(-1) == nullptr, "no token at -1");
    Require(reader.GetTokenType(count) == -1, "the type list is as long as the token list");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterFuzzScratch(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint32_t bufferSize = kSmallestBuffer + (data[0] | data[1] << 8) % kBufferSizes;
    const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
    WriteFile(kInputName, file);

    CLineRead reader;
    Require(reader.SetBufferSize(bufferSize) == 1, "the buffer size is taken");
    Require(reader.Open(kInputName) == 1, "the file opens");
    std::string delivered;
    std::int32_t lines = 0;
    bool lastLineSeen = false;
    while (reader.Read(0) == 1) {
        Require(!lastLineSeen, "only the last line ends without a line feed before it is full");
        ++lines;
        const std::uint32_t length = reader.GetLineLength();
        Require(length >= 1 && length < bufferSize, "a line fits the buffer");
        Require(reader.GetTokenCount() == 0, "Read(0) leaves no tokens");
        const std::string line(reader.GetString(0), length);
        lastLineSeen = line.back() != '\n' && length < bufferSize - 1;
        delivered += line;
        if (reader.TokenDivide() == 1) {
            CheckTokens(reader, bufferSize);
        } else {
            Require(std::strchr(reader.GetString(0), '\'') != nullptr,
                    "only an unclosed quote stops a split");
        }
    }
    Require(reader.GetLineCount() == lines, "the line count counts every line delivered");
    Require(reader.GetTokenCount() == 0, "the end of the file leaves no tokens");
    Require(delivered == TextModeContent(file), "the lines are the file's text, in order");
    Require(reader.Close() == 1, "the file closes");
    return 0;
}
