/* The 4x4 product that VqMatrixMulti exports and the transforming exports apply their factor
   with; not exported. */
#ifndef VQMATH_MATRIX_PRODUCT_H
#define VQMATH_MATRIX_PRODUCT_H

#include <string.h>

#include "Precision.h"
#include "VqMath.h"

#if VQ_SINGLE_INTERMEDIATES
/* One row of b per register: row i of the product is a[4i]*b0 + ... + a[4i+3]*b3 with each
   element of a broadcast, so every lane sums its four terms in the defined order. */
static inline Lanes LoadRow(const float* elements) {
    Lanes row;
    memcpy(&row, elements, sizeof row);
    return row;
}

static inline Lanes ProductRow(const float* left, Lanes b0, Lanes b1, Lanes b2, Lanes b3) {
    return ((left[0] * b0 + left[1] * b1) + left[2] * b2) + left[3] * b3;
}
#endif

/* out = a * b, complete before out is written, so out may be a or b. */
static inline void MultiplyInto(VqMatrix* out, const float a[16], const VqMatrix* b) {
#if VQ_SINGLE_INTERMEDIATES
    const Lanes b0 = LoadRow(&b->m[0]), b1 = LoadRow(&b->m[4]), b2 = LoadRow(&b->m[8]),
                b3 = LoadRow(&b->m[12]);
    const Lanes product[4] = {ProductRow(&a[0], b0, b1, b2, b3), ProductRow(&a[4], b0, b1, b2, b3),
                              ProductRow(&a[8], b0, b1, b2, b3),
                              ProductRow(&a[12], b0, b1, b2, b3)};
    memcpy(out->m, product, sizeof product);
#else
    VqMatrix product;
    for (int i = 0; i < 4; ++i) {
        const float* row = &a[4 * i];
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

#endif
