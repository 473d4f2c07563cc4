#pragma once

#include <string>

// Writes "Bren.cfg" of `lines` lines into `dir`: the ten settings lines, then game lines of the
// kinds the real file has (comments, numbers, quoted strings, Shift-JIS comments), CR LF ends.
// Also a small "City.cfg", which loading and saving need beside it. Returns false on failure.
bool WriteConfigFiles(const std::string& dir, long lines);
