// The determinant, by the cofactor expansion along the first row that Matrix::Inverse
// uses to decide whether the matrix can be inverted.
#include <OrvixMath/Matrix.h>

namespace Orvix {

float Matrix::Determinant(const Matrix& m)
{
    // The 2x2 minors of rows 3 and 4 and the first-row cofactors, each with the
    // operations of Inverse's scalar path (its vector paths compute the same ones lane
    // by lane). Dab(j, k) = Maj*Mbk - Mak*Mbj.
    const float d34_12 = m.M31 * m.M42 - m.M32 * m.M41;
    const float d34_13 = m.M31 * m.M43 - m.M33 * m.M41;
    const float d34_14 = m.M31 * m.M44 - m.M34 * m.M41;
    const float d34_23 = m.M32 * m.M43 - m.M33 * m.M42;
    const float d34_24 = m.M32 * m.M44 - m.M34 * m.M42;
    const float d34_34 = m.M33 * m.M44 - m.M34 * m.M43;

    const float c11 = (m.M22 * d34_34 - m.M23 * d34_24) + m.M24 * d34_23;
    const float c12 = -((m.M21 * d34_34 - m.M23 * d34_14) + m.M24 * d34_13);
    const float c13 = (m.M21 * d34_24 - m.M22 * d34_14) + m.M24 * d34_12;
    const float c14 = -((m.M21 * d34_23 - m.M22 * d34_13) + m.M23 * d34_12);

    return (m.M14 * c14 + m.M13 * c13) + (m.M12 * c12 + m.M11 * c11);
}

} // namespace Orvix
