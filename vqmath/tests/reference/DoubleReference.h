/* The double-precision arithmetic that the library had before x86-64 formed its intermediates in
   single precision, under the export names with "Ref" for "Vq". */
#ifndef VQMATH_DOUBLE_REFERENCE_H
#define VQMATH_DOUBLE_REFERENCE_H

#include "VqMath.h"

#ifdef __cplusplus
extern "C" {
#endif

float RefMathProjectSphere(float radius, float x, float y);
void RefVectorSub(VqVector* out, const VqVector* a, const VqVector* b);
float* RefVectorLength(float* out, const VqVector* v);
VqVector* RefCalcReflect(const VqVector* v, const VqVector* n, VqVector* out);
void RefCalcReflectV(const VqVector* start, const VqVector* move, const VqPlane* plane,
                     VqVector* hit, VqVector* rest, VqVector* travelled);
void RefMatrixMulti(VqMatrix* out, const VqMatrix* a, const VqMatrix* b);
void RefMatrixTranslate(VqMatrix* m, float x, float y, float z);
void RefMatrixRotateAxis(VqMatrix* m, const VqVector* axis, float angle);
void RefMatrixRotateXYZ(VqMatrix* m, float angleX, float angleY, float angleZ);
VqMatrix* RefMatrixFromVector(VqMatrix* out, VqVector* axisX, VqVector* axisY, VqVector* axisZ,
                              const VqVector* pos);
float RefQuatGetNorm(const VqQuat* q);
float RefQuatGetLength(const VqQuat* q);
VqQuat* RefQuatAdd(VqQuat* out, const VqQuat* a, const VqQuat* b);
VqQuat* RefQuatSub(VqQuat* out, const VqQuat* a, const VqQuat* b);
VqQuat* RefQuatMultiReal(VqQuat* out, float s, const VqQuat* q);
VqQuat* RefQuatDivideReal(VqQuat* out, const VqQuat* q, float s);
VqQuat* RefQuatMulti(VqQuat* out, const VqQuat* a, const VqQuat* b);
float RefQuatGetTheta(const VqQuat* q);
VqVector* RefQuatGetAxis(VqVector* out, const VqQuat* q);
VqQuat* RefQuatNormalize(VqQuat* out, const VqQuat* q);
VqMatrix* RefQuatToMatrix(VqMatrix* out, const VqQuat* q);
VqQuat* RefMatrixToQuat(VqQuat* out, const VqMatrix* m);
VqQuat* RefQuatTrackball(VqQuat* out, float radius, float x1, float y1, float x2, float y2);

#ifdef __cplusplus
}
#endif

#endif
