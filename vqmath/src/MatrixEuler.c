#include <math.h>

#include "VqMath.h"

static const float kPi = 3.14159274f;

/* Past a quarter turn the sine alone cannot tell the angle: the cosine's sign picks the
   mirror angle. */
static float AngleFromSine(float sine, float cosine) {
    const float angle = VqASinLimit(sine);
    return cosine > 0.0f ? angle : (float)((double)kPi - angle);
}

void VqMatrixGetRot(VqVector* out, const VqMatrix* m) {
    const float x = VqASinLimit(-m->m[9]);
    out->x = x;
    /* Never exactly zero: no single-precision angle has a cosine of exactly zero. */
    const float cx = (float)cos(x);
    out->y = AngleFromSine((float)((double)m->m[8] / cx), m->m[10]);
    out->z = AngleFromSine((float)((double)m->m[1] / cx), m->m[5]);
}
