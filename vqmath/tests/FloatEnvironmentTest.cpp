#include <cfenv>
#include <cmath>

#include "FloatExpect.h"

namespace {

// Every export runs in the caller's rounding mode and leaves it set.
TEST(VqMathFloatEnvironment, CallersRoundingModeIsUsedAndKept) {
    ASSERT_EQ(0, std::fesetround(FE_DOWNWARD));
    const VqVector one = {1.0f, 0.0f, 0.0f}, tiny = {1e-10f, 0.0f, 0.0f};
    VqVector difference;
    VqVectorSub(&difference, &one, &tiny);

    VqMatrix m;
    VqMatrixUnit(&m);
    VqMatrixRotateY(&m, 0.4f);
    VqMatrixRotateX(&m, 0.3f);
    VqMatrixRotateZ(&m, 0.5f);
    VqVector angles;
    VqMatrixGetRot(&angles, &m);
    VqQuat q;
    VqQuatTrackball(&q, 1.0f, 0.1f, 0.2f, -0.3f, 0.4f);
    const float theta = VqQuatGetTheta(VqQuatNormalize(&q, &q));
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);

    EXPECT_EQ(FE_DOWNWARD, mode);
    EXPECT_SAME_FLOAT(std::nextafter(1.0f, 0.0f), difference.x);
    EXPECT_NEAR(0.4f, angles.y, 1e-5f);
    EXPECT_NEAR(kPiF, theta, 1e-6f);
}

}  // namespace
