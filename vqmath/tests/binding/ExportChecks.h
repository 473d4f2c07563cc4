/* One call of each of the 40 exports, bound by name at run time, with a known result. Plain C so
   the Windows loader test and the native one share it. */
#ifndef VQMATH_EXPORT_CHECKS_H
#define VQMATH_EXPORT_CHECKS_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*VqProc)(void);
typedef VqProc (*VqLookup)(void* library, const char* name);

enum { kVqExportCount = 40 };

/* The export names in ordinal order. */
extern const char* const kVqExportNames[kVqExportCount];

/* Binds every export through lookup and checks its result; returns the number of failures,
   each reported on a line of report. */
int CheckExportsByName(VqLookup lookup, void* library, FILE* report);

#ifdef __cplusplus
}
#endif

#endif
