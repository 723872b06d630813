/**
 * @file orvix_math.h
 * The C interface of OrvixMath, valid C99 and C++.
 *
 * Every function calls the C++ member it is named after (orvix_<class>_<member> in snake
 * case), so its results have that member's bits, on every platform. The structs have the
 * C++ classes' layout (checked by static assertions in the library), so arrays of them can
 * be handed to the array forms, and to the C++ interface, without conversion.
 *
 * Conventions:
 * - Results come through a pointer, the first parameter; a function with one scalar result
 *   returns it. Inputs come as pointers to const; the output may be one of the inputs
 *   (each input is read before the result is written), except where an array form says
 *   otherwise.
 * - Members that change the object they are called on (C++ `void Normalize()`) take that
 *   object first; where a static member of the same name exists the C name ends in
 *   `_in_place`. Compound assignments end in `_assign`.
 * - Overloads have distinct names: `_xyz` for the form with three floats, `_scalar` for
 *   the operand that is one float, `_double` for the double overloads of Math, `_array` and
 *   `_strided` for the array and byte-stride forms.
 * - Truth values are int, 0 or 1. Rotation orders are OrvixRotationOrder values.
 * - Pointers must be valid and non-null unless a function says otherwise; with a count of
 *   0, the array forms read and write nothing.
 * - Nothing throws or aborts; the only function that allocates (orvix_randomizer_create)
 *   reports failure with a null result.
 */
#ifndef ORVIX_MATH_ORVIX_MATH_H
#define ORVIX_MATH_ORVIX_MATH_H

#include <OrvixMath/Export.h>

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/** @name Types
 * Plain structs with the fields of the C++ classes, in the same order and layout.
 * @{
 */

/** Orvix::Vector2: two packed floats. */
typedef struct OrvixVector2 {
    float X; /**< First component. */
    float Y; /**< Second component. */
} OrvixVector2;

/** Orvix::Vector3: three packed floats. */
typedef struct OrvixVector3 {
    float X; /**< First component. */
    float Y; /**< Second component. */
    float Z; /**< Third component. */
} OrvixVector3;

/** Orvix::Vector4: four packed floats. */
typedef struct OrvixVector4 {
    float X; /**< First component. */
    float Y; /**< Second component. */
    float Z; /**< Third component. */
    float W; /**< Fourth component. */
} OrvixVector4;

/** Orvix::Quaternion: vector part X, Y, Z, then the scalar part W. */
typedef struct OrvixQuaternion {
    float X; /**< Vector part, X. */
    float Y; /**< Vector part, Y. */
    float Z; /**< Vector part, Z. */
    float W; /**< Scalar part. */
} OrvixQuaternion;

/** Orvix::Matrix: sixteen floats stored row by row, acting on row vectors (p' = p * M). */
typedef struct OrvixMatrix {
    float M11; /**< Row 1, column 1. */
    float M12; /**< Row 1, column 2. */
    float M13; /**< Row 1, column 3. */
    float M14; /**< Row 1, column 4. */
    float M21; /**< Row 2, column 1. */
    float M22; /**< Row 2, column 2. */
    float M23; /**< Row 2, column 3. */
    float M24; /**< Row 2, column 4. */
    float M31; /**< Row 3, column 1. */
    float M32; /**< Row 3, column 2. */
    float M33; /**< Row 3, column 3. */
    float M34; /**< Row 3, column 4. */
    float M41; /**< Row 4, column 1 (translation X). */
    float M42; /**< Row 4, column 2 (translation Y). */
    float M43; /**< Row 4, column 3 (translation Z). */
    float M44; /**< Row 4, column 4. */
} OrvixMatrix;

/** Orvix::Plane: Normal . p + D = 0. */
typedef struct OrvixPlane {
    OrvixVector3 Normal; /**< (a, b, c). */
    float D;             /**< The constant term. */
} OrvixPlane;

/** Orvix::SQTTransform: scale, then rotation, then translation (ten packed floats). */
typedef struct OrvixSQTTransform {
    OrvixVector3 Scale;       /**< Scale factors, applied first. */
    OrvixQuaternion Rotation; /**< Rotation, applied second, used as stored. */
    OrvixVector3 Translation; /**< Offset, added last. */
} OrvixSQTTransform;

/** Orvix::RotationOrder: the axes of three Euler rotations, first to last. */
typedef enum OrvixRotationOrder {
    ORVIX_ROTATION_ORDER_XYZ = 0, /**< About X, then Y, then Z. */
    ORVIX_ROTATION_ORDER_YZX = 1, /**< About Y, then Z, then X. */
    ORVIX_ROTATION_ORDER_ZXY = 2  /**< About Z, then X, then Y. */
} OrvixRotationOrder;

/** Orvix::BoundingBox: the corners Min and Max (six packed floats). */
typedef struct OrvixBoundingBox {
    OrvixVector3 Min; /**< The lowest corner. */
    OrvixVector3 Max; /**< The highest corner. */
} OrvixBoundingBox;

/** Orvix::BoundingSphere: centre and radius (negative for an empty sphere). */
typedef struct OrvixBoundingSphere {
    OrvixVector3 Center; /**< The centre. */
    float Radius;        /**< The radius. */
} OrvixBoundingSphere;

/** Orvix::Triangle: three corners. */
typedef struct OrvixTriangle {
    OrvixVector3 V0; /**< The first corner. */
    OrvixVector3 V1; /**< The second corner. */
    OrvixVector3 V2; /**< The third corner. */
} OrvixTriangle;

/** Orvix::Containment: where a bounding volume lies against a set of planes. */
typedef enum OrvixContainment {
    ORVIX_CONTAINMENT_OUTSIDE = 0,      /**< Wholly on the outer side of at least one plane. */
    ORVIX_CONTAINMENT_INTERSECTING = 1, /**< Across at least one plane, outside none. */
    ORVIX_CONTAINMENT_INSIDE = 2        /**< On the inner side of every plane. */
} OrvixContainment;

/** An Orvix::Randomizer, created by orvix_randomizer_create() and released by
 * orvix_randomizer_destroy(). */
typedef struct OrvixRandomizer OrvixRandomizer;

/** @} */

/** @name Library
 * @{
 */

/** The library's version, "major.minor.patch"; a static string. */
ORVIX_MATH_API const char* orvix_math_version(void);
/** 1 when the library computes sine, cosine, tangent and the arc functions itself (the same
 * bits on every platform), 0 when it calls the C library (ORVIX_MATH_PORTABLE_MATH). */
ORVIX_MATH_API int orvix_math_portable_math(void);

/** @} */

/** @name Math
 * Orvix::Math's scalar functions.
 * @{
 */

/** Math::PI, 3.1415927f. */
ORVIX_MATH_API float orvix_math_pi(void);
/** Math::PIOver2, 1.5708f exactly as written (not the float nearest to pi/2). */
ORVIX_MATH_API float orvix_math_pi_over_2(void);
/** Math::ToRadians: degrees * 0.017453292f. */
ORVIX_MATH_API float orvix_math_to_radians(float degrees);
/** Math::ToDegrees: radians * 57.29578f. */
ORVIX_MATH_API float orvix_math_to_degrees(float radians);
/** Math::Clamp: the upper bound tested first; NaN returned unchanged. */
ORVIX_MATH_API float orvix_math_clamp(float value, float min_value, float max_value);
/** Math::Clamp01: clamp to [0, 1]; -0 and NaN returned unchanged. */
ORVIX_MATH_API float orvix_math_clamp01(float value);
/** Math::EqualsFloat: equal, or within the absolute band of 2^-23 around value2. */
ORVIX_MATH_API int orvix_math_equals_float(float value1, float value2);
/** Math::IsNaN(float). */
ORVIX_MATH_API int orvix_math_is_nan(float value);
/** Math::IsNaN(double). */
ORVIX_MATH_API int orvix_math_is_nan_double(double value);
/** Math::IsInf(float): +inf or -inf. */
ORVIX_MATH_API int orvix_math_is_inf(float value);
/** Math::IsInf(double). */
ORVIX_MATH_API int orvix_math_is_inf_double(double value);
/** Math::IsNaNOrInf(float): not finite. */
ORVIX_MATH_API int orvix_math_is_nan_or_inf(float value);
/** Math::IsNaNOrInf(double). */
ORVIX_MATH_API int orvix_math_is_nan_or_inf_double(double value);
/** Math::Lerp: (value2 - value1) * amount + value1. */
ORVIX_MATH_API float orvix_math_lerp(float value1, float value2, float amount);
/** Math::QuadAccel: ((acceleration * 0.5) * time) * time + (velocity * time + start). */
ORVIX_MATH_API float orvix_math_quad_accel(float start, float velocity, float acceleration, float time);
/** Math::Hermite: cubic Hermite from value1 to value2. */
ORVIX_MATH_API float orvix_math_hermite(float value1, float tangent1, float value2, float tangent2, float amount);
/** Math::CatmullRom: the segment from value2 (amount 0) to value3 (amount 1). */
ORVIX_MATH_API float orvix_math_catmull_rom(float value1, float value2, float value3, float value4, float amount);
/** Math::Sin, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_sin(float angle);
/** Math::Cos, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_cos(float angle);
/** Math::Tan, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_tan(float angle);
/** Math::Asin, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_asin(float value);
/** Math::Acos, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_acos(float value);
/** Math::Atan2: the angle of (x, y), correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_atan2(float y, float x);
/** Math::NextPow2: the smallest power of two >= value, at least 2; 0 above 2^31. */
ORVIX_MATH_API unsigned int orvix_math_next_pow2(unsigned int value);
/** Math::Sin(float*, const float*, size_t): out[i] = Math::Sin(in[i]), bit for bit; out may
 * be exactly in. */
ORVIX_MATH_API void orvix_math_sin_array(float* out, const float* in, size_t count);
/** Math::Cos(float*, const float*, size_t): out[i] = Math::Cos(in[i]). */
ORVIX_MATH_API void orvix_math_cos_array(float* out, const float* in, size_t count);
/** Math::Tan(float*, const float*, size_t): out[i] = Math::Tan(in[i]). */
ORVIX_MATH_API void orvix_math_tan_array(float* out, const float* in, size_t count);
/** Math::Asin(float*, const float*, size_t): out[i] = Math::Asin(in[i]). */
ORVIX_MATH_API void orvix_math_asin_array(float* out, const float* in, size_t count);
/** Math::Acos(float*, const float*, size_t): out[i] = Math::Acos(in[i]). */
ORVIX_MATH_API void orvix_math_acos_array(float* out, const float* in, size_t count);
/** Math::Atan2(float*, const float*, const float*, size_t): out[i] = Math::Atan2(y[i], x[i]). */
ORVIX_MATH_API void orvix_math_atan2_array(float* out, const float* y, const float* x, size_t count);
/** Math::Atan: the arc tangent, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_atan(float value);
/** Math::Exp: e^value, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_exp(float value);
/** Math::Exp2: 2^value, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_exp2(float value);
/** Math::Log: the natural logarithm, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_log(float value);
/** Math::Log2: the base-2 logarithm, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_log2(float value);
/** Math::Pow: x^y with C99 Annex F's special values, correctly rounded in the portable mode. */
ORVIX_MATH_API float orvix_math_pow(float x, float y);
/** Math::Hypot: sqrt(x^2 + y^2) without overflow or underflow in between, correctly rounded
 * in the portable mode. */
ORVIX_MATH_API float orvix_math_hypot(float x, float y);
/** Math::Atan(float*, const float*, size_t): out[i] = Math::Atan(in[i]); out may be exactly in. */
ORVIX_MATH_API void orvix_math_atan_array(float* out, const float* in, size_t count);
/** Math::Exp(float*, const float*, size_t): out[i] = Math::Exp(in[i]). */
ORVIX_MATH_API void orvix_math_exp_array(float* out, const float* in, size_t count);
/** Math::Exp2(float*, const float*, size_t): out[i] = Math::Exp2(in[i]). */
ORVIX_MATH_API void orvix_math_exp2_array(float* out, const float* in, size_t count);
/** Math::Log(float*, const float*, size_t): out[i] = Math::Log(in[i]). */
ORVIX_MATH_API void orvix_math_log_array(float* out, const float* in, size_t count);
/** Math::Log2(float*, const float*, size_t): out[i] = Math::Log2(in[i]). */
ORVIX_MATH_API void orvix_math_log2_array(float* out, const float* in, size_t count);
/** Math::Pow(float*, const float*, const float*, size_t): out[i] = Math::Pow(x[i], y[i]). */
ORVIX_MATH_API void orvix_math_pow_array(float* out, const float* x, const float* y, size_t count);
/** Math::Hypot(float*, const float*, const float*, size_t): out[i] = Math::Hypot(x[i], y[i]). */
ORVIX_MATH_API void orvix_math_hypot_array(float* out, const float* x, const float* y, size_t count);
/** Math::CheckFloatEnvironment: what the calling thread's floating-point environment changes
 * in the results, as ORVIX_FLOAT_ENVIRONMENT_* bits; 0 is the environment they assume. */
ORVIX_MATH_API int orvix_math_check_float_environment(void);
/** The rounding mode is not to nearest. */
#define ORVIX_FLOAT_ENVIRONMENT_ROUNDING           1
/** Subnormal results are flushed to zero. */
#define ORVIX_FLOAT_ENVIRONMENT_FLUSH_TO_ZERO      2
/** Subnormal operands are read as zero. */
#define ORVIX_FLOAT_ENVIRONMENT_DENORMALS_ARE_ZERO 4

/** @} */

/** @name Vector2
 * Orvix::Vector2's members.
 * @{
 */

/** Vector2::Zero, (0, 0). */
ORVIX_MATH_API void orvix_vector2_zero(OrvixVector2* out);
/** Vector2::UnitX, (1, 0). */
ORVIX_MATH_API void orvix_vector2_unit_x(OrvixVector2* out);
/** Vector2::UnitY, (0, 1). */
ORVIX_MATH_API void orvix_vector2_unit_y(OrvixVector2* out);
/** Vector2::One, (1, 1). */
ORVIX_MATH_API void orvix_vector2_one(OrvixVector2* out);
/** Vector2::operator==: IEEE comparison of each component. */
ORVIX_MATH_API int orvix_vector2_equals(const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::operator!=. */
ORVIX_MATH_API int orvix_vector2_not_equals(const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::operator+=(const Vector2&). */
ORVIX_MATH_API void orvix_vector2_add_assign(OrvixVector2* vec, const OrvixVector2* other);
/** Vector2::operator-=(const Vector2&). */
ORVIX_MATH_API void orvix_vector2_subtract_assign(OrvixVector2* vec, const OrvixVector2* other);
/** Vector2::operator*=(const Vector2&), component-wise. */
ORVIX_MATH_API void orvix_vector2_multiply_assign(OrvixVector2* vec, const OrvixVector2* other);
/** Vector2::operator/=(const Vector2&), one division per component. */
ORVIX_MATH_API void orvix_vector2_divide_assign(OrvixVector2* vec, const OrvixVector2* other);
/** Vector2::operator+=(float). */
ORVIX_MATH_API void orvix_vector2_add_scalar_assign(OrvixVector2* vec, float value);
/** Vector2::operator-=(float). */
ORVIX_MATH_API void orvix_vector2_subtract_scalar_assign(OrvixVector2* vec, float value);
/** Vector2::operator*=(float). */
ORVIX_MATH_API void orvix_vector2_multiply_scalar_assign(OrvixVector2* vec, float value);
/** Vector2::operator/=(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_vector2_divide_scalar_assign(OrvixVector2* vec, float value);
/** Vector2::operator+(const Vector2&). */
ORVIX_MATH_API void orvix_vector2_add(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::operator-(const Vector2&). */
ORVIX_MATH_API void orvix_vector2_subtract(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::operator*(const Vector2&), component-wise. */
ORVIX_MATH_API void orvix_vector2_multiply(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::operator/(const Vector2&), one division per component. */
ORVIX_MATH_API void orvix_vector2_divide(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::operator+(float). */
ORVIX_MATH_API void orvix_vector2_add_scalar(OrvixVector2* out, const OrvixVector2* vec, float value);
/** Vector2::operator-(float). */
ORVIX_MATH_API void orvix_vector2_subtract_scalar(OrvixVector2* out, const OrvixVector2* vec, float value);
/** Vector2::operator*(float); also `value * vec`, which gives the same bits. */
ORVIX_MATH_API void orvix_vector2_multiply_scalar(OrvixVector2* out, const OrvixVector2* vec, float value);
/** Vector2::operator/(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_vector2_divide_scalar(OrvixVector2* out, const OrvixVector2* vec, float value);
/** Vector2::operator-(): the sign bits flip. */
ORVIX_MATH_API void orvix_vector2_negate(OrvixVector2* out, const OrvixVector2* vec);
/** Vector2::GetLength. */
ORVIX_MATH_API float orvix_vector2_get_length(const OrvixVector2* vec);
/** Vector2::GetLengthSquared. */
ORVIX_MATH_API float orvix_vector2_get_length_squared(const OrvixVector2* vec);
/** Vector2::Normalize(): in place; the zero vector stays unchanged. */
ORVIX_MATH_API void orvix_vector2_normalize_in_place(OrvixVector2* vec);
/** Vector2::Normalize(const Vector2&). */
ORVIX_MATH_API void orvix_vector2_normalize(OrvixVector2* out, const OrvixVector2* vec);
/** Vector2::Dot: summed in double precision, rounded once. */
ORVIX_MATH_API float orvix_vector2_dot(const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::Min: ties and NaN give vec2's component. */
ORVIX_MATH_API void orvix_vector2_min(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::Max: ties and NaN give vec2's component. */
ORVIX_MATH_API void orvix_vector2_max(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::Lerp. */
ORVIX_MATH_API void orvix_vector2_lerp(OrvixVector2* out, const OrvixVector2* start, const OrvixVector2* end,
                                       float amount);
/** Vector2::Hermite. */
ORVIX_MATH_API void orvix_vector2_hermite(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* tangent1,
                                          const OrvixVector2* vec2, const OrvixVector2* tangent2, float amount);
/** Vector2::CatmullRom. */
ORVIX_MATH_API void orvix_vector2_catmull_rom(OrvixVector2* out, const OrvixVector2* vec1, const OrvixVector2* vec2,
                                              const OrvixVector2* vec3, const OrvixVector2* vec4, float amount);
/** Vector2::IsNaNOrInf. */
ORVIX_MATH_API int orvix_vector2_is_nan_or_inf(const OrvixVector2* vec);
/** Vector2::Transform: (x, y, 1) through rows 1, 2 and 4 of mat, kept homogeneous. */
ORVIX_MATH_API void orvix_vector2_transform(OrvixVector4* out, const OrvixVector2* vec, const OrvixMatrix* mat);
/** Vector2::TransformCoord(const Matrix&): in place. */
ORVIX_MATH_API void orvix_vector2_transform_coord_in_place(OrvixVector2* vec, const OrvixMatrix* mat);
/** Vector2::TransformCoord(const Vector2&, const Matrix&): divided by w. */
ORVIX_MATH_API void orvix_vector2_transform_coord(OrvixVector2* out, const OrvixVector2* vec, const OrvixMatrix* mat);
/** Vector2::DistanceSquared. */
ORVIX_MATH_API float orvix_vector2_distance_squared(const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::Distance. */
ORVIX_MATH_API float orvix_vector2_distance(const OrvixVector2* vec1, const OrvixVector2* vec2);
/** Vector2::Print: a null format means "%f, %f\n", a null stream stdout; a format the
 * library does not accept prints nothing (see the Print documentation). */
ORVIX_MATH_API void orvix_vector2_print(const OrvixVector2* vec, const char* format, FILE* stream);

/** @} */

/** @name Vector3
 * Orvix::Vector3's members.
 * @{
 */

/** Vector3::Zero, (0, 0, 0). */
ORVIX_MATH_API void orvix_vector3_zero(OrvixVector3* out);
/** Vector3::UnitX, (1, 0, 0). */
ORVIX_MATH_API void orvix_vector3_unit_x(OrvixVector3* out);
/** Vector3::UnitY, (0, 1, 0). */
ORVIX_MATH_API void orvix_vector3_unit_y(OrvixVector3* out);
/** Vector3::UnitZ, (0, 0, 1). */
ORVIX_MATH_API void orvix_vector3_unit_z(OrvixVector3* out);
/** Vector3::One, (1, 1, 1). */
ORVIX_MATH_API void orvix_vector3_one(OrvixVector3* out);
/** Vector3::GetXY: a copy of X and Y. */
ORVIX_MATH_API void orvix_vector3_get_xy(OrvixVector2* out, const OrvixVector3* vec);
/** Vector3::operator==: IEEE comparison of each component. */
ORVIX_MATH_API int orvix_vector3_equals(const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::operator!=. */
ORVIX_MATH_API int orvix_vector3_not_equals(const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::operator+=(const Vector3&). */
ORVIX_MATH_API void orvix_vector3_add_assign(OrvixVector3* vec, const OrvixVector3* other);
/** Vector3::operator-=(const Vector3&). */
ORVIX_MATH_API void orvix_vector3_subtract_assign(OrvixVector3* vec, const OrvixVector3* other);
/** Vector3::operator*=(const Vector3&), component-wise. */
ORVIX_MATH_API void orvix_vector3_multiply_assign(OrvixVector3* vec, const OrvixVector3* other);
/** Vector3::operator/=(const Vector3&), one division per component. */
ORVIX_MATH_API void orvix_vector3_divide_assign(OrvixVector3* vec, const OrvixVector3* other);
/** Vector3::operator+=(float). */
ORVIX_MATH_API void orvix_vector3_add_scalar_assign(OrvixVector3* vec, float value);
/** Vector3::operator-=(float). */
ORVIX_MATH_API void orvix_vector3_subtract_scalar_assign(OrvixVector3* vec, float value);
/** Vector3::operator*=(float). */
ORVIX_MATH_API void orvix_vector3_multiply_scalar_assign(OrvixVector3* vec, float value);
/** Vector3::operator/=(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_vector3_divide_scalar_assign(OrvixVector3* vec, float value);
/** Vector3::operator+(const Vector3&). */
ORVIX_MATH_API void orvix_vector3_add(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::operator-(const Vector3&). */
ORVIX_MATH_API void orvix_vector3_subtract(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::operator*(const Vector3&), component-wise. */
ORVIX_MATH_API void orvix_vector3_multiply(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::operator/(const Vector3&), one division per component. */
ORVIX_MATH_API void orvix_vector3_divide(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::operator+(float). */
ORVIX_MATH_API void orvix_vector3_add_scalar(OrvixVector3* out, const OrvixVector3* vec, float value);
/** Vector3::operator-(float). */
ORVIX_MATH_API void orvix_vector3_subtract_scalar(OrvixVector3* out, const OrvixVector3* vec, float value);
/** Vector3::operator*(float); also `value * vec`, which gives the same bits. */
ORVIX_MATH_API void orvix_vector3_multiply_scalar(OrvixVector3* out, const OrvixVector3* vec, float value);
/** Vector3::operator/(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_vector3_divide_scalar(OrvixVector3* out, const OrvixVector3* vec, float value);
/** Vector3::operator-(): the sign bits flip. */
ORVIX_MATH_API void orvix_vector3_negate(OrvixVector3* out, const OrvixVector3* vec);
/** Vector3::GetLength. */
ORVIX_MATH_API float orvix_vector3_get_length(const OrvixVector3* vec);
/** Vector3::GetLengthSquared. */
ORVIX_MATH_API float orvix_vector3_get_length_squared(const OrvixVector3* vec);
/** Vector3::Normalize(): in place; a zero vector becomes NaN. */
ORVIX_MATH_API void orvix_vector3_normalize_in_place(OrvixVector3* vec);
/** Vector3::Normalize(const Vector3&). */
ORVIX_MATH_API void orvix_vector3_normalize(OrvixVector3* out, const OrvixVector3* vec);
/** Vector3::Normalize(float, float, float). */
ORVIX_MATH_API void orvix_vector3_normalize_xyz(OrvixVector3* out, float x, float y, float z);
/** Vector3::Dot: summed in double precision, rounded once. */
ORVIX_MATH_API float orvix_vector3_dot(const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::Cross. */
ORVIX_MATH_API void orvix_vector3_cross(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::Min: ties and NaN give vec2's component. */
ORVIX_MATH_API void orvix_vector3_min(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::Max: ties and NaN give vec2's component. */
ORVIX_MATH_API void orvix_vector3_max(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::Clamp(const Vector3&, const Vector3&): in place, Math::Clamp per component. */
ORVIX_MATH_API void orvix_vector3_clamp(OrvixVector3* vec, const OrvixVector3* min_vec, const OrvixVector3* max_vec);
/** Vector3::Lerp. */
ORVIX_MATH_API void orvix_vector3_lerp(OrvixVector3* out, const OrvixVector3* start, const OrvixVector3* end,
                                       float amount);
/** Vector3::Hermite. */
ORVIX_MATH_API void orvix_vector3_hermite(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* tangent1,
                                          const OrvixVector3* vec2, const OrvixVector3* tangent2, float amount);
/** Vector3::CatmullRom. */
ORVIX_MATH_API void orvix_vector3_catmull_rom(OrvixVector3* out, const OrvixVector3* vec1, const OrvixVector3* vec2,
                                              const OrvixVector3* vec3, const OrvixVector3* vec4, float amount);
/** Vector3::Reflect: mirror image in the plane perpendicular to normal. */
ORVIX_MATH_API void orvix_vector3_reflect(OrvixVector3* out, const OrvixVector3* vec, const OrvixVector3* normal);
/** Vector3::Slide: vec with its part along normal removed. */
ORVIX_MATH_API void orvix_vector3_slide(OrvixVector3* out, const OrvixVector3* vec, const OrvixVector3* normal);
/** Vector3::IsNaNOrInf. */
ORVIX_MATH_API int orvix_vector3_is_nan_or_inf(const OrvixVector3* vec);
/** Vector3::Transform(const Vector3&, const Matrix&): (x, y, z, 1) * mat, homogeneous. */
ORVIX_MATH_API void orvix_vector3_transform(OrvixVector4* out, const OrvixVector3* vec, const OrvixMatrix* mat);
/** Vector3::Transform(const Vector3&, const Quaternion&): vec times qua's rotation matrix. */
ORVIX_MATH_API void orvix_vector3_transform_quaternion(OrvixVector3* out, const OrvixVector3* vec,
                                                       const OrvixQuaternion* qua);
/** Vector3::TransformCoord(const Matrix&): in place. */
ORVIX_MATH_API void orvix_vector3_transform_coord_in_place(OrvixVector3* vec, const OrvixMatrix* mat);
/** Vector3::TransformCoord(const Vector3&, const Matrix&): (x, y, z, 1) * mat divided by w. */
ORVIX_MATH_API void orvix_vector3_transform_coord(OrvixVector3* out, const OrvixVector3* vec, const OrvixMatrix* mat);
/** Vector3::TransformNormal(const Matrix&): in place. */
ORVIX_MATH_API void orvix_vector3_transform_normal_in_place(OrvixVector3* vec, const OrvixMatrix* mat);
/** Vector3::TransformNormal(const Vector3&, const Matrix&): through the upper-left 3x3 block. */
ORVIX_MATH_API void orvix_vector3_transform_normal(OrvixVector3* out, const OrvixVector3* vec, const OrvixMatrix* mat);
/** Vector3::Project: a point through world_view_proj to the viewport. */
ORVIX_MATH_API void orvix_vector3_project(OrvixVector3* out, const OrvixVector3* vec,
                                          const OrvixMatrix* world_view_proj, float viewport_x, float viewport_y,
                                          float viewport_width, float viewport_height, float min_z, float max_z);
/** Vector3::Unproject: the inverse of Project. */
ORVIX_MATH_API void orvix_vector3_unproject(OrvixVector3* out, const OrvixVector3* vec,
                                            const OrvixMatrix* world_view_proj, float viewport_x, float viewport_y,
                                            float viewport_width, float viewport_height, float min_z, float max_z);
/** Vector3::DistanceSquared. */
ORVIX_MATH_API float orvix_vector3_distance_squared(const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::Distance. */
ORVIX_MATH_API float orvix_vector3_distance(const OrvixVector3* vec1, const OrvixVector3* vec2);
/** Vector3::Print: a null format means "%f, %f, %f\n", a null stream stdout. */
ORVIX_MATH_API void orvix_vector3_print(const OrvixVector3* vec, const char* format, FILE* stream);

/** @} */

/** @name Vector3 array forms
 * Each element is bit for bit the single call's result. The output may be exactly an input
 * array, never a partial overlap; a matrix or quaternion may be an element of an array.
 * @{
 */

/** Vector3::TransformCoord(Vector3*, const Vector3*, size_t, const Matrix&):
 * out[i] = TransformCoord(in[i], mat). */
ORVIX_MATH_API void orvix_vector3_transform_coord_array(OrvixVector3* out, const OrvixVector3* in, size_t count,
                                                        const OrvixMatrix* mat);
/** Vector3::TransformCoord(void*, ptrdiff_t, const void*, ptrdiff_t, size_t, const Matrix&):
 * the i-th position read at in + i * in_stride bytes, written at out + i * out_stride
 * (strides may be negative). */
ORVIX_MATH_API void orvix_vector3_transform_coord_strided(void* out, ptrdiff_t out_stride, const void* in,
                                                          ptrdiff_t in_stride, size_t count, const OrvixMatrix* mat);
/** Vector3::Transform(Vector4*, const Vector3*, size_t, const Matrix&):
 * out[i] = Transform(in[i], mat). */
ORVIX_MATH_API void orvix_vector3_transform_array(OrvixVector4* out, const OrvixVector3* in, size_t count,
                                                  const OrvixMatrix* mat);
/** Vector3::Transform(void*, ptrdiff_t, const void*, ptrdiff_t, size_t, const Matrix&): a
 * Vector3 read at in + i * in_stride, a Vector4 written at out + i * out_stride. */
ORVIX_MATH_API void orvix_vector3_transform_strided(void* out, ptrdiff_t out_stride, const void* in,
                                                    ptrdiff_t in_stride, size_t count, const OrvixMatrix* mat);
/** Vector3::Transform(Vector3*, const Vector3*, size_t, const Quaternion&):
 * out[i] = Transform(in[i], qua). */
ORVIX_MATH_API void orvix_vector3_transform_quaternion_array(OrvixVector3* out, const OrvixVector3* in, size_t count,
                                                             const OrvixQuaternion* qua);
/** Vector3::Transform(void*, ptrdiff_t, const void*, ptrdiff_t, size_t, const Quaternion&):
 * the byte-stride form of the above. */
ORVIX_MATH_API void orvix_vector3_transform_quaternion_strided(void* out, ptrdiff_t out_stride, const void* in,
                                                               ptrdiff_t in_stride, size_t count,
                                                               const OrvixQuaternion* qua);
/** Vector3::Project(Vector3*, const Vector3*, size_t, ...): out[i] = Project(in[i], ...). */
ORVIX_MATH_API void orvix_vector3_project_array(OrvixVector3* out, const OrvixVector3* in, size_t count,
                                                const OrvixMatrix* world_view_proj, float viewport_x, float viewport_y,
                                                float viewport_width, float viewport_height, float min_z, float max_z);
/** Vector3::Dot(float*, const Vector3*, const Vector3*, size_t): out[i] = Dot(vec1[i], vec2[i]). */
ORVIX_MATH_API void orvix_vector3_dot_array(float* out, const OrvixVector3* vec1, const OrvixVector3* vec2,
                                            size_t count);
/** Vector3::SkinPoints: linear blend skinning with four influences per vertex (joints
 * and weights hold 4 * count entries); 0, having written nothing, when a joint index is
 * palette_size or more, 1 otherwise. */
ORVIX_MATH_API int orvix_vector3_skin_points(OrvixVector3* out, const OrvixVector3* in, const uint16_t* joints,
                                             const float* weights, size_t count, const OrvixMatrix* palette,
                                             size_t palette_size);
/** Vector3::SkinNormals: the same for normals and directions (TransformNormal). */
ORVIX_MATH_API int orvix_vector3_skin_normals(OrvixVector3* out, const OrvixVector3* in, const uint16_t* joints,
                                              const float* weights, size_t count, const OrvixMatrix* palette,
                                              size_t palette_size);

/** @} */

/** @name Vector4
 * Orvix::Vector4's members.
 * @{
 */

/** Vector4::GetXY: a copy of X and Y. */
ORVIX_MATH_API void orvix_vector4_get_xy(OrvixVector2* out, const OrvixVector4* vec);
/** Vector4::GetXYZ: a copy of X, Y and Z. */
ORVIX_MATH_API void orvix_vector4_get_xyz(OrvixVector3* out, const OrvixVector4* vec);
/** Vector4::operator==: IEEE comparison of each component. */
ORVIX_MATH_API int orvix_vector4_equals(const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::operator!=. */
ORVIX_MATH_API int orvix_vector4_not_equals(const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::operator+=(const Vector4&). */
ORVIX_MATH_API void orvix_vector4_add_assign(OrvixVector4* vec, const OrvixVector4* other);
/** Vector4::operator-=(const Vector4&). */
ORVIX_MATH_API void orvix_vector4_subtract_assign(OrvixVector4* vec, const OrvixVector4* other);
/** Vector4::operator*=(const Vector4&), component-wise. */
ORVIX_MATH_API void orvix_vector4_multiply_assign(OrvixVector4* vec, const OrvixVector4* other);
/** Vector4::operator/=(const Vector4&), one division per component. */
ORVIX_MATH_API void orvix_vector4_divide_assign(OrvixVector4* vec, const OrvixVector4* other);
/** Vector4::operator+=(float). */
ORVIX_MATH_API void orvix_vector4_add_scalar_assign(OrvixVector4* vec, float value);
/** Vector4::operator-=(float). */
ORVIX_MATH_API void orvix_vector4_subtract_scalar_assign(OrvixVector4* vec, float value);
/** Vector4::operator*=(float). */
ORVIX_MATH_API void orvix_vector4_multiply_scalar_assign(OrvixVector4* vec, float value);
/** Vector4::operator/=(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_vector4_divide_scalar_assign(OrvixVector4* vec, float value);
/** Vector4::operator+(const Vector4&). */
ORVIX_MATH_API void orvix_vector4_add(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::operator-(const Vector4&). */
ORVIX_MATH_API void orvix_vector4_subtract(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::operator*(const Vector4&), component-wise. */
ORVIX_MATH_API void orvix_vector4_multiply(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::operator/(const Vector4&), one division per component. */
ORVIX_MATH_API void orvix_vector4_divide(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::operator+(float). */
ORVIX_MATH_API void orvix_vector4_add_scalar(OrvixVector4* out, const OrvixVector4* vec, float value);
/** Vector4::operator-(float). */
ORVIX_MATH_API void orvix_vector4_subtract_scalar(OrvixVector4* out, const OrvixVector4* vec, float value);
/** Vector4::operator*(float); also `value * vec`, which gives the same bits. */
ORVIX_MATH_API void orvix_vector4_multiply_scalar(OrvixVector4* out, const OrvixVector4* vec, float value);
/** Vector4::operator/(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_vector4_divide_scalar(OrvixVector4* out, const OrvixVector4* vec, float value);
/** Vector4::operator-(): the sign bits flip. */
ORVIX_MATH_API void orvix_vector4_negate(OrvixVector4* out, const OrvixVector4* vec);
/** Vector4::GetLength. */
ORVIX_MATH_API float orvix_vector4_get_length(const OrvixVector4* vec);
/** Vector4::GetLengthSquared. */
ORVIX_MATH_API float orvix_vector4_get_length_squared(const OrvixVector4* vec);
/** Vector4::Normalize; a zero vector gives NaN. */
ORVIX_MATH_API void orvix_vector4_normalize(OrvixVector4* out, const OrvixVector4* vec);
/** Vector4::Dot, in single precision. */
ORVIX_MATH_API float orvix_vector4_dot(const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::Min: ties and NaN give vec2's component. */
ORVIX_MATH_API void orvix_vector4_min(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::Max: ties and NaN give vec2's component. */
ORVIX_MATH_API void orvix_vector4_max(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2);
/** Vector4::Clamp(const Vector4&, const Vector4&): in place. */
ORVIX_MATH_API void orvix_vector4_clamp(OrvixVector4* vec, const OrvixVector4* min_vec, const OrvixVector4* max_vec);
/** Vector4::Clamp(float, float): in place, the same bounds for every component. */
ORVIX_MATH_API void orvix_vector4_clamp_scalar(OrvixVector4* vec, float min_value, float max_value);
/** Vector4::Lerp. */
ORVIX_MATH_API void orvix_vector4_lerp(OrvixVector4* out, const OrvixVector4* start, const OrvixVector4* end,
                                       float amount);
/** Vector4::Hermite. */
ORVIX_MATH_API void orvix_vector4_hermite(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* tangent1,
                                          const OrvixVector4* vec2, const OrvixVector4* tangent2, float amount);
/** Vector4::CatmullRom. */
ORVIX_MATH_API void orvix_vector4_catmull_rom(OrvixVector4* out, const OrvixVector4* vec1, const OrvixVector4* vec2,
                                              const OrvixVector4* vec3, const OrvixVector4* vec4, float amount);
/** Vector4::IsNaNOrInf. */
ORVIX_MATH_API int orvix_vector4_is_nan_or_inf(const OrvixVector4* vec);
/** Vector4::Transform(const Vector4&, const Matrix&): vec * mat, no division. */
ORVIX_MATH_API void orvix_vector4_transform(OrvixVector4* out, const OrvixVector4* vec, const OrvixMatrix* mat);
/** Vector4::Transform(Vector4*, const Vector4*, size_t, const Matrix&):
 * out[i] = Transform(in[i], mat); out may be exactly in. */
ORVIX_MATH_API void orvix_vector4_transform_array(OrvixVector4* out, const OrvixVector4* in, size_t count,
                                                  const OrvixMatrix* mat);
/** Vector4::Print: a null format means "%f, %f, %f, %f\n", a null stream stdout. */
ORVIX_MATH_API void orvix_vector4_print(const OrvixVector4* vec, const char* format, FILE* stream);

/** @} */

/** @name Quaternion
 * Orvix::Quaternion's members.
 * @{
 */

/** Quaternion::Identity, (0, 0, 0, 1). */
ORVIX_MATH_API void orvix_quaternion_identity(OrvixQuaternion* out);
/** Quaternion(const Vector3& axis, float angle): the rotation by angle about axis. */
ORVIX_MATH_API void orvix_quaternion_from_axis_angle(OrvixQuaternion* out, const OrvixVector3* axis, float angle);
/** Quaternion::operator==: IEEE comparison of each field. */
ORVIX_MATH_API int orvix_quaternion_equals(const OrvixQuaternion* qua1, const OrvixQuaternion* qua2);
/** Quaternion::operator!=. */
ORVIX_MATH_API int orvix_quaternion_not_equals(const OrvixQuaternion* qua1, const OrvixQuaternion* qua2);
/** Quaternion::IsIdentity: X, Y, Z == 0 and W == 1 as floats. */
ORVIX_MATH_API int orvix_quaternion_is_identity(const OrvixQuaternion* qua);
/** Quaternion::operator+=(const Quaternion&). */
ORVIX_MATH_API void orvix_quaternion_add_assign(OrvixQuaternion* qua, const OrvixQuaternion* other);
/** Quaternion::operator-=(const Quaternion&). */
ORVIX_MATH_API void orvix_quaternion_subtract_assign(OrvixQuaternion* qua, const OrvixQuaternion* other);
/** Quaternion::operator*=(const Quaternion&): qua becomes Multiply(qua, other). */
ORVIX_MATH_API void orvix_quaternion_multiply_assign(OrvixQuaternion* qua, const OrvixQuaternion* other);
/** Quaternion::operator+=(float), on all four fields. */
ORVIX_MATH_API void orvix_quaternion_add_scalar_assign(OrvixQuaternion* qua, float value);
/** Quaternion::operator-=(float), on all four fields. */
ORVIX_MATH_API void orvix_quaternion_subtract_scalar_assign(OrvixQuaternion* qua, float value);
/** Quaternion::operator*=(float), on all four fields. */
ORVIX_MATH_API void orvix_quaternion_multiply_scalar_assign(OrvixQuaternion* qua, float value);
/** Quaternion::operator/=(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_quaternion_divide_scalar_assign(OrvixQuaternion* qua, float value);
/** Quaternion::operator+(const Quaternion&). */
ORVIX_MATH_API void orvix_quaternion_add(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                         const OrvixQuaternion* qua2);
/** Quaternion::operator-(const Quaternion&). */
ORVIX_MATH_API void orvix_quaternion_subtract(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                              const OrvixQuaternion* qua2);
/** Quaternion::operator*(const Quaternion&): Multiply(qua1, qua2), qua1's rotation first. */
ORVIX_MATH_API void orvix_quaternion_multiply_operator(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                                       const OrvixQuaternion* qua2);
/** Quaternion::operator+(float), on all four fields. */
ORVIX_MATH_API void orvix_quaternion_add_scalar(OrvixQuaternion* out, const OrvixQuaternion* qua, float value);
/** Quaternion::operator-(float), on all four fields. */
ORVIX_MATH_API void orvix_quaternion_subtract_scalar(OrvixQuaternion* out, const OrvixQuaternion* qua, float value);
/** Quaternion::operator*(float); also `value * qua`, which gives the same bits. */
ORVIX_MATH_API void orvix_quaternion_multiply_scalar(OrvixQuaternion* out, const OrvixQuaternion* qua, float value);
/** Quaternion::operator/(float): multiplies by 1 / value, formed once. */
ORVIX_MATH_API void orvix_quaternion_divide_scalar(OrvixQuaternion* out, const OrvixQuaternion* qua, float value);
/** Quaternion::operator-(): (-X, -Y, -Z, -W), the same rotation. */
ORVIX_MATH_API void orvix_quaternion_negate(OrvixQuaternion* out, const OrvixQuaternion* qua);
/** Quaternion::GetLength. */
ORVIX_MATH_API float orvix_quaternion_get_length(const OrvixQuaternion* qua);
/** Quaternion::GetLengthSquared. */
ORVIX_MATH_API float orvix_quaternion_get_length_squared(const OrvixQuaternion* qua);
/** Quaternion::Normalize(): in place; the zero quaternion becomes NaN. */
ORVIX_MATH_API void orvix_quaternion_normalize_in_place(OrvixQuaternion* qua);
/** Quaternion::Normalize(const Quaternion&). */
ORVIX_MATH_API void orvix_quaternion_normalize(OrvixQuaternion* out, const OrvixQuaternion* qua);
/** Quaternion::Dot, in single precision. */
ORVIX_MATH_API float orvix_quaternion_dot(const OrvixQuaternion* qua1, const OrvixQuaternion* qua2);
/** Quaternion::Conjugate: (-X, -Y, -Z, W). */
ORVIX_MATH_API void orvix_quaternion_conjugate(OrvixQuaternion* out, const OrvixQuaternion* qua);
/** Quaternion::Inverse: the conjugate over the squared length; zero gives NaN. */
ORVIX_MATH_API void orvix_quaternion_inverse(OrvixQuaternion* out, const OrvixQuaternion* qua);
/** Quaternion::Multiply(const Quaternion&): in place, qua becomes Multiply(qua, other). */
ORVIX_MATH_API void orvix_quaternion_multiply_in_place(OrvixQuaternion* qua, const OrvixQuaternion* other);
/** Quaternion::Multiply(const Quaternion&, const Quaternion&): qua1's rotation, then qua2's. */
ORVIX_MATH_API void orvix_quaternion_multiply(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                              const OrvixQuaternion* qua2);
/** Quaternion::IsNaNOrInf. */
ORVIX_MATH_API int orvix_quaternion_is_nan_or_inf(const OrvixQuaternion* qua);
/** Quaternion::RotationAxis: the same as orvix_quaternion_from_axis_angle. */
ORVIX_MATH_API void orvix_quaternion_rotation_axis(OrvixQuaternion* out, const OrvixVector3* axis, float angle);
/** Quaternion::RotateAxis: in place, followed by RotationAxis(axis, angle). */
ORVIX_MATH_API void orvix_quaternion_rotate_axis(OrvixQuaternion* qua, const OrvixVector3* axis, float angle);
/** Quaternion::RotateX: in place, followed by a rotation about X. */
ORVIX_MATH_API void orvix_quaternion_rotate_x(OrvixQuaternion* qua, float angle);
/** Quaternion::RotateY: in place, followed by a rotation about Y. */
ORVIX_MATH_API void orvix_quaternion_rotate_y(OrvixQuaternion* qua, float angle);
/** Quaternion::RotateZ: in place, followed by a rotation about Z. */
ORVIX_MATH_API void orvix_quaternion_rotate_z(OrvixQuaternion* qua, float angle);
/** Quaternion::RotationYawPitchRoll: roll about Z, then pitch about X, then yaw about Y. */
ORVIX_MATH_API void orvix_quaternion_rotation_yaw_pitch_roll(OrvixQuaternion* out, float yaw, float pitch, float roll);
/** Quaternion::RotationEulerAngles; an unknown order gives the identity. */
ORVIX_MATH_API void orvix_quaternion_rotation_euler_angles(OrvixQuaternion* out, const OrvixVector3* angles,
                                                           OrvixRotationOrder order);
/** Quaternion::RotationMatrix: the rotation in mat's upper-left 3x3 block. */
ORVIX_MATH_API void orvix_quaternion_rotation_matrix(OrvixQuaternion* out, const OrvixMatrix* mat);
/** Quaternion::Slerp: along the shorter arc, not normalised. */
ORVIX_MATH_API void orvix_quaternion_slerp(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                           const OrvixQuaternion* qua2, float amount);
/** Quaternion::ToAxisAngle: axis and angle through the pointers, either of which may be null. */
ORVIX_MATH_API void orvix_quaternion_to_axis_angle(const OrvixQuaternion* qua, OrvixVector3* axis, float* angle);
/** Quaternion::ToEulerAngles: unique (may be null) receives 1 or 0; an unknown order gives
 * (0, 0, 0) and leaves *unique unwritten. */
ORVIX_MATH_API void orvix_quaternion_to_euler_angles(OrvixVector3* out, const OrvixQuaternion* qua,
                                                     OrvixRotationOrder order, int* unique);
/** Quaternion::FromTo: the shortest-arc rotation from the direction of from to that of to. */
ORVIX_MATH_API void orvix_quaternion_from_to(OrvixQuaternion* out, const OrvixVector3* from, const OrvixVector3* to);
/** Quaternion::LookRotationLH: local +Z along forward, +Y towards up. */
ORVIX_MATH_API void orvix_quaternion_look_rotation_lh(OrvixQuaternion* out, const OrvixVector3* forward,
                                                      const OrvixVector3* up);
/** Quaternion::LookRotationRH: local -Z along forward, +Y towards up. */
ORVIX_MATH_API void orvix_quaternion_look_rotation_rh(OrvixQuaternion* out, const OrvixVector3* forward,
                                                      const OrvixVector3* up);
/** Quaternion::Multiply(Quaternion*, const Quaternion*, const Quaternion*, size_t):
 * out[i] = Multiply(qua1[i], qua2[i]). */
ORVIX_MATH_API void orvix_quaternion_multiply_array(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                                    const OrvixQuaternion* qua2, size_t count);
/** Quaternion::Multiply(Quaternion*, const Quaternion*, size_t, const Quaternion&):
 * out[i] = Multiply(qua1[i], *qua2). */
ORVIX_MATH_API void orvix_quaternion_multiply_array_by(OrvixQuaternion* out, const OrvixQuaternion* qua1, size_t count,
                                                       const OrvixQuaternion* qua2);
/** Quaternion::Slerp(Quaternion*, const Quaternion*, const Quaternion*, size_t, float):
 * out[i] = Slerp(qua1[i], qua2[i], amount). */
ORVIX_MATH_API void orvix_quaternion_slerp_array(OrvixQuaternion* out, const OrvixQuaternion* qua1,
                                                 const OrvixQuaternion* qua2, size_t count, float amount);
/** Quaternion::Print: a null format means "%f, %f, %f, %f\n", a null stream stdout. */
ORVIX_MATH_API void orvix_quaternion_print(const OrvixQuaternion* qua, const char* format, FILE* stream);

/** @} */

/** @name Matrix
 * Orvix::Matrix's members. In-place members apply their transform after the matrix's own.
 * @{
 */

/** Matrix::Identity. */
ORVIX_MATH_API void orvix_matrix_identity(OrvixMatrix* out);
/** Matrix(const SQTTransform&): Scaling, then RotateQuaternion, then Translate. */
ORVIX_MATH_API void orvix_matrix_from_transform(OrvixMatrix* out, const OrvixSQTTransform* transform);
/** Matrix::GetRow: a copy of row index (0 to 3; other values give a zero vector). */
ORVIX_MATH_API void orvix_matrix_get_row(OrvixVector4* out, const OrvixMatrix* mat, int index);
/** Matrix::SetRow: copies row into row index (0 to 3; other values change nothing). */
ORVIX_MATH_API void orvix_matrix_set_row(OrvixMatrix* mat, int index, const OrvixVector4* row);
/** Matrix::GetRight: a copy of M11, M12, M13. */
ORVIX_MATH_API void orvix_matrix_get_right(OrvixVector3* out, const OrvixMatrix* mat);
/** Matrix::GetUp: a copy of M21, M22, M23. */
ORVIX_MATH_API void orvix_matrix_get_up(OrvixVector3* out, const OrvixMatrix* mat);
/** Matrix::GetFront: a copy of M31, M32, M33. */
ORVIX_MATH_API void orvix_matrix_get_front(OrvixVector3* out, const OrvixMatrix* mat);
/** Matrix::GetPosition: a copy of M41, M42, M43. */
ORVIX_MATH_API void orvix_matrix_get_position(OrvixVector3* out, const OrvixMatrix* mat);
/** Matrix::IsIdentity: all sixteen bit patterns those of Identity. */
ORVIX_MATH_API int orvix_matrix_is_identity(const OrvixMatrix* mat);
/** Matrix::IsNaNOrInf. */
ORVIX_MATH_API int orvix_matrix_is_nan_or_inf(const OrvixMatrix* mat);
/** Matrix::operator==: IEEE comparison of the sixteen elements. */
ORVIX_MATH_API int orvix_matrix_equals(const OrvixMatrix* mat1, const OrvixMatrix* mat2);
/** Matrix::operator!=. */
ORVIX_MATH_API int orvix_matrix_not_equals(const OrvixMatrix* mat1, const OrvixMatrix* mat2);
/** Matrix::Multiply(const Matrix&, const Matrix&): mat1 * mat2. */
ORVIX_MATH_API void orvix_matrix_multiply(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2);
/** Matrix::operator*: Multiply(mat1, mat2). */
ORVIX_MATH_API void orvix_matrix_multiply_operator(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2);
/** Matrix::operator*=: mat = mat * other. */
ORVIX_MATH_API void orvix_matrix_multiply_assign(OrvixMatrix* mat, const OrvixMatrix* other);
/** Matrix::Transpose(): in place. */
ORVIX_MATH_API void orvix_matrix_transpose_in_place(OrvixMatrix* mat);
/** Matrix::Transpose(const Matrix&). */
ORVIX_MATH_API void orvix_matrix_transpose(OrvixMatrix* out, const OrvixMatrix* mat);
/** Matrix::Translation(const Vector3&): identity with fourth row (x, y, z, 1). */
ORVIX_MATH_API void orvix_matrix_translation(OrvixMatrix* out, const OrvixVector3* vec);
/** Matrix::Translation(float, float, float). */
ORVIX_MATH_API void orvix_matrix_translation_xyz(OrvixMatrix* out, float x, float y, float z);
/** Matrix::Translate(const Vector3&): adds vec to M41, M42, M43. */
ORVIX_MATH_API void orvix_matrix_translate(OrvixMatrix* mat, const OrvixVector3* vec);
/** Matrix::Translate(float, float, float). */
ORVIX_MATH_API void orvix_matrix_translate_xyz(OrvixMatrix* mat, float x, float y, float z);
/** Matrix::Scaling(const Vector3&): diagonal (x, y, z, 1). */
ORVIX_MATH_API void orvix_matrix_scaling(OrvixMatrix* out, const OrvixVector3* vec);
/** Matrix::Scaling(float, float, float). */
ORVIX_MATH_API void orvix_matrix_scaling_xyz(OrvixMatrix* out, float x, float y, float z);
/** Matrix::Scaling(float): diagonal (factor, factor, factor, 1). */
ORVIX_MATH_API void orvix_matrix_scaling_uniform(OrvixMatrix* out, float factor);
/** Matrix::Scale(const Vector3&): in place, mat * Scaling(vec). */
ORVIX_MATH_API void orvix_matrix_scale(OrvixMatrix* mat, const OrvixVector3* vec);
/** Matrix::Scale(float, float, float). */
ORVIX_MATH_API void orvix_matrix_scale_xyz(OrvixMatrix* mat, float x, float y, float z);
/** Matrix::Scale(float). */
ORVIX_MATH_API void orvix_matrix_scale_uniform(OrvixMatrix* mat, float factor);
/** Matrix::RotationX: +Y turns to +Z for a positive angle. */
ORVIX_MATH_API void orvix_matrix_rotation_x(OrvixMatrix* out, float angle);
/** Matrix::RotationY: +Z turns to +X for a positive angle. */
ORVIX_MATH_API void orvix_matrix_rotation_y(OrvixMatrix* out, float angle);
/** Matrix::RotationZ: +X turns to +Y for a positive angle. */
ORVIX_MATH_API void orvix_matrix_rotation_z(OrvixMatrix* out, float angle);
/** Matrix::RotateX: in place, mat * RotationX(angle). */
ORVIX_MATH_API void orvix_matrix_rotate_x(OrvixMatrix* mat, float angle);
/** Matrix::RotateY: in place, mat * RotationY(angle). */
ORVIX_MATH_API void orvix_matrix_rotate_y(OrvixMatrix* mat, float angle);
/** Matrix::RotateZ: in place, mat * RotationZ(angle). */
ORVIX_MATH_API void orvix_matrix_rotate_z(OrvixMatrix* mat, float angle);
/** Matrix::RotationAxis: the rotation about axis through the origin. */
ORVIX_MATH_API void orvix_matrix_rotation_axis(OrvixMatrix* out, const OrvixVector3* axis, float angle);
/** Matrix::RotateAxis: in place. */
ORVIX_MATH_API void orvix_matrix_rotate_axis(OrvixMatrix* mat, const OrvixVector3* axis, float angle);
/** Matrix::RotationQuaternion: the rotation by qua, used as given. */
ORVIX_MATH_API void orvix_matrix_rotation_quaternion(OrvixMatrix* out, const OrvixQuaternion* qua);
/** Matrix::RotateQuaternion: in place. */
ORVIX_MATH_API void orvix_matrix_rotate_quaternion(OrvixMatrix* mat, const OrvixQuaternion* qua);
/** Matrix::RotationYawPitchRoll. */
ORVIX_MATH_API void orvix_matrix_rotation_yaw_pitch_roll(OrvixMatrix* out, float yaw, float pitch, float roll);
/** Matrix::RotationEulerAngles(const Vector3&, RotationOrder); an unknown order gives Identity. */
ORVIX_MATH_API void orvix_matrix_rotation_euler_angles(OrvixMatrix* out, const OrvixVector3* angles,
                                                       OrvixRotationOrder order);
/** Matrix::RotationEulerAngles(float, float, float, RotationOrder). */
ORVIX_MATH_API void orvix_matrix_rotation_euler_angles_xyz(OrvixMatrix* out, float x, float y, float z,
                                                           OrvixRotationOrder order);
/** Matrix::RotateEulerAngles(const Vector3&, RotationOrder): in place. */
ORVIX_MATH_API void orvix_matrix_rotate_euler_angles(OrvixMatrix* mat, const OrvixVector3* angles,
                                                     OrvixRotationOrder order);
/** Matrix::RotateEulerAngles(float, float, float, RotationOrder): in place. */
ORVIX_MATH_API void orvix_matrix_rotate_euler_angles_xyz(OrvixMatrix* mat, float x, float y, float z,
                                                         OrvixRotationOrder order);
/** Matrix::ToEulerAngles: unique (may be null) receives 1, or 0 in gimbal lock; an unknown
 * order gives (0, 0, 0) and leaves *unique unwritten. */
ORVIX_MATH_API void orvix_matrix_to_euler_angles(OrvixVector3* out, const OrvixMatrix* mat, OrvixRotationOrder order,
                                                 int* unique);
/** Matrix::Inverse(const Matrix&): Identity when the determinant is exactly 0. */
ORVIX_MATH_API void orvix_matrix_inverse(OrvixMatrix* out, const OrvixMatrix* mat);
/** Matrix::Inverse(): in place, the same bits. */
ORVIX_MATH_API void orvix_matrix_inverse_in_place(OrvixMatrix* mat);
/** Matrix::Determinant: the expansion Inverse uses. */
ORVIX_MATH_API float orvix_matrix_determinant(const OrvixMatrix* mat);
/** Matrix::DecomposeMatrices: scale, rotation and translation factors through the non-null
 * pointers; any of them may be mat itself. */
ORVIX_MATH_API void orvix_matrix_decompose_matrices(const OrvixMatrix* mat, OrvixMatrix* scale, OrvixMatrix* rotation,
                                                    OrvixMatrix* translation);
/** Matrix::Decompose: scale vector, rotation quaternion and translation vector through the
 * non-null pointers. */
ORVIX_MATH_API void orvix_matrix_decompose(const OrvixMatrix* mat, OrvixVector3* scale, OrvixQuaternion* rotation,
                                           OrvixVector3* translation);
/** Matrix::GetRotationMatrix: the upper-left 3x3 block with an identity border. */
ORVIX_MATH_API void orvix_matrix_get_rotation_matrix(OrvixMatrix* out, const OrvixMatrix* mat);
/** Matrix::LookAtLH: points in front of the camera get positive view-space z. */
ORVIX_MATH_API void orvix_matrix_look_at_lh(OrvixMatrix* out, const OrvixVector3* eye, const OrvixVector3* target,
                                            const OrvixVector3* up);
/** Matrix::LookAtRH: points in front of the camera get negative view-space z. */
ORVIX_MATH_API void orvix_matrix_look_at_rh(OrvixMatrix* out, const OrvixVector3* eye, const OrvixVector3* target,
                                            const OrvixVector3* up);
/** Matrix::PerspectiveFovLH: depth near_z..far_z to 0..1. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z,
                                                    float far_z);
/** Matrix::PerspectiveFovRH: view depth -near_z..-far_z to 0..1. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z,
                                                    float far_z);
/** Matrix::OrthoLH. */
ORVIX_MATH_API void orvix_matrix_ortho_lh(OrvixMatrix* out, float width, float height, float near_z, float far_z);
/** Matrix::OrthoRH. */
ORVIX_MATH_API void orvix_matrix_ortho_rh(OrvixMatrix* out, float width, float height, float near_z, float far_z);
/** Matrix::Reflection: the mirror in plane (normalised first). */
ORVIX_MATH_API void orvix_matrix_reflection(OrvixMatrix* out, const OrvixPlane* plane);
/** Matrix::AffineTransformation. */
ORVIX_MATH_API void orvix_matrix_affine_transformation(OrvixMatrix* out, const OrvixVector3* scaling,
                                                       const OrvixVector3* rotation_center,
                                                       const OrvixQuaternion* rotation,
                                                       const OrvixVector3* translation);
/** Matrix::Multiply(Matrix*, const Matrix*, const Matrix*, size_t):
 * out[i] = Multiply(mat1[i], mat2[i]). */
ORVIX_MATH_API void orvix_matrix_multiply_array(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2,
                                                size_t count);
/** Matrix::Multiply(Matrix*, const Matrix*, size_t, const Matrix&):
 * out[i] = Multiply(mat1[i], *mat2). */
ORVIX_MATH_API void orvix_matrix_multiply_array_by(OrvixMatrix* out, const OrvixMatrix* mat1, size_t count,
                                                   const OrvixMatrix* mat2);
/** Matrix::FromTransforms: out[i] = Matrix(transforms[i]). */
ORVIX_MATH_API void orvix_matrix_from_transforms(OrvixMatrix* out, const OrvixSQTTransform* transforms, size_t count);
/** Matrix::LocalToWorld(Matrix*, const Matrix*, const int32_t*, size_t): world matrices of
 * a hierarchy whose parents come before their children (parent -1 for a root); 0 at the
 * first bad parent index (nothing more written), 1 otherwise. */
ORVIX_MATH_API int orvix_matrix_local_to_world(OrvixMatrix* world, const OrvixMatrix* local, const int32_t* parent,
                                               size_t count);
/** Matrix::LocalToWorld(Matrix*, const SQTTransform*, const int32_t*, size_t): the same from
 * scale-rotation-translation records. */
ORVIX_MATH_API int orvix_matrix_local_to_world_sqt(OrvixMatrix* world, const OrvixSQTTransform* local,
                                                   const int32_t* parent, size_t count);
/** Matrix::ToEulerAnglesAccurate: Euler angles that give the block back near the lock too;
 * unique as for orvix_matrix_to_euler_angles. */
ORVIX_MATH_API void orvix_matrix_to_euler_angles_accurate(OrvixVector3* out, const OrvixMatrix* mat,
                                                          OrvixRotationOrder order, int* unique);
/** Matrix::InverseAffine(const Matrix&): the inverse of an affine matrix (3x3 block and
 * translation); Identity for a zero determinant. */
ORVIX_MATH_API void orvix_matrix_inverse_affine(OrvixMatrix* out, const OrvixMatrix* mat);
/** Matrix::InverseAffine(): in place. */
ORVIX_MATH_API void orvix_matrix_inverse_affine_in_place(OrvixMatrix* mat);
/** Matrix::InverseTranspose: Transpose(Inverse(mat)), the matrix that carries normals. */
ORVIX_MATH_API void orvix_matrix_inverse_transpose(OrvixMatrix* out, const OrvixMatrix* mat);
/** Matrix::PerspectiveFovReversedLH: depth near_z..far_z to 1..0. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_reversed_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z,
                                                             float far_z);
/** Matrix::PerspectiveFovReversedRH. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_reversed_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z,
                                                             float far_z);
/** Matrix::PerspectiveFovInfiniteLH: no far plane. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_infinite_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z);
/** Matrix::PerspectiveFovInfiniteRH. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_infinite_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z);
/** Matrix::PerspectiveFovInfiniteReversedLH: no far plane, depth reversed. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_infinite_reversed_lh(OrvixMatrix* out, float fov_y, float aspect,
                                                                      float near_z);
/** Matrix::PerspectiveFovInfiniteReversedRH. */
ORVIX_MATH_API void orvix_matrix_perspective_fov_infinite_reversed_rh(OrvixMatrix* out, float fov_y, float aspect,
                                                                      float near_z);
/** Matrix::PerspectiveOffCenterLH: the window left..right, bottom..top at near_z. */
ORVIX_MATH_API void orvix_matrix_perspective_off_center_lh(OrvixMatrix* out, float left, float right, float bottom,
                                                           float top, float near_z, float far_z);
/** Matrix::PerspectiveOffCenterRH. */
ORVIX_MATH_API void orvix_matrix_perspective_off_center_rh(OrvixMatrix* out, float left, float right, float bottom,
                                                           float top, float near_z, float far_z);
/** Matrix::OrthoOffCenterLH: the box left..right, bottom..top, near_z..far_z. */
ORVIX_MATH_API void orvix_matrix_ortho_off_center_lh(OrvixMatrix* out, float left, float right, float bottom, float top,
                                                     float near_z, float far_z);
/** Matrix::OrthoOffCenterRH. */
ORVIX_MATH_API void orvix_matrix_ortho_off_center_rh(OrvixMatrix* out, float left, float right, float bottom, float top,
                                                     float near_z, float far_z);
/** Matrix::operator+(const Matrix&): element by element. */
ORVIX_MATH_API void orvix_matrix_add(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2);
/** Matrix::operator-(const Matrix&): element by element. */
ORVIX_MATH_API void orvix_matrix_subtract(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2);
/** Matrix::operator*(float): every element times value; also `value * mat`. */
ORVIX_MATH_API void orvix_matrix_multiply_scalar(OrvixMatrix* out, const OrvixMatrix* mat, float value);
/** Matrix::operator+=(const Matrix&). */
ORVIX_MATH_API void orvix_matrix_add_assign(OrvixMatrix* mat, const OrvixMatrix* other);
/** Matrix::operator-=(const Matrix&). */
ORVIX_MATH_API void orvix_matrix_subtract_assign(OrvixMatrix* mat, const OrvixMatrix* other);
/** Matrix::operator*=(float). */
ORVIX_MATH_API void orvix_matrix_multiply_scalar_assign(OrvixMatrix* mat, float value);
/** Matrix::Print: a null format prints four rows, a null stream means stdout. */
ORVIX_MATH_API void orvix_matrix_print(const OrvixMatrix* mat, const char* format, FILE* stream);

/** @} */

/** @name Plane
 * Orvix::Plane's members.
 * @{
 */

/** Plane(const Vector3&, const Vector3&, const Vector3&): through three points, unit normal. */
ORVIX_MATH_API void orvix_plane_from_points(OrvixPlane* out, const OrvixVector3* point1, const OrvixVector3* point2,
                                            const OrvixVector3* point3);
/** Plane(const Vector3& point, const Vector3& normal): D = -Dot(normal, point). */
ORVIX_MATH_API void orvix_plane_from_point_normal(OrvixPlane* out, const OrvixVector3* point,
                                                  const OrvixVector3* normal);
/** Plane::Dot: ((a*x + b*y) + c*z) + D*w. */
ORVIX_MATH_API float orvix_plane_dot(const OrvixPlane* plane, const OrvixVector4* vec);
/** Plane::DotCoord: ((a*x + b*y) + c*z) + D. */
ORVIX_MATH_API float orvix_plane_dot_coord(const OrvixPlane* plane, const OrvixVector3* vec);
/** Plane::DotNormal: Vector3::Dot(Normal, vec). */
ORVIX_MATH_API float orvix_plane_dot_normal(const OrvixPlane* plane, const OrvixVector3* vec);
/** Plane::CheckInside(const Vector3&): DotCoord < 0. */
ORVIX_MATH_API int orvix_plane_check_inside(const OrvixPlane* plane, const OrvixVector3* point);
/** Plane::CheckInside(const Vector3&, float): DotCoord - radius < 0. */
ORVIX_MATH_API int orvix_plane_check_inside_sphere(const OrvixPlane* plane, const OrvixVector3* point, float radius);
/** Plane::Intersects: the line through start and end; 0 when parallel (nothing written),
 * else 1 with the point through intersection (may be null). */
ORVIX_MATH_API int orvix_plane_intersects(const OrvixPlane* plane, const OrvixVector3* start, const OrvixVector3* end,
                                          OrvixVector3* intersection);
/** Plane::IntersectsRay: 1 with t through parameter (may be null) when the ray meets the plane. */
ORVIX_MATH_API int orvix_plane_intersects_ray(const OrvixPlane* plane, const OrvixVector3* origin,
                                              const OrvixVector3* direction, float* parameter);
/** Plane::IntersectsSegment: as the ray, true only for 0 <= t <= 1. */
ORVIX_MATH_API int orvix_plane_intersects_segment(const OrvixPlane* plane, const OrvixVector3* start,
                                                  const OrvixVector3* end, float* parameter);
/** Plane::Normalize(): in place. */
ORVIX_MATH_API void orvix_plane_normalize_in_place(OrvixPlane* plane);
/** Plane::Normalize(const Plane&). */
ORVIX_MATH_API void orvix_plane_normalize(OrvixPlane* out, const OrvixPlane* plane);
/** Plane::Transform(const Matrix&): in place, through the inverse transpose of mat. */
ORVIX_MATH_API void orvix_plane_transform_in_place(OrvixPlane* plane, const OrvixMatrix* mat);
/** Plane::Transform(const Plane&, const Matrix&). */
ORVIX_MATH_API void orvix_plane_transform(OrvixPlane* out, const OrvixPlane* plane, const OrvixMatrix* mat);
/** Plane::operator-(): (-a, -b, -c, -D). */
ORVIX_MATH_API void orvix_plane_negate(OrvixPlane* out, const OrvixPlane* plane);
/** Plane::FrustumPlanes: the six planes left, right, bottom, top, near, far into out[0..5]. */
ORVIX_MATH_API void orvix_plane_frustum_planes(OrvixPlane* out, const OrvixMatrix* view_projection);
/** Plane::DotCoord(float*, const Plane&, const Vector3*, size_t): out[i] = DotCoord(plane, in[i]). */
ORVIX_MATH_API void orvix_plane_dot_coord_array(float* out, const OrvixPlane* plane, const OrvixVector3* in,
                                                size_t count);
/** Plane::CullSpheres: the indices of the spheres ((X, Y, Z) centre, W radius) that reach
 * inside every plane, in increasing order, into visible (room for count indices); returns
 * their number. */
ORVIX_MATH_API size_t orvix_plane_cull_spheres(uint32_t* visible, const OrvixVector4* spheres, size_t count,
                                               const OrvixPlane* planes, size_t plane_count);
/** Plane::Print: a null format means "%f, %f, %f, %f\n", a null stream stdout. */
ORVIX_MATH_API void orvix_plane_print(const OrvixPlane* plane, const char* format, FILE* stream);

/** @} */

/** @name SQTTransform
 * Orvix::SQTTransform's members.
 * @{
 */

/** SQTTransform::Identity: scale (1, 1, 1), rotation (0, 0, 0, 1), translation (0, 0, 0). */
ORVIX_MATH_API void orvix_sqt_transform_identity(OrvixSQTTransform* out);
/** SQTTransform::TransformPoint: scaled, rotated, then translated. */
ORVIX_MATH_API void orvix_sqt_transform_transform_point(OrvixVector3* out, const OrvixSQTTransform* transform,
                                                        const OrvixVector3* point);
/** SQTTransform::Compose: first applied, then second. */
ORVIX_MATH_API void orvix_sqt_transform_compose(OrvixSQTTransform* out, const OrvixSQTTransform* first,
                                                const OrvixSQTTransform* second);
/** SQTTransform::Inverse, for a unit rotation. */
ORVIX_MATH_API void orvix_sqt_transform_inverse(OrvixSQTTransform* out, const OrvixSQTTransform* transform);
/** SQTTransform::Blend: Lerp of scale and translation, Slerp of the rotation. */
ORVIX_MATH_API void orvix_sqt_transform_blend(OrvixSQTTransform* out, const OrvixSQTTransform* start,
                                              const OrvixSQTTransform* end, float amount);

/** @} */

/** @name BoundingBox
 * Orvix::BoundingBox's members.
 * @{
 */

/** BoundingBox::Empty: the box that contains nothing. */
ORVIX_MATH_API void orvix_bounding_box_empty(OrvixBoundingBox* out);
/** BoundingBox::FromPoints: the smallest box holding the points; Empty for none. */
ORVIX_MATH_API void orvix_bounding_box_from_points(OrvixBoundingBox* out, const OrvixVector3* points, size_t count);
/** BoundingBox::FromSphere: the box around the sphere. */
ORVIX_MATH_API void orvix_bounding_box_from_sphere(OrvixBoundingBox* out, const OrvixBoundingSphere* sphere);
/** BoundingBox::Merge: the box holding both. */
ORVIX_MATH_API void orvix_bounding_box_merge(OrvixBoundingBox* out, const OrvixBoundingBox* box1,
                                             const OrvixBoundingBox* box2);
/** BoundingBox::GetCenter. */
ORVIX_MATH_API void orvix_bounding_box_get_center(OrvixVector3* out, const OrvixBoundingBox* box);
/** BoundingBox::GetExtents: the half sizes. */
ORVIX_MATH_API void orvix_bounding_box_get_extents(OrvixVector3* out, const OrvixBoundingBox* box);
/** BoundingBox::IsEmpty. */
ORVIX_MATH_API int orvix_bounding_box_is_empty(const OrvixBoundingBox* box);
/** BoundingBox::Contains(const Vector3&). */
ORVIX_MATH_API int orvix_bounding_box_contains_point(const OrvixBoundingBox* box, const OrvixVector3* point);
/** BoundingBox::Contains(const BoundingBox&). */
ORVIX_MATH_API int orvix_bounding_box_contains_box(const OrvixBoundingBox* box, const OrvixBoundingBox* other);
/** BoundingBox::Intersects(const BoundingBox&). */
ORVIX_MATH_API int orvix_bounding_box_intersects_box(const OrvixBoundingBox* box, const OrvixBoundingBox* other);
/** BoundingBox::Intersects(const BoundingSphere&). */
ORVIX_MATH_API int orvix_bounding_box_intersects_sphere(const OrvixBoundingBox* box, const OrvixBoundingSphere* sphere);
/** BoundingBox::Transform(const Matrix&): in place, the box around the transformed box. */
ORVIX_MATH_API void orvix_bounding_box_transform_in_place(OrvixBoundingBox* box, const OrvixMatrix* mat);
/** BoundingBox::Transform(const BoundingBox&, const Matrix&). */
ORVIX_MATH_API void orvix_bounding_box_transform(OrvixBoundingBox* out, const OrvixBoundingBox* box,
                                                 const OrvixMatrix* mat);
/** BoundingBox::Classify(const Plane*, size_t): against count planes. */
ORVIX_MATH_API OrvixContainment orvix_bounding_box_classify(const OrvixBoundingBox* box, const OrvixPlane* planes,
                                                            size_t count);
/** BoundingBox::IntersectsRay: 1 with the entry distance through distance (may be null)
 * when the ray meets the box. */
ORVIX_MATH_API int orvix_bounding_box_intersects_ray(const OrvixBoundingBox* box, const OrvixVector3* origin,
                                                     const OrvixVector3* direction, float* distance);
/** BoundingBox::Classify(Containment*, const BoundingBox*, size_t, const Plane*, size_t):
 * out[i] = classify(boxes[i], planes, plane_count). */
ORVIX_MATH_API void orvix_bounding_box_classify_array(OrvixContainment* out, const OrvixBoundingBox* boxes,
                                                      size_t count, const OrvixPlane* planes, size_t plane_count);
/** BoundingBox::Transform(BoundingBox*, const BoundingBox*, size_t, const Matrix&):
 * out[i] = transform(in[i], mat). */
ORVIX_MATH_API void orvix_bounding_box_transform_array(OrvixBoundingBox* out, const OrvixBoundingBox* in, size_t count,
                                                       const OrvixMatrix* mat);

/** @} */

/** @name BoundingSphere
 * Orvix::BoundingSphere's members.
 * @{
 */

/** BoundingSphere::FromPoints: a sphere holding the points. */
ORVIX_MATH_API void orvix_bounding_sphere_from_points(OrvixBoundingSphere* out, const OrvixVector3* points,
                                                      size_t count);
/** BoundingSphere::FromBox: the sphere around the box. */
ORVIX_MATH_API void orvix_bounding_sphere_from_box(OrvixBoundingSphere* out, const OrvixBoundingBox* box);
/** BoundingSphere::Merge: a sphere holding both. */
ORVIX_MATH_API void orvix_bounding_sphere_merge(OrvixBoundingSphere* out, const OrvixBoundingSphere* sphere1,
                                                const OrvixBoundingSphere* sphere2);
/** BoundingSphere::Contains(const Vector3&). */
ORVIX_MATH_API int orvix_bounding_sphere_contains_point(const OrvixBoundingSphere* sphere, const OrvixVector3* point);
/** BoundingSphere::Contains(const BoundingSphere&). */
ORVIX_MATH_API int orvix_bounding_sphere_contains_sphere(const OrvixBoundingSphere* sphere,
                                                         const OrvixBoundingSphere* other);
/** BoundingSphere::Intersects(const BoundingSphere&). */
ORVIX_MATH_API int orvix_bounding_sphere_intersects_sphere(const OrvixBoundingSphere* sphere,
                                                           const OrvixBoundingSphere* other);
/** BoundingSphere::Intersects(const BoundingBox&): box.Intersects(sphere), bit for bit. */
ORVIX_MATH_API int orvix_bounding_sphere_intersects_box(const OrvixBoundingSphere* sphere, const OrvixBoundingBox* box);
/** BoundingSphere::Transform(const Matrix&): in place. */
ORVIX_MATH_API void orvix_bounding_sphere_transform_in_place(OrvixBoundingSphere* sphere, const OrvixMatrix* mat);
/** BoundingSphere::Transform(const BoundingSphere&, const Matrix&). */
ORVIX_MATH_API void orvix_bounding_sphere_transform(OrvixBoundingSphere* out, const OrvixBoundingSphere* sphere,
                                                    const OrvixMatrix* mat);
/** BoundingSphere::Classify(const Plane*, size_t): against count planes. */
ORVIX_MATH_API OrvixContainment orvix_bounding_sphere_classify(const OrvixBoundingSphere* sphere,
                                                               const OrvixPlane* planes, size_t count);
/** BoundingSphere::IntersectsRay: 1 with the distance through distance (may be null) on a hit. */
ORVIX_MATH_API int orvix_bounding_sphere_intersects_ray(const OrvixBoundingSphere* sphere, const OrvixVector3* origin,
                                                        const OrvixVector3* direction, float* distance);
/** BoundingSphere::Classify(Containment*, const BoundingSphere*, size_t, const Plane*, size_t):
 * out[i] = classify(spheres[i], planes, plane_count). */
ORVIX_MATH_API void orvix_bounding_sphere_classify_array(OrvixContainment* out, const OrvixBoundingSphere* spheres,
                                                         size_t count, const OrvixPlane* planes, size_t plane_count);
/** BoundingSphere::Transform(BoundingSphere*, const BoundingSphere*, size_t, const Matrix&):
 * out[i] = transform(in[i], mat). */
ORVIX_MATH_API void orvix_bounding_sphere_transform_array(OrvixBoundingSphere* out, const OrvixBoundingSphere* in,
                                                          size_t count, const OrvixMatrix* mat);

/** @} */

/** @name Triangle
 * Orvix::Triangle's members.
 * @{
 */

/** Triangle::IntersectsRay: 1 with t through distance (may be null) on a hit; with
 * front_only non-zero a ray meeting the back misses. */
ORVIX_MATH_API int orvix_triangle_intersects_ray(const OrvixTriangle* triangle, const OrvixVector3* origin,
                                                 const OrvixVector3* direction, int front_only, float* distance);

/** @} */

/** @name Randomizer
 * Orvix::Randomizer through an opaque handle. A handle is not thread-safe: each draw
 * writes its state.
 * @{
 */

/** Randomizer(int): a generator seeded with seed (every seed <= 0 behaves like 88675123);
 * null when memory runs out. */
ORVIX_MATH_API OrvixRandomizer* orvix_randomizer_create(int seed);
/** Randomizer(): seeded from the calendar time; null when memory runs out. */
ORVIX_MATH_API OrvixRandomizer* orvix_randomizer_create_from_time(void);
/** Randomizer(const Randomizer&): a new generator continuing with the same sequence; null
 * when memory runs out. */
ORVIX_MATH_API OrvixRandomizer* orvix_randomizer_clone(const OrvixRandomizer* randomizer);
/** Releases a generator; null is ignored. */
ORVIX_MATH_API void orvix_randomizer_destroy(OrvixRandomizer* randomizer);
/** Randomizer::SetSeed: restarts the sequence as orvix_randomizer_create(seed) starts it. */
ORVIX_MATH_API void orvix_randomizer_set_seed(OrvixRandomizer* randomizer, int seed);
/** Randomizer::GetInt(): 0 to 2147483647. */
ORVIX_MATH_API int orvix_randomizer_get_int(OrvixRandomizer* randomizer);
/** Randomizer::GetInt(int): GetInt() % max_value; 0 without drawing for 0. */
ORVIX_MATH_API int orvix_randomizer_get_int_max(OrvixRandomizer* randomizer, int max_value);
/** Randomizer::GetIntRange: min_value + GetInt() % (max_value - min_value), wrapping. */
ORVIX_MATH_API int orvix_randomizer_get_int_range(OrvixRandomizer* randomizer, int min_value, int max_value);
/** Randomizer::GetIntWidth: (center - width) + GetInt() % (2 * width), wrapping. */
ORVIX_MATH_API int orvix_randomizer_get_int_width(OrvixRandomizer* randomizer, int center, int width);
/** Randomizer::GetFloat(): a multiple of 2^-23 in [0, 1). */
ORVIX_MATH_API float orvix_randomizer_get_float(OrvixRandomizer* randomizer);
/** Randomizer::GetFloat(float): GetFloat() * max_value. */
ORVIX_MATH_API float orvix_randomizer_get_float_max(OrvixRandomizer* randomizer, float max_value);
/** Randomizer::GetFloatRange: (max_value - min_value) * GetFloat() + min_value. */
ORVIX_MATH_API float orvix_randomizer_get_float_range(OrvixRandomizer* randomizer, float min_value, float max_value);
/** Randomizer::GetFloatWidth. */
ORVIX_MATH_API float orvix_randomizer_get_float_width(OrvixRandomizer* randomizer, float center, float width);

/** @} */

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* ORVIX_MATH_ORVIX_MATH_H */
