#include <math.h>

#include "VqMath.h"

float VqASinLimit(float x) {
    if (x < -1.0f) {
        x = -1.0f;
    } else if (x > 1.0f) {
        x = 1.0f;
    }
    return (float)asin(x);
}

float VqMathProjectSphere(float radius, float x, float y) {
    const float d2 = (float)((double)x * x + (double)y * y);
    const float d = (float)sqrt(d2);
    if (radius > d) {
        const float radicand = (float)((double)radius * radius + (double)radius * radius - d2);
        return (float)sqrt(radicand);
    }
    const float radiusSquared = (float)((double)radius * radius);
    return (float)((double)radiusSquared / d);
}
