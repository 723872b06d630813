/*
 * Carries out lane arithmetic, bit operations and rearrangements on an array of four floats, one
 * element at a time. Values come in through Load, Splat, Set or Zero and go out through Store or
 * GetLane. The operations take their operands by value and return a new result, except Transpose4,
 * which rewrites its arguments in place. FlipSigns is built on Xor, so signs change by bit and not
 * by arithmetic.
 */
#pragma once

// Four lanes in plain floats: the reference every vector block is tested against, and
// the lane type of builds without vector instructions.

#include <cstdint>
#include <cstring>

namespace Orvix::detail {

struct F32x4Scalar {
    float v[4];

    // Reads exactly four floats; the byte copy asks for no 16-byte alignment of p.
    static F32x4Scalar Load(const float* p)
    {
        F32x4Scalar r;
        std::memcpy(r.v, p, sizeof r.v);
        return r;
    }
    static F32x4Scalar Splat(float x) { return F32x4Scalar{{x, x, x, x}}; }
    static F32x4Scalar Set(float a, float b, float c, float d) { return F32x4Scalar{{a, b, c, d}}; }
    static F32x4Scalar Zero() { return Splat(0.0f); }
};

inline void Store(float* p, F32x4Scalar a) { std::memcpy(p, a.v, sizeof a.v); }

inline F32x4Scalar Add(F32x4Scalar a, F32x4Scalar b)
{
    return F32x4Scalar{{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}

inline F32x4Scalar Sub(F32x4Scalar a, F32x4Scalar b)
{
    return F32x4Scalar{{a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2], a.v[3] - b.v[3]}};
}

inline F32x4Scalar Mul(F32x4Scalar a, F32x4Scalar b)
{
    return F32x4Scalar{{a.v[0] * b.v[0], a.v[1] * b.v[1], a.v[2] * b.v[2], a.v[3] * b.v[3]}};
}

inline F32x4Scalar Div(F32x4Scalar a, F32x4Scalar b)
{
    return F32x4Scalar{{a.v[0] / b.v[0], a.v[1] / b.v[1], a.v[2] / b.v[2], a.v[3] / b.v[3]}};
}

// Floats have no ^ operator, so the bits are copied to integers and back; memcpy does this without
// breaking the aliasing rules.
inline F32x4Scalar Xor(F32x4Scalar a, F32x4Scalar b)
{
    std::uint32_t x[4];
    std::uint32_t y[4];
    std::memcpy(x, a.v, sizeof x);
    std::memcpy(y, b.v, sizeof y);
    for (int i = 0; i < 4; ++i) {
        x[i] ^= y[i];
    }
    F32x4Scalar r;
    std::memcpy(r.v, x, sizeof x);
    return r;
}

// Each nonzero argument toggles the sign bit of its lane, zeros and NaNs included: FlipSigns<1, 0,
// 0, 1> turns (0, 2, 3, 4) into (-0, 2, 3, -4).
template <int n0, int n1, int n2, int n3>
F32x4Scalar FlipSigns(F32x4Scalar a)
{
    const std::uint32_t sign = 0x80000000u;
    const std::uint32_t masks[4] = {n0 ? sign : 0u, n1 ? sign : 0u, n2 ? sign : 0u, n3 ? sign : 0u};
    F32x4Scalar m;
    std::memcpy(m.v, masks, sizeof masks);
    return Xor(a, m);
}

template <int i>
F32x4Scalar Broadcast(F32x4Scalar a)
{
    static_assert(i >= 0 && i < 4, "a lane of the group");
    return F32x4Scalar::Splat(a.v[i]);
}

// Result lane k is lane lk of a, and an index may repeat: Shuffle<3, 3, 0, 1> of (1, 2, 3, 4)
// gives (4, 4, 1, 2).
template <int l0, int l1, int l2, int l3>
F32x4Scalar Shuffle(F32x4Scalar a)
{
    static_assert(l0 >= 0 && l0 < 4 && l1 >= 0 && l1 < 4 && l2 >= 0 && l2 < 4 && l3 >= 0 && l3 < 4,
                  "lanes of the group");
    return F32x4Scalar{{a.v[l0], a.v[l1], a.v[l2], a.v[l3]}};
}

template <int i>
float GetLane(F32x4Scalar a)
{
    static_assert(i >= 0 && i < 4, "a lane of the group");
    return a.v[i];
}

// Rows (a, b, c, d) of each group of four registers become its columns.
inline void Transpose4(F32x4Scalar& a, F32x4Scalar& b, F32x4Scalar& c, F32x4Scalar& d)
{
    // clang-format off
    const F32x4Scalar r[4] = {a, b, c, d};
    // Reads go to the copy r because this line already overwrites a, whose old lanes 1 to 3 are
    // still needed for b, c and d.
    a = F32x4Scalar{{r[0].v[0], r[1].v[0], r[2].v[0], r[3].v[0]}};
    b = F32x4Scalar{{r[0].v[1], r[1].v[1], r[2].v[1], r[3].v[1]}};
    c = F32x4Scalar{{r[0].v[2], r[1].v[2], r[2].v[2], r[3].v[2]}};
    d = F32x4Scalar{{r[0].v[3], r[1].v[3], r[2].v[3], r[3].v[3]}};
    // clang-format on
}

} // namespace Orvix::detail
