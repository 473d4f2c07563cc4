#include "Geometry.h"
#include "Precision.h"
#include "VqMath.h"

VqVector* VqCalcReflect(const VqVector* v, const VqVector* n, VqVector* out) {
    const VqVector in = *v, normal = *n;
    const float d = (float)((Intermediate)in.x * normal.x + (Intermediate)in.y * normal.y +
                            (Intermediate)in.z * normal.z);
    StoreUnit(out, (float)(in.x - (Intermediate)2 * normal.x * d),
              (float)(in.y - (Intermediate)2 * normal.y * d),
              (float)(in.z - (Intermediate)2 * normal.z * d));
    return out;
}

static float LengthOf(Intermediate x, Intermediate y, Intermediate z) {
    const float sum = (float)((x * x + y * y) + z * z);
    return (float)SquareRoot(sum);
}

void VqCalcReflectV(const VqVector* start, const VqVector* move, const VqPlane* plane,
                    VqVector* hit, VqVector* rest, VqVector* travelled) {
    PlaneEquation across;
    PlaneFromPointNormal(&across, start, move);
    const VqVector end = {(float)((Intermediate)start->x + move->x),
                          (float)((Intermediate)start->y + move->y),
                          (float)((Intermediate)start->z + move->z)};
    /* Only a zero move is parallel to its own plane; the line then starts where it ends. */
    if (!PlaneIntersectLine(hit, &across, start, &end)) {
        *hit = *start;
    }
    const float fx = (float)((Intermediate)hit->x - start->x),
                fy = (float)((Intermediate)hit->y - start->y),
                fz = (float)((Intermediate)hit->z - start->z);
    const float travelledLength = LengthOf(fx, fy, fz);
    const float restLength =
        (float)((Intermediate)LengthOf(move->x, move->y, move->z) - travelledLength);

    VqVector reflected;
    Vec3Normalize(VqCalcReflect(move, &plane->normal, &reflected));
    rest->x = (float)((Intermediate)reflected.x * restLength);
    rest->y = (float)((Intermediate)reflected.y * restLength);
    rest->z = (float)((Intermediate)reflected.z * restLength);
    travelled->x = (float)((Intermediate)reflected.x * travelledLength);
    travelled->y = (float)((Intermediate)reflected.y * travelledLength);
    travelled->z = (float)((Intermediate)reflected.z * travelledLength);
}
