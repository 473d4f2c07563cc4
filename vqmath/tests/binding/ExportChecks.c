/*
 * Resolves every VqMath export by name through a caller-supplied lookup and runs one fixed-input
 * check per export, printing a report line for each failure. CheckExportsByName first binds all
 * names into a Bound table. Any unresolved name is reported, and the count is returned before any
 * export is called. Otherwise CheckOne routes each 1-based ordinal to the scalar, vector, matrix
 * or quaternion group. That group casts the bound pointer to the export's signature through CALL
 * and compares the result with hand-worked values. The return value is the number of failures.
 */
#include "ExportChecks.h"

#include <math.h>
#include <string.h>

#include "VqMath.h"

/* Names are in alphabetical order, and an export's ordinal is its index here plus one. Every case
   label below depends on this order, so inserting a name renumbers all exports after it. */
const char* const kVqExportNames[kVqExportCount] = {
    "VqASinLimit",         "VqCalcLocalF",      "VqCalcReflect",       "VqCalcReflectV",
    "VqMathProjectSphere", "VqMatrixCopy",      "VqMatrixFromVector",  "VqMatrixGetPos",
    "VqMatrixGetRot",      "VqMatrixMulti",     "VqMatrixRotateAxis",  "VqMatrixRotateX",
    "VqMatrixRotateXYZ",   "VqMatrixRotateY",   "VqMatrixRotateZ",     "VqMatrixRotateZXY",
    "VqMatrixToQuat",      "VqMatrixTranslate", "VqMatrixTranslateEx", "VqMatrixUnit",
    "VqPlaneFromPoints",   "VqQuatAdd",         "VqQuatDivideReal",    "VqQuatGetAxis",
    "VqQuatGetConjugate",  "VqQuatGetLength",   "VqQuatGetNorm",       "VqQuatGetScalar",
    "VqQuatGetTheta",      "VqQuatGetVector",   "VqQuatIdentity",      "VqQuatMulti",
    "VqQuatMultiReal",     "VqQuatNormalize",   "VqQuatSet",           "VqQuatSub",
    "VqQuatToMatrix",      "VqQuatTrackball",   "VqVectorLength",      "VqVectorSub",
};

/* The bound exports, in ordinal order; each is cast to its own type where it is called. */
typedef struct Bound {
    /* Slot k holds the address found for kVqExportNames[k], or NULL when the lookup failed. */
    VqProc proc[kVqExportCount];
} Bound;

/* Converts the 1-based ordinal to a slot index and casts the generic pointer to the signature
   named at the call site. A wrong type there passes the export the wrong arguments. */
#define CALL(bound, ordinal, type) ((type)(bound)->proc[(ordinal)-1])

static const float kHalfPi = 1.57079637f;
static const float kPi = 3.14159274f;

/* The tolerance is absolute, not relative. From magnitude 16 upward the float spacing exceeds
   1e-6, so there it amounts to exact equality. */
static int Near(float expected, float actual) { return fabsf(expected - actual) <= 1e-6f; }

static int VectorIs(VqVector v, float x, float y, float z) {
    return Near(x, v.x) && Near(y, v.y) && Near(z, v.z);
}

static int QuatIs(VqQuat q, float x, float y, float z, float w) {
    return Near(x, q.x) && Near(y, q.y) && Near(z, q.z) && Near(w, q.w);
}

/* Compares all 16 elements, in storage order, against a flat array. */
static int MatrixIs(const VqMatrix* m, const float* expected) {
    for (int k = 0; k < 16; ++k) {
        if (!Near(expected[k], m->m[k])) {
            return 0;
        }
    }
    return 1;
}

static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

typedef VqMatrix* (*UnitFn)(VqMatrix*);
typedef void (*RotateFn)(VqMatrix*, float);
typedef void (*RotateThreeFn)(VqMatrix*, float, float, float);

/* Ordinal 20 is VqMatrixUnit. Several matrix checks start from its identity, so they also fail if
   it does. */
static VqMatrix UnitOf(const Bound* b) {
    VqMatrix m;
    CALL(b, 20, UnitFn)(&m);
    return m;
}

static VqMatrix RotatedIdentity(const Bound* b, int ordinal, float angle) {
    VqMatrix m = UnitOf(b);
    CALL(b, ordinal, RotateFn)(&m, angle);
    return m;
}

/* Applies the combined rotation once and the three single-axis rotations in turn, each single call
   taking the angle picked by order. memcmp then requires the two matrices to agree to the last
   bit, not merely nearly. */
static int RotateCallsAgree(const Bound* b, int combined, int first, int second, int third,
                            const float angles[3], const int order[3]) {
    VqMatrix together = UnitOf(b), separate = UnitOf(b);
    CALL(b, combined, RotateThreeFn)(&together, angles[0], angles[1], angles[2]);
    CALL(b, first, RotateFn)(&separate, angles[order[0]]);
    CALL(b, second, RotateFn)(&separate, angles[order[1]]);
    CALL(b, third, RotateFn)(&separate, angles[order[2]]);
    return memcmp(&together, &separate, sizeof together) == 0;
}

static int CheckScalars(const Bound* b, int ordinal) {
    switch (ordinal) {
        case 1:
            /* 2 lies above the domain, so the clamp must give exactly kHalfPi. */
            return CALL(b, 1, float (*)(float))(2.0f) == kHalfPi;
        case 2:
            /* The game passes arguments to it; the caller removes them. */
            CALL(b, 2, void (*)(int, float))(7, 1.0f);
            CALL(b, 2, void (*)(void))();
            return 1;
        case 5:
            /* Distance 5 is past radius 1, so the hyperbola branch gives 1/5, compared exactly. */
            return CALL(b, 5, float (*)(float, float, float))(1.0f, 3.0f, 4.0f) == 0.2f;
    }
    return 0;
}

static int CheckVectors(const Bound* b, int ordinal) {
    const VqVector a = {1, 2, 2}, c = {0.5f, 4, -1};
    VqVector out = {0, 0, 0};
    switch (ordinal) {
        case 3: {
            const VqVector v = {1, -1, 0}, n = {0, 1, 0};
            VqVector* r = CALL(b, 3, VqVector * (*)(const VqVector*, const VqVector*, VqVector*))(
                &v, &n, &out);
            return r == &out && VectorIs(out, 0.70710677f, 0.70710677f, 0);
        }
        case 4: {
            const VqVector start = {1, 5, 0}, move = {2, -3, 0};
            /* The plane point (9,9,9) lies off the path, yet the expected hit is still the start. */
            const VqPlane plane = {{9, 9, 9}, {0, 1, 0}};
            VqVector hit, rest, travelled;
            CALL(b, 4,
                 void (*)(const VqVector*, const VqVector*, const VqPlane*, VqVector*, VqVector*,
                          VqVector*))
            (&start, &move, &plane, &hit, &rest, &travelled);
            return VectorIs(hit, 1, 5, 0) && VectorIs(rest, 2, 3, 0) &&
                   VectorIs(travelled, 0, 0, 0);
        }
        case 21: {
            const VqVector p1 = {1, 2, 3}, p2 = {3, 2, 3}, p3 = {1, 5, 3};
            VqPlane plane;
            VqPlane* r = CALL(
                b, 21, VqPlane * (*)(VqPlane*, const VqVector*, const VqVector*, const VqVector*))(
                &plane, &p1, &p2, &p3);
            return r == &plane && VectorIs(plane.point, 1, 2, 3) && VectorIs(plane.normal, 0, 0, 1);
        }
        case 39: {
            float length = 0;
            float* r = CALL(b, 39, float* (*)(float*, const VqVector*))(&length, &a);
            /* |(1,2,2)| = 3, compared exactly. */
            return r == &length && length == 3.0f;
        }
        case 40:
            CALL(b, 40, void (*)(VqVector*, const VqVector*, const VqVector*))(&out, &a, &c);
            /* (1,2,2) − (0.5,4,−1) = (0.5,−2,3). */
            return VectorIs(out, 0.5f, -2, 3);
    }
    return 0;
}

static int CheckMatrices(const Bound* b, int ordinal) {
    static const float kAngles[3] = {0.3f, -1.2f, 2.5f};
    static const float kTranslated[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 8, 21, 33, 1};
    /* A quarter turn about z, with translation (10, 20, 30) in elements 12 to 14. */
    VqMatrix m = {{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1}};
    VqMatrix out;
    VqVector v;
    switch (ordinal) {
        case 6:
            CALL(b, 6, void (*)(VqMatrix*, const VqMatrix*))(&out, &m);
            return memcmp(&out, &m, sizeof m) == 0;
        case 7: {
            VqVector ax = {2, 0, 0}, ay = {0, 3, 0}, az = {0, 0, 4};
            const VqVector pos = {0, 0, 0};
            VqMatrix* r = CALL(
                b, 7, VqMatrix * (*)(VqMatrix*, VqVector*, VqVector*, VqVector*, const VqVector*))(
                &out, &ax, &ay, &az, &pos);
            /* The axis arguments are non-const, and az = (0,0,4) must come back as (0,0,1). So the
               export normalises its axes in place before building an identity. */
            return r == &out && MatrixIs(&out, kIdentity) && VectorIs(az, 0, 0, 1);
        }
        case 8:
            CALL(b, 8, void (*)(VqVector*, const VqMatrix*))(&v, &m);
            return VectorIs(v, 10, 20, 30);
        case 9:
            out = UnitOf(b);
            CALL(b, 9, void (*)(VqVector*, const VqMatrix*))(&v, &out);
            /* From the identity, the check demands a zero vector whose x is negative zero. */
            return VectorIs(v, 0, 0, 0) && signbit(v.x);
        case 10: {
            static const float kSquared[16] = {-1, 0, 0, 0, 0,   -1, 0,  0,
                                               0,  0, 1, 0, -10, 30, 60, 1};
            /* All three arguments alias m. With the translation in the last row, the product's
               translation is (10,20,30)·R + (10,20,30) = (−20,10,30) + (10,20,30) = (−10,30,60).
               The two quarter turns leave −1 in the first two diagonal entries. */
            CALL(b, 10, void (*)(VqMatrix*, const VqMatrix*, const VqMatrix*))(&m, &m, &m);
            return MatrixIs(&m, kSquared);
        }
        case 11: {
            const VqVector z = {0, 0, 1};
            out = UnitOf(b);
            CALL(b, 11, void (*)(VqMatrix*, const VqVector*, float))(&out, &z, kHalfPi);
            /* A quarter turn about z puts exactly 1 at element 1 and −1 at element 4. */
            return out.m[1] == 1.0f && out.m[4] == -1.0f;
        }
        case 12:
            /* Quarter turns about x, y and z must put exactly 1 at elements 6, 8 and 1
               respectively. */
            return RotatedIdentity(b, 12, kHalfPi).m[6] == 1.0f;
        case 13: {
            static const int kInOrder[3] = {0, 1, 2};
            /* The XYZ export must match X, then Y, then Z, each with its own angle. */
            return RotateCallsAgree(b, 13, 12, 14, 15, kAngles, kInOrder);
        }
        case 14:
            return RotatedIdentity(b, 14, kHalfPi).m[8] == 1.0f;
        case 15:
            return RotatedIdentity(b, 15, kHalfPi).m[1] == 1.0f;
        case 16: {
            static const int kZThenXThenY[3] = {2, 0, 1};
            /* The ZXY export must match Z with angles[2], then X with angles[0], then Y with
               angles[1]. */
            return RotateCallsAgree(b, 16, 15, 12, 14, kAngles, kZThenXThenY);
        }
        case 18:
            /* The offset is applied in the matrix's own frame: (1,2,3)·R = (−2,1,3), and adding
               (10,20,30) gives (8,21,33). */
            CALL(b, 18, void (*)(VqMatrix*, float, float, float))(&m, 1, 2, 3);
            return MatrixIs(&m, kTranslated);
        case 19: {
            const VqVector by = {1, 2, 3};
            CALL(b, 19, void (*)(VqMatrix*, const VqVector*))(&m, &by);
            return MatrixIs(&m, kTranslated);
        }
        case 20:
            /* Called on the non-identity m, so every element must be overwritten. */
            return CALL(b, 20, UnitFn)(&m) == &m && MatrixIs(&m, kIdentity);
    }
    return 0;
}

typedef VqQuat* (*QuatBinaryFn)(VqQuat*, const VqQuat*, const VqQuat*);
typedef VqQuat* (*QuatUnaryFn)(VqQuat*, const VqQuat*);
typedef float (*QuatScalarFn)(const VqQuat*);

static int CheckQuats(const Bound* b, int ordinal) {
    const VqQuat sample = {0.1f, 0.2f, 0.3f, 0.9f}, pure = {3, 4, 0, 5};
    const VqQuat i = {1, 0, 0, 0}, j = {0, 1, 0, 0};
    VqQuat out = {0, 0, 0, 0};
    VqVector v;
    VqMatrix m;
    switch (ordinal) {
        case 17: {
            VqMatrix diagonal = {{-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}};
            /* The diagonal (−1,−1,−1,1) is expected to give (0, 0.70710677, 0, 0). */
            return CALL(b, 17, VqQuat * (*)(VqQuat*, const VqMatrix*))(&out, &diagonal) == &out &&
                   QuatIs(out, 0, 0.70710677f, 0, 0);
        }
        case 22:
            return CALL(b, 22, QuatBinaryFn)(&out, &sample, &pure) == &out &&
                   QuatIs(out, 3.1f, 4.2f, 0.3f, 5.9f);
        case 23:
            return CALL(b, 23, VqQuat * (*)(VqQuat*, const VqQuat*, float))(&out, &pure, 2) ==
                       &out &&
                   QuatIs(out, 1.5f, 2, 0, 2.5f);
        case 24: {
            const VqQuat q = {0.3f, 0, 0, 0};
            /* A pure x quaternion of length 0.3 gives the unit axis (1,0,0). */
            return CALL(b, 24, VqVector * (*)(VqVector*, const VqQuat*))(&v, &q) == &v &&
                   VectorIs(v, 1, 0, 0);
        }
        case 25:
            return CALL(b, 25, QuatUnaryFn)(&out, &sample) == &out &&
                   QuatIs(out, -0.1f, -0.2f, -0.3f, 0.9f);
        case 26:
            /* |(3,4,0,5)| = √50. */
            return Near(7.0710678f, CALL(b, 26, QuatScalarFn)(&pure));
        case 27:
            /* The norm is the squared length, 9 + 16 + 25 = 50, compared exactly. */
            return CALL(b, 27, QuatScalarFn)(&pure) == 50.0f;
        case 28:
            return CALL(b, 28, QuatScalarFn)(&sample) == 0.9f;
        case 29:
            /* j has w = 0, and its angle must equal kPi exactly. */
            return CALL(b, 29, QuatScalarFn)(&j) == kPi;
        case 30:
            return CALL(b, 30, VqVector * (*)(VqVector*, const VqQuat*))(&v, &sample) == &v &&
                   VectorIs(v, 0.1f, 0.2f, 0.3f);
        case 31:
            return CALL(b, 31, VqQuat * (*)(VqQuat*))(&out) == &out && QuatIs(out, 0, 0, 0, 1);
        case 32:
            /* i·j = k. */
            return CALL(b, 32, QuatBinaryFn)(&out, &i, &j) == &out && QuatIs(out, 0, 0, 1, 0);
        case 33:
            /* The scalar comes before the quaternion here, unlike ordinal 23. */
            return CALL(b, 33, VqQuat * (*)(VqQuat*, float, const VqQuat*))(&out, 2, &pure) ==
                       &out &&
                   QuatIs(out, 6, 8, 0, 10);
        case 34:
            return CALL(b, 34, QuatUnaryFn)(&out, &pure) == &out && QuatIs(out, 0.6f, 0.8f, 0, 0);
        case 35:
            /* The first float lands in w, so (1,2,3,4) becomes x=2, y=3, z=4, w=1. */
            return CALL(b, 35, VqQuat * (*)(VqQuat*, float, float, float, float))(&out, 1, 2, 3,
                                                                                  4) == &out &&
                   QuatIs(out, 2, 3, 4, 1);
        case 36:
            return CALL(b, 36, QuatBinaryFn)(&out, &pure, &sample) == &out &&
                   QuatIs(out, 2.9f, 3.8f, -0.3f, 4.1f);
        case 37: {
            const VqQuat zero = {0, 0, 0, 0};
            /* A zero quaternion yields the identity matrix. */
            return CALL(b, 37, VqMatrix * (*)(VqMatrix*, const VqQuat*))(&m, &zero) == &m &&
                   MatrixIs(&m, kIdentity);
        }
        case 38:
            /* Uses the same drag across the centre as the trackball test, about (0, √(7/8), 0,
               √(1/2)). */
            return CALL(b, 38, VqQuat * (*)(VqQuat*, float, float, float, float, float))(
                       &out, 1, -0.5f, 0, 0.5f, 0) == &out &&
                   QuatIs(out, 0, 0.93541431f, 0, 0.70710683f);
    }
    return 0;
}

static int CheckOne(const Bound* b, int ordinal) {
    switch (ordinal) {
        case 1:
        case 2:
        case 5:
            return CheckScalars(b, ordinal);
        case 3:
        case 4:
        case 21:
        case 39:
        case 40:
            return CheckVectors(b, ordinal);
    }
    /* Ordinals 6 to 20 are matrix functions, except 17, VqMatrixToQuat, which returns a
       quaternion. */
    if (ordinal >= 6 && ordinal <= 20 && ordinal != 17) {
        return CheckMatrices(b, ordinal);
    }
    /* Everything else, including 17, goes to CheckQuats. Its fallback return of 0 counts any
       unhandled ordinal as a failure. */
    return CheckQuats(b, ordinal);
}

int CheckExportsByName(VqLookup lookup, void* library, FILE* report) {
    Bound bound;
    int failures = 0;
    for (int k = 0; k < kVqExportCount; ++k) {
        bound.proc[k] = lookup(library, kVqExportNames[k]);
        if (bound.proc[k] == NULL) {
            fprintf(report, "%s: not exported\n", kVqExportNames[k]);
            ++failures;
        }
    }
    /* Returns before calling anything when a name is missing, because the checks would otherwise
       call through a NULL slot. */
    if (failures > 0) {
        return failures;
    }
    for (int k = 0; k < kVqExportCount; ++k) {
        /* Ordinals are 1-based, so slot k is checked as ordinal k + 1. */
        if (!CheckOne(&bound, k + 1)) {
            fprintf(report, "%s: unexpected result\n", kVqExportNames[k]);
            ++failures;
        }
    }
    return failures;
}
