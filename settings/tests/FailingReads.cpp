#include "FailingReads.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

struct Injection {
    bool armed = false;
    std::string suffix;
    std::size_t bytesLeft = 0;
    int failed = 0;
};

Injection injection;

bool IsTarget(std::FILE* stream) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fileno(stream));
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    if (length <= 0) return false;
    const std::string name(path, static_cast<std::size_t>(length));
    return name.size() >= injection.suffix.size() &&
           name.compare(name.size() - injection.suffix.size(), std::string::npos,
                        injection.suffix) == 0;
}

// Puts a descriptor open only for writing in the place of the stream's file, so that the read
// fails in the system and the stream records the error as it would for a failing disk.
void BreakReading(std::FILE* stream) {
    const int writeOnly = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (writeOnly < 0) return;
    dup2(writeOnly, fileno(stream));
    close(writeOnly);
}

}  // namespace

// Takes the place of the C library's fread in the test program.
extern "C" std::size_t fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream) {
    using Fread = std::size_t (*)(void*, std::size_t, std::size_t, std::FILE*);
    static const auto real = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
    if (!injection.armed || !IsTarget(stream)) return real(buffer, size, count, stream);
    if (injection.bytesLeft == 0) {
        ++injection.failed;
        BreakReading(stream);
    }
    const std::size_t read = real(buffer, size, count, stream);
    injection.bytesLeft -= std::min(injection.bytesLeft, read * size);
    return read;
}

FailingReads::FailingReads(const std::string& suffix, std::size_t bytes) {
    injection = Injection{true, suffix, bytes, 0};
}

FailingReads::~FailingReads() { injection.armed = false; }

int FailingReads::Failed() const { return injection.failed; }
