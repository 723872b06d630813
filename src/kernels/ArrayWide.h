#pragma once

// The array kernels written once over a lane type V (Lanes.h, LanesAvx2.h, LanesAvx512.h,
// with the record loads of LanesRecords.h): each source file of an instruction set includes
// this after its lane headers and builds its table with MakeWideTable<V>. Per element
// these are exactly the single calls' operations in the single calls' order; what differs
// is only how many elements one instruction carries:
//
//  - points and Dot: LaneCount<V> records are loaded as one register per component, and
//    every sum of the single formula is taken lane by lane with the matrix elements (or
//    the quaternion's coefficients, formed exactly as the single call forms them) in
//    every lane;
//  - Vector4, matrix and quaternion records: one record per group of four lanes, as the
//    four-lane single calls hold them.
//
// A last block shorter than a register goes through a zero-padded copy on the stack; its
// extra lanes are computed and dropped. Every block is read whole before it is written and
// blocks go in order, so an output that is exactly an input is fine. Everything here has
// internal linkage: the same templates are compiled for several instruction sets.

#include "ArrayKernels.h"
#include "kernels/TableLoops.h"
#include "detail/FixedOrder.h"
#include "LanesRecords.h"
#include "MatrixKernels.h"
#include "QuaternionKernels.h"
#include "WorkloadWide.h"

#include <cstddef>
#include <cstring>

namespace Orvix::detail {
namespace {

// The floats of a short last block copied into (zero-padded) or out of a stack buffer
// whose size is a multiple of the register, one register at a time: the kernels' full
// loads from the buffer then read whole earlier stores, which the processor forwards.
template <class V>
inline void CopyIn(float* buffer, std::size_t size, const float* src, std::size_t floats)
{
    constexpr std::size_t n = LaneCount<V>;
    for (std::size_t off = 0; off < size; off += n) {
        const std::size_t k = off < floats ? (floats - off < n ? floats - off : n) : 0;
        Store(buffer + off, LoadPartial<V>(src + off, k));
    }
}

template <class V>
inline void CopyOut(float* dst, const float* buffer, std::size_t floats)
{
    constexpr std::size_t n = LaneCount<V>;
    for (std::size_t off = 0; off < floats; off += n) {
        StorePartial(dst + off, V::Load(buffer + off), floats - off < n ? floats - off : n);
    }
}

// Runs body(in, out) on blocks of `records` records of inFloats / outFloats floats each;
// the last, short block through zero-padded copies.
template <class V, std::size_t records, std::size_t inFloats, std::size_t outFloats, class Body>
inline void ForBlocks(const float* in, float* out, std::size_t count, Body body)
{
    std::size_t i = 0;
    for (; i + records <= count; i += records) {
        body(in + i * inFloats, out + i * outFloats);
    }
    if (i < count) {
        float src[records * inFloats];
        float dst[records * outFloats];
        const std::size_t rest = count - i;
        CopyIn<V>(src, records * inFloats, in + i * inFloats, rest * inFloats);
        body(static_cast<const float*>(src), static_cast<float*>(dst));
        CopyOut<V>(out + i * outFloats, dst, rest * outFloats);
    }
}

// The four sums of each point of (x, y, z, 1) * mat, PointRowSums (MatrixKernels.h) with
// one point per lane and the elements of column j in every lane.
template <class V>
struct PointSums {
    V m[4][4]; // m[i][j] = M(i+1)(j+1) in every lane

    explicit PointSums(const Matrix& mat)
    {
        const float* e = &mat.M11;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                m[i][j] = V::Splat(e[4 * i + j]);
            }
        }
    }

    V Sum(int j, V x, V y, V z) const { return PointRowSums(x, y, z, m[0][j], m[1][j], m[2][j], m[3][j]); }
};

// Vector3::TransformCoord: the four sums, r = 1 / h, then tx*r, ty*r, tz*r.
template <class V>
struct Coord {
    V x, y, z;
};

template <class V>
inline Coord<V> TransformCoordLanes(const PointSums<V>& s, V x, V y, V z)
{
    const V r = Div(V::Splat(1.0f), s.Sum(3, x, y, z));
    return Coord<V>{Mul(s.Sum(0, x, y, z), r), Mul(s.Sum(1, x, y, z), r), Mul(s.Sum(2, x, y, z), r)};
}

template <class V>
void TransformCoordWide(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    constexpr std::size_t n = LaneCount<V>;
    const PointSums<V> s(mat);
    ForBlocks<V, n, 3, 3>(reinterpret_cast<const float*>(in), reinterpret_cast<float*>(out), count,
                          [&](const float* src, float* dst) {
                              V x, y, z;
                              // clang-format off
        LoadComponents3(src, x, y, z);
        const Coord<V> p = TransformCoordLanes(s, x, y, z);
        StoreComponents3(dst, p.x, p.y, p.z);
                              // clang-format on
                          });
}

template <class V>
void TransformPoint4Wide(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    constexpr std::size_t n = LaneCount<V>;
    const PointSums<V> s(mat);
    ForBlocks<V, n, 3, 4>(
        reinterpret_cast<const float*>(in), reinterpret_cast<float*>(out), count, [&](const float* src, float* dst) {
            V x, y, z;
            LoadComponents3(src, x, y, z);
            StoreComponents4(dst, s.Sum(0, x, y, z), s.Sum(1, x, y, z), s.Sum(2, x, y, z), s.Sum(3, x, y, z));
        });
}

// Vector3::Project: the point transform, then the viewport mapping (MatrixKernels.h).
template <class V>
void ProjectWide(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat, const Viewport& v)
{
    constexpr std::size_t n = LaneCount<V>;
    const PointSums<V> s(mat);
    const ViewportMapping<V> map(v.x, v.y, v.width, v.height, v.minZ, v.maxZ);
    ForBlocks<V, n, 3, 3>(reinterpret_cast<const float*>(in), reinterpret_cast<float*>(out), count,
                          [&](const float* src, float* dst) {
                              V x, y, z;
                              // clang-format off
        LoadComponents3(src, x, y, z);
        const Coord<V> p = TransformCoordLanes(s, x, y, z);
        StoreComponents3(dst, map.X(p.x), map.Y(p.y), map.Z(p.z));
                              // clang-format on
                          });
}

// Vector3::Transform by a quaternion: RotationSums (QuaternionKernels.h), one point per
// lane.
template <class V>
void RotateWide(Vector3* out, const Vector3* in, std::size_t count, const Quaternion& qua)
{
    constexpr std::size_t n = LaneCount<V>;
    const RotationSums<V> r(QuaternionRotationCoefficients(qua));
    ForBlocks<V, n, 3, 3>(reinterpret_cast<const float*>(in), reinterpret_cast<float*>(out), count,
                          [&](const float* src, float* dst) {
                              V x, y, z;
                              LoadComponents3(src, x, y, z);
                              StoreComponents3(dst, r.X(x, y, z), r.Y(x, y, z), r.Z(x, y, z));
                          });
}

template <class V>
void Dot3Wide(float* out, const Vector3* a, const Vector3* b, std::size_t count)
{
    constexpr std::size_t n = LaneCount<V>;
    const float* pa = reinterpret_cast<const float*>(a);
    const float* pb = reinterpret_cast<const float*>(b);
    auto body = [](const float* sa, const float* sb, float* dst) {
        V x1, y1, z1, x2, y2, z2;
        // clang-format off
        LoadComponents3(sa, x1, y1, z1);
        LoadComponents3(sb, x2, y2, z2);
        Store(dst, DotDouble3(x1, y1, z1, x2, y2, z2));
        // clang-format on
    };
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
        body(pa + 3 * i, pb + 3 * i, out + i);
    }
    if (i < count) {
        float sa[3 * n];
        float sb[3 * n];
        float dst[n];
        const std::size_t rest = count - i;
        CopyIn<V>(sa, 3 * n, pa + 3 * i, 3 * rest);
        CopyIn<V>(sb, 3 * n, pb + 3 * i, 3 * rest);
        body(sa, sb, dst);
        CopyOut<V>(out + i, dst, rest);
    }
}

// Vector4::Transform, one vector per group: ((x*M1 + y*M2) + z*M3) + w*M4 as the matrix
// product's rows.
template <class V>
void Transform4Wide(Vector4* out, const Vector4* in, std::size_t count, const Matrix& mat)
{
    constexpr std::size_t n = LaneCount<V> / 4;
    const V m1 = LoadGroup<V>(&mat.M11);
    const V m2 = LoadGroup<V>(&mat.M21);
    const V m3 = LoadGroup<V>(&mat.M31);
    const V m4 = LoadGroup<V>(&mat.M41);
    ForBlocks<V, n, 4, 4>(reinterpret_cast<const float*>(in), reinterpret_cast<float*>(out), count,
                          [&](const float* src, float* dst) { Store(dst, ProductRow(V::Load(src), m1, m2, m3, m4)); });
}

// Matrix::Multiply: every row of the left operands times the one right operand, its rows
// in every group.
template <class V>
void MatrixByOneWide(Matrix* out, const Matrix* a, std::size_t count, const Matrix& b)
{
    constexpr std::size_t n = LaneCount<V>;
    const V b1 = LoadGroup<V>(&b.M11);
    const V b2 = LoadGroup<V>(&b.M21);
    const V b3 = LoadGroup<V>(&b.M31);
    const V b4 = LoadGroup<V>(&b.M41);
    const float* src = reinterpret_cast<const float*>(a);
    float* dst = reinterpret_cast<float*>(out);
    for (std::size_t i = 0; i < 16 * count; i += n) {
        Store(dst + i, ProductRow(V::Load(src + i), b1, b2, b3, b4));
    }
}

template <class V>
void MatrixPairsWide(Matrix* out, const Matrix* a, const Matrix* b, std::size_t count)
{
    constexpr std::size_t n = LaneCount<V>;
    for (std::size_t i = 0; i < count; ++i) {
        const float* pb = &b[i].M11;
        const float* pa = &a[i].M11;
        float* po = &out[i].M11;
        const V b1 = LoadGroup<V>(pb);
        const V b2 = LoadGroup<V>(pb + 4);
        const V b3 = LoadGroup<V>(pb + 8);
        const V b4 = LoadGroup<V>(pb + 12);
        // Each row of the result reads only its own row of a, so out may be a.
        for (std::size_t k = 0; k < 16; k += n) {
            Store(po + k, ProductRow(V::Load(pa + k), b1, b2, b3, b4));
        }
    }
}

// The single product: the rows of a in LaneCount<V> / 4 groups per register (loaded row
// by row, so a chain of products, each storing its result by rows, does not stall), all
// read before the result is stored.
template <class V>
Matrix MultiplyWide(const Matrix& mat1, const Matrix& mat2)
{
    constexpr std::size_t n = LaneCount<V>;
    const float* a = &mat1.M11;
    const float* b = &mat2.M11;
    const V b1 = LoadGroup<V>(b);
    const V b2 = LoadGroup<V>(b + 4);
    const V b3 = LoadGroup<V>(b + 8);
    const V b4 = LoadGroup<V>(b + 12);
    V rows[16 / n];
    for (std::size_t k = 0; k < 16 / n; ++k) {
        rows[k] = ProductRow(LoadByGroups<V>(a + k * n), b1, b2, b3, b4);
    }
    // A trivial copy (no call into code compiled for another instruction set), overwritten
    // whole.
    Matrix r = mat1;
    for (std::size_t k = 0; k < 16 / n; ++k) {
        Store(&r.M11 + k * n, rows[k]);
    }
    return r;
}

template <class V>
void QuaternionPairsWide(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count)
{
    constexpr std::size_t n = LaneCount<V> / 4;
    const float* pa = reinterpret_cast<const float*>(a);
    const float* pb = reinterpret_cast<const float*>(b);
    float* po = reinterpret_cast<float*>(out);
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
        const V product = QuaternionProduct(V::Load(pa + 4 * i), QuaternionRight<V>(V::Load(pb + 4 * i)));
        Store(po + 4 * i, product);
    }
    if (i < count) {
        const std::size_t rest = count - i;
        const V product = QuaternionProduct(LoadPartial<V>(pa + 4 * i, 4 * rest),
                                            QuaternionRight<V>(LoadPartial<V>(pb + 4 * i, 4 * rest)));
        StorePartial(po + 4 * i, product, 4 * rest);
    }
}

template <class V>
void QuaternionByOneWide(Quaternion* out, const Quaternion* a, std::size_t count, const Quaternion& b)
{
    constexpr std::size_t n = LaneCount<V> / 4;
    const QuaternionRight<V> right(LoadGroup<V>(&b.X));
    ForBlocks<V, n, 4, 4>(reinterpret_cast<const float*>(a), reinterpret_cast<float*>(out), count,
                          [&](const float* src, float* dst) { Store(dst, QuaternionProduct(V::Load(src), right)); });
}

// Matrix(SQTTransform) per record: the rows of TransformRows (WorkloadWide.h), stored.
template <class V>
void FromTransformsWide(Matrix* out, const SQTTransform* in, std::size_t count)
{
    constexpr std::size_t n = LaneCount<V>;
    const float* src = reinterpret_cast<const float*>(in);
    float* dst = reinterpret_cast<float*>(out);
    for (std::size_t i = 0; i < count; ++i) {
        V rows[16 / n];
        TransformRows(src + 10 * i, rows);
        for (std::size_t k = 0; k < 16 / n; ++k) {
            Store(dst + 16 * i + k * n, rows[k]);
        }
    }
}

// The table of lane type V; Slerp (its arcs and sines) stays the loop over the single
// calls. The single inverse is the four-lane one unless the table names its own
// (MatrixInverseWide.h).
template <class V>
constexpr ArrayKernels MakeWideTable(const char* name, Matrix (*inverse)(const Matrix&) = InverseOne)
{
    return ArrayKernels{
        name,
        TransformCoordWide<V>,
        TransformPoint4Wide<V>,
        RotateWide<V>,
        ProjectWide<V>,
        Dot3Wide<V>,
        Transform4Wide<V>,
        MatrixPairsWide<V>,
        MatrixByOneWide<V>,
        QuaternionPairsWide<V>,
        QuaternionByOneWide<V>,
        SlerpLoop,
        FromTransformsWide<V>,
        MultiplyWide<V>,
        SkinPointsWide<V>,
        SkinNormalsWide<V>,
        DotCoordWide<V>,
        CullSpheresWide<V>,
        LocalToWorldTransformsWide<V>,
        inverse,
    };
}

} // namespace
} // namespace Orvix::detail
