/*
 * Compares float arrays element by element within a relative tolerance, and optionally compares
 * against the negated second array as well.
 */
#include "Agreement.h"

#include <algorithm>
#include <cmath>

namespace {

bool Close(float a, float b) {
    // Relative for magnitudes above 1 and an absolute 1e-5 below: for a = 200 the tolerance is
    // 0.002.
    const float tolerance = 1e-5f * std::max(1.0f, std::fabs(a));
    return std::fabs(a - b) <= tolerance;
}

bool AllClose(const float* a, const float* b, std::size_t count, float bSign) {
    for (std::size_t k = 0; k < count; ++k) {
        if (!Close(a[k], bSign * b[k])) return false;
    }
    return true;
}

}  // namespace

bool Agree(const float* a, const float* b, std::size_t count, bool signFree) {
    return AllClose(a, b, count, 1.0f) || (signFree && AllClose(a, b, count, -1.0f));
}
