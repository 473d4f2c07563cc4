#include "TextMode.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "DiskSync.h"

namespace {

constexpr int kEndOfFileMark = 0x1A;

// The length of the run of bytes before the first LF, CR or 0x1A: the text copied as it is.
std::size_t PlainRun(const char* text, std::size_t length) {
    for (char control : {'\n', '\r', static_cast<char>(kEndOfFileMark)}) {
        const void* found = std::memchr(text, control, length);
        if (found != nullptr)
            length = static_cast<std::size_t>(static_cast<const char*>(found) - text);
    }
    return length;
}

}  // namespace

TextReader* TextReader::Open(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return nullptr;
    // Some systems open a folder for reading and only fail the reads, which would pass for an
    // empty file.
    struct stat status;
    TextReader* reader = nullptr;
    if (fstat(fileno(file), &status) == 0 && !S_ISDIR(status.st_mode)) {
        reader = new (std::nothrow) TextReader(file);
    }
    if (reader == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    // Reads come in whole blocks of our own buffer; a second buffer in stdio would only copy.
    std::setvbuf(file, nullptr, _IONBF, 0);
    return reader;
}

TextReader::~TextReader() { std::fclose(file_); }

bool TextReader::Fill() {
    if (atEnd_) return false;
    bufferOffset_ += static_cast<std::int64_t>(end_);
    next_ = 0;
    end_ = std::fread(buffer_, 1, sizeof buffer_, file_);
    atEnd_ = end_ == 0;
    failed_ = atEnd_ && std::ferror(file_) != 0;
    return !atEnd_;
}

std::size_t TextReader::ReadLine(char* line, std::size_t size) {
    if (size < 2) return 0;
    std::size_t count = 0;
    while (count < size - 1) {
        if (next_ == end_ && !Fill()) break;
        const char* from = buffer_ + next_;
        std::size_t available = std::min(end_ - next_, size - 1 - count);
        std::size_t plain = PlainRun(from, available);
        std::memcpy(line + count, from, plain);
        count += plain;
        next_ += plain;
        if (plain == available) continue;
        char c = from[plain];
        if (c == kEndOfFileMark) {
            // Left unread, so that every later read stops at the mark as well.
            markOffset_ = bufferOffset_ + static_cast<std::int64_t>(next_);
            break;
        }
        ++next_;
        if (c == '\r' && (next_ < end_ || Fill()) && buffer_[next_] == '\n') {
            ++next_;
            c = '\n';
        }
        line[count++] = c;
        if (c == '\n') break;
    }
    if (count == 0) return 0;
    line[count] = '\0';
    return count;
}

bool WriteUnreadTail(const char* path, std::int64_t markOffset, TextWriter& out) {
    if (markOffset < 0) return true;
    if (markOffset > std::numeric_limits<long>::max()) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    bool written = std::fseek(file, static_cast<long>(markOffset), SEEK_SET) == 0;
    int c = written ? std::getc(file) : EOF;
    if (c == kEndOfFileMark && (c = std::getc(file)) != EOF) {
        char buffer[4096] = {static_cast<char>(kEndOfFileMark), static_cast<char>(c)};
        std::size_t count = 2;
        do {
            written = out.WriteRaw(buffer, count);
        } while (written && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0);
    }
    written = written && std::ferror(file) == 0;
    std::fclose(file);
    return written;
}

TextWriter::~TextWriter() { Close(); }

bool TextWriter::Open(const char* path) {
    Close();
    failed_ = false;
    used_ = 0;
    file_ = std::fopen(path, "wb");
    // Writes leave in whole blocks of our own buffer; a second buffer in stdio would only copy.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
    return file_ != nullptr;
}

bool TextWriter::Put(const char* bytes, std::size_t length) {
    if (file_ == nullptr) return false;
    if (length > sizeof buffer_ - used_) {
        Drain();
        if (length > sizeof buffer_) {
            if (std::fwrite(bytes, 1, length, file_) != length) failed_ = true;
            return !failed_;
        }
    }
    std::memcpy(buffer_ + used_, bytes, length);
    used_ += length;
    return !failed_;
}

void TextWriter::Drain() {
    if (used_ != 0 && std::fwrite(buffer_, 1, used_, file_) != used_) failed_ = true;
    used_ = 0;
}

bool TextWriter::Write(const char* text, std::size_t length) {
    const char* end = text + length;
    while (const void* found = std::memchr(text, '\n', static_cast<std::size_t>(end - text))) {
        const char* lineFeed = static_cast<const char*>(found);
        Put(text, static_cast<std::size_t>(lineFeed - text));
        Put("\r\n", 2);
        text = lineFeed + 1;
    }
    Put(text, static_cast<std::size_t>(end - text));
    return !failed_ && file_ != nullptr;
}

bool TextWriter::WriteFormatted(const char* format, std::va_list arguments) {
    std::va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) {
        failed_ = true;
        return false;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    return Write(text.data(), static_cast<std::size_t>(length));
}

bool TextWriter::WriteRaw(const char* bytes, std::size_t length) { return Put(bytes, length); }

bool TextWriter::Flush() {
    if (file_ == nullptr) return false;
    Drain();
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

bool TextWriter::SyncToDisk() {
    if (!Flush()) return false;
    if (!SyncFileToDisk(file_)) failed_ = true;
    return !failed_;
}

bool TextWriter::Close() {
    if (file_ == nullptr) return false;
    Drain();
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed && !failed_;
}
