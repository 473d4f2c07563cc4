#include "ErrorLog.h"

#include <cstdlib>
#include <cstring>

namespace {

ErrorLog* installedLog = nullptr;

}  // namespace

ErrorLog::ErrorLog(const char* fileName) {
    if (fileName == nullptr) return;
    fileName_ = static_cast<char*>(std::malloc(std::strlen(fileName) + 1));
    if (fileName_ == nullptr) return;
    std::strcpy(fileName_, fileName);
    enabled_ = 1;
}

ErrorLog::~ErrorLog() { Reset(); }

void ErrorLog::WriteError(const char* format, std::va_list arguments) {
    if (enabled_ == 0) return;
    if (!stream_.IsOpen() && OpenFile() == 0) return;
    static constexpr char kPrefix[] = "[error] ";
    stream_.Write(kPrefix, sizeof kPrefix - 1);
    stream_.Flush();
    WriteMessage(format, arguments);
    stream_.Flush();
}

void ErrorLog::WriteMessage(const char* format, std::va_list arguments) {
    if (!stream_.IsOpen() && OpenFile() == 0) return;
    stream_.WriteFormatted(format, arguments);
}

int ErrorLog::OpenFile() {
    if (fileName_ == nullptr) return 0;
    stream_.Close();
    if (!stream_.Open(fileName_)) {
        Reset();
        return 0;
    }
    return 1;
}

void ErrorLog::Reset() {
    stream_.Close();
    std::free(fileName_);
    fileName_ = nullptr;
    enabled_ = 0;
}

ErrorLog* InstallErrorLog(ErrorLog* log) {
    ErrorLog* previous = installedLog;
    installedLog = log;
    return previous;
}

void ReportError(const char* format, ...) {
    if (installedLog == nullptr) return;
    std::va_list arguments;
    va_start(arguments, format);
    installedLog->WriteError(format, arguments);
    va_end(arguments);
}
