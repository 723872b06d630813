// The C interface of Vector2.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

// Makes two-component vector constants, arithmetic, interpolation and matrix transforms callable
// from C. Inputs are converted with In, the matching Vector2 member does the work, and Out stores
// the result in the caller's struct. Functions ending in in_place use Modify to change their
// argument instead. Nothing is remembered between calls, and an Out result is complete before it
// is stored, so out may also be an input.
void orvix_vector2_zero(OrvixVector2* out) { Out(out, Vector2::Zero); }
void orvix_vector2_unit_x(OrvixVector2* out) { Out(out, Vector2::UnitX); }
void orvix_vector2_unit_y(OrvixVector2* out) { Out(out, Vector2::UnitY); }
void orvix_vector2_one(OrvixVector2* out) { Out(out, Vector2::One); }

// The three vector types share this macro, so changing it changes the operator functions of all of
// them.
ORVIX_CAPI_VECTOR_OPERATORS(orvix_vector2, OrvixVector2)

float orvix_vector2_get_length(const OrvixVector2* vec) { return In(vec).GetLength(); }
float orvix_vector2_get_length_squared(const OrvixVector2* vec) { return In(vec).GetLengthSquared(); }
void orvix_vector2_normalize_in_place(OrvixVector2* vec)
{
    Modify(vec, [&](Vector2& v) { v.Normalize(); });
}
void orvix_vector2_normalize(OrvixVector2* out, const OrvixVector2* vec) { Out(out, Vector2::Normalize(In(vec))); }
float orvix_vector2_dot(const OrvixVector2* vec1, const OrvixVector2* vec2) { return Vector2::Dot(In(vec1), In(vec2)); }
void orvix_vector2_min(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2)
{
    Out(out, Vector2::Min(In(vec1), In(vec2)));
}
void orvix_vector2_max(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2)
{
    Out(out, Vector2::Max(In(vec1), In(vec2)));
}
void orvix_vector2_lerp(OrvixVector2* out, const OrvixVector2* start, const OrvixVector2* end, float amount)
{
    Out(out, Vector2::Lerp(In(start), In(end), amount));
}
// Points and tangents alternate, and all four have the same pointer type, so a swapped pair would
// compile and silently give another curve.
void orvix_vector2_hermite(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* tangent1,
                           const OrvixVector2* vec2, const OrvixVector2* tangent2, float amount)
{
    Out(out, Vector2::Hermite(In(vec1), In(tangent1), In(vec2), In(tangent2), amount));
}
// The four points are passed in sequence, without the tangents that the Hermite form takes.
void orvix_vector2_catmull_rom(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2,
                               const OrvixVector2* vec3, const OrvixVector2* vec4, float amount)
{
    Out(out, Vector2::CatmullRom(In(vec1), In(vec2), In(vec3), In(vec4), amount));
}
int orvix_vector2_is_nan_or_inf(const OrvixVector2* vec) { return Bool(In(vec).IsNaNOrInf()); }
// The result has four components, so it needs an OrvixVector4; the transform_coord functions below
// give back two.
void orvix_vector2_transform(OrvixVector4* out, const OrvixVector2* vec, const OrvixMatrix* mat)
{
    Out(out, Vector2::Transform(In(vec), In(mat)));
}
void orvix_vector2_transform_coord_in_place(OrvixVector2* vec, const OrvixMatrix* mat)
{
    Modify(vec, [&](Vector2& v) { v.TransformCoord(In(mat)); });
}
void orvix_vector2_transform_coord(OrvixVector2* out, const OrvixVector2* vec, const OrvixMatrix* mat)
{
    Out(out, Vector2::TransformCoord(In(vec), In(mat)));
}
float orvix_vector2_distance_squared(const OrvixVector2* vec1, const OrvixVector2* vec2)
{
    return Vector2::DistanceSquared(In(vec1), In(vec2));
}
float orvix_vector2_distance(const OrvixVector2* vec1, const OrvixVector2* vec2)
{
    return Vector2::Distance(In(vec1), In(vec2));
}
ORVIX_CAPI_PRINT(orvix_vector2, OrvixVector2, vec)
