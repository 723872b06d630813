#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Math.h>

#include "detail/PrintFormat.h"
#include "kernels/ArrayKernels.h"
#include "kernels/MatrixKernels.h"
#include "kernels/Records.h"

#include <cstdint>
#include <cstring>

// Comparison, element-wise arithmetic, product, transpose and text output. The other
// members are in Matrix<Topic>.cpp: Builders (translation, scaling, rotations,
// reflection, composed transforms), Euler (Euler rotations and their readbacks), Camera
// (view and projection matrices), Projections (the further projections), Inverse (the
// inverse, determinant and decompositions) and Affine (the affine inverse, the inverse
// transpose). The product and the inverse run on the lane kernels
// (kernels/MatrixKernels.h).

namespace Orvix {

// --- Comparison ----------------------------------------------------------------------

bool Matrix::IsIdentity() const
{
    std::uint32_t bits[16];
    std::memcpy(bits, this, sizeof bits);
    const std::uint32_t one = 0x3f800000u;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t expected = (i % 5 == 0) ? one : 0u;
        if (bits[i] != expected) {
            return false;
        }
    }
    return true;
}

bool Matrix::IsNaNOrInf() const
{
    float v[16];
    std::memcpy(v, this, sizeof v);
    for (float e : v) {
        if (Math::IsNaNOrInf(e)) {
            return true;
        }
    }
    return false;
}

bool Matrix::operator==(const Matrix& mat) const
{
    float a[16];
    float b[16];
    std::memcpy(a, this, sizeof a);
    std::memcpy(b, &mat, sizeof b);
    for (int i = 0; i < 16; ++i) {
        if (!(a[i] == b[i])) {
            return false;
        }
    }
    return true;
}

bool Matrix::operator!=(const Matrix& mat) const
{
    return !(*this == mat);
}

// --- Element-wise arithmetic -------------------------------------------------------

// One IEEE operation per element; the binary operators apply the compound ones to a copy.
Matrix Matrix::operator+(const Matrix& mat) const
{
    Matrix result = *this;
    result += mat;
    return result;
}

Matrix Matrix::operator-(const Matrix& mat) const
{
    Matrix result = *this;
    result -= mat;
    return result;
}

Matrix Matrix::operator*(float value) const
{
    Matrix result = *this;
    result *= value;
    return result;
}

Matrix& Matrix::operator+=(const Matrix& mat)
{
    float a[16];
    float b[16];
    std::memcpy(a, this, sizeof a);
    std::memcpy(b, &mat, sizeof b);
    for (int i = 0; i < 16; ++i) {
        a[i] = a[i] + b[i];
    }
    std::memcpy(static_cast<void*>(this), a, sizeof a);
    return *this;
}

Matrix& Matrix::operator-=(const Matrix& mat)
{
    float a[16];
    float b[16];
    std::memcpy(a, this, sizeof a);
    std::memcpy(b, &mat, sizeof b);
    for (int i = 0; i < 16; ++i) {
        a[i] = a[i] - b[i];
    }
    std::memcpy(static_cast<void*>(this), a, sizeof a);
    return *this;
}

Matrix& Matrix::operator*=(float value)
{
    float a[16];
    std::memcpy(a, this, sizeof a);
    for (int i = 0; i < 16; ++i) {
        a[i] = a[i] * value;
    }
    std::memcpy(static_cast<void*>(this), a, sizeof a);
    return *this;
}

// --- Product and transpose -----------------------------------------------------------

#if !defined(ORVIX_MATH_MULTIPLY_JUMP)
Matrix Matrix::Multiply(const Matrix& mat1, const Matrix& mat2)
{
    // The widest body the CPU has, chosen at load time: four rows of SSE2 or NEON, two
    // rows per AVX register, or the whole matrix in one AVX-512 register.
    return detail::Kernels().multiply(mat1, mat2);
}
#endif

Matrix& Matrix::operator*=(const Matrix& mat)
{
    // Multiply reads both operands whole before its result is copied here.
    *this = Multiply(*this, mat);
    return *this;
}

// The product operator: *= on a copy of the left operand.
Matrix Matrix::operator*(const Matrix& mat) const
{
    Matrix result(*this);
    result *= mat;
    return result;
}

void Matrix::Transpose()
{
    *this = Transpose(*this);
}

Matrix Matrix::Transpose(const Matrix& mat)
{
    // Rows loaded and stored whole, transposed in registers.
    using detail::F32x4;
    F32x4 r1 = F32x4::Load(&mat.M11);
    F32x4 r2 = F32x4::Load(&mat.M21);
    F32x4 r3 = F32x4::Load(&mat.M31);
    F32x4 r4 = F32x4::Load(&mat.M41);
    detail::Transpose4(r1, r2, r3, r4);
    return detail::MatrixOfRows(r1, r2, r3, r4);
}

// --- Text output ---------------------------------------------------------------------

void Matrix::Print(const char* format, FILE* stream) const
{
    float values[16];
    std::memcpy(values, this, sizeof values);
    detail::PrintComponents(format,
                            "%f, %f, %f, %f,\n%f, %f, %f, %f,\n"
                            "%f, %f, %f, %f,\n%f, %f, %f, %f\n",
                            stream, values, 16);
}

} // namespace Orvix
