/*
 * Each peer reinterprets the caller's VqMath records as glm types, calls glm and writes the result
 * back into the same storage.
 */
#include "GlmPeers.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// The reinterpret casts below depend on these equal sizes; a mismatch stops the build instead of
// reading past a record.
static_assert(sizeof(glm::mat4) == sizeof(VqMatrix) && sizeof(glm::quat) == sizeof(VqQuat) &&
                  sizeof(glm::vec3) == sizeof(VqVector),
              "the peers read the same floats");

namespace {

// The caller's floats seen as glm's types, as a program holding both libraries' records would.
template <class T, class U>
T& As(U& value) {
    // The reference aliases the caller's record, so assigning through it writes the VqMath storage
    // directly.
    return *reinterpret_cast<T*>(&value);
}

template <class T, class U>
const T& As(const U& value) {
    return *reinterpret_cast<const T*>(&value);
}

}  // namespace

void GlmMatrixMulti(VqMatrix* out, const VqMatrix* a, const VqMatrix* b) {
    // out may alias a or b: glm builds the whole product as a temporary before the assignment.
    As<glm::mat4>(*out) = As<glm::mat4>(*b) * As<glm::mat4>(*a);
}

void GlmMatrixRotateAxis(VqMatrix* m, const VqVector* axis, float angle) {
    As<glm::mat4>(*m) = glm::rotate(As<glm::mat4>(*m), angle, As<glm::vec3>(*axis));
}

void GlmMatrixTranslate(VqMatrix* m, float x, float y, float z) {
    As<glm::mat4>(*m) = glm::translate(As<glm::mat4>(*m), glm::vec3(x, y, z));
}

void GlmMatrixRotateAxisFull(VqMatrix* m, const VqVector* axis, float angle) {
    As<glm::mat4>(*m) =
        As<glm::mat4>(*m) * glm::rotate(glm::mat4(1.0f), angle, As<glm::vec3>(*axis));
}

void GlmMatrixTranslateFull(VqMatrix* m, float x, float y, float z) {
    As<glm::mat4>(*m) = As<glm::mat4>(*m) * glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z));
}

VqQuat* GlmQuatMulti(VqQuat* out, const VqQuat* a, const VqQuat* b) {
    As<glm::quat>(*out) = As<glm::quat>(*a) * As<glm::quat>(*b);
    return out;
}

VqMatrix* GlmQuatToMatrix(VqMatrix* out, const VqQuat* q) {
    // mat4_cast fills only the upper 3x3; the rest is identity, with a zero translation and w = 1.
    As<glm::mat4>(*out) = glm::mat4_cast(As<glm::quat>(*q));
    return out;
}

VqMatrix* GlmQuatToMatrixNormalised(VqMatrix* out, const VqQuat* q) {
    As<glm::mat4>(*out) = glm::mat4_cast(glm::normalize(As<glm::quat>(*q)));
    return out;
}

VqQuat* GlmMatrixToQuat(VqQuat* out, const VqMatrix* m) {
    // quat_cast reads only the upper 3x3 of the matrix.
    As<glm::quat>(*out) = glm::quat_cast(As<glm::mat4>(*m));
    return out;
}

float* GlmVectorLength(float* out, const VqVector* v) {
    *out = glm::length(As<glm::vec3>(*v));
    return out;
}

VqVector* GlmCalcReflect(const VqVector* v, const VqVector* n, VqVector* out) {
    // Normalised, so the result has unit length for any non-zero reflection.
    As<glm::vec3>(*out) = glm::normalize(glm::reflect(As<glm::vec3>(*v), As<glm::vec3>(*n)));
    return out;
}
