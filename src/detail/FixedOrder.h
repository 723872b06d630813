#pragma once

// The fixed-order sums the members share, each written once: the single-precision
// three- and four-term sums and dot products, the double-precision dot products, and the
// walk over the axes of a rotation order. Each sum is evaluated left to right as its
// brackets show; every product is rounded on its own (the library is built without
// contraction).

#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>

#include <type_traits>

namespace Orvix::detail {

// The rotation block by which Vector3::Transform multiplies a row vector, from the
// quaternion's components as they are (no normalisation): with x2 = x + x (likewise y2,
// z2), c11 = (1 - y*y2) - z*z2, c21 = x*y2 - w*z2, ... ; element cij multiplies the i-th
// component of the vector in the j-th result. Internal linkage: the array kernels of
// every instruction set include it, and no out-of-line copy compiled for a wider
// instruction set may stand in for another file's.
struct RotationCoefficients {
    float c11, c12, c13;
    float c21, c22, c23;
    float c31, c32, c33;
};

static inline RotationCoefficients QuaternionRotationCoefficients(const Quaternion& qua)
{
    const float qx = qua.X;
    const float qy = qua.Y;
    const float qz = qua.Z;
    const float qw = qua.W;
    const float x2 = qx + qx;
    const float y2 = qy + qy;
    const float z2 = qz + qz;
    const float xx = qx * x2;
    const float yy = qy * y2;
    const float zz = qz * z2;
    const float xy = qx * y2;
    const float xz = qx * z2;
    const float yz = qy * z2;
    const float wx = qw * x2;
    const float wy = qw * y2;
    const float wz = qw * z2;
    RotationCoefficients c;
    c.c11 = (1.0f - yy) - zz;
    c.c21 = xy - wz;
    c.c31 = xz + wy;
    c.c12 = xy + wz;
    c.c22 = (1.0f - xx) - zz;
    c.c32 = yz - wx;
    c.c13 = xz - wy;
    c.c23 = yz + wx;
    c.c33 = (1.0f - xx) - yy;
    return c;
}

// (a + b) + c.
inline float Sum3(float a, float b, float c)
{
    return (a + b) + c;
}

// ((a + b) + c) + d.
inline float Sum4(float a, float b, float c, float d)
{
    return ((a + b) + c) + d;
}

// The same sums in double precision.
inline double Sum3(double a, double b, double c)
{
    return (a + b) + c;
}

inline double Sum4(double a, double b, double c, double d)
{
    return ((a + b) + c) + d;
}

// A record's Y read on its own. Clang pairs the loads of Y and Z into one 8-byte load,
// which spans the two stores a caller makes of a Vector3 returned in registers ((X, Y),
// then Z) and waits for both; an empty statement that takes Y in its register keeps the
// loads apart (X and Y may still come as one load: they are one store).
inline float ApartY(float y)
{
#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
    __asm__("" : "+x"(y));
#endif
    return y;
}

// (a.X*b.X + a.Y*b.Y) + a.Z*b.Z of any two records with X, Y, Z fields.
template <class A, class B>
inline float Dot3(const A& a, const B& b)
{
    return Sum3(a.X * b.X, ApartY(a.Y) * ApartY(b.Y), a.Z * b.Z);
}

// ((a.X*b.X + a.Y*b.Y) + a.Z*b.Z) + a.W*b.W.
template <class A, class B>
inline float Dot4(const A& a, const B& b)
{
    return Sum4(a.X * b.X, a.Y * b.Y, a.Z * b.Z, a.W * b.W);
}

// a.Y*b.Y + a.X*b.X in double. The products of two floats are exact in double; only the
// sum rounds. Y comes first.
template <class A, class B>
inline double DotYX(const A& a, const B& b)
{
    const double yy = static_cast<double>(ApartY(a.Y)) * static_cast<double>(ApartY(b.Y));
    const double xx = static_cast<double>(a.X) * static_cast<double>(b.X);
    return yy + xx;
}

// (a.Y*b.Y + a.X*b.X) + a.Z*b.Z in double: Y first, then X, then Z.
template <class A, class B>
inline double DotYXZ(const A& a, const B& b)
{
    const double zz = static_cast<double>(a.Z) * static_cast<double>(b.Z);
    return DotYX(a, b) + zz;
}

// The axes of a rotation order (0 = X, 1 = Y, 2 = Z) in the order its rotations apply,
// as compile-time constants.
template <int First, int Second, int Third>
struct EulerAxes {
    static constexpr int first = First;
    static constexpr int second = Second;
    static constexpr int third = Third;
};

// The one table of the orders: calls visit(EulerAxes<...>{}) with the axes of order and
// returns true; returns false, calling nothing, for a value that is no order.
template <class Visit>
inline bool VisitEulerOrder(RotationOrder order, Visit&& visit)
{
    switch (order) {
    case RotationOrder::XYZ:
        visit(EulerAxes<0, 1, 2>{});
        return true;
    case RotationOrder::YZX:
        visit(EulerAxes<1, 2, 0>{});
        return true;
    case RotationOrder::ZXY:
        visit(EulerAxes<2, 0, 1>{});
        return true;
    }
    return false;
}

template <int Axis>
using AxisConstant = std::integral_constant<int, Axis>;

// Calls rotate(AxisConstant<axis>{}) for the three axes of order in turn; false, calling
// nothing, for a value that is no order.
template <class Rotate>
inline bool WalkEulerOrder(RotationOrder order, Rotate&& rotate)
{
    return VisitEulerOrder(order, [&](auto axes) {
        using Axes = decltype(axes);
        rotate(AxisConstant<Axes::first>{});
        rotate(AxisConstant<Axes::second>{});
        rotate(AxisConstant<Axes::third>{});
    });
}

} // namespace Orvix::detail
