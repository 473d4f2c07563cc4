#pragma once

#include <cstdint>
#include <cstdio>

#include "GrowArray.h"

class TextReader;

// Shared root of the reader classes; it carries nothing but the virtual destructor.
class CReaderBase {
  public:
    virtual ~CReaderBase() = default;
};

// Reads an 8-bit text file line by line and splits a line into words, numbers, one-character
// delimiters and single-quoted strings. Text is Shift-JIS: no double-byte character is split.
// Every operation returns 1 or 0 (or a pointer, null on failure) and reports its failures
// through ReportError. Returned pointers stay valid until the next Read, Release or destruction.
class CLineRead : public CReaderBase {
  public:
    CLineRead();
    CLineRead(const CLineRead&) = delete;
    CLineRead& operator=(const CLineRead&) = delete;
    ~CLineRead() override;

    int Open(const char* name);
    int Close();
    int Detach();
    void Release();

    int SetTokenHeader(const char* header);
    int SetBufferSize(std::uint32_t size);

    int Read(int divide);
    int TokenDivide();
    int AddToken(const char* text, std::int32_t type);
    void ClearTokens();

    // Inline: the line tests ask for them many times per line.
    std::int32_t GetTokenCount() const { return tokens.Count(); }
    const char* GetToken(std::int32_t index) const {
        if (index < 0 || index >= tokens.Count()) return ReportBadTokenIndex(index);
        return tokens.At(index);
    }
    // 1 for a single-quoted string, 0 for any other token, -1 for an index out of range.
    std::int32_t GetTokenType(std::int32_t index) const;
    const char* GetString(std::int32_t offset) const;
    // Bytes of the current line; unlike GetString it counts past zero bytes in the text.
    std::uint32_t GetLineLength() const { return lineLength; }
    std::int32_t GetLineCount() const { return lineCount; }
    // Where in the open file reading met a byte 0x1A and stopped for good; -1 before that.
    std::int64_t GetEndMarkOffset() const;
    // 1 when reading the open file ended on an input error rather than at its end.
    int HasReadError() const;

  private:
    // How a word takes a byte: as part of it, as its end, or as the first byte of a pair.
    enum WordByte : unsigned char { kWordByte, kWordEnd, kLeadByte };

    // Reports why GetToken has no token at index; returns null.
    const char* ReportBadTokenIndex(std::int32_t index) const;
    void ClassifyHeader();
    std::size_t MeasureWord(const char* text) const;
    int AppendToken(const char* text, std::size_t length, std::int32_t type);
    // Tokens live in tokenText while it has room and in an allocation of their own beyond.
    char* StoreTokenText(const char* text, std::size_t length);
    bool InTokenText(const char* token) const;
    void DropTokenText(char* copy);

    std::int32_t openedBySelf;
    TextReader* stream;
    char* fileName;
    char* tokenHeader;
    std::uint32_t bufferSize;
    char* lineBuffer;
    GrowArray<char*> tokens;
    GrowArray<std::int32_t> types;
    std::int32_t lineCount;
    std::uint32_t lineLength;
    WordByte wordClass[256];
    bool headerHasPairs;
    // The texts of the current line's tokens, one after the other, each ending in a zero byte.
    char* tokenText;
    std::size_t tokenTextSize;
    std::size_t tokenTextUsed;
    std::int32_t separateTokens;
};
