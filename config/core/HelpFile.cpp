/*
 * Replaces only the last extension with ".HLP", keeping the directory and stem.
 */
#include "HelpFile.h"

std::filesystem::path HelpFilePath(const std::filesystem::path& programPath) {
    return std::filesystem::path(programPath).replace_extension(".HLP");
}
