#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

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
    void Set(float x, float y, float z, float w) { X = x; Y = y; Z = z; W = w; }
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
    static float Dot(const Quaternion& qua1, const Quaternion& qua2);
    /// (-X, -Y, -Z, W); the sign of a zero flips too.
    static Quaternion Conjugate(const Quaternion& qua);
    /// (-(X*r), -(Y*r), -(Z*r), W*r) with r = 1 / GetLengthSquared(); no zero test, so the
    /// zero quaternion gives NaN.
    static Quaternion Inverse(const Quaternion& qua);
    /// This becomes Multiply(*this, qua): its rotation followed by qua's.
    void Multiply(const Quaternion& qua);
    /// The rotation qua1 followed by qua2 (the Hamilton product qua2 * qua1).
    static Quaternion Multiply(const Quaternion& qua1, const Quaternion& qua2);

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
    static Quaternion Slerp(const Quaternion& qua1, const Quaternion& qua2, float amount);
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

    /// fprintf(stream, format, X, Y, Z, W); a null format means "%f, %f, %f, %f\n", a
    /// null stream stdout. Other formats as in @ref print_formats (at most four conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// (0, 0, 0, 1).
    static const Quaternion Identity;
};

static_assert(std::is_standard_layout<Quaternion>::value, "Quaternion must stay standard-layout");
static_assert(std::is_trivially_copyable<Quaternion>::value, "Quaternion must stay trivially copyable");
static_assert(sizeof(Quaternion) == 4 * sizeof(float), "Quaternion must be 4 packed floats");

} // namespace Orvix
