#pragma once

// The matrix kernels, written once over a lane type (Lanes.h): every instruction set,
// and the scalar lanes, run the same operations in the same order. A matrix is sixteen
// floats row by row; one group of four lanes holds one row. The per-group functions
// serve wider lane types as they are (one row of another matrix in every group); the
// whole-matrix functions take a four-lane type.
//
// Include the lane headers of the types to be used before this one.

#include "Lanes.h"
#include "LanesFloat.h"

namespace Orvix::detail {

// Row a of the left operand times the rows b1..b4 of the right one:
// ((a1*B1 + a2*B2) + a3*B3) + a4*B4, the a's broadcast from the row.
template <class V>
inline V ProductRow(V a, V b1, V b2, V b3, V b4)
{
    const V sum12 = Add(Mul(Broadcast<0>(a), b1), Mul(Broadcast<1>(a), b2));
    const V sum123 = Add(sum12, Mul(Broadcast<2>(a), b3));
    return Add(sum123, Mul(Broadcast<3>(a), b4));
}

// out = a * b; out may be a or b.
template <class V>
inline void MultiplyMatrix(const float* a, const float* b, float* out)
{
    const V b1 = V::Load(b);
    const V b2 = V::Load(b + 4);
    const V b3 = V::Load(b + 8);
    const V b4 = V::Load(b + 12);
    // clang-format off
    const V r1 = ProductRow(V::Load(a), b1, b2, b3, b4);
    const V r2 = ProductRow(V::Load(a + 4), b1, b2, b3, b4);
    const V r3 = ProductRow(V::Load(a + 8), b1, b2, b3, b4);
    const V r4 = ProductRow(V::Load(a + 12), b1, b2, b3, b4);
    // clang-format on
    Store(out, r1);
    Store(out + 4, r2);
    Store(out + 8, r3);
    Store(out + 12, r4);
}

// The sums of a point (x, y, z, 1) times the rows m1..m4: ((x*M1j + y*M2j) + z*M3j) + M4j.
// The single calls pass x, y and z broadcast and whole rows (the four sums side by side);
// the array kernels one point per lane and column j's elements in every lane.
template <class V>
inline V PointRowSums(V x, V y, V z, V m1, V m2, V m3, V m4)
{
    const V sum12 = Add(Mul(x, m1), Mul(y, m2));
    const V sum123 = Add(sum12, Mul(z, m3));
    return Add(sum123, m4);
}

// The point's sums divided by the fourth through one reciprocal: lanes
// (tx*r, ty*r, tz*r, h*r) with r = 1 / h.
template <class V>
inline V TransformPointLanes(V x, V y, V z, V m1, V m2, V m3, V m4)
{
    const V t = PointRowSums(x, y, z, m1, m2, m3, m4);
    const V r = Div(V::Splat(1.0f), Broadcast<3>(t));
    return Mul(t, r);
}

// Vector3::Project's viewport mapping of a transformed point, over a lane type or float
// (LanesFloat.h): ((x + 1) * 0.5) * width + left, ((1 - y) * 0.5) * height + top (y is
// flipped: clip y = 1 is the viewport's top edge) and (maxZ - minZ) * z + minZ.
template <class T>
struct ViewportMapping {
    T one, half, width, height, left, top, depth, nearZ;

    ViewportMapping(float x, float y, float w, float h, float minZ, float maxZ)
        : one(SplatTo<T>(1.0f)), half(SplatTo<T>(0.5f)), width(SplatTo<T>(w)), height(SplatTo<T>(h)),
          left(SplatTo<T>(x)), top(SplatTo<T>(y)), depth(SplatTo<T>(maxZ - minZ)), nearZ(SplatTo<T>(minZ))
    {}

    T X(T px) const { return Add(Mul(Mul(Add(px, one), half), width), left); }
    T Y(T py) const { return Add(Mul(Mul(Sub(one, py), half), height), top); }
    T Z(T pz) const { return Add(Mul(depth, pz), nearZ); }
};

// Lanes of the table below: X = (c2, c1, c1, c1), Y = (c3, c3, c2, c2),
// Z = (c4, c4, c4, c3) of a row's columns c1..c4.
template <class V>
inline V ColumnsX(V row)
{
    return Shuffle<1, 0, 0, 0>(row);
}
template <class V>
inline V ColumnsY(V row)
{
    return Shuffle<2, 2, 1, 1>(row);
}
template <class V>
inline V ColumnsZ(V row)
{
    return Shuffle<3, 3, 3, 2>(row);
}

// The minor ja*kb - ka*jb of two rows a, b for the column pairs in the lanes.
template <class V>
inline V Minor(V ja, V kb, V ka, V jb)
{
    return Sub(Mul(ja, kb), Mul(ka, jb));
}

// (X*P - Y*Q) + Z*R.
template <class V>
inline V Bracket(V x, V y, V z, V p, V q, V r)
{
    return Add(Sub(Mul(x, p), Mul(y, q)), Mul(z, r));
}

// The adjugate of the matrix with rows row1..row4, one column per register (the lanes
// being the rows of the result), and its determinant in every lane.
//
// Every element of the adjugate has the same shape, (X*P - Y*Q) + Z*R, negated in every
// other row, with X, Y, Z from one row of the matrix (ColumnsX/Y/Z) and P, Q, R the
// minors of one pair of rows a, b for the column pairs P = (Y, Z), Q = (X, Z),
// R = (X, Y). Column 1 is row 2 with the minors of rows (3, 4): the cofactors C11..C14
// of the first row. Columns 2, 3 and 4 are row 1 with the minors of rows (3, 4), (2, 4)
// and (2, 3). The determinant is (M11*C11 + M12*C12) + (M13*C13 + M14*C14).
template <class V>
struct Adjugate {
    V column1, column2, column3, column4;
    V determinant;
};

template <class V>
inline Adjugate<V> AdjugateColumns(V row1, V row2, V row3, V row4)
{
    const V x1 = ColumnsX(row1), y1 = ColumnsY(row1), z1 = ColumnsZ(row1);
    const V x2 = ColumnsX(row2), y2 = ColumnsY(row2), z2 = ColumnsZ(row2);
    const V x3 = ColumnsX(row3), y3 = ColumnsY(row3), z3 = ColumnsZ(row3);
    const V x4 = ColumnsX(row4), y4 = ColumnsY(row4), z4 = ColumnsZ(row4);
    // clang-format off
    const V p34 = Minor(y3, z4, z3, y4), q34 = Minor(x3, z4, z3, x4), r34 = Minor(x3, y4, y3, x4);
    const V p24 = Minor(y2, z4, z2, y4), q24 = Minor(x2, z4, z2, x4), r24 = Minor(x2, y4, y2, x4);
    const V p23 = Minor(y2, z3, z2, y3), q23 = Minor(x2, z3, z2, x3), r23 = Minor(x2, y3, y2, x3);
    // clang-format on

    Adjugate<V> a;
    a.column1 = FlipSigns<0, 1, 0, 1>(Bracket(x2, y2, z2, p34, q34, r34));
    const V products = Mul(row1, a.column1);
    const V pairs = Add(products, Shuffle<1, 0, 3, 2>(products));
    a.determinant = Add(pairs, Shuffle<2, 3, 0, 1>(pairs));

    // clang-format off
    a.column2 = FlipSigns<1, 0, 1, 0>(Bracket(x1, y1, z1, p34, q34, r34));
    a.column3 = FlipSigns<0, 1, 0, 1>(Bracket(x1, y1, z1, p24, q24, r24));
    a.column4 = FlipSigns<1, 0, 1, 0>(Bracket(x1, y1, z1, p23, q23, r23));
    // clang-format on
    return a;
}

// out = the inverse of m: the adjugate times 1 / det, transposed into rows. Returns
// false, and leaves out untouched, when the determinant is zero. out may be m. The
// determinant is also written through determinant when that is not null.
template <class V>
inline bool InverseMatrix(const float* m, float* out, float* determinant = nullptr)
{
    Adjugate<V> a = AdjugateColumns(V::Load(m), V::Load(m + 4), V::Load(m + 8), V::Load(m + 12));
    if (determinant != nullptr) {
        *determinant = GetLane<0>(a.determinant);
    }
    if (GetLane<0>(a.determinant) == 0.0f) {
        return false;
    }
    const V inv = Div(V::Splat(1.0f), a.determinant);
    V c1 = Mul(a.column1, inv);
    V c2 = Mul(a.column2, inv);
    V c3 = Mul(a.column3, inv);
    V c4 = Mul(a.column4, inv);
    Transpose4(c1, c2, c3, c4);
    Store(out, c1);
    Store(out + 4, c2);
    Store(out + 8, c3);
    Store(out + 12, c4);
    return true;
}

// A 3x3 rotation block, row by row: R[0] = R11, R[1] = R12, ... R[8] = R33.
struct RotationBlock {
    float R[9];
};

// The rotation block of the quaternion (x, y, z, w), used as given (no normalisation):
// Matrix::RotationQuaternion's, RotateQuaternion's and Matrix(SQTTransform)'s. Internal
// linkage: the array kernels of every instruction set use it.
static inline RotationBlock QuaternionRotationBlock(float x, float y, float z, float w)
{
    return RotationBlock{{
        // clang-format off
        1.0f - (z * z + y * y) * 2.0f, (w * z + y * x) * 2.0f,        (z * x - w * y) * 2.0f,
        (y * x - w * z) * 2.0f,        1.0f - (z * z + x * x) * 2.0f, (w * x + z * y) * 2.0f,
        (w * y + z * x) * 2.0f,        (z * y - w * x) * 2.0f,        1.0f - (y * y + x * x) * 2.0f,
        // clang-format on
    }};
}

// Element j of a row (r1, r2, r3) times a rotation block, over a lane type or float:
// (r2*R2j + r1*R1j) + r3*R3j with b1..b3 = R1j..R3j. The in-place rotations pass the
// row's floats, Matrix(SQTTransform) the row broadcast and whole block rows.
template <class T>
inline T BlockRowSum(T r1, T r2, T r3, T b1, T b2, T b3)
{
    return Add(Add(Mul(r2, b2), Mul(r1, b1)), Mul(r3, b3));
}

// A 3x3 block, row by row (R[0] = R11, R[1] = R12, ... R[8] = R33), stored with the
// identity border around it: whole rows assembled in registers and stored at once, so
// a caller reading the result by rows never waits on separate element stores.
template <class V>
inline void StoreBlockWithBorder(const float* block, float* out)
{
    // clang-format off
    Store(out, V::Set(block[0], block[1], block[2], 0.0f));
    Store(out + 4, V::Set(block[3], block[4], block[5], 0.0f));
    Store(out + 8, V::Set(block[6], block[7], block[8], 0.0f));
    Store(out + 12, V::Set(0.0f, 0.0f, 0.0f, 1.0f));
    // clang-format on
}

} // namespace Orvix::detail
