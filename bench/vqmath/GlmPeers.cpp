#include "GlmPeers.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

void GlmMatrixMulti(glm::mat4* out, const glm::mat4* a, const glm::mat4* b) { *out = *b * *a; }

void GlmMatrixRotateAxis(glm::mat4* m, const glm::vec3* axis, float angle) {
    *m = glm::rotate(*m, angle, *axis);
}

void GlmMatrixTranslate(glm::mat4* m, float x, float y, float z) {
    *m = glm::translate(*m, glm::vec3(x, y, z));
}

glm::quat* GlmQuatMulti(glm::quat* out, const glm::quat* a, const glm::quat* b) {
    *out = *a * *b;
    return out;
}

glm::mat4* GlmQuatToMatrix(glm::mat4* out, const glm::quat* q) {
    *out = glm::mat4_cast(*q);
    return out;
}

glm::quat* GlmMatrixToQuat(glm::quat* out, const glm::mat4* m) {
    *out = glm::quat_cast(*m);
    return out;
}

float* GlmVectorLength(float* out, const glm::vec3* v) {
    *out = glm::length(*v);
    return out;
}

glm::vec3* GlmCalcReflect(const glm::vec3* v, const glm::vec3* n, glm::vec3* out) {
    *out = glm::normalize(glm::reflect(*v, *n));
    return out;
}
