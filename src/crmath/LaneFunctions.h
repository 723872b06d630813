#pragma once

// The fast paths of the correctly rounded functions in double-precision lanes, written
// once over a lane type D (kernels/LanesDouble*.h): each source file of an instruction set
// includes this after its lane header and builds its table with MakeFunctionTable<D>.
//
// A lane computes the fast path's double approximation (the same reductions and
// polynomials as the scalar fast paths, relative error below 2^-41) and rounds it to
// float when it lies farther than kTolerance from a point halfway between two floats;
// then that float is the correctly rounded result. Every other lane (a result near a
// rounding boundary, an argument that needs the large-argument reduction, a special
// value) is redone by the scalar function. Both give the one correctly rounded float, so
// the array forms have the scalar function's bits; orvix-crcheck --lanes checks every
// float through every table the machine runs.
//
// Blocks of D::Lanes elements; the last, shorter block goes through the scalar function.
// Every block is read whole before it is written, so out == in is fine. Internal linkage:
// the same templates are compiled for several instruction sets.

#include "crmath/CorrectlyRounded.h"
#include "crmath/FastPathConstants.h"
#include "kernels/FunctionKernels.h"

#include <cstddef>
#include <cstring>

namespace Orvix::detail {
namespace {

template <class D>
using MaskOf = typename D::Mask;

template <class D>
inline D K(double value)
{
    return D::Splat(value);
}

// NearHalfway (DoubleDouble.h) in lanes: the bits below a float's 24 within kTolerance
// of the halfway pattern.
template <class D>
inline MaskOf<D> NearHalfwayLanes(D y)
{
    return LowBitsIn(y, static_cast<int>(0x10000000u - kTolerance), static_cast<int>(0x10000000u + kTolerance));
}

// Runs eval on blocks of D::Lanes floats: eval(x, redo) returns the lanes' results and
// sets redo where the scalar function decides.
template <class D, float (*kScalar)(float), class Eval>
inline void UnaryBlocks(float* out, const float* in, std::size_t count, Eval eval)
{
    constexpr std::size_t n = static_cast<std::size_t>(D::Lanes);
    std::size_t i = 0;
    // Two registers per step: their long dependency chains overlap.
    for (; i + 2 * n <= count; i += 2 * n) {
        MaskOf<D> redo0;
        MaskOf<D> redo1;
        const D y0 = eval(D::LoadFloats(in + i), redo0);
        const D y1 = eval(D::LoadFloats(in + i + n), redo1);
        const unsigned bits = MaskBits(redo0) | (MaskBits(redo1) << n);
        if (bits == 0u) {
            StoreFloats(out + i, y0);
            StoreFloats(out + i + n, y1);
            continue;
        }
        float result[2 * n];
        StoreFloats(result, y0);
        StoreFloats(result + n, y1);
        for (std::size_t k = 0; k < 2 * n; ++k) {
            if ((bits >> k) & 1u) {
                result[k] = kScalar(in[i + k]);
            }
        }
        std::memcpy(out + i, result, sizeof result);
    }
    if (i + n <= count) {
        MaskOf<D> redo;
        const D y = eval(D::LoadFloats(in + i), redo);
        const unsigned bits = MaskBits(redo);
        float result[n];
        StoreFloats(result, y);
        for (std::size_t k = 0; k < n; ++k) {
            if ((bits >> k) & 1u) {
                result[k] = kScalar(in[i + k]);
            }
        }
        std::memcpy(out + i, result, sizeof result);
        i += n;
    }
    for (; i < count; ++i) {
        out[i] = kScalar(in[i]);
    }
}

// ---------------------------------------------------------------------------------
// Sine, cosine, tangent of 2^-12 <= |x| < 2^19: the Cody-Waite reduction by pi/2 and
// the polynomials of the scalar large-argument path, x = n pi/2 + r, z = r^2.

template <class D>
struct Reduced {
    D r;
    D shifted; // 0x1.8p52 + n: the quadrant in the low bits
};

template <class D>
inline Reduced<D> ReduceLanes(D x)
{
    const D shifted = Add(Mul(x, K<D>(kTwoOverPi)), K<D>(0x1.8p52));
    const D k = Sub(shifted, K<D>(0x1.8p52));
    const D r = Sub(Sub(Sub(x, Mul(k, K<D>(kPiOver2C1))), Mul(k, K<D>(kPiOver2C2))), Mul(k, K<D>(kPiOver2C3)));
    return Reduced<D>{r, shifted};
}

// ((c0 + z c1) + z2 (c2 + z c3)) + z4 c4, the coefficients given per lane.
template <class D>
inline D TrigPolyLanes(const D* c, D z)
{
    const D z2 = Mul(z, z);
    const D z4 = Mul(z2, z2);
    return Add(Add(Add(c[0], Mul(z, c[1])), Mul(z2, Add(c[2], Mul(z, c[3])))), Mul(z4, c[4]));
}

template <class D>
inline D TrigPolyOf(int odd, D z)
{
    D c[5];
    for (int i = 0; i < 5; ++i) {
        c[i] = K<D>(kTrigPoly[odd][i]);
    }
    return TrigPolyLanes(c, z);
}

// The arguments the lanes leave to the scalar function (|x| >= 2^19, infinities, NaN)
// and the tiny ones (|x| < 2^-12), whose result is x (sine, tangent) or 1 (cosine).
template <class D>
inline MaskOf<D> Outside(D ax)
{
    return NotLess(ax, K<D>(0x1p19));
}

template <class D>
inline MaskOf<D> Tiny(D ax)
{
    return Less(ax, K<D>(0x1p-12));
}

// sin(x + q pi/2) = m + m (z p): quadrant 1 for the cosine.
template <class D, int kQuadrant>
inline D SinQuadrantLanes(D x, MaskOf<D>& redo)
{
    const D ax = Abs(x);
    const Reduced<D> red = ReduceLanes(x);
    const D q = kQuadrant == 0 ? red.shifted : Add(red.shifted, K<D>(1.0));
    const D z = Mul(red.r, red.r);
    const MaskOf<D> odd = Negative(ShiftLeft<63>(q));
    D c[5];
    for (int i = 0; i < 5; ++i) {
        c[i] = Select(odd, K<D>(kTrigPoly[1][i]), K<D>(kTrigPoly[0][i]));
    }
    const D p = TrigPolyLanes(c, z);
    const D m = Xor(Select(odd, K<D>(1.0), red.r), SignBit(ShiftLeft<62>(q)));
    const D y = Add(m, Mul(m, Mul(z, p)));
    const MaskOf<D> tiny = Tiny(ax);
    redo = Or(Outside(ax), AndNot(NearHalfwayLanes(y), tiny));
    return Select(tiny, kQuadrant == 0 ? x : K<D>(1.0), y);
}

// tan x = sin r / cos r in even quadrants, cos r / -sin r in odd ones.
template <class D>
inline D TanLanes(D x, MaskOf<D>& redo)
{
    const D ax = Abs(x);
    const Reduced<D> red = ReduceLanes(x);
    const D r = red.r;
    const D z = Mul(r, r);
    const D s = Add(r, Mul(r, Mul(z, TrigPolyOf(0, z))));
    const D c = Add(K<D>(1.0), Mul(z, TrigPolyOf(1, z)));
    const D oddSign = ShiftLeft<63>(red.shifted);
    const MaskOf<D> odd = Negative(oddSign);
    const D y = Div(Select(odd, c, s), Xor(Select(odd, s, c), oddSign));
    const MaskOf<D> tiny = Tiny(ax);
    redo = Or(Outside(ax), AndNot(NearHalfwayLanes(y), tiny));
    return Select(tiny, x, y);
}

// ---------------------------------------------------------------------------------
// Arc sine and arc cosine as a + b asin(s) (the forms of Arc.cpp).

template <class D>
inline D AsinPolyLanes(D z)
{
    const D z2 = Mul(z, z);
    const D z4 = Mul(z2, z2);
    D c[9];
    for (int i = 0; i < 9; ++i) {
        c[i] = K<D>(kAsinPoly[i]);
    }
    const D low = Add(Add(c[0], Mul(z, c[1])), Mul(z2, Add(c[2], Mul(z, c[3]))));
    const D high = Add(Add(Add(c[4], Mul(z, c[5])), Mul(z2, Add(c[6], Mul(z, c[7])))), Mul(z4, c[8]));
    return Add(low, Mul(z4, high));
}

// asin s with s = x for |x| <= 1/2, s = sqrt((1 - |x|) / 2) above.
struct ArcForm {
    double offsetHi[3]; // |x| <= 1/2, x > 1/2, x < -1/2
    double offsetLo[3];
    double factor[3];
};

constexpr ArcForm kAsinForm{{0.0, kPiOver2.hi, -kPiOver2.hi}, {0.0, kPiOver2.lo, -kPiOver2.lo}, {1.0, -2.0, 2.0}};
constexpr ArcForm kAcosForm{{kPiOver2.hi, 0.0, kPi.hi}, {kPiOver2.lo, 0.0, kPi.lo}, {-1.0, 2.0, -2.0}};

template <class D>
inline D ByForm(const double* v, MaskOf<D> outer, MaskOf<D> negative)
{
    return Select(outer, Select(negative, K<D>(v[2]), K<D>(v[1])), K<D>(v[0]));
}

template <class D>
inline D ArcLanes(const ArcForm& form, D x, D ax)
{
    const MaskOf<D> outer = Less(K<D>(0.5), ax);
    const MaskOf<D> negative = Negative(x);
    const D half = Mul(Sub(K<D>(1.0), ax), K<D>(0.5));
    const D z = Select(outer, half, Mul(x, x));
    const D s = Select(outer, Sqrt(half), x);
    // clang-format off
    const D arc = Add(s, Mul(s, Mul(z, AsinPolyLanes(z))));
    return Add(ByForm<D>(form.offsetHi, outer, negative),
               Add(Mul(ByForm<D>(form.factor, outer, negative), arc), ByForm<D>(form.offsetLo, outer, negative)));
    // clang-format on
}

// Arc sine: |x| >= 1 and NaN by the scalar function, tiny x is its own result.
template <class D>
inline D AsinLanes(D x, MaskOf<D>& redo)
{
    const D ax = Abs(x);
    const D y = ArcLanes(kAsinForm, x, ax);
    const MaskOf<D> tiny = Tiny(ax);
    redo = Or(NotLess(ax, K<D>(1.0)), AndNot(NearHalfwayLanes(y), tiny));
    return Select(tiny, x, y);
}

// Arc cosine: |x| > 1 (at least 1 + 2^-23) and NaN by the scalar function.
template <class D>
inline D AcosLanes(D x, MaskOf<D>& redo)
{
    const D ax = Abs(x);
    const D y = ArcLanes(kAcosForm, x, ax);
    redo = Or(NotLess(ax, K<D>(1.0 + 0x1p-24)), NearHalfwayLanes(y));
    return y;
}

// ---------------------------------------------------------------------------------
// atan2: the angle from phi = atan(num / den) by octant, as in CrAtan2. Zero, infinite
// and NaN operands and tiny angles in the first octant by the scalar function.

template <class D>
inline D AtanKernelLanes(D t)
{
    const D z = Mul(t, t);
    const D z2 = Mul(z, z);
    const D z4 = Mul(z2, z2);
    D c[8];
    for (int i = 0; i < 8; ++i) {
        c[i] = K<D>(kAtanPoly[i]);
    }
    // clang-format off
    const D p = Add(Add(Add(c[0], Mul(z, c[1])), Mul(z2, Add(c[2], Mul(z, c[3])))),
                    Mul(z4, Add(Add(c[4], Mul(z, c[5])), Mul(z2, Add(c[6], Mul(z, c[7]))))));
    return Add(t, Mul(Mul(t, z), p));
    // clang-format on
}

template <class D>
inline MaskOf<D> NotFiniteNonzero(D a)
{
    return Or(NotLess(K<D>(0.0), a), NotLess(a, K<D>(__builtin_huge_val())));
}

template <class D>
inline D Atan2Lanes(D y, D x, MaskOf<D>& redo)
{
    const D ay = Abs(y);
    const D ax = Abs(x);
    const MaskOf<D> swapped = Less(ax, ay);
    const MaskOf<D> xNegative = Negative(x);
    const D num = Select(swapped, ax, ay); // the smaller magnitude over the larger
    const D den = Select(swapped, ay, ax);
    const MaskOf<D> tinyAngle = AndNot(AndNot(Less(num, Mul(den, K<D>(0x1p-25))), swapped), xNegative);
    const MaskOf<D> quarter = Less(Mul(K<D>(kTanPiOver8), den), num);
    const D u = Div(Select(quarter, Sub(num, den), num), Select(quarter, Add(num, den), den));
    // The octant's sign: -1 where exactly one of swapped and x < 0 holds.
    const D sign = Xor(Select(swapped, K<D>(-1.0), K<D>(1.0)), SignBit(x));
    const D baseHi = Select(quarter, Select(xNegative, K<D>(kThreePiOver4.hi), K<D>(kPiOver4.hi)),
                            Select(swapped, K<D>(kPiOver2.hi), Select(xNegative, K<D>(kPi.hi), K<D>(0.0))));
    const D baseLo = Select(quarter, Select(xNegative, K<D>(kThreePiOver4.lo), K<D>(kPiOver4.lo)),
                            Select(swapped, K<D>(kPiOver2.lo), Select(xNegative, K<D>(kPi.lo), K<D>(0.0))));
    const D angle = Add(baseHi, Add(Mul(sign, AtanKernelLanes(u)), baseLo));
    redo = Or(Or(Or(NotFiniteNonzero(ay), NotFiniteNonzero(ax)), tinyAngle), NearHalfwayLanes(angle));
    return Xor(angle, SignBit(y));
}

// ---------------------------------------------------------------------------------
// The kernels and the table.

template <class D>
void SinLanes(float* out, const float* in, std::size_t count)
{
    UnaryBlocks<D, CrSin>(out, in, count, [](D x, MaskOf<D>& redo) { return SinQuadrantLanes<D, 0>(x, redo); });
}

template <class D>
void CosLanes(float* out, const float* in, std::size_t count)
{
    UnaryBlocks<D, CrCos>(out, in, count, [](D x, MaskOf<D>& redo) { return SinQuadrantLanes<D, 1>(x, redo); });
}

template <class D>
void TanArrayLanes(float* out, const float* in, std::size_t count)
{
    UnaryBlocks<D, CrTan>(out, in, count, [](D x, MaskOf<D>& redo) { return TanLanes<D>(x, redo); });
}

template <class D>
void AsinArrayLanes(float* out, const float* in, std::size_t count)
{
    UnaryBlocks<D, CrAsin>(out, in, count, [](D x, MaskOf<D>& redo) { return AsinLanes<D>(x, redo); });
}

template <class D>
void AcosArrayLanes(float* out, const float* in, std::size_t count)
{
    UnaryBlocks<D, CrAcos>(out, in, count, [](D x, MaskOf<D>& redo) { return AcosLanes<D>(x, redo); });
}

template <class D>
void Atan2ArrayLanes(float* out, const float* y, const float* x, std::size_t count)
{
    constexpr std::size_t n = static_cast<std::size_t>(D::Lanes);
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
        MaskOf<D> redo;
        const D a = Atan2Lanes(D::LoadFloats(y + i), D::LoadFloats(x + i), redo);
        const unsigned bits = MaskBits(redo);
        if (bits == 0u) {
            StoreFloats(out + i, a);
            continue;
        }
        float result[n];
        StoreFloats(result, a);
        for (std::size_t k = 0; k < n; ++k) {
            if ((bits >> k) & 1u) {
                result[k] = CrAtan2(y[i + k], x[i + k]);
            }
        }
        std::memcpy(out + i, result, sizeof result);
    }
    for (; i < count; ++i) {
        out[i] = CrAtan2(y[i], x[i]);
    }
}

template <class D>
constexpr FunctionKernels MakeFunctionTable(const char* name)
{
    return FunctionKernels{
        name, SinLanes<D>, CosLanes<D>, TanArrayLanes<D>, AsinArrayLanes<D>, AcosArrayLanes<D>, Atan2ArrayLanes<D>};
}

} // namespace
} // namespace Orvix::detail
