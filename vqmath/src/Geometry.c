#include "Geometry.h"

#include <math.h>

void PlaneFromPoints(PlaneEquation* out, const VqVector* p1, const VqVector* p2,
                     const VqVector* p3) {
    const double ux = (double)p2->x - p1->x, uy = (double)p2->y - p1->y, uz = (double)p2->z - p1->z;
    const double vx = (double)p3->x - p1->x, vy = (double)p3->y - p1->y, vz = (double)p3->z - p1->z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = sqrt(nx * nx + ny * ny + nz * nz);
    const double scale = length == 0.0 ? 0.0 : 1.0 / length;
    out->a = nx * scale;
    out->b = ny * scale;
    out->c = nz * scale;
    out->d = -(out->a * p1->x + out->b * p1->y + out->c * p1->z);
}

void PlaneFromPointNormal(PlaneEquation* out, const VqVector* point, const VqVector* normal) {
    out->a = normal->x;
    out->b = normal->y;
    out->c = normal->z;
    out->d = -(out->a * point->x + out->b * point->y + out->c * point->z);
}

int PlaneIntersectLine(VqVector* out, const PlaneEquation* plane, const VqVector* v1,
                       const VqVector* v2) {
    const double dx = (double)v2->x - v1->x, dy = (double)v2->y - v1->y, dz = (double)v2->z - v1->z;
    const double slope = plane->a * dx + plane->b * dy + plane->c * dz;
    if (slope == 0.0) {
        return 0;
    }
    /* Stored before use so a point that built the plane cancels exactly on any FPU. */
    const double height = plane->a * v1->x + plane->b * v1->y + plane->c * v1->z;
    const double t = -(height + plane->d) / slope;
    out->x = (float)(v1->x + t * dx);
    out->y = (float)(v1->y + t * dy);
    out->z = (float)(v1->z + t * dz);
    return 1;
}
