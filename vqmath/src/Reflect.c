#include <math.h>

#include "Geometry.h"
#include "VqMath.h"

VqVector* VqCalcReflect(const VqVector* v, const VqVector* n, VqVector* out) {
    const VqVector in = *v, normal = *n;
    const float d =
        (float)((double)in.x * normal.x + (double)in.y * normal.y + (double)in.z * normal.z);
    out->x = (float)(in.x - 2.0 * normal.x * d);
    out->y = (float)(in.y - 2.0 * normal.y * d);
    out->z = (float)(in.z - 2.0 * normal.z * d);
    Vec3Normalize(out);
    return out;
}

static float LengthOf(double x, double y, double z) {
    const float sum = (float)((x * x + y * y) + z * z);
    return (float)sqrt(sum);
}

void VqCalcReflectV(const VqVector* start, const VqVector* move, const VqPlane* plane,
                    VqVector* hit, VqVector* rest, VqVector* travelled) {
    PlaneEquation across;
    PlaneFromPointNormal(&across, start, move);
    const VqVector end = {(float)((double)start->x + move->x), (float)((double)start->y + move->y),
                          (float)((double)start->z + move->z)};
    /* Only a zero move is parallel to its own plane; the line then starts where it ends. */
    if (!PlaneIntersectLine(hit, &across, start, &end)) {
        *hit = *start;
    }
    const float fx = (float)((double)hit->x - start->x), fy = (float)((double)hit->y - start->y),
                fz = (float)((double)hit->z - start->z);
    const float travelledLength = LengthOf(fx, fy, fz);
    const float restLength = (float)((double)LengthOf(move->x, move->y, move->z) - travelledLength);

    VqVector reflected;
    Vec3Normalize(VqCalcReflect(move, &plane->normal, &reflected));
    rest->x = (float)((double)reflected.x * restLength);
    rest->y = (float)((double)reflected.y * restLength);
    rest->z = (float)((double)reflected.z * restLength);
    travelled->x = (float)((double)reflected.x * travelledLength);
    travelled->y = (float)((double)reflected.y * travelledLength);
    travelled->z = (float)((double)reflected.z * travelledLength);
}
