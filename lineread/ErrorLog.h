#pragma once

#include <cstdarg>
#include <cstdint>

#include "TextMode.h"

// A file sink for the diagnostics of ReportError. Each diagnostic becomes one line
// beginning "[error] ".
class ErrorLog {
  public:
    // An enabled log that creates (or empties) its file at the first diagnostic.
    explicit ErrorLog(const char* fileName);
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog();

    void WriteError(const char* format, std::va_list arguments);
    void WriteMessage(const char* format, std::va_list arguments);
    int OpenFile();
    void Reset();

  private:
    char* fileName_ = nullptr;
    TextWriter stream_;
    std::int32_t enabled_ = 0;
};

// Puts a log into the process-wide slot (null empties it) and returns the one it held.
ErrorLog* InstallErrorLog(ErrorLog* log);

// Forwards a printf-style diagnostic to the installed log; without one it does nothing.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
