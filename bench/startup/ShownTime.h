#pragma once

#include <string>

// Starts `program` in `dir` and returns the seconds from just before the fork to the moment the
// program reports its first paint; a negative value when it reports nothing.
double SecondsUntilShown(const std::string& program, const std::string& dir);
