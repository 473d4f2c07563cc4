#include "Precision.h"
#include "VqMath.h"

VqMatrix* VqQuatToMatrix(VqMatrix* out, const VqQuat* q) {
    const float norm = VqQuatGetNorm(q);
    /* Scaling by 2 / norm makes any non-zero quaternion a pure rotation. */
    const Intermediate f = norm > 0.0f ? (float)((Intermediate)2 / norm) : 0.0f;
    const Intermediate x = q->x, y = q->y, z = q->z, w = q->w;
    const Intermediate xx = (float)(x * x * f), yy = (float)(y * y * f), zz = (float)(z * z * f);
    const Intermediate xy = (float)(x * y * f), xz = (float)(z * x * f), yz = (float)(z * y * f);
    const Intermediate wx = (float)(w * x * f), wy = (float)(w * y * f), wz = (float)(z * w * f);
    const VqMatrix rotation = {{
        (float)(1.0f - (zz + yy)),
        (float)(xy + wz),
        (float)(xz - wy),
        0.0f,
        (float)(xy - wz),
        (float)(1.0f - (zz + xx)),
        (float)(wx + yz),
        0.0f,
        (float)(wy + xz),
        (float)(yz - wx),
        (float)(1.0f - (xx + yy)),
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
    const float radicand = (float)((((Intermediate)m[5 * i] - m[5 * j]) - m[5 * k]) + 1.0f);
    const Intermediate s = (float)((Intermediate)2 * (float)SquareRoot(radicand));
    float* component[3] = {&out->x, &out->y, &out->z};
    *component[i] = (float)(s * 0.25f);
    *component[j] = (float)(((Intermediate)m[4 * j + i] + m[4 * i + j]) / s);
    *component[k] = (float)(((Intermediate)m[4 * k + i] + m[4 * i + k]) / s);
    out->w = (float)(((Intermediate)m[4 * j + k] - m[4 * k + j]) / s);
    return out;
}

VqQuat* VqMatrixToQuat(VqQuat* out, const VqMatrix* matrix) {
    const float* m = matrix->m;
    const float trace = (float)((((Intermediate)m[0] + m[5]) + m[10]) + m[15]);
    if (!(trace >= 1.0f)) {
        return FromLargestComponent(out, m);
    }
    const Intermediate s = (float)((Intermediate)2 * (float)SquareRoot(trace));
    out->w = (float)(s * 0.25f);
    out->x = (float)(((Intermediate)m[6] - m[9]) / s);
    out->y = (float)(((Intermediate)m[8] - m[2]) / s);
    out->z = (float)(((Intermediate)m[1] - m[4]) / s);
    return out;
}
