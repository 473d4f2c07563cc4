#include <cmath>
#include <random>

#include "FloatExpect.h"

namespace {

constexpr int kSamples = 2000;

// On 32-bit x86 a float comes back in the x87 register st(0), which can hold more than a float.
// Read as a long double, which comes back in the same register, it must still be a float.
TEST(VqMathRounding, FloatResultsComeBackAsSinglePrecision) {
#if defined(__i386__)
    // Through the generic function pointer type, which may be cast to any other.
    const auto wide = [](auto narrow, auto* as) {
        return reinterpret_cast<decltype(as)>(reinterpret_cast<void (*)()>(narrow));
    };
    using Scalar = long double (*)(float);
    using QuatScalar = long double (*)(const VqQuat*);
    using Sphere = long double (*)(float, float, float);
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> uniform(-2.0f, 2.0f);
    for (int n = 0; n < kSamples; ++n) {
        const VqQuat q = {uniform(generator), uniform(generator), uniform(generator),
                          uniform(generator) / 2};
        const float x = uniform(generator), y = uniform(generator);
        SCOPED_TRACE(::testing::Message() << "sample " << n);
        const long double results[] = {
            wide(&VqASinLimit, Scalar{})(x / 2),
            wide(&VqMathProjectSphere, Sphere{})(1.0f, x, y),
            wide(&VqMathProjectSphere, Sphere{})(3.0f, x, y),
            wide(&VqQuatGetNorm, QuatScalar{})(&q),
            wide(&VqQuatGetLength, QuatScalar{})(&q),
            wide(&VqQuatGetTheta, QuatScalar{})(&q),
        };
        for (long double result : results) {
            EXPECT_EQ(result, static_cast<float>(result)) << static_cast<double>(result);
        }
    }
#else
    GTEST_SKIP() << "floats come back in a register of their own width here";
#endif
}

TEST(VqMathRounding, LengthsAreRoundedBeforeTheyDivide) {
    std::mt19937 generator(11);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (int n = 0; n < kSamples; ++n) {
        const VqQuat q = {uniform(generator), uniform(generator), uniform(generator),
                          uniform(generator)};
        const double length = VqQuatGetLength(&q);
        VqVector axis;
        VqQuatGetAxis(&axis, &q);
        SCOPED_TRACE(::testing::Message() << "sample " << n);
        ExpectSameVector({Rounded(q.x / length), Rounded(q.y / length), Rounded(q.z / length)},
                         axis);

        const float x = 3 * uniform(generator), y = 3 * uniform(generator);
        // The rounded distance from the centre, whatever precision its sum of squares has.
        const VqVector point = {x, y, 0};
        float d;
        VqVectorLength(&d, &point);
        if (d >= 1.0f) {
            EXPECT_SAME_FLOAT(Rounded(1.0 / double{d}), VqMathProjectSphere(1.0f, x, y));
        }
    }
}

}  // namespace
