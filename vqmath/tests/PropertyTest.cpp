#include <cmath>
#include <random>

#include "FloatExpect.h"

namespace {

constexpr int kSamples = 2000;

class RandomInputs : public ::testing::Test {
  protected:
    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(generator);
    }

    VqQuat UnitQuat() {
        double q[4], norm = 0;
        for (double& c : q) {
            c = Uniform(-1, 1);
            norm += c * c;
        }
        norm = std::sqrt(norm);
        return {Rounded(q[0] / norm), Rounded(q[1] / norm), Rounded(q[2] / norm),
                Rounded(q[3] / norm)};
    }

    std::mt19937 generator{20240611};
};

TEST_F(RandomInputs, QuaternionToMatrixAndBackGivesItOrItsNegative) {
    for (int n = 0; n < kSamples; ++n) {
        const VqQuat q = UnitQuat();
        VqMatrix m;
        VqQuat back;
        VqMatrixToQuat(&back, VqQuatToMatrix(&m, &q));
        const float sign = back.x * q.x + back.y * q.y + back.z * q.z + back.w * q.w < 0 ? -1 : 1;
        SCOPED_TRACE(::testing::Message() << "sample " << n << " sign " << sign);
        ExpectQuatNear(q, {sign * back.x, sign * back.y, sign * back.z, sign * back.w}, 1e-6f);
    }
}

TEST_F(RandomInputs, RotateXYZIsItsThreeSingleAxisCalls) {
    for (int n = 0; n < kSamples; ++n) {
        const float x = Uniform(-7, 7), y = Uniform(-7, 7), z = Uniform(-7, 7);
        VqMatrix start = Identity();
        VqMatrixTranslate(&start, Uniform(-9, 9), Uniform(-9, 9), Uniform(-9, 9));
        const VqVector axis = {0.48f, 0.6f, 0.64f};
        VqMatrixRotateAxis(&start, &axis, Uniform(-3, 3));

        VqMatrix combined = start, calls = start;
        VqMatrixRotateXYZ(&combined, x, y, z);
        VqMatrixRotateX(&calls, x);
        VqMatrixRotateY(&calls, y);
        VqMatrixRotateZ(&calls, z);
        SCOPED_TRACE(::testing::Message() << "sample " << n);
        ExpectSameMatrix(calls, combined);
    }
}

VqMatrix RyThenRxThenRz(float y, float x, float z) {
    VqMatrix m = Identity();
    VqMatrixRotateY(&m, y);
    VqMatrixRotateX(&m, x);
    VqMatrixRotateZ(&m, z);
    return m;
}

TEST_F(RandomInputs, GetRotInvertsRyThenRxThenRzInsideItsRange) {
    const float halfPi = kHalfPiF;
    for (int n = 0; n < kSamples; ++n) {
        const float x = Uniform(-1.5f, 1.5f);
        const float y = Uniform(-halfPi, 3 * halfPi), z = Uniform(-halfPi, 3 * halfPi);
        const VqMatrix m = RyThenRxThenRz(y, x, z);
        VqVector angles;
        VqMatrixGetRot(&angles, &m);
        SCOPED_TRACE(::testing::Message() << "sample " << n << ": " << x << ", " << y << ", " << z);
        EXPECT_TRUE(std::fabs(angles.x) <= halfPi);
        EXPECT_TRUE(angles.y >= -halfPi && angles.y <= 3 * halfPi);
        EXPECT_TRUE(angles.z >= -halfPi && angles.z <= 3 * halfPi);
        // Angles read back from sines alone lose half their digits where a sine nears 1 (and
        // more as x nears a quarter turn, whose cosine divides): only a wrong branch or element
        // would miss the matrix by more than this.
        ExpectMatrixNear(m, RyThenRxThenRz(angles.y, angles.x, angles.z), 2e-3f);
        if (std::fabs(std::cos(x)) > 0.3f && std::fabs(std::cos(y)) > 0.3f &&
            std::fabs(std::cos(z)) > 0.3f) {
            ExpectVectorNear({x, y, z}, angles, 1e-5f);
        }
    }
}

}  // namespace
