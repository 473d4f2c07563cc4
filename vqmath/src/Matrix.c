#include "Geometry.h"
#include "MatrixProduct.h"
#include "VqMath.h"

void VqMatrixCopy(VqMatrix* dst, const VqMatrix* src) {
    for (int k = 0; k < 16; ++k) {
        dst->m[k] = src->m[k];
    }
}

VqMatrix* VqMatrixUnit(VqMatrix* m) {
    static const VqMatrix identity = {{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                       1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};
    *m = identity;
    return m;
}

void VqMatrixMulti(VqMatrix* out, const VqMatrix* a, const VqMatrix* b) { MultiplyInto(out, a, b); }

VqMatrix* VqMatrixFromVector(VqMatrix* out, VqVector* axisX, VqVector* axisY, VqVector* axisZ,
                             const VqVector* pos) {
    Vec3Normalize(axisX);
    Vec3Normalize(axisY);
    Vec3Normalize(axisZ);
    const VqVector* rows[4] = {axisX, axisY, axisZ, pos};
    for (int i = 0; i < 4; ++i) {
        out->m[4 * i] = rows[i]->x;
        out->m[4 * i + 1] = rows[i]->y;
        out->m[4 * i + 2] = rows[i]->z;
        out->m[4 * i + 3] = i == 3 ? 1.0f : 0.0f;
    }
    return out;
}

void VqMatrixGetPos(VqVector* out, const VqMatrix* m) {
    out->x = m->m[12];
    out->y = m->m[13];
    out->z = m->m[14];
}
