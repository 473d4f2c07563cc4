#pragma once

// glm doing the work of the VqMath exports in VqMath's convention: a VqMatrix read as a glm::mat4
// (column-major) is the transpose, so a row-vector product a*b becomes b*a, and a factor that
// VqMath puts on the left goes on the right. Each peer stays out of line so that it is called
// across a boundary just as the shared library's exports are.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#define GLM_PEER __attribute__((noinline))

GLM_PEER void GlmMatrixMulti(glm::mat4* out, const glm::mat4* a, const glm::mat4* b);
// glm::rotate normalises the axis, which VqMatrixRotateAxis does not: glm does a little more.
GLM_PEER void GlmMatrixRotateAxis(glm::mat4* m, const glm::vec3* axis, float angle);
GLM_PEER void GlmMatrixTranslate(glm::mat4* m, float x, float y, float z);
GLM_PEER glm::quat* GlmQuatMulti(glm::quat* out, const glm::quat* a, const glm::quat* b);
// glm assumes a unit quaternion; VqQuatToMatrix scales by 2 / norm for any quaternion.
GLM_PEER glm::mat4* GlmQuatToMatrix(glm::mat4* out, const glm::quat* q);
GLM_PEER glm::quat* GlmMatrixToQuat(glm::quat* out, const glm::mat4* m);
GLM_PEER float* GlmVectorLength(float* out, const glm::vec3* v);
GLM_PEER glm::vec3* GlmCalcReflect(const glm::vec3* v, const glm::vec3* n, glm::vec3* out);
