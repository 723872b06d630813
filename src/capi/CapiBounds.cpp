// The C interface of BoundingBox, BoundingSphere and Triangle.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

namespace {

// The cast goes through int, so it is right only while both enums number their values alike;
// CapiLayout.cpp asserts that for Outside, Intersecting and Inside.
OrvixContainment C(Containment value) { return static_cast<OrvixContainment>(static_cast<int>(value)); }

} // namespace

// The constant is copied into the caller's struct. Out copies through the pointer without a null
// test, so out has to point at real storage, as it does for the other functions here that use Out.
void orvix_bounding_box_empty(OrvixBoundingBox* out) { Out(out, BoundingBox::Empty); }
// count is a number of points, not of bytes. The points are read in place, but the box is finished
// before Out writes it, so out may share memory with them.
void orvix_bounding_box_from_points(OrvixBoundingBox* out, const OrvixVector3* points, size_t count)
{
    Out(out, BoundingBox::FromPoints(Array(points), count));
}
void orvix_bounding_box_from_sphere(OrvixBoundingBox* out, const OrvixBoundingSphere* sphere)
{
    Out(out, BoundingBox::FromSphere(In(sphere)));
}
// Both boxes are copied before the result is written, so a caller can grow one box over a list by
// passing the same pointer as out and box1.
void orvix_bounding_box_merge(OrvixBoundingBox* out, const OrvixBoundingBox* box1, const OrvixBoundingBox* box2)
{
    Out(out, BoundingBox::Merge(In(box1), In(box2)));
}
void orvix_bounding_box_get_center(OrvixVector3* out, const OrvixBoundingBox* box) { Out(out, In(box).GetCenter()); }
void orvix_bounding_box_get_extents(OrvixVector3* out, const OrvixBoundingBox* box) { Out(out, In(box).GetExtents()); }
int orvix_bounding_box_is_empty(const OrvixBoundingBox* box) { return Bool(In(box).IsEmpty()); }
// C has no overloading, so each argument kind has its own function name; the type that In returns
// (Vector3 here, BoundingBox in the next function) picks the C++ overload of Contains.
int orvix_bounding_box_contains_point(const OrvixBoundingBox* box, const OrvixVector3* point)
{
    return Bool(In(box).Contains(In(point)));
}
int orvix_bounding_box_contains_box(const OrvixBoundingBox* box, const OrvixBoundingBox* other)
{
    return Bool(In(box).Contains(In(other)));
}
int orvix_bounding_box_intersects_box(const OrvixBoundingBox* box, const OrvixBoundingBox* other)
{
    return Bool(In(box).Intersects(In(other)));
}
int orvix_bounding_box_intersects_sphere(const OrvixBoundingBox* box, const OrvixBoundingSphere* sphere)
{
    return Bool(In(box).Intersects(In(sphere)));
}
// mat is read inside the lambda, which runs after box has been copied and before Modify writes it
// back, so the member sees the matrix as the caller passed it.
void orvix_bounding_box_transform_in_place(OrvixBoundingBox* box, const OrvixMatrix* mat)
{
    Modify(box, [&](BoundingBox& v) { v.Transform(In(mat)); });
}
void orvix_bounding_box_transform(OrvixBoundingBox* out, const OrvixBoundingBox* box, const OrvixMatrix* mat)
{
    Out(out, BoundingBox::Transform(In(box), In(mat)));
}
// Tests one box against count planes. The planes are read in place through Array, and the C++
// result is turned into the C enum on return.
OrvixContainment orvix_bounding_box_classify(const OrvixBoundingBox* box, const OrvixPlane* planes, size_t count)
{
    return C(In(box).Classify(Array(planes), count));
}
// The origin and direction are copied in, but distance goes to the C++ member as the caller gave
// it: this function neither tests the pointer nor sets a value, so what is stored on a miss is the
// member's rule.
int orvix_bounding_box_intersects_ray(const OrvixBoundingBox* box, const OrvixVector3* origin,
                                      const OrvixVector3* direction, float* distance)
{
    return Bool(In(box).IntersectsRay(In(origin), In(direction), distance));
}
// The results are written straight into the caller's enum array, with no conversion for each
// element as C() does. That needs Containment and OrvixContainment to agree in size and in values,
// which CapiLayout.cpp asserts. There are two lengths: count goes with boxes, plane_count with
// planes.
void orvix_bounding_box_classify_array(OrvixContainment* out, const OrvixBoundingBox* boxes, size_t count,
                                       const OrvixPlane* planes, size_t plane_count)
{
    BoundingBox::Classify(reinterpret_cast<Containment*>(out), Array(boxes), count, Array(planes), plane_count);
}
// In copies the matrix before the call, so one unchanging matrix serves the whole array even if
// out overlaps mat. No such copy is made of the boxes: whether out may overlap in depends on the
// C++ array member.
void orvix_bounding_box_transform_array(OrvixBoundingBox* out, const OrvixBoundingBox* in, size_t count,
                                        const OrvixMatrix* mat)
{
    BoundingBox::Transform(Array(out), Array(in), count, In(mat));
}

void orvix_bounding_sphere_from_points(OrvixBoundingSphere* out, const OrvixVector3* points, size_t count)
{
    Out(out, BoundingSphere::FromPoints(Array(points), count));
}
void orvix_bounding_sphere_from_box(OrvixBoundingSphere* out, const OrvixBoundingBox* box)
{
    Out(out, BoundingSphere::FromBox(In(box)));
}
void orvix_bounding_sphere_merge(OrvixBoundingSphere* out, const OrvixBoundingSphere* sphere1,
                                 const OrvixBoundingSphere* sphere2)
{
    Out(out, BoundingSphere::Merge(In(sphere1), In(sphere2)));
}
int orvix_bounding_sphere_contains_point(const OrvixBoundingSphere* sphere, const OrvixVector3* point)
{
    return Bool(In(sphere).Contains(In(point)));
}
int orvix_bounding_sphere_contains_sphere(const OrvixBoundingSphere* sphere, const OrvixBoundingSphere* other)
{
    return Bool(In(sphere).Contains(In(other)));
}
int orvix_bounding_sphere_intersects_sphere(const OrvixBoundingSphere* sphere, const OrvixBoundingSphere* other)
{
    return Bool(In(sphere).Intersects(In(other)));
}
// Takes the sphere first and the box second; orvix_bounding_box_intersects_sphere asks with the
// roles exchanged and calls the box's member instead.
int orvix_bounding_sphere_intersects_box(const OrvixBoundingSphere* sphere, const OrvixBoundingBox* box)
{
    return Bool(In(sphere).Intersects(In(box)));
}
void orvix_bounding_sphere_transform_in_place(OrvixBoundingSphere* sphere, const OrvixMatrix* mat)
{
    Modify(sphere, [&](BoundingSphere& v) { v.Transform(In(mat)); });
}
void orvix_bounding_sphere_transform(OrvixBoundingSphere* out, const OrvixBoundingSphere* sphere,
                                     const OrvixMatrix* mat)
{
    Out(out, BoundingSphere::Transform(In(sphere), In(mat)));
}
OrvixContainment orvix_bounding_sphere_classify(const OrvixBoundingSphere* sphere, const OrvixPlane* planes,
                                                size_t count)
{
    return C(In(sphere).Classify(Array(planes), count));
}
int orvix_bounding_sphere_intersects_ray(const OrvixBoundingSphere* sphere, const OrvixVector3* origin,
                                         const OrvixVector3* direction, float* distance)
{
    return Bool(In(sphere).IntersectsRay(In(origin), In(direction), distance));
}
// The sphere form of orvix_bounding_box_classify_array: it has the same two lengths and the same
// reliance on matching enums.
void orvix_bounding_sphere_classify_array(OrvixContainment* out, const OrvixBoundingSphere* spheres, size_t count,
                                          const OrvixPlane* planes, size_t plane_count)
{
    BoundingSphere::Classify(reinterpret_cast<Containment*>(out), Array(spheres), count, Array(planes), plane_count);
}
void orvix_bounding_sphere_transform_array(OrvixBoundingSphere* out, const OrvixBoundingSphere* in, size_t count,
                                           const OrvixMatrix* mat)
{
    BoundingSphere::Transform(Array(out), Array(in), count, In(mat));
}

// front_only is a C truth value: the comparison with 0 makes 1, 2 and -1 all mean true. As in the
// other ray tests, distance is handed on untouched.
int orvix_triangle_intersects_ray(const OrvixTriangle* triangle, const OrvixVector3* origin,
                                  const OrvixVector3* direction, int front_only, float* distance)
{
    return Bool(In(triangle).IntersectsRay(In(origin), In(direction), front_only != 0, distance));
}
