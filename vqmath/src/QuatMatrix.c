#include <math.h>

#include "VqMath.h"

VqMatrix* VqQuatToMatrix(VqMatrix* out, const VqQuat* q) {
    const float norm = VqQuatGetNorm(q);
    /* Scaling by 2 / norm makes any non-zero quaternion a pure rotation. */
    const double f = norm > 0.0f ? (float)(2.0 / norm) : 0.0f;
    const double x = q->x, y = q->y, z = q->z, w = q->w;
    const double xx = (float)(x * x * f), yy = (float)(y * y * f), zz = (float)(z * z * f);
    const double xy = (float)(x * y * f), xz = (float)(z * x * f), yz = (float)(z * y * f);
    const double wx = (float)(w * x * f), wy = (float)(w * y * f), wz = (float)(z * w * f);
    const VqMatrix rotation = {{
        (float)(1.0 - (zz + yy)),
        (float)(xy + wz),
        (float)(xz - wy),
        0.0f,
        (float)(xy - wz),
        (float)(1.0 - (zz + xx)),
        (float)(wx + yz),
        0.0f,
        (float)(wy + xz),
        (float)(yz - wx),
        (float)(1.0 - (xx + yy)),
        0.0f,
        0.0f,
        0.0f,
        0.0f,
        1.0f,
    }};
    *out = rotation;
    return out;
}

/* The largest diagonal element picks the component that the square root gives, so that the
   divisor is far from zero. */
static VqQuat* FromLargestComponent(VqQuat* out, const float* m) {
    int i = m[0] > m[5] ? 0 : 1;
    if (m[10] > m[5 * i]) {
        i = 2;
    }
    const int j = (i + 1) % 3, k = (j + 1) % 3;
    const float radicand = (float)((((double)m[5 * i] - m[5 * j]) - m[5 * k]) + 1.0);
    const double s = (float)(2.0 * (float)sqrt(radicand));
    float* component[3] = {&out->x, &out->y, &out->z};
    *component[i] = (float)(s * 0.25);
    *component[j] = (float)(((double)m[4 * j + i] + m[4 * i + j]) / s);
    *component[k] = (float)(((double)m[4 * k + i] + m[4 * i + k]) / s);
    out->w = (float)(((double)m[4 * j + k] - m[4 * k + j]) / s);
    return out;
}

VqQuat* VqMatrixToQuat(VqQuat* out, const VqMatrix* matrix) {
    const float* m = matrix->m;
    const float trace = (float)((((double)m[0] + m[5]) + m[10]) + m[15]);
    if (!(trace >= 1.0f)) {
        return FromLargestComponent(out, m);
    }
    const double s = (float)(2.0 * (float)sqrt(trace));
    out->w = (float)(s * 0.25);
    out->x = (float)(((double)m[6] - m[9]) / s);
    out->y = (float)(((double)m[8] - m[2]) / s);
    out->z = (float)(((double)m[1] - m[4]) / s);
    return out;
}
