#include <cmath>
#include <cstring>
#include <limits>

#include "FloatExpect.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const VqQuat kSample = {0.1f, 0.2f, 0.3f, 0.9f};

TEST(VqQuatSet, TakesTheScalarFirstAndStoresItLast) {
    VqQuat out;
    EXPECT_EQ(&out, VqQuatSet(&out, 1, 2, 3, 4));
    float memory[4];
    std::memcpy(memory, &out, sizeof memory);
    EXPECT_SAME_FLOAT(2.0f, memory[0]);
    EXPECT_SAME_FLOAT(3.0f, memory[1]);
    EXPECT_SAME_FLOAT(4.0f, memory[2]);
    EXPECT_SAME_FLOAT(1.0f, memory[3]);
}

TEST(VqQuatIdentity, IsTheUnitScalar) {
    VqQuat out = {kNaN, kNaN, kNaN, kNaN};
    EXPECT_EQ(&out, VqQuatIdentity(&out));
    ExpectSameQuat({0, 0, 0, 1}, out);
}

TEST(VqQuat, NormLengthAndAngleOfASample) {
    const float norm = VqQuatGetNorm(&kSample);
    EXPECT_WITHIN_ULPS(Rounded(((0.9 * 0.9f + 0.1 * 0.1f) + 0.2 * 0.2f) + 0.3 * 0.3f), norm,
                       kSumOfSquaresUlps);
    EXPECT_FLOAT_EQ(0.95f, norm);
    EXPECT_SAME_FLOAT(Rounded(std::sqrt(static_cast<double>(norm))), VqQuatGetLength(&kSample));
    const float halfAngle = Rounded(std::acos(static_cast<double>(0.9f)));
    EXPECT_SAME_FLOAT(2.0f * halfAngle, VqQuatGetTheta(&kSample));
    EXPECT_SAME_FLOAT(0.9f, VqQuatGetScalar(&kSample));
}

TEST(VqQuatGetTheta, IsNaNOutsideTheUnitRange) {
    const VqQuat q = {0, 0, 0, 1.5f};
    EXPECT_TRUE(std::isnan(VqQuatGetTheta(&q)));
    const VqQuat halfTurn = {0, 0, 1, 0};
    EXPECT_SAME_FLOAT(kPiF, VqQuatGetTheta(&halfTurn));
}

TEST(VqQuatGetVector, CopiesTheVectorPartAlsoOntoItsOwnQuaternion) {
    VqVector out;
    EXPECT_EQ(&out, VqQuatGetVector(&out, &kSample));
    ExpectSameVector({0.1f, 0.2f, 0.3f}, out);
    VqQuat q = kSample;
    auto* overlaid = reinterpret_cast<VqVector*>(&q);
    EXPECT_EQ(overlaid, VqQuatGetVector(overlaid, &q));
    ExpectSameQuat(kSample, q);
}

TEST(VqQuatGetConjugate, NegatesTheVectorPart) {
    VqQuat out;
    EXPECT_EQ(&out, VqQuatGetConjugate(&out, &kSample));
    ExpectSameQuat({-0.1f, -0.2f, -0.3f, 0.9f}, out);

    VqQuat q = kSample;
    EXPECT_EQ(&q, VqQuatGetConjugate(&q, &q));
    ExpectSameQuat(out, q);

    VqQuat product;
    VqQuatMulti(&product, &kSample, &out);
    ExpectQuatNear({0, 0, 0, VqQuatGetNorm(&kSample)}, product, 1e-7f);
}

TEST(VqQuat, ComponentwiseArithmetic) {
    const VqQuat a = {1.5f, -2.0f, 0.25f, 3.0f}, b = {0.5f, 4.0f, -1.0f, -2.0f};
    VqQuat out;
    EXPECT_EQ(&out, VqQuatAdd(&out, &a, &b));
    ExpectSameQuat({2.0f, 2.0f, -0.75f, 1.0f}, out);
    EXPECT_EQ(&out, VqQuatSub(&out, &a, &b));
    ExpectSameQuat({1.0f, -6.0f, 1.25f, 5.0f}, out);
    EXPECT_EQ(&out, VqQuatMultiReal(&out, -2.0f, &a));
    ExpectSameQuat({-3.0f, 4.0f, -0.5f, -6.0f}, out);
    EXPECT_EQ(&out, VqQuatDivideReal(&out, &a, 4.0f));
    ExpectSameQuat({0.375f, -0.5f, 0.0625f, 0.75f}, out);
    // Four divisions: 1/3 rounded, unlike a multiplication by 1/3 rounded.
    const VqQuat ones = {1, 2, 5, 10};
    VqQuatDivideReal(&out, &ones, 3.0f);
    ExpectSameQuat({1.0f / 3.0f, 2.0f / 3.0f, 5.0f / 3.0f, 10.0f / 3.0f}, out);
}

TEST(VqQuat, ArithmeticMayOverwriteItsInputs) {
    struct Case {
        const char* name;
        VqQuat* (*apply)(VqQuat* out, const VqQuat* a, const VqQuat* b);
    };
    const Case cases[] = {
        {"add", VqQuatAdd},
        {"sub", VqQuatSub},
        {"multiply by a real", [](VqQuat* out, const VqQuat* a,
                                  const VqQuat* b) { return VqQuatMultiReal(out, b->y, a); }},
        {"divide by a real", [](VqQuat* out, const VqQuat* a,
                                const VqQuat* b) { return VqQuatDivideReal(out, a, b->y); }},
    };
    const VqQuat a = {0.1f, -0.7f, 1.3f, 0.9f}, b = {-0.4f, 0.3f, 0.2f, 2.7f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqQuat separate;
        c.apply(&separate, &a, &b);
        VqQuat overA = a, overB = b;
        EXPECT_EQ(&overA, c.apply(&overA, &overA, &b));
        ExpectSameQuat(separate, overA);
        EXPECT_EQ(&overB, c.apply(&overB, &a, &overB));
        ExpectSameQuat(separate, overB);

        VqQuat both, overBoth = b;
        c.apply(&both, &b, &b);
        c.apply(&overBoth, &overBoth, &overBoth);
        ExpectSameQuat(both, overBoth);
    }
}

TEST(VqQuatDivideReal, ByZeroGivesInfinitiesAndNaNs) {
    const VqQuat q = {1, -2, 0, 0};
    VqQuat out;
    VqQuatDivideReal(&out, &q, 0.0f);
    const float inf = std::numeric_limits<float>::infinity();
    ExpectSameQuat({inf, -inf, kNaN, kNaN}, out);
}

TEST(VqQuatMulti, HamiltonProductWithTheLeftFactorFirst) {
    const VqQuat b = {-0.4f, 0.5f, 0.2f, 0.7f};
    VqQuat ab, ba;
    EXPECT_EQ(&ab, VqQuatMulti(&ab, &kSample, &b));
    ExpectQuatNear({-0.4f, 0.45f, 0.52f, 0.51f}, ab, 1e-7f);
    VqQuatMulti(&ba, &b, &kSample);
    ExpectQuatNear({-0.18f, 0.73f, 0.26f, 0.51f}, ba, 1e-7f);

    const VqQuat i = {1, 0, 0, 0}, j = {0, 1, 0, 0};
    VqQuat k;
    VqQuatMulti(&k, &i, &j);
    ExpectSameQuat({0, 0, 1, 0}, k);
}

TEST(VqQuatGetAxis, DividesByTheFullLength) {
    struct Case {
        const char* name;
        VqQuat q;
        VqVector expected;
    };
    const float length = Rounded(std::sqrt(static_cast<double>(VqQuatGetNorm(&kSample))));
    const Case cases[] = {
        {"identity", {0, 0, 0, 1}, {0, 0, 0}},
        {"shorter than the threshold", {1e-5f, 0, 0, 5e-5f}, {0, 0, 0}},
        {"zero", {0, 0, 0, 0}, {0, 0, 0}},
        {"pure", {0.3f, 0, 0, 0}, {1, 0, 0}},
        {"sample, w included in the length",
         kSample,
         {Rounded(0.1f / static_cast<double>(length)), Rounded(0.2f / static_cast<double>(length)),
          Rounded(0.3f / static_cast<double>(length))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqVector out;
        EXPECT_EQ(&out, VqQuatGetAxis(&out, &c.q));
        ExpectSameVector(c.expected, out);

        VqQuat q = c.q;
        auto* overlaid = reinterpret_cast<VqVector*>(&q);
        EXPECT_EQ(overlaid, VqQuatGetAxis(overlaid, &q));
        ExpectSameVector(out, *overlaid);
    }
}

TEST(VqQuatNormalize, DropsTheScalarPart) {
    const VqQuat q = {3, 4, 0, 5};
    VqQuat out;
    EXPECT_EQ(&out, VqQuatNormalize(&out, &q));
    ExpectSameQuat({0.6f, 0.8f, 0, 0}, out);
    VqQuat inPlace = q;
    VqQuatNormalize(&inPlace, &inPlace);
    ExpectSameQuat(out, inPlace);

    const VqQuat scalar = {0, 0, 0, 1};
    VqQuatNormalize(&out, &scalar);
    ExpectSameQuat({kNaN, kNaN, kNaN, kNaN}, out);
}

TEST(VqQuatToMatrix, ScalesByTwoOverTheNorm) {
    VqMatrix out;
    EXPECT_EQ(&out, VqQuatToMatrix(&out, &kSample));
    const double f = Rounded(2.0 / static_cast<double>(VqQuatGetNorm(&kSample)));
    EXPECT_FLOAT_EQ(Rounded(f * (0.1 * 0.2 + 0.9 * 0.3)), out.m[1]);
    EXPECT_FLOAT_EQ(Rounded(f * (0.1 * 0.2 - 0.9 * 0.3)), out.m[4]);
    for (int k : {3, 7, 11, 12, 13, 14}) {
        EXPECT_SAME_FLOAT(0.0f, out.m[k]);
    }
    EXPECT_SAME_FLOAT(1.0f, out.m[15]);

    // Any non-zero multiple gives the same rotation.
    VqQuat doubled;
    VqQuatMultiReal(&doubled, 2.0f, &kSample);
    VqMatrix fromDoubled;
    VqQuatToMatrix(&fromDoubled, &doubled);
    ExpectMatrixNear(out, fromDoubled, 1e-7f);
}

TEST(VqQuatToMatrix, MatchesRotateZAndMapsZeroToTheIdentity) {
    for (float theta : {0.25f, 1.0f, -2.5f, 3.0f}) {
        SCOPED_TRACE(theta);
        const VqQuat q = {0, 0, std::sin(theta / 2), std::cos(theta / 2)};
        VqMatrix fromQuat, rotated = Identity();
        VqQuatToMatrix(&fromQuat, &q);
        VqMatrixRotateZ(&rotated, theta);
        ExpectMatrixNear(rotated, fromQuat, 3e-7f);
    }
    const VqQuat zero = {0, 0, 0, 0};
    VqMatrix out;
    VqQuatToMatrix(&out, &zero);
    ExpectSameMatrix(Identity(), out);
}

TEST(VqMatrixToQuat, TraceBranchAndTieRules) {
    struct Case {
        const char* name;
        float diagonal[4];
        VqQuat expected;
    };
    const Case cases[] = {
        {"identity", {1, 1, 1, 1}, {0, 0, 0, 1}},
        {"trace exactly one takes the first branch", {0, 0, 0, 1}, {0, 0, 0, 0.5f}},
        {"z largest", {-1, -1, 1, 1}, {0, 0, 1, 0}},
        {"ties pick y", {-1, -1, -1, 1}, {0, 0.70710677f, 0, 0}},
        {"zero matrix", {0, 0, 0, 0}, {0, 0.5f, 0, 0}},
        {"x largest", {1, -1, -1, 1}, {1, 0, 0, 0}},
        {"NaN trace", {kNaN, 0, 0, 1}, {kNaN, kNaN, kNaN, kNaN}},
        {"negative radicand", {2, 2, 2, -10}, {kNaN, kNaN, kNaN, kNaN}},
        {"zero radicand divides by zero", {1, 1, 1, -10}, {kNaN, 0, kNaN, kNaN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqMatrix m;
        std::fill(m.m, m.m + 16, 0.0f);
        for (int i = 0; i < 4; ++i) {
            m.m[5 * i] = c.diagonal[i];
        }
        VqQuat out;
        EXPECT_EQ(&out, VqMatrixToQuat(&out, &m));
        ExpectSameQuat(c.expected, out);
    }
}

}  // namespace
