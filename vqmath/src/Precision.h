/* The precision of the intermediate values that no rule pins to single precision; not exported. */
#ifndef VQMATH_PRECISION_H
#define VQMATH_PRECISION_H

#include <float.h>
#include <math.h>

/* Where every float operation rounds to single precision (SSE on x86-64, the 64-bit DLL), the
   intermediates are single: four lanes per register, no conversions, and the same bits on every
   such processor since nothing is contracted. The x87 unit (the 32-bit builds) keeps floats in
   its wider registers under the caller's precision control, so there they are formed in double,
   as they always have been. Chosen at compile time, never at run time. */
#if FLT_EVAL_METHOD == 0
#define VQ_SINGLE_INTERMEDIATES 1
typedef float Intermediate;
/* Four floats in one register: a quaternion, or a matrix row. */
typedef float Lanes __attribute__((vector_size(16)));
typedef int LaneIndices __attribute__((vector_size(16)));
#else
#define VQ_SINGLE_INTERMEDIATES 0
typedef double Intermediate;
#endif

/* The square root in the intermediate precision. In single precision the double root rounded
   equals the single root, so the one SSE instruction changes nothing but the time; it is taken
   directly, since the library reports no errors through errno. */
static inline Intermediate SquareRoot(Intermediate x) {
#if VQ_SINGLE_INTERMEDIATES && defined(__SSE_MATH__)
    float root;
    __asm__("sqrtss %1, %0" : "=x"(root) : "x"(x));
    return root;
#elif VQ_SINGLE_INTERMEDIATES
    return __builtin_sqrtf(x);
#else
    return sqrt(x);
#endif
}

#endif
