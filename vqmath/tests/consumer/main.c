/* A user of the installed library: builds a transform and reads it back. */
#include <VqMath.h>
#include <stdio.h>

int main(void) {
    VqMatrix m;
    VqMatrixUnit(&m);
    VqMatrixRotateY(&m, 0.5f);
    VqMatrixRotateX(&m, 0.25f);
    VqMatrixTranslate(&m, 1.0f, 2.0f, 3.0f);

    VqVector angles, position;
    VqMatrixGetRot(&angles, &m);
    VqMatrixGetPos(&position, &m);
    VqQuat q;
    const float length = VqQuatGetLength(VqMatrixToQuat(&q, &m));

    printf("angles %.4f %.4f %.4f, position %.4f %.4f %.4f, |q| %.4f\n", angles.x, angles.y,
           angles.z, position.x, position.y, position.z, length);
    const int ok = angles.x > 0.2499f && angles.x < 0.2501f && angles.y > 0.4999f &&
                   angles.y < 0.5001f && length > 0.9999f && length < 1.0001f;
    return ok ? 0 : 1;
}
