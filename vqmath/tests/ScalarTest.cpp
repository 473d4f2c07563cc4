/*
 * Checks the scalar exports against double-precision references rounded to float. VqASinLimit
 * clamps its input into [-1, 1] before taking the arcsine. VqMathProjectSphere lifts a point onto
 * a sphere of radius r·√2 while its distance d is below r, and onto a hyperbola from d = r
 * outward.
 */
#include <cmath>
#include <limits>

#include "FloatExpect.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

TEST(VqASinLimit, ClampsToTheDomainAndRoundsTheArcsine) {
    struct Case {
        const char* name;
        float x;
        float expected;
    };
    // Inputs of 2, -5 and minus infinity all clamp to ±asin(1). NaN fails both the upper and the
    // lower comparison, so it comes out as NaN.
    const Case cases[] = {
        {"above one", 2.0f, Rounded(std::asin(1.0))},
        {"one", 1.0f, Rounded(std::asin(1.0))},
        {"far below minus one", -5.0f, Rounded(-std::asin(1.0))},
        {"minus infinity", -kInf, Rounded(-std::asin(1.0))},
        {"a half gives pi/6", 0.5f, Rounded(std::asin(0.5))},
        {"minus zero keeps its sign", -0.0f, -0.0f},
        {"NaN passes both tests", kNaN, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_SAME_FLOAT(c.expected, VqASinLimit(c.x));
    }
    // kHalfPiF must equal the clamped result bit for bit, not just nearly.
    EXPECT_SAME_FLOAT(kHalfPiF, VqASinLimit(1.0f));
}

TEST(VqMathProjectSphere, SphereInsideHyperbolaOutside) {
    struct Case {
        const char* name;
        float radius, x, y;
        float expected;
    };
    // Traced with r = 1: at (0.3, 0.4), d² = 0.25 gives √(2 − 0.25) = √1.75, and at (3, 4), d = 5
    // gives 1/5. At the origin the hyperbola branch is taken whenever r ≤ 0, so r = 0 gives 0/0
    // and r = −1 gives +∞.
    const Case cases[] = {
        {"centre of the unit ball", 1.0f, 0.0f, 0.0f, Rounded(std::sqrt(2.0))},
        {"centre of a ball of radius 2", 2.0f, 0.0f, 0.0f, Rounded(std::sqrt(8.0))},
        {"sphere piece", 1.0f, 0.3f, 0.4f, Rounded(std::sqrt(1.75))},
        {"on the seam the hyperbola gives the radius", 1.0f, 0.6f, 0.8f, 1.0f},
        {"hyperbola piece", 1.0f, 3.0f, 4.0f, 0.2f},
        {"zero radius at the origin divides 0 by 0", 0.0f, 0.0f, 0.0f, kNaN},
        {"negative radius at the origin", -1.0f, 0.0f, 0.0f, kInf},
        {"zero radius elsewhere is flat", 0.0f, 0.5f, 0.0f, 0.0f},
        {"NaN coordinate", 1.0f, kNaN, 0.0f, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_SAME_FLOAT(c.expected, VqMathProjectSphere(c.radius, c.x, c.y));
    }
}

TEST(VqMathProjectSphere, ThresholdIsTheRadiusItself) {
    // Just inside the radius the sphere of radius r*sqrt(2) still applies, well above r.
    EXPECT_GT(VqMathProjectSphere(1.0f, 0.0f, 0.99f), 1.0f);
    EXPECT_NEAR(VqMathProjectSphere(1.0f, 0.0f, 1.01f), 1.0f / 1.01f, 1e-6f);
}

}  // namespace
