/* What the game does with the DLL: load it by name from beside the program, bind the exports,
   call them. Also binds ordinals 1 and 40, and checks that neither loading nor calling touches
   the caller's floating-point control word. */
#include <float.h>
#include <stdio.h>
#include <windows.h>

#include "VqMath.h"
#include "binding/ExportChecks.h"

static VqProc LookUp(void* library, const char* name) {
    return (VqProc)GetProcAddress((HMODULE)library, name);
}

static int CheckOrdinals(HMODULE library) {
    const VqProc first = (VqProc)GetProcAddress(library, MAKEINTRESOURCEA(1));
    const VqProc last = (VqProc)GetProcAddress(library, MAKEINTRESOURCEA(40));
    int failures = 0;
    if (first == NULL || first != LookUp(library, "VqASinLimit") ||
        ((float (*)(float))first)(2.0f) != 1.57079637f) {
        fprintf(stderr, "ordinal 1 is not VqASinLimit\n");
        ++failures;
    }
    const VqVector a = {3, 2, 1}, b = {1, 1, 1};
    VqVector difference = {0, 0, 0};
    if (last == NULL || last != LookUp(library, "VqVectorSub")) {
        fprintf(stderr, "ordinal 40 is not VqVectorSub\n");
        return failures + 1;
    }
    ((void (*)(VqVector*, const VqVector*, const VqVector*))last)(&difference, &a, &b);
    if (difference.x != 2 || difference.y != 1 || difference.z != 0) {
        fprintf(stderr, "ordinal 40 gave an unexpected difference\n");
        ++failures;
    }
    return failures;
}

int main(void) {
    const unsigned int callerControl = _controlfp(0, 0);
    _controlfp(_RC_CHOP, _MCW_RC);
    const HMODULE library = LoadLibraryA("VqMath.dll");
    const unsigned int controlAfterLoad = _controlfp(0, 0);
    _controlfp(callerControl, _MCW_RC);
    if (library == NULL) {
        fprintf(stderr, "VqMath.dll did not load: error %lu\n", GetLastError());
        return 1;
    }

    int failures = 0;
    if ((controlAfterLoad & _MCW_RC) != _RC_CHOP) {
        fprintf(stderr, "loading the DLL reset the rounding mode\n");
        ++failures;
    }
    failures += CheckExportsByName(LookUp, library, stderr);
    failures += CheckOrdinals(library);
    if (_controlfp(0, 0) != callerControl) {
        fprintf(stderr, "the exports changed the floating-point control word\n");
        ++failures;
    }
    FreeLibrary(library);
    printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
