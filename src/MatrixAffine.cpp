// The affine inverse (the 3x3 block's cofactors, then the translation) and the inverse
// transpose.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include "detail/FixedOrder.h"

namespace Orvix {

namespace {

// a*b - c*d in single precision.
float Minor(float a, float b, float c, float d)
{
    // A 2x2 determinant. Callers choose the argument order so that the cofactor's sign is already
    // included, as c12 does below.
    return a * b - c * d;
}

} // namespace

// The fourth column is never read; it is taken to be (0, 0, 0, 1).
Matrix Matrix::InverseAffine(const Matrix& m)
{
    // clang-format off
    const float c11 = Minor(m.M22, m.M33, m.M23, m.M32);
    const float c12 = Minor(m.M23, m.M31, m.M21, m.M33);
    const float c13 = Minor(m.M21, m.M32, m.M22, m.M31);
    // clang-format on
    const float det = detail::Sum3(m.M11 * c11, m.M12 * c12, m.M13 * c13);
    // Only an exactly zero determinant falls back to the identity, which also avoids dividing by
    // zero.
    if (det == 0.0f) {
        return Identity;
    }
    const float r = 1.0f / det;
    // The cofactors go in transposed: c12 becomes r21 and c13 becomes r31.
    const float r11 = c11 * r;
    const float r12 = Minor(m.M13, m.M32, m.M12, m.M33) * r;
    const float r13 = Minor(m.M12, m.M23, m.M13, m.M22) * r;
    const float r21 = c12 * r;
    const float r22 = Minor(m.M11, m.M33, m.M13, m.M31) * r;
    const float r23 = Minor(m.M13, m.M21, m.M11, m.M23) * r;
    const float r31 = c13 * r;
    const float r32 = Minor(m.M12, m.M31, m.M11, m.M32) * r;
    const float r33 = Minor(m.M11, m.M22, m.M12, m.M21) * r;
    // The translation is the old one times the inverted block, negated. A uniform scale of 2 with
    // M41 = 6 gives r11 = 0.5 and t1 = -3, so 1 maps to 8 and back to 1.
    const float t1 = -detail::Sum3(m.M41 * r11, m.M42 * r21, m.M43 * r31);
    const float t2 = -detail::Sum3(m.M41 * r12, m.M42 * r22, m.M43 * r32);
    const float t3 = -detail::Sum3(m.M41 * r13, m.M42 * r23, m.M43 * r33);
    // clang-format off
    return Matrix(r11, r12, r13, 0.0f,
                  r21, r22, r23, 0.0f,
                  r31, r32, r33, 0.0f,
                  t1, t2, t3, 1.0f);
    // clang-format on
}

void Matrix::InverseAffine()
{
    *this = InverseAffine(*this);
}

// Uses the general inverse, so the fourth column counts here.
Matrix Matrix::InverseTranspose(const Matrix& mat)
{
    return Transpose(Inverse(mat));
}

} // namespace Orvix
