#pragma once

// Inputs that single precision cannot carry through a member's formula although every
// element is finite: the exponent range runs out in an intermediate step. The members
// keep their single-precision formula for every ordinary input (same bits) and call
// these only when its result shows the overflow or underflow; the formula is then
// evaluated once more in double precision on the widened elements and each result is
// rounded to float once. Also the one guard of ToEulerAngles against non-finite input.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>

#include <cfloat>
#include <cstdint>
#include <cstring>

// The fallbacks run for rare inputs only: kept out of line, so the ordinary path keeps
// its registers.
#if defined(__GNUC__) || defined(__clang__)
#  define ORVIX_MATH_RARE_PATH __attribute__((cold, noinline))
#elif defined(_MSC_VER)
#  define ORVIX_MATH_RARE_PATH __declspec(noinline)
#else
#  define ORVIX_MATH_RARE_PATH
#endif

namespace Orvix::detail {

// Any of the n floats NaN or infinite: an all-ones exponent field, tested on the bits
// without branches (integer operations only) so the compiler may vectorise the loop.
inline bool AnyNonFinite(const float* values, int n)
{
    std::uint32_t carry = 0u;
    for (int i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, values + i, sizeof bits);
        // An exponent of 0xff carries into the sign position, any other does not.
        carry |= (bits & 0x7f800000u) + 0x00800000u;
    }
    return (carry & 0x80000000u) != 0u;
}

// --- Matrix::Inverse -------------------------------------------------------------------

// The result of Matrix::Inverse when its single-precision determinant is exactly 0: the
// double-precision inverse when the double determinant is non-zero and below FLT_MIN in
// magnitude (an underflow), otherwise Identity (a singular matrix, a cancellation in a
// nearly singular one, or a non-finite element).
ORVIX_MATH_RARE_PATH Matrix InverseAtZeroDeterminant(const Matrix& mat);

// The result of Matrix::Inverse for a single-precision result (16 elements in storage
// order) with det or an element not finite: that result itself when an element of mat
// is not finite either, otherwise the double-precision inverse (Identity when the
// double determinant is 0).
ORVIX_MATH_RARE_PATH Matrix InverseOutOfRange(const Matrix& mat, const float* result);

// True when the single-precision formula's det (not 0) and all 16 elements of its
// result are finite: every ordinary input, whose result then stands. Otherwise the
// caller takes InverseOutOfRange. A reciprocal of det that overflows always shows in
// the result: det is the sum of M1j * C1j, so some cofactor C1j is non-zero and its
// element is infinite or NaN.
inline bool InverseInRange(const float* result, float det)
{
    return !AnyNonFinite(result, 16) && !AnyNonFinite(&det, 1);
}

// --- Normalize -------------------------------------------------------------------------

// True when a squared length is outside [FLT_MIN, FLT_MAX] (0, denormal, infinite, NaN
// or negative): the only case in which Normalize needs to look further. Tested on the
// bits, so the ordinary path is one integer comparison: the positive normal floats are
// the patterns 0x00800000 to 0x7f7fffff.
inline bool OutsideNormalRange(float lengthSquared)
{
    std::uint32_t bits;
    std::memcpy(&bits, &lengthSquared, sizeof bits);
    return bits - 0x00800000u >= 0x7f000000u;
}

// For the n (2 to 4) components of a vector whose single-precision squared length is
// outside the normal range: when every component is finite and one is non-zero, writes
// the components normalised in double precision (the squared length summed in the
// documented order, r = 1 / sqrt of it, each component times r rounded to float once)
// and returns true. Returns false, writing nothing, for the zero vector and for a
// component that is NaN or infinite, whose results stay those of the float formula.
ORVIX_MATH_RARE_PATH bool NormalizeWide(const float* components, int n, float* out);

// The length in double precision of the n (2 to 4) components, for a vector whose
// single-precision squared length is outside the normal range: the squared length summed
// in the order ((X*X + Y*Y) + Z*Z) + W*W (products of floats are exact in double, and the
// sum stays in double's normal range), then its square root. False, writing nothing, for
// the zero vector and for a component that is NaN or infinite. NormalizeWide multiplies
// by 1 / this length.
ORVIX_MATH_RARE_PATH bool LengthWide(const float* components, int n, double* length);

// --- Cross products of directions ------------------------------------------------------

// Cross(a, b) with a and b each multiplied first by the power of two that brings its
// largest component's magnitude into [1, 2) (exact, short of components that become
// denormal, which are then below 2^-126 of the largest). For members that use only the
// direction of a cross product, called when the single-precision one shows an overflow
// or an underflow (its squared length outside the normal range). A zero, NaN or infinite
// a or b gives Cross(a, b) unchanged.
ORVIX_MATH_RARE_PATH Vector3 CrossRescaled(const Vector3& a, const Vector3& b);

// Cross(a, b) for a member that normalises it, so that the lengths of a and b do not
// matter: the single-precision product, and CrossRescaled when that product's squared
// length is outside [FLT_MIN, FLT_MAX] (a product overflowed to infinity, or the
// components are so small that they lost bits or became 0). Every other input keeps the
// bits of Cross(a, b).
inline Vector3 CrossOfDirections(const Vector3& a, const Vector3& b)
{
    const Vector3 c = Vector3::Cross(a, b);
    const float lengthSquared = (c.X * c.X + c.Y * c.Y) + c.Z * c.Z;
    if (OutsideNormalRange(lengthSquared)) {
        return CrossRescaled(a, b);
    }
    return c;
}

// --- ToEulerAngles ---------------------------------------------------------------------

// True when an element of the upper-left 3x3 block is NaN or infinite.
bool RotationBlockHasNaNOrInf(const Matrix& mat);

// (NaN, NaN, NaN), with *unique set to true (unique may be null) as the regular path does.
ORVIX_MATH_RARE_PATH Vector3 NaNEulerAngles(bool* unique);

} // namespace Orvix::detail
