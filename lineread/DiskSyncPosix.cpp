#include <unistd.h>

#include "DiskSync.h"

bool SyncFileToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }
