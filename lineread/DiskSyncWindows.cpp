#include <io.h>

#include "DiskSync.h"

bool SyncFileToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }
