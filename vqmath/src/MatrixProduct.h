/* The 4x4 product that VqMatrixMulti exports and the transforming exports apply their factor
   with; not exported. */
#ifndef VQMATH_MATRIX_PRODUCT_H
#define VQMATH_MATRIX_PRODUCT_H

#include <string.h>

#include "Precision.h"
#include "VqMath.h"

#if VQ_SINGLE_INTERMEDIATES
/* One row of b per register: row i of the product is a[4i]*b0 + ... + a[4i+3]*b3 with each
   element of a's row broadcast, so every lane sums its four terms in the defined order. */
static inline Lanes LoadRow(const float* elements) {
    Lanes row;
    memcpy(&row, elements, sizeof row);
    return row;
}

static inline Lanes ProductRow(Lanes left, Lanes b0, Lanes b1, Lanes b2, Lanes b3) {
    return ((VQ_PICK(left, 0, 0, 0, 0) * b0 + VQ_PICK(left, 1, 1, 1, 1) * b1) +
            VQ_PICK(left, 2, 2, 2, 2) * b2) +
           VQ_PICK(left, 3, 3, 3, 3) * b3;
}
#endif

#if VQ_SINGLE_INTERMEDIATES
/* out = a * b for a given by its rows, complete before out is written, so out may be b. */
static inline void MultiplyRowsInto(VqMatrix* out, Lanes a0, Lanes a1, Lanes a2, Lanes a3,
                                    const VqMatrix* b) {
    const Lanes b0 = LoadRow(&b->m[0]), b1 = LoadRow(&b->m[4]), b2 = LoadRow(&b->m[8]),
                b3 = LoadRow(&b->m[12]);
    const Lanes product[4] = {ProductRow(a0, b0, b1, b2, b3), ProductRow(a1, b0, b1, b2, b3),
                              ProductRow(a2, b0, b1, b2, b3), ProductRow(a3, b0, b1, b2, b3)};
    memcpy(out->m, product, sizeof product);
}
#endif

/* out = a * b, complete before out is written, so out may be a or b. */
static inline void MultiplyInto(VqMatrix* out, const VqMatrix* a, const VqMatrix* b) {
#if VQ_SINGLE_INTERMEDIATES
    MultiplyRowsInto(out, LoadRow(&a->m[0]), LoadRow(&a->m[4]), LoadRow(&a->m[8]),
                     LoadRow(&a->m[12]), b);
#else
    VqMatrix product;
    for (int i = 0; i < 4; ++i) {
        const float* row = &a->m[4 * i];
        for (int j = 0; j < 4; ++j) {
            product.m[4 * i + j] =
                (float)((((double)row[0] * b->m[j] + (double)row[1] * b->m[4 + j]) +
                         (double)row[2] * b->m[8 + j]) +
                        (double)row[3] * b->m[12 + j]);
        }
    }
    memcpy(out, &product, sizeof product);
#endif
}

/* m = factor * m, for a factor just built in a temporary: its rows are put together in
   registers rather than stored and loaded back. */
static inline void ApplyFactor(VqMatrix* m, const VqMatrix* factor) {
#if VQ_SINGLE_INTERMEDIATES
    const float* f = factor->m;
    MultiplyRowsInto(m, (Lanes){f[0], f[1], f[2], f[3]}, (Lanes){f[4], f[5], f[6], f[7]},
                     (Lanes){f[8], f[9], f[10], f[11]}, (Lanes){f[12], f[13], f[14], f[15]}, m);
#else
    MultiplyInto(m, factor, m);
#endif
}

#endif
