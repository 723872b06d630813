#pragma once

// The workload kernels written once over a lane type V, beside the array kernels of
// ArrayWide.h (which includes this): skinning, a plane's distances and sphere culling,
// and the world matrices of a hierarchy of scale-rotation-translation records. Per
// element they are exactly the single calls' operations in the single calls' order:
//
//  - skinning: one vertex per group of four lanes, as the single Vector3::Transform holds
//    it (the vertex broadcast, one row of its joint's matrix per register, each group
//    loaded from its own vertex's matrix);
//  - planes: one point or sphere per lane, the plane's coefficients in every lane;
//  - hierarchy: the rows of Matrix(SQTTransform) built in registers and multiplied by the
//    parent's world rows without a round trip through memory.
//
// Everything here has internal linkage: the same templates are compiled for several
// instruction sets. Include the lane headers (with their Groups headers) first.

#include "LanesGroups.h"
#include "MatrixKernels.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The block bodies are inlined into their loops (the loop and its short tail both call
// them, and a call would send each block's results through memory).
#if defined(__GNUC__) || defined(__clang__)
#  define ORVIX_MATH_BLOCK_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#  define ORVIX_MATH_BLOCK_INLINE __forceinline
#else
#  define ORVIX_MATH_BLOCK_INLINE inline
#endif

namespace Orvix::detail {
namespace {

// --- Matrix(SQTTransform) ---------------------------------------------------------------

// The rows of Matrix(SQTTransform) of the ten floats at t (scale 3, rotation 4,
// translation 3), LaneCount<V> / 4 rows per register: Scale on the identity (each of the
// first three columns times its factor, zeros included), then each row's first three
// elements times the rotation block of the quaternion (QuaternionRotationBlock and
// BlockRowSum of MatrixKernels.h, as Matrix::RotateQuaternion takes them), column 4
// kept, then the translation added to the fourth row. The record is read float by
// float, which any way of storing it forwards.
template <class V>
inline void TransformRows(const float* t, V* rows)
{
    constexpr std::size_t n = LaneCount<V>;
    alignas(16) static const float identity[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    // The block as Matrix::RotationQuaternion forms it, one row per group.
    // clang-format off
    const RotationBlock b = QuaternionRotationBlock(t[3], t[4], t[5], t[6]);
    const V r1 = SetGroup<V>(b.R[0], b.R[1], b.R[2], 0.0f);
    const V r2 = SetGroup<V>(b.R[3], b.R[4], b.R[5], 0.0f);
    const V r3 = SetGroup<V>(b.R[6], b.R[7], b.R[8], 0.0f);
    const V s = SetGroup<V>(t[0], t[1], t[2], 1.0f);
    const V move = SetGroup<V>(t[7], t[8], t[9], 0.0f);
    // clang-format on
    for (std::size_t k = 0; k < 16; k += n) {
        const V e = Mul(V::Load(identity + k), s);
        V row = KeepLane3(BlockRowSum(Broadcast<0>(e), Broadcast<1>(e), Broadcast<2>(e), r1, r2, r3), e);
        if (k + n == 16) {
            row = LastGroupXYZ(row, Add(row, move));
        }
        rows[k / n] = row;
    }
}

// Matrix::LocalToWorld from records: world[i] = Multiply(Matrix(local[i]), world[p]),
// the local rows straight from TransformRows into the product's rows (ProductRow, as
// Matrix::Multiply), the parent's rows loaded one 16-byte row at a time as stored.
template <class V>
bool LocalToWorldTransformsWide(Matrix* world, const SQTTransform* local, const std::int32_t* parent, std::size_t count)
{
    constexpr std::size_t n = LaneCount<V>;
    const float* src = reinterpret_cast<const float*>(local);
    float* dst = reinterpret_cast<float*>(world);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t p = parent[i];
        V rows[16 / n];
        if (p == -1) {
            TransformRows(src + 10 * i, rows);
            for (std::size_t k = 0; k < 16 / n; ++k) {
                Store(dst + 16 * i + k * n, rows[k]);
            }
        } else if (p >= 0 && static_cast<std::size_t>(p) < i) {
            TransformRows(src + 10 * i, rows);
            const float* b = dst + 16 * static_cast<std::size_t>(p);
            const V b1 = LoadGroup<V>(b);
            const V b2 = LoadGroup<V>(b + 4);
            const V b3 = LoadGroup<V>(b + 8);
            const V b4 = LoadGroup<V>(b + 12);
            for (std::size_t k = 0; k < 16 / n; ++k) {
                Store(dst + 16 * i + k * n, ProductRow(rows[k], b1, b2, b3, b4));
            }
        } else {
            return false;
        }
    }
    return true;
}

// --- Skinning ---------------------------------------------------------------------------

// Vector3::SkinPoints (Points) and SkinNormals: four vertices per block, one per group.
template <class V, bool Points>
struct Skinner {
    static constexpr std::size_t groups = LaneCount<V> / 4;
    static constexpr std::size_t registers = 4 / groups;

    const Matrix* palette;

    // Influence j of the vertices of one register: Transform(v, M).GetXYZ() * w (the
    // sums ((x*M1j + y*M2j) + z*M3j) + M4j), or for normals TransformNormal(v, M) * w
    // ((x*M1j + y*M2j) + z*M3j); lane 3 of each group is computed and dropped.
    template <int j>
    ORVIX_MATH_BLOCK_INLINE V Influence(V x, V y, V z, V w, const std::uint16_t* joints) const
    {
        const float* m[groups];
        for (std::size_t g = 0; g < groups; ++g) {
            m[g] = &palette[joints[4 * g + j]].M11;
        }
        V rows[4];
        LoadMatrixRows<V>(m, rows);
        V t;
        if constexpr (Points) {
            t = PointRowSums(x, y, z, rows[0], rows[1], rows[2], rows[3]);
        } else {
            t = Add(Add(Mul(x, rows[0]), Mul(y, rows[1])), Mul(z, rows[2]));
        }
        return Mul(t, Broadcast<j>(w));
    }

    // Four vertices: their twelve floats at src (and one more that is read and not used),
    // their sixteen joints and weights; the twelve results to dst. All is read first.
    ORVIX_MATH_BLOCK_INLINE void Block(const float* src, const std::uint16_t* joints, const float* weights,
                                       float* dst) const
    {
        V r[registers];
        for (std::size_t k = 0; k < registers; ++k) {
            const float* at[groups];
            for (std::size_t g = 0; g < groups; ++g) {
                at[g] = src + 3 * (k * groups + g);
            }
            const V v = LoadGroups<V>(at);
            const V x = Broadcast<0>(v);
            const V y = Broadcast<1>(v);
            const V z = Broadcast<2>(v);
            const V w = V::Load(weights + 4 * groups * k);
            const std::uint16_t* jk = joints + 4 * groups * k;
            // r = t0 * w0; r += t1 * w1; r += t2 * w2; r += t3 * w3.
            V sum = Influence<0>(x, y, z, w, jk);
            // clang-format off
            sum = Add(sum, Influence<1>(x, y, z, w, jk));
            sum = Add(sum, Influence<2>(x, y, z, w, jk));
            r[k] = Add(sum, Influence<3>(x, y, z, w, jk));
            // clang-format on
        }
        StoreGroupsXYZ(dst, r);
    }
};

// The joints are known to be in the palette. Blocks of four vertices while a fifth
// follows (its first float is the extra one read); the rest through zero-padded copies
// with joint 0. Each block is read whole before it is written, so out may be in.
template <class V, bool Points>
void SkinWide(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights, std::size_t count,
              const Matrix* palette)
{
    const Skinner<V, Points> skin{palette};
    const float* src = reinterpret_cast<const float*>(in);
    float* dst = reinterpret_cast<float*>(out);
    std::size_t i = 0;
    for (; i + 4 < count; i += 4) {
        skin.Block(src + 3 * i, joints + 4 * i, weights + 4 * i, dst + 3 * i);
    }
    if (i < count) {
        const std::size_t rest = count - i;
        alignas(64) float s[16] = {};
        alignas(64) std::uint16_t j[16] = {};
        alignas(64) float w[16] = {};
        alignas(64) float d[12];
        std::memcpy(s, src + 3 * i, rest * 3 * sizeof(float));
        std::memcpy(j, joints + 4 * i, rest * 4 * sizeof(std::uint16_t));
        std::memcpy(w, weights + 4 * i, rest * 4 * sizeof(float));
        skin.Block(s, j, w, d);
        std::memcpy(dst + 3 * i, d, rest * 3 * sizeof(float));
    }
}

template <class V>
void SkinPointsWide(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                    std::size_t count, const Matrix* palette)
{
    SkinWide<V, true>(out, in, joints, weights, count, palette);
}

template <class V>
void SkinNormalsWide(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                     std::size_t count, const Matrix* palette)
{
    SkinWide<V, false>(out, in, joints, weights, count, palette);
}

// --- Planes -----------------------------------------------------------------------------

// Plane::DotCoord per lane: ((nx*x + ny*y) + nz*z) + d.
template <class V>
struct PlaneLanes {
    V nx, ny, nz, d;

    explicit PlaneLanes(const Plane& p)
        : nx(V::Splat(p.Normal.X)), ny(V::Splat(p.Normal.Y)), nz(V::Splat(p.Normal.Z)), d(V::Splat(p.D))
    {}
    PlaneLanes() = default;

    V DotCoord(V x, V y, V z) const { return Add(Add(Add(Mul(nx, x), Mul(ny, y)), Mul(nz, z)), d); }
};

template <class V>
void DotCoordWide(float* out, const Plane& plane, const Vector3* in, std::size_t count)
{
    constexpr std::size_t n = LaneCount<V>;
    const PlaneLanes<V> p(plane);
    const float* src = reinterpret_cast<const float*>(in);
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
        V x, y, z;
        LoadComponents3(src + 3 * i, x, y, z);
        Store(out + i, p.DotCoord(x, y, z));
    }
    if (i < count) {
        const std::size_t rest = count - i;
        alignas(64) float s[3 * n] = {};
        alignas(64) float d[n];
        std::memcpy(s, src + 3 * i, rest * 3 * sizeof(float));
        V x, y, z;
        LoadComponents3(static_cast<const float*>(s), x, y, z);
        Store(d, p.DotCoord(x, y, z));
        std::memcpy(out + i, d, rest * sizeof(float));
    }
}

// Plane::CullSpheres: a bit per lane of the spheres that no plane rejects, the planes in
// order (a block stops at the plane that rejects all of its spheres), then the indices
// written without branches: visible[found] takes every index of the block and found
// moves on past the visible ones, so the only entry written beyond the result is
// visible[found] at the end. The first planes' coefficients are splatted once.
template <class V>
std::size_t CullSpheresWide(std::uint32_t* visible, const Vector4* spheres, std::size_t count, const Plane* planes,
                            std::size_t planeCount)
{
    constexpr std::size_t n = LaneCount<V>;
    constexpr std::size_t kept = 8;
    constexpr unsigned all = static_cast<unsigned>((1ull << n) - 1u);
    PlaneLanes<V> first[kept];
    for (std::size_t k = 0; k < planeCount && k < kept; ++k) {
        first[k] = PlaneLanes<V>(planes[k]);
    }
    auto test = [&](const float* src) {
        V x, y, z, w;
        LoadComponents4(src, x, y, z, w);
        const V negW = FlipSigns<1, 1, 1, 1>(w);
        unsigned bits = all;
        for (std::size_t k = 0; k < planeCount && bits != 0u; ++k) {
            const V dot = k < kept ? first[k].DotCoord(x, y, z) : PlaneLanes<V>(planes[k]).DotCoord(x, y, z);
            bits &= GreaterEqualBits(dot, negW);
        }
        return bits;
    };
    const float* src = reinterpret_cast<const float*>(spheres);
    std::size_t found = 0;
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
        const unsigned bits = test(src + 4 * i);
        for (std::size_t l = 0; l < n; ++l) {
            visible[found] = static_cast<std::uint32_t>(i + l);
            found += (bits >> l) & 1u;
        }
    }
    if (i < count) {
        const std::size_t rest = count - i;
        alignas(64) float s[4 * n] = {};
        std::memcpy(s, src + 4 * i, rest * 4 * sizeof(float));
        const unsigned bits = test(s);
        for (std::size_t l = 0; l < rest; ++l) {
            visible[found] = static_cast<std::uint32_t>(i + l);
            found += (bits >> l) & 1u;
        }
    }
    return found;
}

} // namespace
} // namespace Orvix::detail
