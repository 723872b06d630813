// The C interface of Vector3.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

// Brings three-component vector maths to C, from basic arithmetic to projection, skinning and bulk
// transforms. Functions on one vector convert with In, call one Vector3 member and store through
// Out, or edit their argument through Modify. Bulk functions give the caller's buffers to the
// member in a single call, so no conversion loop runs here. The caller owns all the memory, and no
// state survives a call.
void orvix_vector3_zero(OrvixVector3* out) { Out(out, Vector3::Zero); }
void orvix_vector3_unit_x(OrvixVector3* out) { Out(out, Vector3::UnitX); }
void orvix_vector3_unit_y(OrvixVector3* out) { Out(out, Vector3::UnitY); }
void orvix_vector3_unit_z(OrvixVector3* out) { Out(out, Vector3::UnitZ); }
void orvix_vector3_one(OrvixVector3* out) { Out(out, Vector3::One); }
void orvix_vector3_get_xy(OrvixVector2* out, const OrvixVector3* vec) { Out(out, In(vec).GetXY()); }

// Only the operators come from this macro; named operations such as dot, cross and min are written
// out below.
ORVIX_CAPI_VECTOR_OPERATORS(orvix_vector3, OrvixVector3)

float orvix_vector3_get_length(const OrvixVector3* vec) { return In(vec).GetLength(); }
float orvix_vector3_get_length_squared(const OrvixVector3* vec) { return In(vec).GetLengthSquared(); }
void orvix_vector3_normalize_in_place(OrvixVector3* vec)
{
    Modify(vec, [&](Vector3& v) { v.Normalize(); });
}
void orvix_vector3_normalize(OrvixVector3* out, const OrvixVector3* vec) { Out(out, Vector3::Normalize(In(vec))); }
// Takes loose floats, so no input struct is needed and nothing passes through In.
void orvix_vector3_normalize_xyz(OrvixVector3* out, float x, float y, float z)
{
    Out(out, Vector3::Normalize(x, y, z));
}
float orvix_vector3_dot(const OrvixVector3* vec1, const OrvixVector3* vec2) { return Vector3::Dot(In(vec1), In(vec2)); }
// Swapping vec1 and vec2 flips the sign of a cross product, so the order has to be kept.
void orvix_vector3_cross(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2)
{
    Out(out, Vector3::Cross(In(vec1), In(vec2)));
}
void orvix_vector3_min(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2)
{
    Out(out, Vector3::Min(In(vec1), In(vec2)));
}
void orvix_vector3_max(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2)
{
    Out(out, Vector3::Max(In(vec1), In(vec2)));
}
// Changes vec itself, unlike min and max, which write to a separate out. The bounds are read
// inside the lambda, while vec is being modified.
void orvix_vector3_clamp(OrvixVector3* vec, const OrvixVector3* min_vec, const OrvixVector3* max_vec)
{
    Modify(vec, [&](Vector3& v) { v.Clamp(In(min_vec), In(max_vec)); });
}
void orvix_vector3_lerp(OrvixVector3* out, const OrvixVector3* start, const OrvixVector3* end, float amount)
{
    Out(out, Vector3::Lerp(In(start), In(end), amount));
}
void orvix_vector3_hermite(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* tangent1,
                           const OrvixVector3* vec2, const OrvixVector3* tangent2, float amount)
{
    Out(out, Vector3::Hermite(In(vec1), In(tangent1), In(vec2), In(tangent2), amount));
}
void orvix_vector3_catmull_rom(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2,
                               const OrvixVector3* vec3, const OrvixVector3* vec4, float amount)
{
    Out(out, Vector3::CatmullRom(In(vec1), In(vec2), In(vec3), In(vec4), amount));
}
void orvix_vector3_reflect(OrvixVector3* out, const OrvixVector3* vec, const OrvixVector3* normal)
{
    Out(out, Vector3::Reflect(In(vec), In(normal)));
}
void orvix_vector3_slide(OrvixVector3* out, const OrvixVector3* vec, const OrvixVector3* normal)
{
    Out(out, Vector3::Slide(In(vec), In(normal)));
}
int orvix_vector3_is_nan_or_inf(const OrvixVector3* vec) { return Bool(In(vec).IsNaNOrInf()); }
// Writes an OrvixVector4, so all four components of the result reach the caller. The coord and
// normal variants below write three.
void orvix_vector3_transform(OrvixVector4* out, const OrvixVector3* vec, const OrvixMatrix* mat)
{
    Out(out, Vector3::Transform(In(vec), In(mat)));
}
// Calls the same C++ name as orvix_vector3_transform; the quaternion type of the second argument
// selects the overload, and the result here has three components.
void orvix_vector3_transform_quaternion(OrvixVector3* out, const OrvixVector3* vec, const OrvixQuaternion* qua)
{
    Out(out, Vector3::Transform(In(vec), In(qua)));
}
void orvix_vector3_transform_coord_in_place(OrvixVector3* vec, const OrvixMatrix* mat)
{
    Modify(vec, [&](Vector3& v) { v.TransformCoord(In(mat)); });
}
void orvix_vector3_transform_coord(OrvixVector3* out, const OrvixVector3* vec, const OrvixMatrix* mat)
{
    Out(out, Vector3::TransformCoord(In(vec), In(mat)));
}
void orvix_vector3_transform_normal_in_place(OrvixVector3* vec, const OrvixMatrix* mat)
{
    Modify(vec, [&](Vector3& v) { v.TransformNormal(In(mat)); });
}
void orvix_vector3_transform_normal(OrvixVector3* out, const OrvixVector3* vec, const OrvixMatrix* mat)
{
    Out(out, Vector3::TransformNormal(In(vec), In(mat)));
}
// The viewport arguments run x, y, width, height, then min_z and max_z. All six are floats, so the
// compiler cannot catch a swapped pair. orvix_vector3_unproject takes the same list in the same
// order.
void orvix_vector3_project(OrvixVector3* out, const OrvixVector3* vec, const OrvixMatrix* world_view_proj,
                           float viewport_x, float viewport_y, float viewport_width, float viewport_height, float min_z,
                           float max_z)
{
    Out(out, Vector3::Project(In(vec), In(world_view_proj), viewport_x, viewport_y, viewport_width, viewport_height,
                              min_z, max_z));
}
// Takes the same combined matrix as project, not its inverse, so a caller can pass identical
// matrix and viewport arguments both ways.
void orvix_vector3_unproject(OrvixVector3* out, const OrvixVector3* vec, const OrvixMatrix* world_view_proj,
                             float viewport_x, float viewport_y, float viewport_width, float viewport_height,
                             float min_z, float max_z)
{
    Out(out, Vector3::Unproject(In(vec), In(world_view_proj), viewport_x, viewport_y, viewport_width, viewport_height,
                                min_z, max_z));
}
float orvix_vector3_distance_squared(const OrvixVector3* vec1, const OrvixVector3* vec2)
{
    return Vector3::DistanceSquared(In(vec1), In(vec2));
}
float orvix_vector3_distance(const OrvixVector3* vec1, const OrvixVector3* vec2)
{
    return Vector3::Distance(In(vec1), In(vec2));
}
ORVIX_CAPI_PRINT(orvix_vector3, OrvixVector3, vec)

// Array forms: the arrays go to the members as they are.
void orvix_vector3_transform_coord_array(OrvixVector3* out, const OrvixVector3* in, size_t count,
                                         const OrvixMatrix* mat)
{
    Vector3::TransformCoord(Array(out), Array(in), count, In(mat));
}
// The buffers are void pointers, which carry no element size, so the strides alone tell the member
// how far apart the vectors lie. Input and output have separate strides and may therefore have
// different layouts. The pointers skip Array because the overload takes them untyped.
void orvix_vector3_transform_coord_strided(void* out, ptrdiff_t out_stride, const void* in, ptrdiff_t in_stride,
                                           size_t count, const OrvixMatrix* mat)
{
    Vector3::TransformCoord(out, out_stride, in, in_stride, count, In(mat));
}
// Output elements are OrvixVector4 and input elements OrvixVector3, so out needs room for count of
// the larger type. For count 10 that is 40 components written from 30 read.
void orvix_vector3_transform_array(OrvixVector4* out, const OrvixVector3* in, size_t count, const OrvixMatrix* mat)
{
    Vector3::Transform(Array(out), Array(in), count, In(mat));
}
// out_stride has to suit four-component results even when in_stride steps over three-component
// inputs.
void orvix_vector3_transform_strided(void* out, ptrdiff_t out_stride, const void* in, ptrdiff_t in_stride, size_t count,
                                     const OrvixMatrix* mat)
{
    Vector3::Transform(out, out_stride, in, in_stride, count, In(mat));
}
// One quaternion is applied to all count vectors, so it goes through In while the two buffers go
// through Array.
void orvix_vector3_transform_quaternion_array(OrvixVector3* out, const OrvixVector3* in, size_t count,
                                              const OrvixQuaternion* qua)
{
    Vector3::Transform(Array(out), Array(in), count, In(qua));
}
void orvix_vector3_transform_quaternion_strided(void* out, ptrdiff_t out_stride, const void* in, ptrdiff_t in_stride,
                                                size_t count, const OrvixQuaternion* qua)
{
    Vector3::Transform(out, out_stride, in, in_stride, count, In(qua));
}
// One matrix and one viewport serve the whole batch. There is no array counterpart for unproject
// here.
void orvix_vector3_project_array(OrvixVector3* out, const OrvixVector3* in, size_t count,
                                 const OrvixMatrix* world_view_proj, float viewport_x, float viewport_y,
                                 float viewport_width, float viewport_height, float min_z, float max_z)
{
    Vector3::Project(Array(out), Array(in), count, In(world_view_proj), viewport_x, viewport_y, viewport_width,
                     viewport_height, min_z, max_z);
}
// The results are plain floats, so out needs no Array conversion. It must hold count floats, one
// for each pair of vec1 and vec2.
void orvix_vector3_dot_array(float* out, const OrvixVector3* vec1, const OrvixVector3* vec2, size_t count)
{
    Vector3::Dot(out, Array(vec1), Array(vec2), count);
}
// Returns the member's success flag as an int, so callers should test it before using out. count
// gives the number of points, but no argument says how many joints and weights belong to each, so
// joints and weights must follow the layout the member expects. palette_size is the number of
// matrices, which is separate from count.
int orvix_vector3_skin_points(OrvixVector3* out, const OrvixVector3* in, const uint16_t* joints, const float* weights,
                              size_t count, const OrvixMatrix* palette, size_t palette_size)
{
    return Bool(Vector3::SkinPoints(Array(out), Array(in), joints, weights, count, Array(palette), palette_size));
}
// Takes the same joints, weights and palette arguments as orvix_vector3_skin_points, so one set of
// skinning data can serve both calls.
int orvix_vector3_skin_normals(OrvixVector3* out, const OrvixVector3* in, const uint16_t* joints, const float* weights,
                               size_t count, const OrvixMatrix* palette, size_t palette_size)
{
    return Bool(Vector3::SkinNormals(Array(out), Array(in), joints, weights, count, Array(palette), palette_size));
}
