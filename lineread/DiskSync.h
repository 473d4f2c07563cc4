#pragma once

#include <cstdio>

// Waits until what was written to the stream's file is on the disk, not only in the system's
// cache; false when the system reports that it could not. The stream must be flushed first.
bool SyncFileToDisk(std::FILE* file);
