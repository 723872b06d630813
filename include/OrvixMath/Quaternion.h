#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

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
    float X;
    float Y;
    float Z;
    float W;

    /// The identity rotation (0, 0, 0, 1).
    constexpr Quaternion() : X(0.0f), Y(0.0f), Z(0.0f), W(1.0f) {}
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    /// The rotation by angle about axis: (axis * sin(angle/2), cos(angle/2)). An axis whose
    /// squared length is not exactly 1 is divided by its length component by component;
    /// a zero axis gives NaN in X, Y, Z.
    Quaternion(const Vector3& axis, float angle);
    constexpr Quaternion(const Quaternion&) = default;
    constexpr Quaternion(Quaternion&&) = default;
    Quaternion& operator=(const Quaternion&) = default;
    Quaternion& operator=(Quaternion&&) = default;

    void Set(float x, float y, float z, float w) { X = x; Y = y; Z = z; W = w; }

    /// IEEE comparison of each field.
    bool operator==(const Quaternion& qua) const;
    bool operator!=(const Quaternion& qua) const;
    /// X, Y, Z == 0 and W == 1 as floats: (-0, 0, 0, 1) is the identity, NaN is not.
    bool IsIdentity() const;

    Quaternion& operator+=(const Quaternion& qua);
    Quaternion& operator-=(const Quaternion& qua);
    /// The quaternion product: this becomes Multiply(*this, qua). Also for qua == *this.
    Quaternion& operator*=(const Quaternion& qua);
    /// Component-wise on all four fields, W included.
    Quaternion& operator+=(float value);
    Quaternion& operator-=(float value);
    Quaternion& operator*=(float value);
    /// Multiplies each field by 1 / value, formed once (so /= 0 multiplies by +inf).
    Quaternion& operator/=(float value);

    /// sqrt(((X*X + Y*Y) + Z*Z) + W*W).
    float GetLength() const;
    float GetLengthSquared() const;
    /// Multiplies each field by 1 / GetLength(); the zero quaternion becomes NaN.
    void Normalize();
    static Quaternion Normalize(const Quaternion& qua);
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
    /// This rotation followed by a rotation about X, Y or Z: the product with (s, 0, 0, c)
    /// and the like, with the terms that multiply its zeros left out (so an infinite field
    /// does not spread NaN, and zeros may differ in sign from Multiply).
    void RotateX(float angle);
    void RotateY(float angle);
    void RotateZ(float angle);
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
    /// are skipped.
    void ToAxisAngle(Vector3* axis, float* angle) const;
    /// Matrix::RotationQuaternion of a normalised copy, then Matrix::ToEulerAngles with
    /// order and unique passed through (an unknown order gives (0, 0, 0) and leaves
    /// *unique unwritten). The zero quaternion gives NaN.
    Vector3 ToEulerAngles(RotationOrder order, bool* unique = nullptr) const;

    // --- Array forms ----------------------------------------------------------------
    // Bit for bit the single call per element, whatever the count, alignment and the
    // instruction set picked at run time. The output may be exactly an input array (in
    // place), never a partial overlap; a quaternion passed by reference is copied first, so
    // it may be an element of an array; nothing is allocated; a count of 0 reads nothing.

    /// out[i] = Multiply(qua1[i], qua2[i]) for i < count.
    static void Multiply(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2,
                         std::size_t count);
    /// out[i] = Multiply(qua1[i], qua2): each rotation followed by the same qua2.
    static void Multiply(Quaternion* out, const Quaternion* qua1, std::size_t count,
                         const Quaternion& qua2);
    /// out[i] = Slerp(qua1[i], qua2[i], amount).
    static void Slerp(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2,
                      std::size_t count, float amount);
    // --- End of array forms ---------------------------------------------------------

    /// fprintf(stream, format, X, Y, Z, W); null format means "%f, %f, %f, %f\n", null
    /// stream stdout. A format is used only if its conversions are all floating-point
    /// (f F e E g G a A, optional flags "-+ #0", width and precision of at most four
    /// digits, optional l) and number at most four; any other format writes nothing.
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    static const Quaternion Identity;
};

static_assert(std::is_standard_layout<Quaternion>::value, "Quaternion must stay standard-layout");
static_assert(std::is_trivially_copyable<Quaternion>::value, "Quaternion must stay trivially copyable");
static_assert(sizeof(Quaternion) == 4 * sizeof(float), "Quaternion must be 4 packed floats");

} // namespace Orvix
