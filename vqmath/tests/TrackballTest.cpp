/*
 * Exercises VqQuatTrackball, which lifts both screen points onto the VqMathProjectSphere surface
 * and returns its output pointer. The half-angle sine comes from the drag length and is clamped.
 * The axis is not normalised, so the result need not be unit length.
 */
#include <cmath>
#include <limits>

#include "FloatExpect.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(VqQuatTrackball, NoDragIsTheIdentity) {
    // Starting from NaN shows that every component is overwritten when the two points coincide.
    VqQuat out = {kNaN, kNaN, kNaN, kNaN};
    EXPECT_EQ(&out, VqQuatTrackball(&out, 1, 0.1f, 0.2f, 0.1f, 0.2f));
    ExpectSameQuat({0, 0, 0, 1}, out);
}

TEST(VqQuatTrackball, AcrossTheCentreIsNotAUnitQuaternion) {
    VqQuat out;
    EXPECT_EQ(&out, VqQuatTrackball(&out, 1, -0.5f, 0, 0.5f, 0));
    // Lifted to (-0.5, 0, h) and (0.5, 0, h) with h = sqrt(1.75); the drag is 1 long.
    const double height = Rounded(std::sqrt(1.75));
    // Half-angle sine t = 1/(2·0.70710677) ≈ 0.707. The y component is t times the lift height, so
    // the squared length is near 7/8 + 1/2 = 1.375.
    const double t = Rounded(1.0 / (2.0 * 0.70710677f));
    const float scalar = Rounded(std::cos(static_cast<double>(Rounded(std::asin(t)))));
    ExpectSameQuat({0, Rounded(t * height), 0, scalar}, out);
    // That is (0, sqrt(7/8), 0, sqrt(1/2)) to within a unit in the last place.
    EXPECT_FLOAT_EQ(Rounded(std::sqrt(7.0 / 8.0)), out.y);
    EXPECT_FLOAT_EQ(Rounded(std::sqrt(0.5)), out.w);
    EXPECT_GT(VqQuatGetLength(&out), 1.1f);
}

TEST(VqQuatTrackball, LongDragsClampAtAQuarterTurn) {
    VqQuat out;
    VqQuatTrackball(&out, 1, -3, 0, 3, 0);
    // A drag of 6 pushes the sine above one, and the clamp caps the half-angle at π/2, so w =
    // cos(π/2) ≈ 0.
    EXPECT_NEAR(0.0f, out.w, 1e-7f);
}

TEST(VqQuatTrackball, DegenerateRadiusAndCoordinates) {
    struct Case {
        const char* name;
        float radius, x1, y1, x2, y2;
        bool nan;
    };
    // Two NaN points never compare equal, so they take the drag path instead of returning the
    // identity.
    const Case cases[] = {
        {"zero radius away from the origin", 0, 0.5f, 0, 0, 0.5f, false},
        {"zero radius through the origin", 0, 0, 0, 0.5f, 0, true},
        {"NaN coordinate", 1, kNaN, 0, 0.5f, 0, true},
        {"NaN in both points is still a drag", 1, kNaN, 0, kNaN, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VqQuat out;
        VqQuatTrackball(&out, c.radius, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(c.nan, std::isnan(out.w));
    }
}

}  // namespace
