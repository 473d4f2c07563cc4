#pragma once

#include <string>

// The tables hold UTF-8; the Windows API takes UTF-16 at its boundary.
std::wstring Widen(const char* utf8);
