/*
 * VqMath: single-precision 3D math with C linkage.
 *
 * Conventions, once for all functions:
 * - A point is a row vector on the left of a matrix: p' = p * M. Matrices are stored row by
 *   row, element 4 * row + column; elements 12, 13 and 14 hold the translation.
 * - The output comes first and is returned so calls nest. Exceptions: VqCalcReflect (output
 *   last), VqCalcReflectV (outputs fourth to sixth) and the exports that change a matrix in
 *   place (that matrix first).
 * - Quaternions are stored (x, y, z, w) but VqQuatSet takes (w, x, y, z).
 * - An output may be the same record as an input in VqVectorSub, VqPlaneFromPoints,
 *   VqCalcReflect, VqMatrixCopy, VqMatrixMulti, VqQuatGetVector, VqQuatGetConjugate,
 *   VqQuatAdd, VqQuatSub, VqQuatMultiReal, VqQuatDivideReal, VqQuatGetAxis and
 *   VqQuatNormalize. Everywhere else outputs must be separate from inputs and from each other.
 * - Nothing is checked: pointers must be valid, and degenerate input gives IEEE results
 *   (infinities, NaNs) with the caller's floating-point settings, which are left untouched.
 * - No state, no allocation: every function may be called from any thread.
 */
#ifndef VQMATH_H
#define VQMATH_H

#include <stddef.h>

#if defined(_WIN32)
#define VQ_API
#define VQ_CALL __cdecl
#elif defined(__GNUC__)
#define VQ_API __attribute__((visibility("default")))
#define VQ_CALL
#else
#define VQ_API
#define VQ_CALL
#endif

#ifdef __cplusplus
extern "C" {
#define VQ_STATIC_ASSERT static_assert
#else
#define VQ_STATIC_ASSERT _Static_assert
#endif

typedef struct VqVector {
    float x, y, z;
} VqVector;

typedef struct VqQuat {
    float x, y, z, w;
} VqQuat;

typedef struct VqMatrix {
    float m[16];
} VqMatrix;

typedef struct VqPlane {
    VqVector point;
    VqVector normal;
} VqPlane;

/* The game passes pointers to its own storage, so these layouts are binary interface. */
VQ_STATIC_ASSERT(sizeof(float) == 4, "float must be IEEE single precision");
VQ_STATIC_ASSERT(sizeof(VqVector) == 12, "VqVector is three floats");
VQ_STATIC_ASSERT(offsetof(VqVector, y) == 4 && offsetof(VqVector, z) == 8, "VqVector layout");
VQ_STATIC_ASSERT(sizeof(VqQuat) == 16, "VqQuat is four floats");
VQ_STATIC_ASSERT(offsetof(VqQuat, y) == 4 && offsetof(VqQuat, z) == 8 && offsetof(VqQuat, w) == 12,
                 "VqQuat layout, w last");
VQ_STATIC_ASSERT(sizeof(VqMatrix) == 64, "VqMatrix is sixteen floats");
VQ_STATIC_ASSERT(sizeof(VqPlane) == 24, "VqPlane is six floats");
VQ_STATIC_ASSERT(offsetof(VqPlane, normal) == 12, "VqPlane layout, point first");

/* Vectors, planes and reflection */
VQ_API float VQ_CALL VqASinLimit(float x);
VQ_API float VQ_CALL VqMathProjectSphere(float radius, float x, float y);
VQ_API void VQ_CALL VqVectorSub(VqVector* out, const VqVector* a, const VqVector* b);
VQ_API float* VQ_CALL VqVectorLength(float* out, const VqVector* v);
VQ_API VqPlane* VQ_CALL VqPlaneFromPoints(VqPlane* out, const VqVector* p1, const VqVector* p2,
                                          const VqVector* p3);
/* Does nothing; callers may pass it any arguments. */
VQ_API void VQ_CALL VqCalcLocalF(void);
VQ_API VqVector* VQ_CALL VqCalcReflect(const VqVector* v, const VqVector* n, VqVector* out);
VQ_API void VQ_CALL VqCalcReflectV(const VqVector* start, const VqVector* move,
                                   const VqPlane* plane, VqVector* hit, VqVector* rest,
                                   VqVector* travelled);

/* Matrices; the transforming functions multiply the new factor on the left: m = F * m */
VQ_API void VQ_CALL VqMatrixCopy(VqMatrix* dst, const VqMatrix* src);
VQ_API VqMatrix* VQ_CALL VqMatrixUnit(VqMatrix* m);
VQ_API void VQ_CALL VqMatrixMulti(VqMatrix* out, const VqMatrix* a, const VqMatrix* b);
VQ_API void VQ_CALL VqMatrixTranslate(VqMatrix* m, float x, float y, float z);
VQ_API void VQ_CALL VqMatrixTranslateEx(VqMatrix* m, const VqVector* v);
VQ_API void VQ_CALL VqMatrixRotateAxis(VqMatrix* m, const VqVector* axis, float angle);
VQ_API void VQ_CALL VqMatrixRotateX(VqMatrix* m, float angle);
VQ_API void VQ_CALL VqMatrixRotateY(VqMatrix* m, float angle);
VQ_API void VQ_CALL VqMatrixRotateZ(VqMatrix* m, float angle);
VQ_API void VQ_CALL VqMatrixRotateXYZ(VqMatrix* m, float angleX, float angleY, float angleZ);
VQ_API void VQ_CALL VqMatrixRotateZXY(VqMatrix* m, float angleX, float angleY, float angleZ);
/* Normalises the caller's three axis vectors in place. */
VQ_API VqMatrix* VQ_CALL VqMatrixFromVector(VqMatrix* out, VqVector* axisX, VqVector* axisY,
                                            VqVector* axisZ, const VqVector* pos);
VQ_API void VQ_CALL VqMatrixGetRot(VqVector* out, const VqMatrix* m);
VQ_API void VQ_CALL VqMatrixGetPos(VqVector* out, const VqMatrix* m);

/* Quaternions and trackball */
VQ_API VqQuat* VQ_CALL VqQuatIdentity(VqQuat* out);
VQ_API VqQuat* VQ_CALL VqQuatSet(VqQuat* out, float w, float x, float y, float z);
VQ_API float VQ_CALL VqQuatGetNorm(const VqQuat* q);
VQ_API float VQ_CALL VqQuatGetLength(const VqQuat* q);
VQ_API VqVector* VQ_CALL VqQuatGetVector(VqVector* out, const VqQuat* q);
VQ_API float VQ_CALL VqQuatGetScalar(const VqQuat* q);
VQ_API VqQuat* VQ_CALL VqQuatGetConjugate(VqQuat* out, const VqQuat* q);
VQ_API VqQuat* VQ_CALL VqQuatAdd(VqQuat* out, const VqQuat* a, const VqQuat* b);
VQ_API VqQuat* VQ_CALL VqQuatSub(VqQuat* out, const VqQuat* a, const VqQuat* b);
VQ_API VqQuat* VQ_CALL VqQuatMultiReal(VqQuat* out, float s, const VqQuat* q);
VQ_API VqQuat* VQ_CALL VqQuatDivideReal(VqQuat* out, const VqQuat* q, float s);
/* out must be separate from a and b. */
VQ_API VqQuat* VQ_CALL VqQuatMulti(VqQuat* out, const VqQuat* a, const VqQuat* b);
VQ_API float VQ_CALL VqQuatGetTheta(const VqQuat* q);
/* Divides the vector part by the length of all four components. */
VQ_API VqVector* VQ_CALL VqQuatGetAxis(VqVector* out, const VqQuat* q);
VQ_API VqMatrix* VQ_CALL VqQuatToMatrix(VqMatrix* out, const VqQuat* q);
VQ_API VqQuat* VQ_CALL VqMatrixToQuat(VqQuat* out, const VqMatrix* m);
/* The unit pure quaternion along the vector part: w is dropped. */
VQ_API VqQuat* VQ_CALL VqQuatNormalize(VqQuat* out, const VqQuat* q);
/* Not normalised: the vector part is the cross product of the lifted points, scaled. */
VQ_API VqQuat* VQ_CALL VqQuatTrackball(VqQuat* out, float radius, float x1, float y1, float x2,
                                       float y2);

#ifdef __cplusplus
}
#endif

#undef VQ_STATIC_ASSERT

#endif
