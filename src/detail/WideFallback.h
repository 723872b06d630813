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

namespace Orvix::detail {

// --- Matrix::Inverse -------------------------------------------------------------------

// The result of Matrix::Inverse when its single-precision determinant is exactly 0: the
// double-precision inverse when the double determinant is non-zero and below FLT_MIN in
// magnitude (an underflow), otherwise Identity (a singular matrix, a cancellation in a
// nearly singular one, or a non-finite element).
Matrix InverseAtZeroDeterminant(const Matrix& mat);

// The result of Matrix::Inverse once the single-precision formula has given det (not 0)
// and result: result itself unless every element of mat is finite and det or an element
// of result is not (then the double-precision inverse, or Identity when the double
// determinant is 0). A reciprocal of det that overflows always shows in result: det is
// the sum of M1j * C1j, so some cofactor C1j is non-zero and its element is infinite
// or NaN.
Matrix InverseChecked(const Matrix& mat, float det, const Matrix& result);

// --- Normalize -------------------------------------------------------------------------

// True when a squared length is outside [FLT_MIN, FLT_MAX] (also NaN): the only case in
// which Normalize needs to look further. Inline so the ordinary path is one comparison.
inline bool OutsideNormalRange(float lengthSquared)
{
    return !(lengthSquared >= FLT_MIN && lengthSquared <= FLT_MAX);
}

// For the n (2 to 4) components of a vector whose single-precision squared length is
// outside the normal range: when every component is finite and one is non-zero, writes
// the components normalised in double precision (the squared length summed in the
// documented order, r = 1 / sqrt of it, each component times r rounded to float once)
// and returns true. Returns false, writing nothing, for the zero vector and for a
// component that is NaN or infinite, whose results stay those of the float formula.
bool NormalizeWide(const float* components, int n, float* out);

// --- ToEulerAngles ---------------------------------------------------------------------

// True when an element of the upper-left 3x3 block is NaN or infinite.
bool RotationBlockHasNaNOrInf(const Matrix& mat);

// (NaN, NaN, NaN), with *unique set to true (unique may be null) as the regular path does.
Vector3 NaNEulerAngles(bool* unique);

} // namespace Orvix::detail
