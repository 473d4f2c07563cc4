/*
 * Builds the list of exports to compare. Each Subject holds a name, a VqMath timing closure, a glm
 * timing closure or none, an agreement check that runs both sides once on fresh locals, and for
 * some subjects a goal flag. Timing closures point at shared globals, so both sides read identical
 * inputs and write identical outputs. Rotate, translate and quaternion-to-matrix appear twice:
 * once with a full-result peer flagged true, and once with glm's shortcut peer flagged false.
 */
#include "Subjects.h"

#include <VqMath.h>

#include "Agreement.h"
#include "CallCost.h"
#include "GlmPeers.h"

namespace {

// A general affine matrix: a rotation, a non-uniform scale and a translation.
const VqMatrix kA = {{0.36f, 0.48f, -0.8f, 0.0f, -0.8f, 0.6f, 0.0f, 0.0f, 0.48f, 0.64f, 0.6f, 0.0f,
                      1.5f, -2.0f, 3.25f, 1.0f}};
const VqMatrix kB = {{0.9f, 0.1f, 0.2f, 0.0f, -0.1f, 1.1f, 0.3f, 0.0f, 0.2f, -0.3f, 0.8f, 0.0f,
                      -4.0f, 0.5f, 2.0f, 1.0f}};
// Unit quaternions, so the ":unit" peer, which assumes unit length, can still agree with
// VqQuatToMatrix.
const VqQuat kQ = {0.10259784f, 0.20519567f, 0.30779351f, 0.92338052f};   // unit
const VqQuat kR = {-0.45834924f, 0.57293655f, 0.22917462f, 0.64568598f};  // unit
// A unit axis, so glm::rotate normalising it changes nothing and both sides rotate about the same
// axis.
const VqVector kAxis = {0.26726124f, 0.53452248f, 0.80178373f};           // unit
const VqVector kV = {1.5f, -2.25f, 0.75f};
// The peer normalises its reflection, so the check passes only if VqCalcReflect's result also has
// unit length.
const VqVector kNormal = {0.0f, 1.0f, 0.0f};
const float kAngle = 0.7f;

template <class T>
const float* Floats(const T& value) {
    // Views a record as its float array; Agree is then given the float count: 16 for a matrix, 4
    // for a quaternion and 3 for a vector.
    return reinterpret_cast<const float*>(&value);
}

// Builds the rotation with VqMath itself, so MatrixToQuat and MatrixGetRot start from a pure
// rotation matrix.
VqMatrix RotationOf(const VqQuat& q) {
    VqMatrix m;
    VqQuatToMatrix(&m, &q);
    return m;
}

// Both sides read the same inputs and write the same outputs, through the same timing loop.
// The in-place exports keep transforming a matrix of their own side between calls.
VqMatrix vqMatrix = kA, glmMatrix = kA, outMatrix;
// Output sinks that every timed call overwrites; nothing in this file reads them back, and each
// check uses its own locals.
VqQuat outQuat;
VqVector outVector;
float outFloat;

// Times fn and peer through the same loop with the same arguments.
template <class Fn, class... Args>
std::function<double(long)> Timing(Fn fn, Args... args) {
    // Captures fn and the arguments by value, but the pointer arguments still point at the
    // globals, so every run of the closure reuses the same storage; n is the call count.
    return [=](long n) { return CyclesPerCall(fn, n, args...); };
}

Subject MatrixMulti() {
    return {"VqMatrixMulti", Timing(VqMatrixMulti, &outMatrix, &kA, &kB),
            Timing(GlmMatrixMulti, &outMatrix, &kA, &kB), [] {
                VqMatrix vq, peer;
                VqMatrixMulti(&vq, &kA, &kB);
                GlmMatrixMulti(&peer, &kA, &kB);
                return Agree(Floats(vq), Floats(peer), 16);
            }};
}

using Rotate = void (*)(VqMatrix*, const VqVector*, float);
using Translate = void (*)(VqMatrix*, float, float, float);

// The timed sides keep rotating vqMatrix and glmMatrix from call to call, and both rotate subjects
// share those two matrices. The check instead starts both sides from kA and compares a single
// rotation.
Subject MatrixRotateAxis(const char* name, Rotate peer, bool goal) {
    return {name, Timing(VqMatrixRotateAxis, &vqMatrix, &kAxis, kAngle),
            Timing(peer, &glmMatrix, &kAxis, kAngle),
            [peer] {
                VqMatrix vq = kA, glm = kA;
                VqMatrixRotateAxis(&vq, &kAxis, kAngle);
                peer(&glm, &kAxis, kAngle);
                return Agree(Floats(vq), Floats(glm), 16);
            },
            goal};
}

// Each timed call adds another step of (0.5, -1, 2) to its side's matrix, while the check applies
// one step to kA on each side.
Subject MatrixTranslate(const char* name, Translate peer, bool goal) {
    return {name, Timing(VqMatrixTranslate, &vqMatrix, 0.5f, -1.0f, 2.0f),
            Timing(peer, &glmMatrix, 0.5f, -1.0f, 2.0f),
            [peer] {
                VqMatrix vq = kA, glm = kA;
                VqMatrixTranslate(&vq, 0.5f, -1.0f, 2.0f);
                peer(&glm, 0.5f, -1.0f, 2.0f);
                return Agree(Floats(vq), Floats(glm), 16);
            },
            goal};
}

Subject QuatMulti() {
    return {"VqQuatMulti", Timing(VqQuatMulti, &outQuat, &kQ, &kR),
            Timing(GlmQuatMulti, &outQuat, &kQ, &kR), [] {
                VqQuat vq, peer;
                VqQuatMulti(&vq, &kQ, &kR);
                GlmQuatMulti(&peer, &kQ, &kR);
                return Agree(Floats(vq), Floats(peer), 4);
            }};
}

using ToMatrix = VqMatrix* (*)(VqMatrix*, const VqQuat*);

Subject QuatToMatrix(const char* name, ToMatrix peer, bool goal) {
    return {name, Timing(VqQuatToMatrix, &outMatrix, &kQ), Timing(peer, &outMatrix, &kQ),
            [peer] {
                VqMatrix vq, glm;
                VqQuatToMatrix(&vq, &kQ);
                peer(&glm, &kQ);
                return Agree(Floats(vq), Floats(glm), 16);
            },
            goal};
}

Subject MatrixToQuat() {
    // Static, so the matrix is built once and outlives this function, because the timing closures
    // keep its address.
    static const VqMatrix rotation = RotationOf(kR);
    return {"VqMatrixToQuat", Timing(VqMatrixToQuat, &outQuat, &rotation),
            Timing(GlmMatrixToQuat, &outQuat, &rotation), [] {
                VqQuat vq, peer;
                VqMatrixToQuat(&vq, &rotation);
                GlmMatrixToQuat(&peer, &rotation);
                // kR and -kR give the same rotation, so a result of either sign passes.
                return Agree(Floats(vq), Floats(peer), 4, true);
            }};
}

Subject VectorLength() {
    return {"VqVectorLength", Timing(VqVectorLength, &outFloat, &kV),
            Timing(GlmVectorLength, &outFloat, &kV), [] {
                float vq, peer;
                VqVectorLength(&vq, &kV);
                GlmVectorLength(&peer, &kV);
                return Agree(&vq, &peer, 1);
            }};
}

Subject CalcReflect() {
    return {"VqCalcReflect", Timing(VqCalcReflect, &kV, &kNormal, &outVector),
            Timing(GlmCalcReflect, &kV, &kNormal, &outVector), [] {
                VqVector vq, peer;
                VqCalcReflect(&kV, &kNormal, &vq);
                GlmCalcReflect(&kV, &kNormal, &peer);
                return Agree(Floats(vq), Floats(peer), 3);
            }};
}

// The empty glm closure tests false, so DumpInstructionCounts runs only the VqMath side, and the
// check always passes.
Subject QuatTrackball() {
    return {"VqQuatTrackball",
            Timing(VqQuatTrackball, &outQuat, 1.0f, -0.5f, 0.1f, 0.4f, 0.2f),
            {},
            [] { return true; }};
}

Subject MatrixGetRot() {
    // Static for the same reason as in MatrixToQuat: the timing closure keeps its address.
    static const VqMatrix rotation = RotationOf(kQ);
    return {
        "VqMatrixGetRot", Timing(VqMatrixGetRot, &outVector, &rotation), {}, [] { return true; }};
}

}  // namespace

// Returns a fresh list each time; DumpInstructionCounts runs and dumps the subjects in this order.
std::vector<Subject> MakeSubjects() {
    // The translate and rotate exports compute the whole product, and VqQuatToMatrix the rotation
    // of any quaternion; glm's shortcuts (only the rows that change, a unit quaternion assumed)
    // are shown beside the peer that computes the same result.
    return {MatrixMulti(),
            MatrixRotateAxis("VqMatrixRotateAxis", GlmMatrixRotateAxisFull, true),
            MatrixRotateAxis("VqMatrixRotateAxis:rows", GlmMatrixRotateAxis, false),
            MatrixTranslate("VqMatrixTranslate", GlmMatrixTranslateFull, true),
            MatrixTranslate("VqMatrixTranslate:row", GlmMatrixTranslate, false),
            QuatMulti(),
            QuatToMatrix("VqQuatToMatrix", GlmQuatToMatrixNormalised, true),
            QuatToMatrix("VqQuatToMatrix:unit", GlmQuatToMatrix, false),
            MatrixToQuat(),
            VectorLength(),
            CalcReflect(),
            QuatTrackball(),
            MatrixGetRot()};
}

// Cycles per call of VqCalcLocalF, which takes no arguments, timed through the same loop;
// DumpInstructionCounts counts it last.
double EmptyCallCycles(long calls) { return CyclesPerCall(VqCalcLocalF, calls); }
