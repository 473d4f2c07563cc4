#include <limits.h>
#include <math.h>
#include <string.h>

#include "Precision.h"
#include "VqMath.h"

static const float kShortestAxis = 0.0001f;

VqQuat* VqQuatIdentity(VqQuat* out) {
    out->w = 1.0f;
    out->z = 0.0f;
    out->y = 0.0f;
    out->x = 0.0f;
    return out;
}

VqQuat* VqQuatSet(VqQuat* out, float w, float x, float y, float z) {
    out->w = w;
    out->x = x;
    out->y = y;
    out->z = z;
    return out;
}

float VqQuatGetNorm(const VqQuat* q) {
    return (float)((((Intermediate)q->w * q->w + (Intermediate)q->x * q->x) +
                    (Intermediate)q->y * q->y) +
                   (Intermediate)q->z * q->z);
}

float VqQuatGetLength(const VqQuat* q) { return (float)SquareRoot(VqQuatGetNorm(q)); }

VqVector* VqQuatGetVector(VqVector* out, const VqQuat* q) {
    const VqQuat in = *q;
    out->x = in.x;
    out->y = in.y;
    out->z = in.z;
    return out;
}

float VqQuatGetScalar(const VqQuat* q) { return q->w; }

VqQuat* VqQuatGetConjugate(VqQuat* out, const VqQuat* q) {
    const VqQuat in = *q;
    out->w = in.w;
    out->x = -in.x;
    out->y = -in.y;
    out->z = -in.z;
    return out;
}

VqQuat* VqQuatAdd(VqQuat* out, const VqQuat* a, const VqQuat* b) {
    const VqQuat l = *a, r = *b;
    out->w = (float)((Intermediate)l.w + r.w);
    out->x = (float)((Intermediate)l.x + r.x);
    out->y = (float)((Intermediate)l.y + r.y);
    out->z = (float)((Intermediate)l.z + r.z);
    return out;
}

VqQuat* VqQuatSub(VqQuat* out, const VqQuat* a, const VqQuat* b) {
    const VqQuat l = *a, r = *b;
    out->w = (float)((Intermediate)l.w - r.w);
    out->x = (float)((Intermediate)l.x - r.x);
    out->y = (float)((Intermediate)l.y - r.y);
    out->z = (float)((Intermediate)l.z - r.z);
    return out;
}

VqQuat* VqQuatMultiReal(VqQuat* out, float s, const VqQuat* q) {
    const VqQuat in = *q;
    out->w = (float)((Intermediate)in.w * s);
    out->x = (float)((Intermediate)in.x * s);
    out->y = (float)((Intermediate)in.y * s);
    out->z = (float)((Intermediate)in.z * s);
    return out;
}

VqQuat* VqQuatDivideReal(VqQuat* out, const VqQuat* q, float s) {
    const VqQuat in = *q;
    out->w = (float)((Intermediate)in.w / s);
    out->x = (float)((Intermediate)in.x / s);
    out->y = (float)((Intermediate)in.y / s);
    out->z = (float)((Intermediate)in.z / s);
    return out;
}

VqQuat* VqQuatMulti(VqQuat* out, const VqQuat* a, const VqQuat* b) {
#if VQ_SINGLE_INTERMEDIATES
    /* All four components at once, lanes x, y, z, w: each lane sums its own four products in the
       defined order, every factor picked from a or from b alone. Where a lane subtracts a
       product, one factor is negated first: x - p*q is x + (-p)*q exactly in every rounding
       mode. */
    Lanes l, r;
    memcpy(&l, a, sizeof l);
    memcpy(&r, b, sizeof r);
    const LaneIndices signW = {0, 0, 0, INT_MIN};
    const Lanes first = l * VQ_PICK(r, 3, 3, 3, 3);
    const Lanes second =
        VQ_PICK(r, 0, 1, 2, 0) * (Lanes)((LaneIndices)VQ_PICK(l, 3, 3, 3, 0) ^ signW);
    const Lanes third =
        (Lanes)((LaneIndices)VQ_PICK(l, 1, 2, 0, 1) ^ signW) * VQ_PICK(r, 2, 0, 1, 1);
    const Lanes fourth = VQ_PICK(l, 2, 0, 1, 2) * VQ_PICK(r, 1, 2, 0, 2);
    const Lanes product = ((first + second) + third) - fourth;
    memcpy(out, &product, sizeof product);
#else
    const double ax = a->x, ay = a->y, az = a->z, aw = a->w;
    const double bx = b->x, by = b->y, bz = b->z, bw = b->w;
    out->w = (float)(((aw * bw - ax * bx) - ay * by) - az * bz);
    out->x = (float)(((ax * bw + bx * aw) + ay * bz) - by * az);
    out->y = (float)(((ay * bw + by * aw) + az * bx) - bz * ax);
    out->z = (float)(((az * bw + bz * aw) + by * ax) - ay * bx);
#endif
    return out;
}

float VqQuatGetTheta(const VqQuat* q) {
    const float half = (float)acos(q->w);
    return (float)((Intermediate)2 * half);
}

VqVector* VqQuatGetAxis(VqVector* out, const VqQuat* q) {
    const float length = VqQuatGetLength(q);
    const VqQuat in = *q;
    if (length <= kShortestAxis) {
        out->x = 0.0f;
        out->y = 0.0f;
        out->z = 0.0f;
        return out;
    }
    out->x = (float)((Intermediate)in.x / length);
    out->y = (float)((Intermediate)in.y / length);
    out->z = (float)((Intermediate)in.z / length);
    return out;
}

VqQuat* VqQuatNormalize(VqQuat* out, const VqQuat* q) {
    const VqQuat vectorPart = {q->x, q->y, q->z, 0.0f};
    VqQuat unit;
    VqQuatDivideReal(&unit, &vectorPart, VqQuatGetLength(&vectorPart));
    *out = unit;
    return out;
}
