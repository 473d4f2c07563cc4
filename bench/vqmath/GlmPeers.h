#pragma once

// glm doing the work of the VqMath exports in VqMath's convention: a VqMatrix read as a glm::mat4
// (column-major) is the transpose, so a row-vector product a*b becomes b*a, and a factor that
// VqMath puts on the left goes on the right. Each peer has the signature of its export and stays
// out of line, so that both sides are called across the same kind of boundary by the very same
// timing loop.

#include <VqMath.h>

#define GLM_PEER __attribute__((noinline))

GLM_PEER void GlmMatrixMulti(VqMatrix* out, const VqMatrix* a, const VqMatrix* b);
// glm::rotate normalises the axis, which VqMatrixRotateAxis does not: glm does a little more.
// Given the matrix to change, glm::rotate and glm::translate compute only the rows that change.
GLM_PEER void GlmMatrixRotateAxis(VqMatrix* m, const VqVector* axis, float angle);
GLM_PEER void GlmMatrixTranslate(VqMatrix* m, float x, float y, float z);
// The same observable result as VqMath: glm builds the factor alone and applies it with its
// general 4x4 product, so -0 and infinities in the unchanged rows come out as VqMath's do.
GLM_PEER void GlmMatrixRotateAxisFull(VqMatrix* m, const VqVector* axis, float angle);
GLM_PEER void GlmMatrixTranslateFull(VqMatrix* m, float x, float y, float z);
GLM_PEER VqQuat* GlmQuatMulti(VqQuat* out, const VqQuat* a, const VqQuat* b);
// glm assumes a unit quaternion; VqQuatToMatrix scales by 2 / norm for any quaternion.
GLM_PEER VqMatrix* GlmQuatToMatrix(VqMatrix* out, const VqQuat* q);
// The rotation of any quaternion, as VqQuatToMatrix gives it: glm normalises first.
GLM_PEER VqMatrix* GlmQuatToMatrixNormalised(VqMatrix* out, const VqQuat* q);
GLM_PEER VqQuat* GlmMatrixToQuat(VqQuat* out, const VqMatrix* m);
GLM_PEER float* GlmVectorLength(float* out, const VqVector* v);
GLM_PEER VqVector* GlmCalcReflect(const VqVector* v, const VqVector* n, VqVector* out);
