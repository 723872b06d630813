// The C interface of Vector4.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

// Offers four-component vector operations to C callers, including shortening to two or three
// components, clamping, interpolation and matrix transforms. Values go from In through one Vector4
// member to Out, and the clamp functions use Modify to edit their argument. The array transform
// instead passes both buffers straight to the member. There is no stored state and no required
// call order.
void orvix_vector4_get_xy(OrvixVector2* out, const OrvixVector4* vec) { Out(out, In(vec).GetXY()); }
void orvix_vector4_get_xyz(OrvixVector3* out, const OrvixVector4* vec) { Out(out, In(vec).GetXYZ()); }

ORVIX_CAPI_VECTOR_OPERATORS(orvix_vector4, OrvixVector4)

float orvix_vector4_get_length(const OrvixVector4* vec) { return In(vec).GetLength(); }
float orvix_vector4_get_length_squared(const OrvixVector4* vec) { return In(vec).GetLengthSquared(); }
// Leaves vec unchanged unless out is the same struct, which works because the result is complete
// before Out stores it.
void orvix_vector4_normalize(OrvixVector4* out, const OrvixVector4* vec) { Out(out, Vector4::Normalize(In(vec))); }
float orvix_vector4_dot(const OrvixVector4* vec1, const OrvixVector4* vec2) { return Vector4::Dot(In(vec1), In(vec2)); }
void orvix_vector4_min(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2)
{
    Out(out, Vector4::Min(In(vec1), In(vec2)));
}
void orvix_vector4_max(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2)
{
    Out(out, Vector4::Max(In(vec1), In(vec2)));
}
// Takes a separate lower and upper bound for each component, both read inside the lambda.
void orvix_vector4_clamp(OrvixVector4* vec, const OrvixVector4* min_vec, const OrvixVector4* max_vec)
{
    Modify(vec, [&](Vector4& v) { v.Clamp(In(min_vec), In(max_vec)); });
}
// Applies one pair of float bounds to the whole vector. It needs its own name because C cannot
// overload the function above.
void orvix_vector4_clamp_scalar(OrvixVector4* vec, float min_value, float max_value)
{
    Modify(vec, [&](Vector4& v) { v.Clamp(min_value, max_value); });
}
void orvix_vector4_lerp(OrvixVector4* out, const OrvixVector4* start, const OrvixVector4* end, float amount)
{
    Out(out, Vector4::Lerp(In(start), In(end), amount));
}
void orvix_vector4_hermite(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* tangent1,
                           const OrvixVector4* vec2, const OrvixVector4* tangent2, float amount)
{
    Out(out, Vector4::Hermite(In(vec1), In(tangent1), In(vec2), In(tangent2), amount));
}
void orvix_vector4_catmull_rom(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2,
                               const OrvixVector4* vec3, const OrvixVector4* vec4, float amount)
{
    Out(out, Vector4::CatmullRom(In(vec1), In(vec2), In(vec3), In(vec4), amount));
}
int orvix_vector4_is_nan_or_inf(const OrvixVector4* vec) { return Bool(In(vec).IsNaNOrInf()); }
// Input and output have the same type, so a vector can be transformed onto itself by passing it as
// both out and vec.
void orvix_vector4_transform(OrvixVector4* out, const OrvixVector4* vec, const OrvixMatrix* mat)
{
    Out(out, Vector4::Transform(In(vec), In(mat)));
}
// Both buffers must hold count elements, and the single matrix applies to all of them.
void orvix_vector4_transform_array(OrvixVector4* out, const OrvixVector4* in, size_t count, const OrvixMatrix* mat)
{
    Vector4::Transform(Array(out), Array(in), count, In(mat));
}
ORVIX_CAPI_PRINT(orvix_vector4, OrvixVector4, vec)
