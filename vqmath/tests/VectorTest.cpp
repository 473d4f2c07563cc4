/*
 * Checks the vector, plane and reflection exports. Each writes through its output pointer, and
 * most return that pointer. Several cases pass one object as both input and output, which shows
 * that every input is read before it is overwritten. VqCalcReflectV is checked against
 * VqCalcReflect, whose normalised mirror direction it scales by the length of the move.
 */
#include <cmath>
#include <limits>

#include "FloatExpect.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(VqVectorSub, SubtractsComponentwiseAlsoInPlace) {
    const VqVector a = {1.5f, -2.0f, 3.25f}, b = {0.5f, 4.0f, -1.0f};
    VqVector out;
    VqVectorSub(&out, &a, &b);
    ExpectSameVector({1.0f, -6.0f, 4.25f}, out);

    // An output that aliases either operand must give the same result as a separate output.
    VqVector inPlace = a;
    VqVectorSub(&inPlace, &inPlace, &b);
    ExpectSameVector(out, inPlace);
    VqVector subtrahend = b;
    VqVectorSub(&subtrahend, &a, &subtrahend);
    ExpectSameVector(out, subtrahend);
}

TEST(VqVectorLength, StoresTheLengthAndReturnsItsPointer) {
    const VqVector v = {1.0f, 2.0f, 2.0f};
    float length = 0.0f;
    EXPECT_EQ(&length, VqVectorLength(&length, &v));
    EXPECT_SAME_FLOAT(3.0f, length);
}

TEST(VqPlaneFromPoints, KeepsTheFirstPointAndTakesTheUnitNormalOfTheTurn) {
    // The edges p2 − p1 = (2,0,0) and p3 − p1 = (0,3,0) cross to (0,0,6), which normalises to
    // (0,0,1). Swapping p2 and p3 turns the cross product to −z.
    const VqVector p1 = {1.0f, 2.0f, 3.0f}, p2 = {3.0f, 2.0f, 3.0f}, p3 = {1.0f, 5.0f, 3.0f};
    VqPlane plane;
    EXPECT_EQ(&plane, VqPlaneFromPoints(&plane, &p1, &p2, &p3));
    ExpectSameVector(p1, plane.point);
    ExpectSameVector({0.0f, 0.0f, 1.0f}, plane.normal);

    VqPlaneFromPoints(&plane, &p1, &p3, &p2);
    ExpectSameVector(p1, plane.point);
    ExpectVectorEq({0.0f, 0.0f, -1.0f}, plane.normal);
}

TEST(VqPlaneFromPoints, SlantedPlaneHasAUnitNormalOrthogonalToItsEdges) {
    const VqVector p1 = {0.5f, -1.0f, 2.0f}, p2 = {3.0f, 1.0f, -2.0f}, p3 = {-1.0f, 4.0f, 0.25f};
    VqPlane plane;
    VqPlaneFromPoints(&plane, &p1, &p2, &p3);
    const VqVector& n = plane.normal;
    EXPECT_NEAR(1.0f, std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1e-6f);
    for (const VqVector* p : {&p2, &p3}) {
        const float along = (p->x - p1.x) * n.x + (p->y - p1.y) * n.y + (p->z - p1.z) * n.z;
        EXPECT_NEAR(0.0f, along, 1e-5f);
    }
}

TEST(VqPlaneFromPoints, OutputMayBeOneOfThePoints) {
    const VqVector p1 = {0.5f, -1.0f, 2.0f}, p2 = {3.0f, 1.0f, -2.0f}, p3 = {-1.0f, 4.0f, 0.25f};
    VqPlane expected;
    VqPlaneFromPoints(&expected, &p1, &p2, &p3);

    // The plane's own point and normal fields are passed as p1 and p2. The result matches only if
    // both are read before either is written.
    VqPlane shared = {p1, p2};
    EXPECT_EQ(&shared, VqPlaneFromPoints(&shared, &shared.point, &shared.normal, &p3));
    ExpectSameVector(expected.point, shared.point);
    ExpectSameVector(expected.normal, shared.normal);
}

TEST(VqPlaneFromPoints, CollinearPointsGiveAZeroNormal) {
    const VqVector p1 = {0.0f, 0.0f, 0.0f}, p2 = {1.0f, 1.0f, 1.0f}, p3 = {2.0f, 2.0f, 2.0f};
    VqPlane plane;
    VqPlaneFromPoints(&plane, &p1, &p2, &p3);
    // A zero tolerance demands an exact zero normal, so normalising a zero cross product must
    // yield zeros and not NaN.
    ExpectVectorNear({0.0f, 0.0f, 0.0f}, plane.normal, 0.0f);
}

TEST(VqCalcLocalF, ChangesNothingWhateverItIsPassed) {
    VqVector v = {1.0f, 2.0f, 3.0f};
    // v is passed as the first argument so that any write through it would show up. The cast call
    // depends on the caller popping the arguments.
    VqCalcLocalF();
    // The game calls it with arguments; the caller removes them again.
    reinterpret_cast<void (*)(VqVector*, float)> (&VqCalcLocalF)(&v, 2.0f);
    ExpectSameVector({1.0f, 2.0f, 3.0f}, v);
}

TEST(VqCalcReflect, MirrorsAboutTheNormalAndNormalises) {
    struct Case {
        const char* name;
        VqVector v, n, expected;
    };
    const float s = Rounded(std::sqrt(0.5));
    const float r = Rounded(1.0 / std::sqrt(206.0));
    // The result is v − 2(v·n)n, normalised. Traced for the second row: v·n = −4, so v + 8n = (3,
    // 14, 1), divided by √206. A zero normal leaves v to be normalised alone, and a zero v stays
    // zero.
    const Case cases[] = {
        {"off the floor", {1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {s, s, 0.0f}},
        {"non-unit normal is used unchanged",
         {3.0f, -2.0f, 1.0f},
         {0.0f, 2.0f, 0.0f},
         {3.0f * r, 14.0f * r, r}},
        {"zero normal gives the unit direction", {0.0f, 3.0f, 4.0f}, {0, 0, 0}, {0, 0.6f, 0.8f}},
        {"zero direction stays zero", {0, 0, 0}, {0.0f, 1.0f, 0.0f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqVector out;
        EXPECT_EQ(&out, VqCalcReflect(&c.v, &c.n, &out));
        ExpectVectorEq(c.expected, out);

        // An output that aliases v or n must reproduce the result already computed into a separate
        // output.
        VqVector overV = c.v, overN = c.n;
        EXPECT_EQ(&overV, VqCalcReflect(&overV, &c.n, &overV));
        EXPECT_EQ(&overN, VqCalcReflect(&c.v, &overN, &overN));
        ExpectSameVector(out, overV);
        ExpectSameVector(out, overN);
    }
}

TEST(VqCalcReflectV, BouncesTheWholeMoveFromTheStart) {
    const VqVector start = {1.0f, 5.0f, 0.0f}, move = {2.0f, -3.0f, 0.0f};
    // First a NaN plane point, then a far-off one; neither changes hit, rest or travelled, so only
    // the normal is read. In both calls hit is the start and travelled is zero.
    VqPlane plane = {{kNaN, kNaN, kNaN}, {0.0f, 1.0f, 0.0f}};
    VqVector hit, rest, travelled;
    VqCalcReflectV(&start, &move, &plane, &hit, &rest, &travelled);
    ExpectSameVector(start, hit);
    // (2, −3, 0) mirrored in an upward normal is (2, 3, 0)/√13, rescaled by |move| = √13.
    ExpectVectorEq({2.0f, 3.0f, 0.0f}, rest);
    ExpectVectorNear({0.0f, 0.0f, 0.0f}, travelled, 0.0f);

    plane.point = {-7.0f, 100.0f, 3.0f};
    VqVector hit2, rest2, travelled2;
    VqCalcReflectV(&start, &move, &plane, &hit2, &rest2, &travelled2);
    ExpectSameVector(hit, hit2);
    ExpectSameVector(rest, rest2);
    ExpectSameVector(travelled, travelled2);
    // Neither input vector is modified.
    ExpectSameVector({1.0f, 5.0f, 0.0f}, start);
    ExpectSameVector({2.0f, -3.0f, 0.0f}, move);
}

TEST(VqCalcReflectV, ScalesTheReflectedDirectionByTheLengthOfTheMove) {
    // A slanted, non-unit normal: rest is the unit reflection scaled to |move|.
    const VqVector start = {-3.5f, 0.25f, 8.0f}, move = {0.3f, -1.7f, 2.2f};
    const VqPlane plane = {{0, 0, 0}, {0.0f, 0.6f, 0.8f}};
    VqVector hit, rest, travelled, unit;
    VqCalcReflectV(&start, &move, &plane, &hit, &rest, &travelled);
    VqCalcReflect(&move, &plane.normal, &unit);
    const float length = std::sqrt(0.09f + 1.7f * 1.7f + 2.2f * 2.2f);
    ExpectSameVector(start, hit);
    ExpectVectorNear({unit.x * length, unit.y * length, unit.z * length}, rest, 1e-6f);
    ExpectVectorNear({0.0f, 0.0f, 0.0f}, travelled, 0.0f);
}

TEST(VqCalcReflectV, ZeroMoveStaysAtTheStart) {
    const VqVector start = {1.0f, 5.0f, -2.0f}, move = {0.0f, 0.0f, 0.0f};
    const VqPlane plane = {{0, 0, 0}, {0.0f, 1.0f, 0.0f}};
    // A zero move gives a zero rest without NaN, because the zero mirror direction is scaled by a
    // zero length.
    VqVector hit = {kNaN, kNaN, kNaN}, rest, travelled;
    VqCalcReflectV(&start, &move, &plane, &hit, &rest, &travelled);
    ExpectSameVector(start, hit);
    ExpectVectorNear({0.0f, 0.0f, 0.0f}, rest, 0.0f);
    ExpectVectorNear({0.0f, 0.0f, 0.0f}, travelled, 0.0f);
}

}  // namespace
