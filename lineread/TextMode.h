#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Text-mode reading and writing over binary streams, the same on every platform:
// the configuration files are DOS text (CR LF line ends, 0x1A as an end-of-file mark).

// Reads a file line by line through a buffer of its own; the file is closed on destruction.
class TextReader {
  public:
    // Null when the file cannot be opened or there is no memory for the reader.
    static TextReader* Open(const char* path);
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;
    ~TextReader();

    // Reads at most size - 1 bytes, stopping after a line feed, and puts a zero byte after them.
    // CR LF arrives as LF, a lone CR as itself, and a byte 0x1A ends the file. Returns the
    // number of bytes stored; 0 at the end of the file, and then the buffer is left as it was.
    std::size_t ReadLine(char* line, std::size_t size);
    // Offset in the file of the 0x1A that reading stopped at; -1 until reading meets one.
    std::int64_t EndMarkOffset() const { return markOffset_; }
    // Whether reading ended on an input error rather than at the end of the file.
    bool Failed() const { return failed_; }

  private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    explicit TextReader(std::FILE* file) : file_(file) {}
    // Reads the next block of the file once the previous one is used up; false at its end.
    bool Fill();

    std::FILE* file_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    std::int64_t bufferOffset_ = 0;
    std::int64_t markOffset_ = -1;
    bool atEnd_ = false;
    bool failed_ = false;
    char buffer_[kBufferSize];
};

class TextWriter;

// Copies to out, unconverted, what a TextReader never delivers of the file: the 0x1A at
// markOffset (its EndMarkOffset) and everything after it. A 0x1A that is the file's last byte is
// only an old end-of-file mark and is left out; a negative offset copies nothing. False when the
// file cannot be read or a write fails.
bool WriteUnreadTail(const char* path, std::int64_t markOffset, TextWriter& out);

// Writes through a binary stream and a buffer of its own, turning every LF into CR LF.
// Remembers the first failure, so callers may check once at Close.
class TextWriter {
  public:
    TextWriter() = default;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter();

    // Creates the file or empties an existing one.
    bool Open(const char* path);
    bool IsOpen() const { return file_ != nullptr; }

    bool Write(const char* text, std::size_t length);
    bool WriteFormatted(const char* format, std::va_list arguments);
    // Bytes as they are, without line-end conversion.
    bool WriteRaw(const char* bytes, std::size_t length);
    bool Flush();
    // Flush, and then wait until the file's content is on the disk.
    bool SyncToDisk();
    // True only if the file was open, every write succeeded and the close did too.
    bool Close();

  private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    bool Put(const char* bytes, std::size_t length);
    // Hands the buffered bytes to the file.
    void Drain();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::size_t used_ = 0;
    char buffer_[kBufferSize];
};
