#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace Orvix {

class Plane;
class Quaternion;
class SQTTransform;

/// 4x4 single-precision matrix, stored row by row, acting on row vectors: p' = p * M,
/// so applying A then B is A * B and the translation lies in the fourth row. In-place
/// members apply their transform after the matrix's own (this = this * T).
class ORVIX_MATH_API Matrix {
public:
    /// @name Elements
    /// @{

    /// Mij is the element of row i, column j; rows are stored one after the other.
    float M11, M12, M13, M14;
    float M21, M22, M23, M24;
    float M31, M32, M33, M34;
    float M41, M42, M43, M44;
    /// @}

    /// @name Construction
    /// @{

    /// The identity, not a zero matrix.
    constexpr Matrix()
        // clang-format off
        : M11(1.0f), M12(0.0f), M13(0.0f), M14(0.0f),
          M21(0.0f), M22(1.0f), M23(0.0f), M24(0.0f),
          M31(0.0f), M32(0.0f), M33(1.0f), M34(0.0f),
          M41(0.0f), M42(0.0f), M43(0.0f), M44(1.0f) {}
    // clang-format on
    /// The sixteen elements row by row.
    constexpr Matrix(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
                     float m32, float m33, float m34, float m41, float m42, float m43, float m44)
        // clang-format off
        : M11(m11), M12(m12), M13(m13), M14(m14),
          M21(m21), M22(m22), M23(m23), M24(m24),
          M31(m31), M32(m32), M33(m33), M34(m34),
          M41(m41), M42(m42), M43(m43), M44(m44) {}
    // clang-format on
    /// The four rows.
    constexpr Matrix(const Vector4& row1, const Vector4& row2, const Vector4& row3, const Vector4& row4)
        // clang-format off
        : M11(row1.X), M12(row1.Y), M13(row1.Z), M14(row1.W),
          M21(row2.X), M22(row2.Y), M23(row2.Z), M24(row2.W),
          M31(row3.X), M32(row3.Y), M33(row3.Z), M34(row3.W),
          M41(row4.X), M42(row4.Y), M43(row4.Z), M44(row4.W) {}
    // clang-format on
    /// @}
    /// Scaling(Scale), then RotateQuaternion(Rotation), then Translate(Translation).
    Matrix(const SQTTransform& transform);
    /// @name Copying
    /// @{

    /// Member-wise copies.
    constexpr Matrix(const Matrix&) = default;
    constexpr Matrix(Matrix&&) = default;
    Matrix& operator=(const Matrix&) = default;
    Matrix& operator=(Matrix&&) = default;
    /// @}

    /// Sets the sixteen elements row by row.
    // clang-format off
    void Set(float m11, float m12, float m13, float m14,
             float m21, float m22, float m23, float m24,
             float m31, float m32, float m33, float m34,
             float m41, float m42, float m43, float m44)
    // clang-format on
    {
        // clang-format off
        M11 = m11; M12 = m12; M13 = m13; M14 = m14;
        M21 = m21; M22 = m22; M23 = m23; M24 = m24;
        M31 = m31; M32 = m32; M33 = m33; M34 = m34;
        M41 = m41; M42 = m42; M43 = m43; M44 = m44;
        // clang-format on
    }

    /// Row index (0 to 3, unchecked) viewed as a Vector4 of this matrix's own storage.
    const Vector4& GetRow(int index) const { return *reinterpret_cast<const Vector4*>(&M11 + 4 * index); }
    /// Copies row into row index (0 to 3, unchecked).
    void SetRow(int index, const Vector4& row)
    {
        float* r = &M11 + 4 * index;
        r[0] = row.X;
        r[1] = row.Y;
        r[2] = row.Z;
        r[3] = row.W;
    }
    /// @name Axis and position views
    /// @{

    /// Views of the first three elements of rows 1 to 4: the images of the X, Y, Z axes
    /// and the translation. They show later changes to the matrix.
    const Vector3& GetRight() const { return *reinterpret_cast<const Vector3*>(&M11); }
    const Vector3& GetUp() const { return *reinterpret_cast<const Vector3*>(&M21); }
    const Vector3& GetFront() const { return *reinterpret_cast<const Vector3*>(&M31); }
    const Vector3& GetPosition() const { return *reinterpret_cast<const Vector3*>(&M41); }
    /// @}

    /// True when all sixteen elements have the bit patterns of Identity: -0 or NaN
    /// anywhere makes it false, although -0 compares equal under ==.
    bool IsIdentity() const;
    /// True when any element is NaN or infinite.
    bool IsNaNOrInf() const;
    /// @name Comparison
    /// @{

    /// IEEE comparison of the sixteen elements.
    bool operator==(const Matrix& mat) const;
    bool operator!=(const Matrix& mat) const;
    /// @}

    /// mat1 * mat2: R_ij = ((A_i1*B_1j + A_i2*B_2j) + A_i3*B_3j) + A_i4*B_4j, no shortcut
    /// for zeros or ones (0 * inf is NaN). SSE2, AVX2 or AVX-512 (chosen by the CPU at load
    /// time) or NEON where available, same bits.
    ORVIX_MATH_NO_PLT static Matrix Multiply(const Matrix& mat1, const Matrix& mat2);
    /// this = this * mat, also when mat is this object.
    Matrix& operator*=(const Matrix& mat);
    /// @name Transpose
    /// @{

    /// Swaps M_ij and M_ji; the diagonal keeps its bits.
    void Transpose();
    static Matrix Transpose(const Matrix& mat);
    /// @}

    /// @name Translation
    /// @{

    /// Identity with fourth row (x, y, z, 1).
    static Matrix Translation(const Vector3& vec);
    static Matrix Translation(float x, float y, float z);
    /// @}
    /// @name Translating in place
    /// @{

    /// Adds (x, y, z) to M41, M42, M43 and changes nothing else. vec may be GetPosition().
    void Translate(const Vector3& vec);
    void Translate(float x, float y, float z);
    /// @}
    /// @name Scaling
    /// @{

    /// Diagonal (x, y, z, 1).
    static Matrix Scaling(const Vector3& vec);
    static Matrix Scaling(float x, float y, float z);
    static Matrix Scaling(float factor);
    /// @}
    /// @name Scaling in place
    /// @{

    /// this * Scaling: the first three columns of every row are scaled, the translation
    /// too. vec may be a row view of this matrix.
    void Scale(const Vector3& vec);
    void Scale(float x, float y, float z);
    void Scale(float factor);
    /// @}
    /// @name Rotations about the axes
    /// @{

    /// Rotations about the coordinate axes: a positive angle turns +Y to +Z about X,
    /// +Z to +X about Y, +X to +Y about Z. The in-place forms are this * R, changing only
    /// the two columns the rotation mixes, from each row's old values.
    static Matrix RotationX(float angle);
    static Matrix RotationY(float angle);
    static Matrix RotationZ(float angle);
    void RotateX(float angle);
    void RotateY(float angle);
    void RotateZ(float angle);
    /// @}
    /// @name Rotation about an axis
    /// @{

    /// Rotation about axis through the origin; an axis whose squared length is not
    /// exactly 1 is multiplied by 1 / sqrt((x*x + y*y) + z*z) in single precision (a zero
    /// axis gives a NaN 3x3 block; so does one whose squared length underflows to 0, and
    /// one whose squared length overflows gives a zero axis). RotateAxis is this * R on
    /// all four rows; axis may be a row view.
    static Matrix RotationAxis(const Vector3& axis, float angle);
    void RotateAxis(const Vector3& axis, float angle);
    /// @}
    /// @name Rotation by a quaternion
    /// @{

    /// Rotation by qua, used as given (a rotation only for a unit quaternion): the
    /// identity quaternion gives Identity bit for bit.
    static Matrix RotationQuaternion(const Quaternion& qua);
    void RotateQuaternion(const Quaternion& qua);
    /// @}
    /// Quaternion::RotationYawPitchRoll turned into a matrix: roll about Z, then pitch
    /// about X, then yaw about Y.
    static Matrix RotationYawPitchRoll(float yaw, float pitch, float roll);

    /// @name Euler rotations
    /// @{

    /// The identity rotated in turn by RotateX/RotateY/RotateZ in the axes of order, so
    /// the signs of its zeros follow those steps; an order outside the three gives Identity.
    static Matrix RotationEulerAngles(const Vector3& angles, RotationOrder order);
    static Matrix RotationEulerAngles(float x, float y, float z, RotationOrder order);
    /// @}
    /// @name Euler rotations in place
    /// @{

    /// The same rotations applied to this matrix (this * R, the translation row too); an
    /// order outside the three values leaves it unchanged. angles is copied first, so it
    /// may be a view of this matrix.
    void RotateEulerAngles(const Vector3& angles, RotationOrder order);
    void RotateEulerAngles(float x, float y, float z, RotationOrder order);
    /// @}
    /// Euler angles of the rotation in the upper-left 3x3 block, each in the component of
    /// its axis, so that RotationEulerAngles(angles, order) gives the block back. The
    /// arc sine, cosine and atan2 are taken in double precision and rounded once.
    ///
    /// Regular path: the middle angle is -asin of its element, in [-pi/2, pi/2]; the first
    /// is asin of its element divided by the middle angle's cosine, moved to pi - angle
    /// when the first angle's cosine is negative, so it lies in [-pi/2, 3pi/2]; the last
    /// is atan2, in [-pi, pi]. A finite quotient that rounding pushes outside [-1, 1] (a
    /// first angle of a quarter turn) is clamped rather than sent to the fallback.
    ///
    /// Fallback (gimbal lock): when the middle angle's sine is beyond +-0.9999, that is
    /// the middle rotation within acos(0.9999) = 0.0141 rad of a quarter turn, the first
    /// angle is 0, the middle one is +Math::PIOver2 or -Math::PIOver2 (1.5708f, not the
    /// float nearest to pi/2) and the last carries the combined turn, in [-pi, pi]. *unique (unique may be null) is then false, otherwise
    /// true.
    ///
    /// Accuracy: the arc sine of the regular path is ill-conditioned near a quarter
    /// turn. With the first angle near a quarter turn the angles are off by about 3e-3 rad
    /// from the exact decomposition, and just outside the lock band by up to 2e-2 rad.
    ///
    /// An order outside the three values returns (0, 0, 0) and leaves *unique untouched;
    /// otherwise a NaN or infinite element in the block gives (NaN, NaN, NaN) with
    /// *unique true.
    Vector3 ToEulerAngles(RotationOrder order, bool* unique = nullptr) const;
    /// Euler angles of the rotation in the upper-left 3x3 block, as ToEulerAngles reads
    /// them (the same orders, axes and components), by arc tangents only, which stay
    /// well conditioned at every angle. With (i, j, k) the axes of order (first, middle,
    /// last; XYZ: i = 1, j = 2, k = 3):
    /// first = Math::Atan2(Mjk, Mkk); middle = Math::Atan2(-Mik, h) with
    /// h = sqrt(Mii*Mii + Mij*Mij) in double, rounded to float; with s, c = Math::Sin and
    /// Math::Cos of first, last = Math::Atan2(s*Mki - c*Mji, c*Mjj - s*Mkj), each of the
    /// two arguments formed in double from its exact products and rounded to float once.
    /// The first and last angles lie in [-pi, pi], the middle one in [-pi/2, pi/2]; zeros
    /// keep the signs Math::Atan2 gives them (Identity reads (0, -0, 0): the middle angle
    /// is Atan2(-0, 1)).
    ///
    /// Gimbal lock, where the first and last axes coincide, is decided exactly: when
    /// Mjk and Mkk are both zero (either sign) the first angle is +0, the last carries
    /// the combined turn, Math::Atan2(-Mji, Mjj), as in ToEulerAngles' fallback, and
    /// *unique (may be null) is false; otherwise true. Near the lock the last angle
    /// still compensates the first, so the angles give the block back.
    ///
    /// Accuracy, measured over 2 M rotations of uniformly random angles per order
    /// (tools/euler-accuracy): RotationEulerAngles(angles, order) gives the block back
    /// within 2.7e-7 per element in every order, where ToEulerAngles is off by up to
    /// 1.45e-2 near the lock; the angles agree with an independent double-precision
    /// readback within 4.5e-7 rad away from the lock. An order outside the
    /// three values returns (0, 0, 0) and leaves *unique untouched; a NaN or infinite
    /// element in the block gives (NaN, NaN, NaN) with *unique true.
    Vector3 ToEulerAnglesAccurate(RotationOrder order, bool* unique = nullptr) const;

    /// @name Inverse
    /// @{

    /// The inverse by cofactor expansion (the determinant along the first row), times
    /// 1 / det; Identity when the determinant is exactly 0. No pivoting: a nearly singular
    /// matrix gives huge values; a NaN element makes every element NaN. When all sixteen
    /// elements are finite but single precision runs out of range (det or an element of
    /// the result not finite, or det 0 while the same formula in double gives a non-zero
    /// value below FLT_MIN), the formula is evaluated in double precision instead and each
    /// adjugate element times the double 1 / det is rounded to float once; a double det
    /// of 0, or a float det of 0 from cancellation (double det at least FLT_MIN), still
    /// gives Identity. Elements that lose bits to underflow without overflowing anything
    /// keep the single-precision result. The in-place form gives the same bits.
    ORVIX_MATH_NO_PLT static Matrix Inverse(const Matrix& mat);
    void Inverse();
    /// @}
    /// @name Affine inverse
    /// @{

    /// The inverse of an affine transform (rotation, scale, shear and translation):
    /// the upper-left 3x3 block B is inverted by its cofactors, with det =
    /// (M11*C11 + M12*C12) + M13*C13, C11 = M22*M33 - M23*M32, C12 = M23*M31 - M21*M33,
    /// C13 = M21*M32 - M22*M31, each adjugate element (a difference of two products)
    /// times r = 1 / det; the fourth row is -(t * B^-1), the sums
    /// -(((M41*R1j + M42*R2j) + M43*R3j)); the fourth column is written (0, 0, 0, 1).
    /// The fourth column of mat is assumed to be (0, 0, 0, 1) and not read: for a
    /// projection use Inverse. A NaN in the block makes the whole block and the fourth row
    /// NaN; a NaN or infinite translation reaches only the fourth row. An exactly zero
    /// det (either sign) gives Identity, as Inverse does; there
    /// is no double-precision fallback, so a block with elements beyond about 1e19 or
    /// below 1e-19 in magnitude overflows or underflows. Cheaper than Inverse and usually
    /// closer to the exact inverse for a world or view matrix.
    static Matrix InverseAffine(const Matrix& mat);
    void InverseAffine();
    /// @}
    /// Transpose(Inverse(mat)), bit for bit: the matrix that carries surface normals
    /// (Vector3::TransformNormal(normal, InverseTranspose(world))) and planes (as
    /// Plane::Transform does) when mat carries points. Normals come out unnormalised.
    static Matrix InverseTranspose(const Matrix& mat);
    /// Scale (row lengths, never negative, so a mirror stays in the rotation), rotation
    /// (rows divided by those lengths; a zero row stays zero) and translation factors,
    /// through the non-null pointers. A row's length is sqrt((a*a + b*b) + c*c); a finite
    /// non-zero row whose squared length overflows or is below FLT_MIN takes double
    /// precision instead: the same sum and square root in double, the scale that length
    /// rounded to float once (infinite when beyond FLT_MAX), each rotation element the
    /// element divided by the unrounded length and rounded once. All are computed before
    /// any is written, so an output may be this matrix.
    void DecomposeMatrices(Matrix* scale, Matrix* rotation, Matrix* translation) const;
    /// The same factors as a scale vector, Quaternion::RotationMatrix of the rotation
    /// factor and a translation vector, through the non-null pointers.
    void Decompose(Vector3* scale, Quaternion* rotation, Vector3* translation) const;
    /// The upper-left 3x3 block with an identity border, not normalised.
    Matrix GetRotationMatrix() const;

    /// @name View matrices
    /// @{

    /// View matrices. LH: points in front of the camera get positive view-space z;
    /// RH: negative. Equal eye and target, or up parallel to the view, give NaN. The x axis
    /// is Normalize(Cross(up, z)); when that cross product's squared length leaves
    /// [FLT_MIN, FLT_MAX] (an up beyond about 1e19 or below 1e-19 in length), up and z are
    /// first multiplied by the powers of two that bring their largest components into
    /// [1, 2), since only up's direction matters.
    static Matrix LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up);
    static Matrix LookAtRH(const Vector3& eye, const Vector3& target, const Vector3& up);
    /// @}
    /// @name Perspective projections
    /// @{

    /// Perspective projections mapping depth nearZ..farZ to 0..1 after the divide by w
    /// (RH: view depth -nearZ..-farZ); the tangent of fovY / 2 is taken in double
    /// precision. nearZ equal to farZ gives infinite or NaN M33 and M43.
    static Matrix PerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ);
    static Matrix PerspectiveFovRH(float fovY, float aspect, float nearZ, float farZ);
    /// @}
    /// @name Orthographic projections
    /// @{

    /// Orthographic projections of a centred width x height volume, depth to 0..1
    /// (OrthoLH(2, 2, 0, 1) equals Identity but holds -0 in M43).
    static Matrix OrthoLH(float width, float height, float nearZ, float farZ);
    static Matrix OrthoRH(float width, float height, float nearZ, float farZ);
    /// @}
    /// @name Reversed-depth perspective projections
    /// @{

    /// Perspective projections with depth reversed: 1 at nearZ, 0 at farZ after the
    /// divide by w (RH: view depth -nearZ..-farZ), for a floating-point depth buffer
    /// cleared to 0 and tested with "greater". Bit for bit PerspectiveFovLH (RH) with
    /// nearZ and farZ exchanged: M33 = nearZ / (nearZ - farZ) and M43 =
    /// -((farZ*nearZ) / (nearZ - farZ)) (LH), M33 = nearZ / (farZ - nearZ) and M43 =
    /// (farZ*nearZ) / (farZ - nearZ) (RH). Plane::FrustumPlanes then gives the far plane
    /// fifth and the near plane sixth.
    static Matrix PerspectiveFovReversedLH(float fovY, float aspect, float nearZ, float farZ);
    static Matrix PerspectiveFovReversedRH(float fovY, float aspect, float nearZ, float farZ);
    /// @}
    /// @name Perspective projections with an infinite far plane
    /// @{

    /// The limit of PerspectiveFovLH (RH) as farZ grows without bound: M11 and M22 as
    /// there, M33 = 1 (RH: -1), M34 = 1 (RH: -1), M43 = -nearZ, M44 = 0, so depth is
    /// 1 - nearZ / z: 0 at nearZ, approaching 1 far away (RH: z = -view depth). The far
    /// plane of Plane::FrustumPlanes (the sixth) has a zero normal, (0, 0, 0, nearZ)
    /// before normalising, and so NaN normal and D +inf after: test against the first
    /// five planes.
    static Matrix PerspectiveFovInfiniteLH(float fovY, float aspect, float nearZ);
    static Matrix PerspectiveFovInfiniteRH(float fovY, float aspect, float nearZ);
    /// @}
    /// @name Reversed-depth perspective projections with an infinite far plane
    /// @{

    /// Depth nearZ / z: 1 at nearZ, approaching 0 far away (RH: z = -view depth). M11 and
    /// M22 as in PerspectiveFovLH, M33 = +0, M34 = 1 (RH: -1), M43 = nearZ, M44 = 0. The
    /// fifth plane of Plane::FrustumPlanes (the z >= 0 one, here the far plane) has a
    /// zero normal, (0, 0, 0, nearZ) before normalising, so NaN normal and D +inf after;
    /// the sixth is the near plane: test against planes 0 to 3 and 5.
    static Matrix PerspectiveFovInfiniteReversedLH(float fovY, float aspect, float nearZ);
    static Matrix PerspectiveFovInfiniteReversedRH(float fovY, float aspect, float nearZ);
    /// @}
    /// @name Off-centre perspective projections
    /// @{

    /// Perspective of the view volume whose near-plane window is left..right by
    /// bottom..top (view-space x and y at depth nearZ), depth nearZ..farZ to 0..1:
    /// M11 = (nearZ + nearZ) / (right - left), M22 = (nearZ + nearZ) / (top - bottom),
    /// M33 and M43 as in PerspectiveFovLH (RH), M34 = 1 (RH: -1), and the window's offset
    /// in the third row, M31 = (left + right) / (left - right), M32 = (top + bottom) /
    /// (bottom - top) (RH: M31 = (left + right) / (right - left), M32 = (top + bottom) /
    /// (top - bottom)). All other elements +0. A symmetric window gives the elements of
    /// PerspectiveFovLH (RH) up to rounding, with M31 and M32 +0 or -0.
    static Matrix PerspectiveOffCenterLH(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Matrix PerspectiveOffCenterRH(float left, float right, float bottom, float top, float nearZ, float farZ);
    /// @}
    /// @name Off-centre orthographic projections
    /// @{

    /// Orthographic projection of the box left..right, bottom..top, depth nearZ..farZ
    /// (RH: view depth -nearZ..-farZ) to -1..1, -1..1, 0..1: M11 = 2 / (right - left),
    /// M22 = 2 / (top - bottom), M33 = 1 / (farZ - nearZ) (RH: 1 / (nearZ - farZ)),
    /// M41 = (left + right) / (left - right), M42 = (top + bottom) / (bottom - top),
    /// M43 = nearZ / (nearZ - farZ), M44 = 1, all other elements +0 (a shadow map's
    /// bounds). OrthoOffCenterLH(-w/2, w/2, -h/2, h/2, n, f) equals OrthoLH(w, h, n, f)
    /// as values; its M41 and M42 are -0.
    static Matrix OrthoOffCenterLH(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Matrix OrthoOffCenterRH(float left, float right, float bottom, float top, float nearZ, float farZ);
    /// @}

    /// Mirror in plane (normalised first): p goes to p - 2 (n.p + d) n.
    static Matrix Reflection(const Plane& plane);
    /// Scales by scaling, rotates by rotation about rotationCenter, then translates.
    static Matrix AffineTransformation(const Vector3& scaling, const Vector3& rotationCenter,
                                       const Quaternion& rotation, const Vector3& translation);

    /// @name Array forms
    /// Bit for bit the single call per element, whatever the count, alignment and the
    /// instruction set picked at run time (a NaN as a NaN, its sign and payload not
    /// fixed). The output may be exactly an input array (in place), never a partial
    /// overlap; a matrix passed by reference is copied first, so it
    /// may be an element of an array; nothing is allocated; a count of 0 reads nothing.
    /// @{

    /// out[i] = Multiply(mat1[i], mat2[i]) for i < count.
    static void Multiply(Matrix* out, const Matrix* mat1, const Matrix* mat2, std::size_t count);
    /// out[i] = Multiply(mat1[i], mat2): every matrix followed by the same mat2.
    static void Multiply(Matrix* out, const Matrix* mat1, std::size_t count, const Matrix& mat2);
    /// out[i] = Matrix(transforms[i]).
    static void FromTransforms(Matrix* out, const SQTTransform* transforms, std::size_t count);
    /// World matrices of a hierarchy: world[i] = Multiply(local[i], world[parent[i]]), or
    /// local[i] for a root (parent -1). Each parent must come before its children
    /// (parent[i] < i). At the first index that is neither -1 nor below i, nothing more is
    /// written and false is returned (the earlier elements are done); true otherwise.
    /// world may be exactly local.
    static bool LocalToWorld(Matrix* world, const Matrix* local, const std::int32_t* parent, std::size_t count);
    /// The same from scale-rotation-translation records: local[i] is Matrix(local[i]).
    /// Each local matrix is built in registers and multiplied by its parent's world matrix
    /// at once, never stored: the bits are those of the two single calls.
    static bool LocalToWorld(Matrix* world, const SQTTransform* local, const std::int32_t* parent, std::size_t count);
    /// @}

    /// fprintf(stream, format, M11, ..., M44); a null format prints four rows of
    /// "%f, %f, %f, %f", the first three ending in ",", a null stream means stdout. Other
    /// formats as in @ref print_formats (at most sixteen conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// The identity matrix.
    static const Matrix Identity;

    /// @name Operators
    /// @{

    /// Multiply(*this, mat): this transform first, then mat's. Gives the bits of *=.
    Matrix operator*(const Matrix& mat) const;
    /// @}
    /// @name Element-wise arithmetic
    /// Each element on its own, in single precision: the sum or difference of the two
    /// elements, or the element times value; no transform is combined. The binary forms
    /// give the bits of the compound ones. The use is blending: a skin's matrix palette
    /// weighted per vertex, ((palette[a] * wa + palette[b] * wb) + palette[c] * wc), each
    /// element of which is ((Aij*wa + Bij*wb) + Cij*wc) in that order. A blend of
    /// rotations is not a rotation (it shrinks), which linear-blend skinning accepts.
    /// @{

    /// Element by element this + mat.
    Matrix operator+(const Matrix& mat) const;
    /// Element by element this - mat.
    Matrix operator-(const Matrix& mat) const;
    /// Every element times value.
    Matrix operator*(float value) const;
    /// this = this + mat, element by element; mat may be this object.
    Matrix& operator+=(const Matrix& mat);
    /// this = this - mat, element by element; mat may be this object.
    Matrix& operator-=(const Matrix& mat);
    /// this = this * value, element by element.
    Matrix& operator*=(float value);
    /// @}

    /// @name Element access and interop
    /// The sixteen elements are tightly packed floats, row by row (M11, M12, M13, M14,
    /// M21, ... M44), with no padding: data() can be uploaded as 16 floats. A shader that
    /// multiplies column vectors (M * v) by a matrix read column-major sees the same
    /// transform, because this library multiplies row vectors (v * M).
    /// @{

    /// Reads values[0] to values[15] row by row; values must point to at least 16 floats.
    constexpr explicit Matrix(const float* values)
        // clang-format off
        : M11(values[0]), M12(values[1]), M13(values[2]), M14(values[3]),
          M21(values[4]), M22(values[5]), M23(values[6]), M24(values[7]),
          M31(values[8]), M32(values[9]), M33(values[10]), M34(values[11]),
          M41(values[12]), M42(values[13]), M43(values[14]), M44(values[15]) {}
    // clang-format on
    /// A null pointer literal is rejected at compile time rather than read.
    Matrix(std::nullptr_t) = delete;
    /// values row by row.
    constexpr explicit Matrix(const std::array<float, 16>& values)
        // clang-format off
        : M11(values[0]), M12(values[1]), M13(values[2]), M14(values[3]),
          M21(values[4]), M22(values[5]), M23(values[6]), M24(values[7]),
          M31(values[8]), M32(values[9]), M33(values[10]), M34(values[11]),
          M41(values[12]), M42(values[13]), M43(values[14]), M44(values[15]) {}
    // clang-format on
    /// Row index (0 to 3, not checked) as a Vector4 of this matrix's own storage, so
    /// m[r][c] is the element in row r + 1, column c + 1 (m[3][0] is M41).
    Vector4& operator[](std::size_t row) { return *reinterpret_cast<Vector4*>(data() + 4 * row); }
    const Vector4& operator[](std::size_t row) const { return *reinterpret_cast<const Vector4*>(data() + 4 * row); }
    /// M11; the other fifteen elements follow it row by row.
    float* data() { return &M11; }
    const float* data() const { return &M11; }
    /// @}

    /// @name Determinant
    /// @{

    /// The determinant by the cofactor expansion Inverse uses, with the same operations:
    /// (M11*C11 + M12*C12) + (M13*C13 + M14*C14), each cofactor C1j formed from 2x2
    /// minors of rows 3 and 4 as Inverse forms it. Inverse(mat) falls back to Identity
    /// only when Determinant(mat) == 0 (either sign), so this is the singularity test
    /// Inverse makes; a 0 that is the underflow of a non-zero determinant below FLT_MIN
    /// (finite elements) is the one case in which Inverse forms the inverse instead, in
    /// double precision.
    static float Determinant(const Matrix& mat);
    /// @}
};

/// value * mat forwards to mat * value (IEEE products commute, so the bits are the same).
inline Matrix operator*(float value, const Matrix& mat)
{
    return mat * value;
}

class Vector2;

/// @name Row-vector products that are member calls
/// Points and directions are row vectors on the left of a matrix (p' = p * M), yet there
/// is no operator for it: a point needs the divide by w (TransformCoord), a direction
/// must skip the translation (TransformNormal), and a homogeneous product keeps w
/// (Transform); one operator would hide which of them is meant. These are deleted so
/// that the compiler's first message names the member to call. Matrix * Matrix is the
/// operator that exists.
/// @{

/// Deleted: call Vector3::TransformCoord(point, mat) for a point, Vector3::TransformNormal(direction, mat) for a direction, or Vector3::Transform(vec, mat) for (x, y, z, 1) * mat.
Vector3 operator*(const Vector3& vec, const Matrix& mat) =
    delete; // use Vector3::TransformCoord(point, mat) / TransformNormal(direction, mat)
/// Deleted: call vec.TransformCoord(mat) (a point) or vec.TransformNormal(mat) (a direction).
Vector3& operator*=(Vector3& vec, const Matrix& mat) = delete; // use vec.TransformCoord(mat) / vec.TransformNormal(mat)
/// Deleted: call Vector4::Transform(vec, mat).
Vector4 operator*(const Vector4& vec, const Matrix& mat) = delete; // use Vector4::Transform(vec, mat)
/// Deleted: call Vector4::Transform(vec, mat) and store the result.
Vector4& operator*=(Vector4& vec, const Matrix& mat) = delete; // use vec = Vector4::Transform(vec, mat)
/// Deleted: call Vector2::TransformCoord(point, mat) or Vector2::Transform(vec, mat).
Vector2 operator*(const Vector2& vec, const Matrix& mat) = delete; // use Vector2::TransformCoord(point, mat)
/// Deleted: row vectors go on the left; call Vector3::TransformCoord(point, mat).
Vector3 operator*(const Matrix& mat,
                  const Vector3& vec) = delete; // row vectors: use Vector3::TransformCoord(point, mat)
/// Deleted: row vectors go on the left; call Vector4::Transform(vec, mat).
Vector4 operator*(const Matrix& mat, const Vector4& vec) = delete; // row vectors: use Vector4::Transform(vec, mat)
/// @}

static_assert(std::is_standard_layout<Matrix>::value, "Matrix must stay standard-layout");
static_assert(std::is_trivially_copyable<Matrix>::value, "Matrix must stay trivially copyable");
static_assert(sizeof(Matrix) == 16 * sizeof(float), "Matrix must be 16 packed floats");

} // namespace Orvix
