#include "Subjects.h"

#include <VqMath.h>

#include <cstring>

#include "Agreement.h"
#include "CallCost.h"
#include "GlmPeers.h"

static_assert(sizeof(glm::mat4) == sizeof(VqMatrix) && sizeof(glm::quat) == sizeof(VqQuat) &&
                  sizeof(glm::vec3) == sizeof(VqVector),
              "the peers read the same floats");

namespace {

// A general affine matrix: a rotation, a non-uniform scale and a translation.
const VqMatrix kA = {{0.36f, 0.48f, -0.8f, 0.0f, -0.8f, 0.6f, 0.0f, 0.0f, 0.48f, 0.64f, 0.6f, 0.0f,
                      1.5f, -2.0f, 3.25f, 1.0f}};
const VqMatrix kB = {{0.9f, 0.1f, 0.2f, 0.0f, -0.1f, 1.1f, 0.3f, 0.0f, 0.2f, -0.3f, 0.8f, 0.0f,
                      -4.0f, 0.5f, 2.0f, 1.0f}};
const VqQuat kQ = {0.10259784f, 0.20519567f, 0.30779351f, 0.92338052f};   // unit
const VqQuat kR = {-0.45834924f, 0.57293655f, 0.22917462f, 0.64568598f};  // unit
const VqVector kAxis = {0.26726124f, 0.53452248f, 0.80178373f};           // unit
const VqVector kV = {1.5f, -2.25f, 0.75f};
const VqVector kNormal = {0.0f, 1.0f, 0.0f};
const float kAngle = 0.7f;

template <class T, class U>
T Same(const U& value) {
    T copy;
    std::memcpy(static_cast<void*>(&copy), &value, sizeof copy);
    return copy;
}

template <class T>
const float* Floats(const T& value) {
    return reinterpret_cast<const float*>(&value);
}

VqMatrix RotationOf(const VqQuat& q) {
    VqMatrix m;
    VqQuatToMatrix(&m, &q);
    return m;
}

// Kept between calls: the in-place exports keep transforming the same matrix.
VqMatrix vqMatrix = kA, vqOutMatrix;
glm::mat4 glmMatrix = Same<glm::mat4>(kA), glmOutMatrix;
VqQuat vqOutQuat;
glm::quat glmOutQuat;
VqVector vqOutVector;
glm::vec3 glmOutVector;
float vqOutFloat, glmOutFloat;

Subject MatrixMulti() {
    return {"VqMatrixMulti",
            [](long n) { return CyclesPerCall(VqMatrixMulti, n, &vqOutMatrix, &kA, &kB); },
            [](long n) {
                static const glm::mat4 a = Same<glm::mat4>(kA), b = Same<glm::mat4>(kB);
                return CyclesPerCall(GlmMatrixMulti, n, &glmOutMatrix, &a, &b);
            },
            [] {
                VqMatrix vq;
                glm::mat4 peer, a = Same<glm::mat4>(kA), b = Same<glm::mat4>(kB);
                VqMatrixMulti(&vq, &kA, &kB);
                GlmMatrixMulti(&peer, &a, &b);
                return Agree(Floats(vq), Floats(peer), 16);
            }};
}

Subject MatrixRotateAxis() {
    return {"VqMatrixRotateAxis",
            [](long n) { return CyclesPerCall(VqMatrixRotateAxis, n, &vqMatrix, &kAxis, kAngle); },
            [](long n) {
                static const glm::vec3 axis = Same<glm::vec3>(kAxis);
                return CyclesPerCall(GlmMatrixRotateAxis, n, &glmMatrix, &axis, kAngle);
            },
            [] {
                VqMatrix vq = kA;
                glm::mat4 peer = Same<glm::mat4>(kA);
                const glm::vec3 axis = Same<glm::vec3>(kAxis);
                VqMatrixRotateAxis(&vq, &kAxis, kAngle);
                GlmMatrixRotateAxis(&peer, &axis, kAngle);
                return Agree(Floats(vq), Floats(peer), 16);
            }};
}

Subject MatrixTranslate() {
    return {
        "VqMatrixTranslate",
        [](long n) { return CyclesPerCall(VqMatrixTranslate, n, &vqMatrix, 0.5f, -1.0f, 2.0f); },
        [](long n) { return CyclesPerCall(GlmMatrixTranslate, n, &glmMatrix, 0.5f, -1.0f, 2.0f); },
        [] {
            VqMatrix vq = kA;
            glm::mat4 peer = Same<glm::mat4>(kA);
            VqMatrixTranslate(&vq, 0.5f, -1.0f, 2.0f);
            GlmMatrixTranslate(&peer, 0.5f, -1.0f, 2.0f);
            return Agree(Floats(vq), Floats(peer), 16);
        }};
}

Subject QuatMulti() {
    return {"VqQuatMulti",
            [](long n) { return CyclesPerCall(VqQuatMulti, n, &vqOutQuat, &kQ, &kR); },
            [](long n) {
                static const glm::quat a = Same<glm::quat>(kQ), b = Same<glm::quat>(kR);
                return CyclesPerCall(GlmQuatMulti, n, &glmOutQuat, &a, &b);
            },
            [] {
                VqQuat vq;
                glm::quat peer, a = Same<glm::quat>(kQ), b = Same<glm::quat>(kR);
                VqQuatMulti(&vq, &kQ, &kR);
                GlmQuatMulti(&peer, &a, &b);
                return Agree(Floats(vq), Floats(peer), 4);
            }};
}

Subject QuatToMatrix() {
    return {"VqQuatToMatrix",
            [](long n) { return CyclesPerCall(VqQuatToMatrix, n, &vqOutMatrix, &kQ); },
            [](long n) {
                static const glm::quat q = Same<glm::quat>(kQ);
                return CyclesPerCall(GlmQuatToMatrix, n, &glmOutMatrix, &q);
            },
            [] {
                VqMatrix vq;
                glm::mat4 peer;
                const glm::quat q = Same<glm::quat>(kQ);
                VqQuatToMatrix(&vq, &kQ);
                GlmQuatToMatrix(&peer, &q);
                return Agree(Floats(vq), Floats(peer), 16);
            }};
}

Subject MatrixToQuat() {
    static const VqMatrix rotation = RotationOf(kR);
    return {"VqMatrixToQuat",
            [](long n) { return CyclesPerCall(VqMatrixToQuat, n, &vqOutQuat, &rotation); },
            [](long n) {
                static const glm::mat4 m = Same<glm::mat4>(rotation);
                return CyclesPerCall(GlmMatrixToQuat, n, &glmOutQuat, &m);
            },
            [] {
                VqQuat vq;
                glm::quat peer;
                const glm::mat4 m = Same<glm::mat4>(rotation);
                VqMatrixToQuat(&vq, &rotation);
                GlmMatrixToQuat(&peer, &m);
                return Agree(Floats(vq), Floats(peer), 4, true);
            }};
}

Subject VectorLength() {
    return {"VqVectorLength",
            [](long n) { return CyclesPerCall(VqVectorLength, n, &vqOutFloat, &kV); },
            [](long n) {
                static const glm::vec3 v = Same<glm::vec3>(kV);
                return CyclesPerCall(GlmVectorLength, n, &glmOutFloat, &v);
            },
            [] {
                float vq, peer;
                const glm::vec3 v = Same<glm::vec3>(kV);
                VqVectorLength(&vq, &kV);
                GlmVectorLength(&peer, &v);
                return Agree(&vq, &peer, 1);
            }};
}

Subject CalcReflect() {
    return {"VqCalcReflect",
            [](long n) { return CyclesPerCall(VqCalcReflect, n, &kV, &kNormal, &vqOutVector); },
            [](long n) {
                static const glm::vec3 v = Same<glm::vec3>(kV), normal = Same<glm::vec3>(kNormal);
                return CyclesPerCall(GlmCalcReflect, n, &v, &normal, &glmOutVector);
            },
            [] {
                VqVector vq;
                glm::vec3 peer;
                const glm::vec3 v = Same<glm::vec3>(kV), normal = Same<glm::vec3>(kNormal);
                VqCalcReflect(&kV, &kNormal, &vq);
                GlmCalcReflect(&v, &normal, &peer);
                return Agree(Floats(vq), Floats(peer), 3);
            }};
}

Subject QuatTrackball() {
    return {"VqQuatTrackball",
            [](long n) {
                return CyclesPerCall(VqQuatTrackball, n, &vqOutQuat, 1.0f, -0.5f, 0.1f, 0.4f, 0.2f);
            },
            {},
            [] { return true; }};
}

Subject MatrixGetRot() {
    static const VqMatrix rotation = RotationOf(kQ);
    return {"VqMatrixGetRot",
            [](long n) { return CyclesPerCall(VqMatrixGetRot, n, &vqOutVector, &rotation); },
            {},
            [] { return true; }};
}

}  // namespace

std::vector<Subject> MakeSubjects() {
    return {MatrixMulti(),  MatrixRotateAxis(), MatrixTranslate(), QuatMulti(),     QuatToMatrix(),
            MatrixToQuat(), VectorLength(),     CalcReflect(),     QuatTrackball(), MatrixGetRot()};
}

double EmptyCallCycles(long calls) { return CyclesPerCall(VqCalcLocalF, calls); }
