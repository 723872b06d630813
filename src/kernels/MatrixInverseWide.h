#pragma once

// Matrix::Inverse with the whole matrix in one sixteen-lane value W (F32x16Avx2), row i
// in group i: the body of the AVX2 and AVX-512 tables, behind Matrix::Inverse's jump.
// Per element it runs exactly the operations of InverseMatrix (MatrixKernels.h) in the
// same order, so every path gives the four-lane body's bits:
//
//  - group k of the adjugate value is column k + 1 of AdjugateColumns: X, Y, Z of row 2,
//    1, 1, 1 in the bracket, the minors of the row pairs (3, 4), (3, 4), (2, 4), (2, 3),
//    and the sign pattern of that column;
//  - the determinant is row 1 times column 1, summed in pairs as there; column 1 is formed
//    once more in every group for it, so that the reciprocal does not wait for the whole
//    adjugate and no operation moves data between groups before the last one;
//  - the adjugate times 1 / det, transposed across the groups into rows as it is stored.
//
// Each operand is loaded from the rows it needs (LoadGroups), row by row as callers store
// a matrix, and the result is stored row by row (StoreTransposed). A zero determinant and results outside
// single precision's range take the same double-precision paths as the four-lane body
// (DoublePrecision.h). Include the lane header of W before this one; everything here has
// internal linkage.

#include "LanesRecords.h"
#include "MatrixKernels.h"
#include "detail/DoublePrecision.h"

#include <OrvixMath/Matrix.h>

#include <cstdint>
#include <cstring>

namespace Orvix::detail {
namespace {

// The sign patterns of the adjugate's columns, one group each: -0.0f flips a sign (the
// same Xor as FlipSigns).
alignas(64) constexpr float kAdjugateSigns[16] = {
    0.0f, -0.0f, 0.0f, -0.0f, -0.0f, 0.0f, -0.0f, 0.0f, 0.0f, -0.0f, 0.0f, -0.0f, -0.0f, 0.0f, -0.0f, 0.0f,
};

// Not NaN or infinite, tested on the bits as InverseInRange does.
inline bool IsFiniteFloat(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x7f800000u) != 0x7f800000u;
}

// X, Y, Z of rows a, the minors of rows a and b, and the bracket of row r with them,
// group by group (AdjugateColumns).
template <class W>
inline W BracketOfMinors(W ra, W rb, W rr)
{
    const W xa = ColumnsX(ra), ya = ColumnsY(ra), za = ColumnsZ(ra);
    const W xb = ColumnsX(rb), yb = ColumnsY(rb), zb = ColumnsZ(rb);
    // clang-format off
    const W p = Minor(ya, zb, za, yb);
    const W q = Minor(xa, zb, za, xb);
    const W r = Minor(xa, yb, ya, xb);
    return Bracket(ColumnsX(rr), ColumnsY(rr), ColumnsZ(rr), p, q, r);
    // clang-format on
}

template <class W>
Matrix InverseWhole(const Matrix& mat)
{
    static_assert(LaneCount<W> == 16, "one matrix per value");
    const float* e = &mat.M11;
    // clang-format off
    const W adjugate = Xor(BracketOfMinors(W::template LoadGroups<2, 2, 1, 1>(e),
                                           W::template LoadGroups<3, 3, 3, 2>(e),
                                           W::template LoadGroups<1, 0, 0, 0>(e)),
                           // clang-format on
                           W::Load(kAdjugateSigns));
    // Column 1 once more in every group, for a determinant in every group that does not
    // wait for the whole adjugate: row 2 with the minors of rows 3 and 4.
    const W column1 = FlipSigns<0, 1, 0, 1>(BracketOfMinors(W::template LoadGroups<2, 2, 2, 2>(e),
                                                            W::template LoadGroups<3, 3, 3, 3>(e),
                                                            W::template LoadGroups<1, 1, 1, 1>(e)));
    // clang-format off
    const W products = Mul(W::template LoadGroups<0, 0, 0, 0>(e), column1);
    const W pairs = Add(products, Shuffle<1, 0, 3, 2>(products));
    const W determinant = Add(pairs, Shuffle<2, 3, 0, 1>(pairs));
    // clang-format on
    const float det = GetFirstLane(determinant);
    if (det == 0.0f) {
        return InverseAtZeroDeterminant(mat);
    }
    // The adjugate's columns times 1 / det; transposed into rows as they are stored.
    const W inverse = Mul(adjugate, Div(W::Splat(1.0f), determinant));
    if (HasNonFinite(inverse) || !IsFiniteFloat(det)) {
        float elements[16];
        StoreTransposed(elements, inverse);
        return InverseOutOfRange(mat, elements);
    }
    // A trivial copy (no call into code compiled for another instruction set), overwritten
    // whole.
    Matrix result = mat;
    StoreTransposed(&result.M11, inverse);
    return result;
}

} // namespace
} // namespace Orvix::detail
