// The C interface of Math, and the library's version.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

// The macro's string is returned as it is, with nothing allocated here, so the caller has nothing
// to free.
const char* orvix_math_version(void) { return ORVIX_MATH_VERSION_STRING; }

// Reports the setting this source file was compiled with, reduced to 0 or 1 whatever nonzero value
// the macro has.
int orvix_math_portable_math(void) { return ORVIX_MATH_PORTABLE_MATH ? 1 : 0; }

// The value is read from the C++ constant, so the C side keeps no second definition that could
// drift from it.
float orvix_math_pi(void) { return Math::PI; }
float orvix_math_pi_over_2(void) { return Math::PIOver2; }
float orvix_math_to_radians(float degrees) { return Math::ToRadians(degrees); }
float orvix_math_to_degrees(float radians) { return Math::ToDegrees(radians); }
float orvix_math_clamp(float value, float min_value, float max_value)
{
    return Math::Clamp(value, min_value, max_value);
}
float orvix_math_clamp01(float value) { return Math::Clamp01(value); }
// Bool makes the result exactly 0 or 1, here and in the tests below.
int orvix_math_equals_float(float value1, float value2) { return Bool(Math::EqualsFloat(value1, value2)); }
int orvix_math_is_nan(float value) { return Bool(Math::IsNaN(value)); }
// The C++ name is overloaded on float and double; C needs two names, and the parameter type of
// each picks the overload.
int orvix_math_is_nan_double(double value) { return Bool(Math::IsNaN(value)); }
int orvix_math_is_inf(float value) { return Bool(Math::IsInf(value)); }
// Keeping the value a double matters: 1e300 is finite as a double, but narrowed to an IEEE float
// it becomes infinity, so the float version would give a different answer.
int orvix_math_is_inf_double(double value) { return Bool(Math::IsInf(value)); }
int orvix_math_is_nan_or_inf(float value) { return Bool(Math::IsNaNOrInf(value)); }
int orvix_math_is_nan_or_inf_double(double value) { return Bool(Math::IsNaNOrInf(value)); }
float orvix_math_lerp(float value1, float value2, float amount) { return Math::Lerp(value1, value2, amount); }
float orvix_math_quad_accel(float start, float velocity, float acceleration, float time)
{
    return Math::QuadAccel(start, velocity, acceleration, time);
}
// Each value is followed by its own tangent. All five parameters are floats, so a call that lists
// both values first still compiles and gives a wrong curve.
float orvix_math_hermite(float value1, float tangent1, float value2, float tangent2, float amount)
{
    return Math::Hermite(value1, tangent1, value2, tangent2, amount);
}
float orvix_math_catmull_rom(float value1, float value2, float value3, float value4, float amount)
{
    return Math::CatmullRom(value1, value2, value3, value4, amount);
}
float orvix_math_sin(float angle) { return Math::Sin(angle); }
float orvix_math_cos(float angle) { return Math::Cos(angle); }
float orvix_math_tan(float angle) { return Math::Tan(angle); }
float orvix_math_asin(float value) { return Math::Asin(value); }
float orvix_math_acos(float value) { return Math::Acos(value); }
// y comes first, as in the C library: (1, 0) gives a quarter turn, while (0, 1) gives 0.
float orvix_math_atan2(float y, float x) { return Math::Atan2(y, x); }
unsigned int orvix_math_next_pow2(unsigned int value) { return Math::NextPow2(value); }
// clang-format off
void orvix_math_sin_array(float* out, const float* in, size_t count) { Math::Sin(out, in, count); }
// Pointers and a count select the array overload of the same C++ name. Floats are the same type on
// both sides, so the arrays need no cast through Array.
void orvix_math_cos_array(float* out, const float* in, size_t count) { Math::Cos(out, in, count); }
void orvix_math_tan_array(float* out, const float* in, size_t count) { Math::Tan(out, in, count); }
void orvix_math_asin_array(float* out, const float* in, size_t count) { Math::Asin(out, in, count); }
void orvix_math_acos_array(float* out, const float* in, size_t count) { Math::Acos(out, in, count); }
// Both inputs share one count, so y and x must each hold count values; the order is y, then x, as
// in the single form.
void orvix_math_atan2_array(float* out, const float* y, const float* x, size_t count) { Math::Atan2(out, y, x, count); }
// clang-format on
float orvix_math_atan(float value) { return Math::Atan(value); }
float orvix_math_exp(float value) { return Math::Exp(value); }
float orvix_math_exp2(float value) { return Math::Exp2(value); }
float orvix_math_log(float value) { return Math::Log(value); }
float orvix_math_log2(float value) { return Math::Log2(value); }
float orvix_math_pow(float x, float y) { return Math::Pow(x, y); }
float orvix_math_hypot(float x, float y) { return Math::Hypot(x, y); }
void orvix_math_atan_array(float* out, const float* in, size_t count) { Math::Atan(out, in, count); }
void orvix_math_exp_array(float* out, const float* in, size_t count) { Math::Exp(out, in, count); }
void orvix_math_exp2_array(float* out, const float* in, size_t count) { Math::Exp2(out, in, count); }
void orvix_math_log_array(float* out, const float* in, size_t count) { Math::Log(out, in, count); }
void orvix_math_log2_array(float* out, const float* in, size_t count) { Math::Log2(out, in, count); }
// One count covers the bases in x and the exponents in y, so a single exponent for a whole array
// has to be repeated in y.
void orvix_math_pow_array(float* out, const float* x, const float* y, size_t count) { Math::Pow(out, x, y, count); }
void orvix_math_hypot_array(float* out, const float* x, const float* y, size_t count) { Math::Hypot(out, x, y, count); }
// Packs three flags into one int, since the C++ result is a struct of separate flags. The result
// is 0 when none is set; with flushToZero and denormalsAreZero set, it is those two constants
// combined by OR.
int orvix_math_check_float_environment(void)
{
    // The environment is examined once and the flags are taken from that one result, so they
    // describe the same moment.
    const Math::FloatEnvironment e = Math::CheckFloatEnvironment();
    return (e.roundingNotToNearest ? ORVIX_FLOAT_ENVIRONMENT_ROUNDING : 0) |
           (e.flushToZero ? ORVIX_FLOAT_ENVIRONMENT_FLUSH_TO_ZERO : 0) |
           (e.denormalsAreZero ? ORVIX_FLOAT_ENVIRONMENT_DENORMALS_ARE_ZERO : 0);
}
