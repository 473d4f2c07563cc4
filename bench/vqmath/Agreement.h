#pragma once

#include <cstddef>

// Whether two results agree to single-precision rounding; `signFree` accepts b = -a as well,
// since a rotation has two quaternions.
bool Agree(const float* a, const float* b, std::size_t count, bool signFree = false);
