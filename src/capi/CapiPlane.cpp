// The C interface of Plane and SQTTransform.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

#include <array>

using namespace Orvix;
using namespace Orvix::capi;

// Gives C callers the plane tests, plane transforms, sphere culling and SQTTransform operations as
// flat functions over plain structs. A typical call turns its struct pointers into C++ values with
// In or Array, runs one member or operator, and hands the result back through Out, Modify or the
// return value. The functions hold no state of their own, so they can be called in any order. A
// result passed to Out is computed in full before it is written, so out may name the same struct
// as an input.
void orvix_plane_from_points(OrvixPlane* out, const OrvixVector3* point1, const OrvixVector3* point2,
                             const OrvixVector3* point3)
{
    Out(out, Plane(In(point1), In(point2), In(point3)));
}
void orvix_plane_from_point_normal(OrvixPlane* out, const OrvixVector3* point, const OrvixVector3* normal)
{
    Out(out, Plane(In(point), In(normal)));
}
float orvix_plane_dot(const OrvixPlane* plane, const OrvixVector4* vec) { return Plane::Dot(In(plane), In(vec)); }
float orvix_plane_dot_coord(const OrvixPlane* plane, const OrvixVector3* vec)
{
    return Plane::DotCoord(In(plane), In(vec));
}
float orvix_plane_dot_normal(const OrvixPlane* plane, const OrvixVector3* vec)
{
    return Plane::DotNormal(In(plane), In(vec));
}
int orvix_plane_check_inside(const OrvixPlane* plane, const OrvixVector3* point)
{
    return Bool(In(plane).CheckInside(In(point)));
}
int orvix_plane_check_inside_sphere(const OrvixPlane* plane, const OrvixVector3* point, float radius)
{
    return Bool(In(plane).CheckInside(In(point), radius));
}
// Writes *intersection only on a hit; after a miss the caller's struct keeps its old contents, so
// check the return value before reading it. Pass null when only the yes or no answer is wanted.
int orvix_plane_intersects(const OrvixPlane* plane, const OrvixVector3* start, const OrvixVector3* end,
                           OrvixVector3* intersection)
{
    Vector3 point;
    // The member fills a C++ Vector3, so it gets a local and the caller's C struct is filled from
    // that afterwards. A null intersection is passed on as null.
    const bool hit = In(plane).Intersects(In(start), In(end), intersection != nullptr ? &point : nullptr);
    if (hit && intersection != nullptr) {
        Out(intersection, point);
    }
    return Bool(hit);
}
// Needs no local as orvix_plane_intersects does: a float is the same type on both sides, so
// parameter goes straight to the member, null included.
int orvix_plane_intersects_ray(const OrvixPlane* plane, const OrvixVector3* origin, const OrvixVector3* direction,
                               float* parameter)
{
    return Bool(In(plane).IntersectsRay(In(origin), In(direction), parameter));
}
int orvix_plane_intersects_segment(const OrvixPlane* plane, const OrvixVector3* start, const OrvixVector3* end,
                                   float* parameter)
{
    return Bool(In(plane).IntersectsSegment(In(start), In(end), parameter));
}
void orvix_plane_normalize_in_place(OrvixPlane* plane)
{
    Modify(plane, [&](Plane& v) { v.Normalize(); });
}
void orvix_plane_normalize(OrvixPlane* out, const OrvixPlane* plane) { Out(out, Plane::Normalize(In(plane))); }
void orvix_plane_transform_in_place(OrvixPlane* plane, const OrvixMatrix* mat)
{
    Modify(plane, [&](Plane& v) { v.Transform(In(mat)); });
}
void orvix_plane_transform(OrvixPlane* out, const OrvixPlane* plane, const OrvixMatrix* mat)
{
    Out(out, Plane::Transform(In(plane), In(mat)));
}
void orvix_plane_negate(OrvixPlane* out, const OrvixPlane* plane) { Out(out, -In(plane)); }
// The caller must provide room for six OrvixPlane, as the loop writes out[0] to out[5] and no
// argument gives the size of out.
void orvix_plane_frustum_planes(OrvixPlane* out, const OrvixMatrix* view_projection)
{
    const std::array<Plane, 6> planes = Plane::FrustumPlanes(In(view_projection));
    for (std::size_t i = 0; i < planes.size(); ++i) {
        Out(out + i, planes[i]);
    }
}
ORVIX_CAPI_PRINT(orvix_plane, OrvixPlane, plane)
void orvix_plane_dot_coord_array(float* out, const OrvixPlane* plane, const OrvixVector3* in, size_t count)
{
    Plane::DotCoord(out, In(plane), Array(in), count);
}
// The count from CullSpheres is returned unchanged. count covers spheres and plane_count covers
// planes, but nothing gives the capacity of visible, so the caller has to size it beforehand.
size_t orvix_plane_cull_spheres(uint32_t* visible, const OrvixVector4* spheres, size_t count, const OrvixPlane* planes,
                                size_t plane_count)
{
    return Plane::CullSpheres(visible, Array(spheres), count, Array(planes), plane_count);
}

void orvix_sqt_transform_identity(OrvixSQTTransform* out) { Out(out, SQTTransform::Identity); }
void orvix_sqt_transform_transform_point(OrvixVector3* out, const OrvixSQTTransform* transform,
                                         const OrvixVector3* point)
{
    Out(out, SQTTransform::TransformPoint(In(transform), In(point)));
}
// Keep the argument order: composing transforms is not commutative, so swapping first and second
// generally gives another result.
void orvix_sqt_transform_compose(OrvixSQTTransform* out, const OrvixSQTTransform* first,
                                 const OrvixSQTTransform* second)
{
    Out(out, SQTTransform::Compose(In(first), In(second)));
}
void orvix_sqt_transform_inverse(OrvixSQTTransform* out, const OrvixSQTTransform* transform)
{
    Out(out, SQTTransform::Inverse(In(transform)));
}
void orvix_sqt_transform_blend(OrvixSQTTransform* out, const OrvixSQTTransform* start, const OrvixSQTTransform* end,
                               float amount)
{
    Out(out, SQTTransform::Blend(In(start), In(end), amount));
}
