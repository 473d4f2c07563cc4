#pragma once

#include <string>
#include <vector>

// An independent model of the DOS text files the game keeps, to check the reader and the
// rewrite against.

// What a text-mode reader delivers of a file: CR LF as LF, nothing from the first 0x1A on.
std::string TextModeContent(const std::string& bytes);

// What a rewrite must carry over untouched: everything from the first 0x1A on, unless that
// byte is the file's last (an old end-of-file mark).
std::string TailAfterEndMark(const std::string& bytes);

// The text before the first 0x1A, as bytes.
std::string HeadBeforeEndMark(const std::string& bytes);

// Lines each with their LF; the last one may have none.
std::vector<std::string> SplitLines(const std::string& text);

// Every LF written as CR LF, as a text-mode writer does.
std::string WithCrLf(const std::string& text);
