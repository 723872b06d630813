#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <type_traits>

namespace Orvix {

class Matrix;

/// Rotation quaternion (X, Y, Z vector part, W scalar part). Multiply(a, b) is the
/// rotation a followed by b, as Matrix::Multiply; q and -q are the same rotation.
/// Nothing keeps a quaternion at unit length except Normalize.
class ORVIX_MATH_API Quaternion {
public:
    float X; ///< Vector part, X.
    float Y; ///< Vector part, Y.
    float Z; ///< Vector part, Z.
    float W; ///< Scalar part.

    /// @name Construction
    /// @{

    /// The identity rotation (0, 0, 0, 1).
    constexpr Quaternion() : X(0.0f), Y(0.0f), Z(0.0f), W(1.0f) {}
    /// The four fields as given.
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    /// @}
    /// The rotation by angle about axis: (axis * sin(angle/2), cos(angle/2)). An axis whose
    /// squared length is not exactly 1 is divided by its length component by component;
    /// a zero axis gives NaN in X, Y, Z.
    Quaternion(const Vector3& axis, float angle);
    /// @name Copying
    /// @{

    /// Member-wise copies.
    constexpr Quaternion(const Quaternion&) = default;
    constexpr Quaternion(Quaternion&&) = default;
    Quaternion& operator=(const Quaternion&) = default;
    Quaternion& operator=(Quaternion&&) = default;
    /// Sets all four fields.
    void Set(float x, float y, float z, float w)
    {
        X = x;
        Y = y;
        Z = z;
        W = w;
    }
    /// @}

    /// @name Comparison
    /// @{

    /// IEEE comparison of each field.
    bool operator==(const Quaternion& qua) const;
    bool operator!=(const Quaternion& qua) const;
    /// @}
    /// X, Y, Z == 0 and W == 1 as floats: (-0, 0, 0, 1) is the identity, NaN is not.
    bool IsIdentity() const;

    /// @name Compound arithmetic
    /// Field by field, X, Y, Z, W in turn, except the product; the operand may be this object.
    /// @{

    /// Adds or subtracts qua field by field.
    Quaternion& operator+=(const Quaternion& qua);
    Quaternion& operator-=(const Quaternion& qua);
    /// The quaternion product: this becomes Multiply(*this, qua). Also for qua == *this.
    Quaternion& operator*=(const Quaternion& qua);
    /// @}

    /// @name Compound arithmetic with a scalar
    /// @{

    /// Component-wise on all four fields, W included.
    Quaternion& operator+=(float value);
    Quaternion& operator-=(float value);
    Quaternion& operator*=(float value);
    /// Multiplies each field by 1 / value, formed once (so /= 0 multiplies by +inf).
    Quaternion& operator/=(float value);
    /// @}

    /// sqrt(GetLengthSquared()).
    float GetLength() const;
    /// ((X*X + Y*Y) + Z*Z) + W*W.
    float GetLengthSquared() const;
    /// @name Normalisation
    /// @{

    /// Multiplies each field by 1 / GetLength(); the zero quaternion becomes NaN. A finite
    /// non-zero quaternion whose squared length overflows or is below FLT_MIN (0 included)
    /// is normalised in double precision as Vector3::Normalize describes.
    void Normalize();
    static Quaternion Normalize(const Quaternion& qua);
    /// @}
    /// ((X1*X2 + Y1*Y2) + Z1*Z2) + W1*W2 in single precision.
    ORVIX_MATH_NO_PLT static float Dot(const Quaternion& qua1, const Quaternion& qua2);
    /// (-X, -Y, -Z, W); the sign of a zero flips too.
    static Quaternion Conjugate(const Quaternion& qua);
    /// (-(X*r), -(Y*r), -(Z*r), W*r) with r = 1 / GetLengthSquared(); no zero test, so the
    /// zero quaternion gives NaN.
    static Quaternion Inverse(const Quaternion& qua);
    /// This becomes Multiply(*this, qua): its rotation followed by qua's.
    void Multiply(const Quaternion& qua);
    /// The rotation qua1 followed by qua2 (the Hamilton product qua2 * qua1).
    ORVIX_MATH_NO_PLT static Quaternion Multiply(const Quaternion& qua1, const Quaternion& qua2);

    /// True when any field is NaN or infinite.
    bool IsNaNOrInf() const;

    /// Same as Quaternion(axis, angle).
    static Quaternion RotationAxis(const Vector3& axis, float angle);
    /// This rotation followed by RotationAxis(axis, angle).
    void RotateAxis(const Vector3& axis, float angle);
    /// @name Rotations about the axes
    /// @{

    /// This rotation followed by a rotation about X, Y or Z: the product with (s, 0, 0, c)
    /// and the like, with the terms that multiply its zeros left out (so an infinite field
    /// does not spread NaN, and zeros may differ in sign from Multiply).
    void RotateX(float angle);
    void RotateY(float angle);
    void RotateZ(float angle);
    /// @}
    /// Roll about Z, then pitch about X, then yaw about Y, from the half-angle sines and
    /// cosines directly (not through three products).
    static Quaternion RotationYawPitchRoll(float yaw, float pitch, float roll);
    /// Identity rotated in turn about the axes of order (RotateX/RotateY/RotateZ);
    /// an order outside the three values gives the identity.
    static Quaternion RotationEulerAngles(const Vector3& angles, RotationOrder order);
    /// The quaternion of the rotation in mat's upper-left 3x3 block. W is taken from the
    /// trace when it is above 0, otherwise X, Y or Z from the largest diagonal element (ties
    /// to M11, then M33); that component is non-negative. The block is neither checked nor
    /// normalised: a non-rotation can give NaN.
    static Quaternion RotationMatrix(const Matrix& mat);
    /// Spherical interpolation along the shorter arc (qua2 is negated when the dot product
    /// is negative), linear when |dot| > 0.999999f. The arc and its sines are evaluated in
    /// double precision and rounded to float. The result is not normalised, amount 0 gives
    /// qua1 only up to rounding, and amount is not limited (outside 0..1 it extrapolates).
    ORVIX_MATH_NO_PLT static Quaternion Slerp(const Quaternion& qua1, const Quaternion& qua2, float amount);
    /// Axis (normalised vector part) and angle in [0, 2pi] of this rotation; a negative W
    /// gives an angle above pi. The identity gives a NaN axis and angle 0. Null pointers
    /// are skipped. The fields are first scaled by 1 / sqrt of their squared length in
    /// single precision (a squared length that overflows gives a zero axis, NaN after
    /// Normalize, and angle pi; one that is 0 gives NaN), then the axis by
    /// Vector3::Normalize.
    void ToAxisAngle(Vector3* axis, float* angle) const;
    /// Matrix::RotationQuaternion of a normalised copy, then Matrix::ToEulerAngles with
    /// order and unique passed through (an unknown order gives (0, 0, 0) and leaves
    /// *unique unwritten). The copy is scaled by 1 / sqrt of the squared length in single
    /// precision, not by Normalize: a quaternion whose squared length overflows becomes
    /// zero and gives the angles of the identity; the zero quaternion, or one whose
    /// squared length underflows to 0, gives NaN angles with *unique true.
    Vector3 ToEulerAngles(RotationOrder order, bool* unique = nullptr) const;

    /// @name Array forms
    /// Bit for bit the single call per element, whatever the count, alignment and the
    /// instruction set picked at run time (a NaN as a NaN, its sign and payload not
    /// fixed). The output may be exactly an input array (in place), never a partial
    /// overlap; a quaternion passed by reference is copied first, so
    /// it may be an element of an array; nothing is allocated; a count of 0 reads nothing.
    /// @{

    /// out[i] = Multiply(qua1[i], qua2[i]) for i < count.
    static void Multiply(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2, std::size_t count);
    /// out[i] = Multiply(qua1[i], qua2): each rotation followed by the same qua2.
    static void Multiply(Quaternion* out, const Quaternion* qua1, std::size_t count, const Quaternion& qua2);
    /// out[i] = Slerp(qua1[i], qua2[i], amount).
    static void Slerp(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2, std::size_t count, float amount);
    /// @}

    /// fprintf(stream, format, X, Y, Z, W); a null format means "%f, %f, %f, %f\n", a
    /// null stream stdout. Other formats as in @ref print_formats (at most four conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// (0, 0, 0, 1).
    static const Quaternion Identity;

    /// @name Operators
    /// Each binary operator is the compound operator applied to a copy of the left
    /// operand, so `a * b` and `a *= b` give the same bits.
    /// @{

    /// (X1 + X2, Y1 + Y2, Z1 + Z2, W1 + W2).
    Quaternion operator+(const Quaternion& qua) const;
    /// (X1 - X2, Y1 - Y2, Z1 - Z2, W1 - W2).
    Quaternion operator-(const Quaternion& qua) const;
    /// Multiply(*this, qua): this rotation first, then qua's. This is the opposite of
    /// the order in which GLM and the Hamilton notation write the product: GLM's
    /// `q2 * q1` is this library's `q1 * q2`.
    Quaternion operator*(const Quaternion& qua) const;
    /// Component-wise on all four fields, W included: (X + value, ..., W + value).
    Quaternion operator+(float value) const;
    Quaternion operator-(float value) const;
    /// (X * value, Y * value, Z * value, W * value); `value * qua` is the same.
    Quaternion operator*(float value) const;
    /// Multiplies each field by r = 1 / value, formed once.
    Quaternion operator/(float value) const;
    /// (-X, -Y, -Z, -W), the same rotation; the sign bits flip, so 0 becomes -0.
    Quaternion operator-() const;
    /// @}

    /// @name Element access and interop
    /// The fields are 4 tightly packed floats in the order X, Y, Z, W (the scalar part
    /// last), with no padding, so data() can be handed to any interface that reads 4
    /// floats in that order.
    /// @{

    /// Reads values[0] to values[3] as X, Y, Z, W; values must point to at least 4 floats.
    constexpr explicit Quaternion(const float* values) : X(values[0]), Y(values[1]), Z(values[2]), W(values[3]) {}
    /// A null pointer literal is rejected at compile time rather than read.
    Quaternion(std::nullptr_t) = delete;
    /// values as X, Y, Z, W.
    constexpr explicit Quaternion(const std::array<float, 4>& values)
        : X(values[0]), Y(values[1]), Z(values[2]), W(values[3])
    {}
    /// Field index (0 = X, 1 = Y, 2 = Z, 3 = W), not checked.
    float& operator[](std::size_t index) { return data()[index]; }
    const float& operator[](std::size_t index) const { return data()[index]; }
    /// X; Y, Z and W follow it in memory.
    float* data() { return &X; }
    const float* data() const { return &X; }
    /// @}

    /// @name Rotations between directions
    /// @{

    /// The shortest-arc rotation that turns the direction of from into the direction of
    /// to (neither needs unit length): Vector3::Transform(from, FromTo(from, to)) points
    /// along to. Computed in double precision from (Cross(from, to), |from||to| +
    /// Dot(from, to)), normalised and rounded to float once; for obtuse angles the scalar
    /// part is formed as |Cross|^2 / (|from||to| - Dot), which loses nothing to
    /// cancellation. Parallel directions give the identity (0, 0, 0, 1). Exactly opposite
    /// directions give the half turn (W = 0) about the axis perpendicular to from chosen
    /// as (0 - from.Y, from.X, 0) when |from.X| > |from.Z|, else (0, 0 - from.Z, from.Y).
    /// A zero vector gives NaN. Zeros carry the signs of the cross product's differences.
    static Quaternion FromTo(const Vector3& from, const Vector3& to);
    /// The orientation whose local +Z axis points along forward and whose local +Y axis
    /// lies in the plane of forward and up, on up's side (left-handed look direction, as
    /// Matrix::LookAtLH): RotationMatrix of the matrix with rows x = Normalize(Cross(up,
    /// z)), y = Cross(z, x), z = Normalize(forward). It is the inverse of the view
    /// rotation: with forward = target - eye it equals RotationMatrix of the transposed
    /// upper-left block of LookAtLH(eye, target, up), bit for bit. A zero forward or an up
    /// parallel to it gives NaN. Only up's direction matters: as in LookAtLH, when
    /// Cross(up, z)'s squared length leaves [FLT_MIN, FLT_MAX], up and z are first
    /// multiplied by the powers of two that bring their largest components into [1, 2).
    static Quaternion LookRotationLH(const Vector3& forward, const Vector3& up);
    /// The same for the right-handed look direction of Matrix::LookAtRH: local -Z points
    /// along forward (z = Normalize(0 - forward), component by component), +Y towards up;
    /// RotationMatrix of the transposed block of LookAtRH, bit for bit.
    static Quaternion LookRotationRH(const Vector3& forward, const Vector3& up);
    /// @}
};

/// value * qua forwards to qua * value (IEEE products commute, so the bits are the same).
inline Quaternion operator*(float value, const Quaternion& qua)
{
    return qua * value;
}

/// @name Rotating a vector is a member call
/// There is no q * v operator: Vector3::Transform(vec, qua) rotates vec by the rotation
/// matrix of qua (a rotation only for a unit quaternion). These are deleted so that the
/// compiler's first message names that member.
/// @{

/// Deleted: call Vector3::Transform(vec, qua).
Vector3 operator*(const Quaternion& qua, const Vector3& vec) = delete; // use Vector3::Transform(vec, qua)
/// Deleted: call Vector3::Transform(vec, qua).
Vector3 operator*(const Vector3& vec, const Quaternion& qua) = delete; // use Vector3::Transform(vec, qua)
/// Deleted: call vec = Vector3::Transform(vec, qua).
Vector3& operator*=(Vector3& vec, const Quaternion& qua) = delete; // use vec = Vector3::Transform(vec, qua)
/// @}

static_assert(std::is_standard_layout<Quaternion>::value, "Quaternion must stay standard-layout");
static_assert(std::is_trivially_copyable<Quaternion>::value, "Quaternion must stay trivially copyable");
static_assert(sizeof(Quaternion) == 4 * sizeof(float), "Quaternion must be 4 packed floats");

} // namespace Orvix
