#pragma once

// Matrix::Inverse with the whole matrix in one sixteen-lane value W, row i in group i
// (F32x16Avx512, and F32x16Avx2 as two AVX registers): the body of the wider tables,
// behind Matrix::Inverse's jump. Written once for both; per element it runs exactly the
// operations of InverseMatrix (MatrixKernels.h) in the same order, so every path gives
// the four-lane body's bits:
//
//  - group k of the adjugate value is column k + 1 of AdjugateColumns: X, Y, Z of row 2,
//    1, 1, 1 in the bracket, the minors of the row pairs (3, 4), (3, 4), (2, 4), (2, 3),
//    and the sign pattern of that column;
//  - the determinant is row 1 times column 1, summed in pairs as there, in every group;
//  - the adjugate times 1 / det, transposed across the groups into rows.
//
// Zero determinant and results out of single precision's range take the same
// double-precision paths as the four-lane body (WideFallback.h). Include the lane header
// of W before this one; everything here has internal linkage.

#include "LanesRecords.h"
#include "MatrixKernels.h"
#include "WideFallback.h"

#include <OrvixMath/Matrix.h>

#include <cstdint>
#include <cstring>

namespace Orvix::detail {
namespace {

// The sign patterns of the adjugate's columns, one group each: -0.0f flips a sign.
alignas(64) constexpr float kAdjugateSigns[16] = {
    0.0f, -0.0f, 0.0f, -0.0f, -0.0f, 0.0f, -0.0f, 0.0f,
    0.0f, -0.0f, 0.0f, -0.0f, -0.0f, 0.0f, -0.0f, 0.0f,
};

// Not NaN or infinite, tested on the bits as InverseInRange does.
inline bool IsFiniteFloat(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x7f800000u) != 0x7f800000u;
}

template <class W>
Matrix InverseWhole(const Matrix& mat)
{
    static_assert(LaneCount<W> == 16, "one matrix per value");
    // Loaded row by row, as the caller stored the matrix.
    const W m = LoadByGroups<W>(&mat.M11);
    const W x = ColumnsX(m);
    const W y = ColumnsY(m);
    const W z = ColumnsZ(m);
    const W xa = GroupShuffle<2, 2, 1, 1>(x);
    const W ya = GroupShuffle<2, 2, 1, 1>(y);
    const W za = GroupShuffle<2, 2, 1, 1>(z);
    const W xb = GroupShuffle<3, 3, 3, 2>(x);
    const W yb = GroupShuffle<3, 3, 3, 2>(y);
    const W zb = GroupShuffle<3, 3, 3, 2>(z);
    const W p = Minor(ya, zb, za, yb);
    const W q = Minor(xa, zb, za, xb);
    const W r = Minor(xa, yb, ya, xb);
    const W bracket = Bracket(GroupShuffle<1, 0, 0, 0>(x), GroupShuffle<1, 0, 0, 0>(y),
                              GroupShuffle<1, 0, 0, 0>(z), p, q, r);
    const W adjugate = Xor(bracket, W::Load(kAdjugateSigns));

    const W products = Mul(GroupShuffle<0, 0, 0, 0>(m), GroupShuffle<0, 0, 0, 0>(adjugate));
    const W pairs = Add(products, Shuffle<1, 0, 3, 2>(products));
    const W determinant = Add(pairs, Shuffle<2, 3, 0, 1>(pairs));
    const float det = GetFirstLane(determinant);
    if (det == 0.0f) {
        return InverseAtZeroDeterminant(mat);
    }
    const W inverse = TransposeGroups(Mul(adjugate, Div(W::Splat(1.0f), determinant)));
    if (HasNonFinite(inverse) || !IsFiniteFloat(det)) {
        float elements[16];
        Store(elements, inverse);
        return InverseOutOfRange(mat, elements);
    }
    // A trivial copy (no call into code compiled for another instruction set), overwritten
    // whole: the rows stored at once, so the caller's row loads are forwarded.
    Matrix result = mat;
    Store(&result.M11, inverse);
    return result;
}

} // namespace
} // namespace Orvix::detail
