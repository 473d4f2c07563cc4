#include "TextMode.h"

#include <sys/stat.h>

#include <string>

namespace {

constexpr int kEndOfFileMark = 0x1A;

}  // namespace

std::FILE* OpenTextForReading(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    // Some systems open a folder for reading and only fail the reads, which would pass for an
    // empty file.
    struct stat status;
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::size_t ReadTextLine(std::FILE* file, char* buffer, std::size_t size) {
    if (size < 2) return 0;
    std::size_t count = 0;
    while (count < size - 1) {
        int c = std::getc(file);
        if (c == EOF) break;
        if (c == kEndOfFileMark) {
            // Pushed back so that every later read stops at the mark as well.
            std::ungetc(c, file);
            break;
        }
        if (c == '\r') {
            int next = std::getc(file);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                std::ungetc(next, file);
            }
        }
        buffer[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (count == 0) return 0;
    buffer[count] = '\0';
    return count;
}

bool WriteUnreadTail(const char* path, TextWriter& out) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    int c;
    while ((c = std::getc(file)) != EOF && c != kEndOfFileMark) {
    }
    bool written = true;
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
    file_ = std::fopen(path, "wb");
    return file_ != nullptr;
}

bool TextWriter::Put(const char* bytes, std::size_t length) {
    if (file_ == nullptr) return false;
    if (length != 0 && std::fwrite(bytes, 1, length, file_) != length) failed_ = true;
    return !failed_;
}

bool TextWriter::Write(const char* text, std::size_t length) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '\n') continue;
        Put(text + start, i - start);
        Put("\r\n", 2);
        start = i + 1;
    }
    Put(text + start, length - start);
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
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

bool TextWriter::Close() {
    if (file_ == nullptr) return false;
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed && !failed_;
}
