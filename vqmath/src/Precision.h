/* The precision of the intermediate values that no rule pins to single precision; not exported. */
#ifndef VQMATH_PRECISION_H
#define VQMATH_PRECISION_H

#include <math.h>

/* Where float arithmetic is done by SSE2 (every x86-64 processor: the Linux library and the 64-bit
   DLL), each operation rounds to single precision, so the intermediates are single: four lanes per
   register, no conversions, and the same bits on every such processor, since nothing is contracted
   and nothing needs more than SSE2. The x87 unit (the 32-bit builds) keeps floats in its wider
   registers under the caller's precision control; there they are formed in double, as they always
   have been. Chosen at compile time, never at run time. */
#if defined(__SSE2_MATH__)
#define VQ_SINGLE_INTERMEDIATES 1
#include <emmintrin.h>
typedef float Intermediate;
/* Four floats in one register: a quaternion, or a matrix row. */
typedef float Lanes __attribute__((vector_size(16)));
typedef int LaneIndices __attribute__((vector_size(16)));
/* Lanes i, j, k, n of v, with one instruction that leaves v as it is. */
#define VQ_PICK(v, i, j, k, n) ((Lanes)_mm_shuffle_epi32((__m128i)(v), _MM_SHUFFLE(n, k, j, i)))
#else
#define VQ_SINGLE_INTERMEDIATES 0
typedef double Intermediate;
#endif

/* The square root in the intermediate precision. In single precision the double root rounded
   equals the single root, so the one SSE instruction changes nothing but the time; it is taken
   directly, since the library reports no errors through errno. */
static inline Intermediate SquareRoot(Intermediate x) {
#if VQ_SINGLE_INTERMEDIATES
    float root;
    __asm__("sqrtss %1, %0" : "=x"(root) : "x"(x));
    return root;
#else
    return sqrt(x);
#endif
}

#endif
