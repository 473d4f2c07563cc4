#include <algorithm>
#include <cmath>
#include <limits>

#include "FloatExpect.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

VqMatrix Rows(std::initializer_list<float> elements) {
    VqMatrix m;
    std::copy(elements.begin(), elements.end(), m.m);
    return m;
}

TEST(VqMatrixUnit, BuildsTheIdentityAndReturnsItsArgument) {
    VqMatrix m = Rows({kNaN, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(&m, VqMatrixUnit(&m));
    ExpectSameMatrix(Rows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), m);
}

TEST(VqMatrixCopy, CopiesAllSixteenElementsAlsoOntoItself) {
    const VqMatrix src = Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, kNaN, -0.0f});
    VqMatrix dst = Identity();
    VqMatrixCopy(&dst, &src);
    ExpectSameMatrix(src, dst);
    VqMatrixCopy(&dst, &dst);
    ExpectSameMatrix(src, dst);
}

TEST(VqMatrixMulti, AppliesTheLeftFactorFirstAndMayOverwriteEitherFactor) {
    const VqMatrix a = Rows({1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1});
    const VqMatrix b = Rows({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 5, 1});
    VqMatrix out;
    VqMatrixMulti(&out, &a, &b);
    ExpectSameMatrix(Rows({-2, 1, 0, 0, -1, 0, 0, 0, 0, 0, 2, 0, 0, 3, 5, 1}), out);

    VqMatrix left = a, right = b;
    VqMatrixMulti(&left, &left, &b);
    VqMatrixMulti(&right, &a, &right);
    ExpectSameMatrix(out, left);
    ExpectSameMatrix(out, right);
}

TEST(VqMatrixMulti, SquaresAMatrixGivenAsAllThreeArguments) {
    const VqMatrix m = Rows({0.5f, 1, -2, 0, 3, 0.25f, 1, 0, -1, 2, 4, 0, 7, -3, 0.5f, 1});
    VqMatrix expected;
    VqMatrixMulti(&expected, &m, &m);
    VqMatrix squared = m;
    VqMatrixMulti(&squared, &squared, &squared);
    ExpectSameMatrix(expected, squared);
    EXPECT_SAME_FLOAT(0.5f * 0.5f + 1 * 3 + -2 * -1, squared.m[0]);
}

TEST(VqMatrixTranslate, MovesAlongTheMatrixOwnAxes) {
    const VqMatrix m = Rows({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1});
    const VqMatrix expected = Rows({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 8, 21, 33, 1});
    VqMatrix byFloats = m, byVector = m;
    VqMatrixTranslate(&byFloats, 1, 2, 3);
    const VqVector v = {1, 2, 3};
    VqMatrixTranslateEx(&byVector, &v);
    ExpectSameMatrix(expected, byFloats);
    ExpectSameMatrix(expected, byVector);
}

TEST(VqMatrixRotateZ, QuarterTurnOfTheIdentityRoundsAsStored) {
    VqMatrix m = Identity();
    VqMatrixRotateZ(&m, kHalfPiF);
    const float c = Rounded(std::cos(static_cast<double>(kHalfPiF)));
    EXPECT_LT(c, 0.0f);
    EXPECT_NEAR(-4.4e-8f, c, 1e-9f);
    const float belowOne = std::nextafter(1.0f, 0.0f);
    ExpectSameMatrix(Rows({c, 1, 0, 0, -1, c, 0, 0, 0, 0, belowOne, 0, 0, 0, 0, 1}), m);
}

TEST(VqMatrixRotate, PositiveAnglesTurnTheNextAxisTowardTheOneAfter) {
    struct Case {
        const char* name;
        void (*rotate)(VqMatrix*, float);
        int movedRow;
        VqVector image;
    };
    const Case cases[] = {
        {"about x, y toward z", VqMatrixRotateX, 1, {0, 0, 1}},
        {"about y, z toward x", VqMatrixRotateY, 2, {1, 0, 0}},
        {"about z, x toward y", VqMatrixRotateZ, 0, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqMatrix m = Identity();
        c.rotate(&m, kHalfPiF);
        const float* row = &m.m[4 * c.movedRow];
        ExpectVectorNear(c.image, {row[0], row[1], row[2]}, 1e-7f);
    }
}

TEST(VqMatrixRotateAxis, MultipliesOnTheLeftSoTheTranslationRowStays) {
    VqMatrix m = Identity();
    VqMatrixTranslate(&m, 4, 5, 6);
    const VqVector axis = {0.6f, 0.0f, 0.8f};
    VqMatrixRotateAxis(&m, &axis, 0.7f);
    EXPECT_SAME_FLOAT(4.0f, m.m[12]);
    EXPECT_SAME_FLOAT(5.0f, m.m[13]);
    EXPECT_SAME_FLOAT(6.0f, m.m[14]);
    // The axis itself is the rotation's fixed row vector.
    const float* r = m.m;
    EXPECT_NEAR(0.6f, 0.6f * r[0] + 0.8f * r[8], 1e-6f);
    EXPECT_NEAR(0.8f, 0.6f * r[2] + 0.8f * r[10], 1e-6f);
}

TEST(VqMatrixRotateAxis, NonUnitAxisFollowsTheFormulaAllTheSame) {
    VqMatrix m = Identity();
    const VqVector axis = {0.0f, 0.0f, 2.0f};
    VqMatrixRotateAxis(&m, &axis, kPiF);
    // c + t * 4 with c = -1 and t = 2.
    EXPECT_SAME_FLOAT(7.0f, m.m[10]);
}

TEST(VqMatrixRotateXYZ, EqualsItsSingleAxisCalls) {
    const float angleX = 0.3f, angleY = -1.2f, angleZ = 2.5f;
    VqMatrix start = Identity();
    VqMatrixTranslate(&start, 1, -2, 3);
    VqMatrixRotateY(&start, 0.4f);

    VqMatrix xyz = start, xyzCalls = start;
    VqMatrixRotateXYZ(&xyz, angleX, angleY, angleZ);
    VqMatrixRotateX(&xyzCalls, angleX);
    VqMatrixRotateY(&xyzCalls, angleY);
    VqMatrixRotateZ(&xyzCalls, angleZ);
    ExpectSameMatrix(xyzCalls, xyz);

    VqMatrix zxy = start, zxyCalls = start;
    VqMatrixRotateZXY(&zxy, angleX, angleY, angleZ);
    VqMatrixRotateZ(&zxyCalls, angleZ);
    VqMatrixRotateX(&zxyCalls, angleX);
    VqMatrixRotateY(&zxyCalls, angleY);
    ExpectSameMatrix(zxyCalls, zxy);
}

TEST(VqMatrixFromVector, NormalisesTheCallersAxesInPlace) {
    VqVector axisX = {2, 0, 0}, axisY = {0, 3, 0}, axisZ = {0, 0, 4};
    const VqVector pos = {5, 6, 7};
    VqMatrix out;
    EXPECT_EQ(&out, VqMatrixFromVector(&out, &axisX, &axisY, &axisZ, &pos));
    ExpectSameMatrix(Rows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}), out);
    ExpectSameVector({1, 0, 0}, axisX);
    ExpectSameVector({0, 1, 0}, axisY);
    ExpectSameVector({0, 0, 1}, axisZ);
    ExpectSameVector({5, 6, 7}, pos);
}

TEST(VqMatrixFromVector, KeepsSkewAxesAndAZeroAxis) {
    VqVector axisX = {3, 4, 0}, axisY = {3, 4, 0}, axisZ = {0, 0, 0};
    const VqVector pos = {0, 0, 0};
    VqMatrix out;
    VqMatrixFromVector(&out, &axisX, &axisY, &axisZ, &pos);
    ExpectSameMatrix(Rows({0.6f, 0.8f, 0, 0, 0.6f, 0.8f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), out);
}

TEST(VqMatrixGetRot, BranchesOnTheCosineSigns) {
    struct Case {
        const char* name;
        float y, x, z;  // applied to the identity in this order
        VqVector expected;
    };
    const Case cases[] = {
        {"identity gives the arcsine of -0", 0, 0, 0, {-0.0f, 0.0f, 0.0f}},
        {"half turn about y takes the pi branch", kPiF, 0, 0, {-0.0f, kPiF, 0.0f}},
        {"x at -pi/2 takes both pi branches", 0, -kHalfPiF, 0, {-kHalfPiF, kPiF, kPiF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqMatrix m = Identity();
        VqMatrixRotateY(&m, c.y);
        VqMatrixRotateX(&m, c.x);
        VqMatrixRotateZ(&m, c.z);
        VqVector out;
        VqMatrixGetRot(&out, &m);
        ExpectSameVector(c.expected, out);
    }
}

TEST(VqMatrixGetRot, RecoversTheAnglesOfRyThenRxThenRz) {
    VqMatrix m = Identity();
    VqMatrixRotateY(&m, 0.5f);
    VqMatrixRotateX(&m, 0.3f);
    VqMatrixRotateZ(&m, 0.7f);
    VqVector out;
    VqMatrixGetRot(&out, &m);
    ExpectVectorNear({0.3f, 0.5f, 0.7f}, out, 2e-7f);
}

TEST(VqMatrixGetRot, DegenerateElementsStayFiniteOrAllNaN) {
    VqMatrix tilted = Identity();
    tilted.m[9] = 2.0f;
    tilted.m[8] = 0.5f;
    VqVector out;
    VqMatrixGetRot(&out, &tilted);
    EXPECT_SAME_FLOAT(-kHalfPiF, out.x);
    EXPECT_TRUE(std::isfinite(out.y) && std::isfinite(out.z));

    VqMatrix broken = Identity();
    broken.m[9] = kNaN;
    VqMatrixGetRot(&out, &broken);
    EXPECT_TRUE(std::isnan(out.x) && std::isnan(out.y) && std::isnan(out.z));
}

TEST(VqMatrixGetPos, ReadsOnlyTheTranslation) {
    VqMatrix m;
    std::fill(m.m, m.m + 16, kNaN);
    m.m[12] = 1.5f;
    m.m[13] = -2.0f;
    m.m[14] = 3.0f;
    VqVector out;
    VqMatrixGetPos(&out, &m);
    ExpectSameVector({1.5f, -2.0f, 3.0f}, out);
}

}  // namespace
