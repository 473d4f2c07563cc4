#pragma once

#include <filesystem>

// The help file a program asks for: its own path with the extension replaced by ".HLP".
std::filesystem::path HelpFilePath(const std::filesystem::path& programPath);
