#pragma once

// Shared by the member-call files of members_fuzzer (see MemberCalls.h): reading the
// classes from fuzzer bytes, the checks every vector class shares, and one entry per
// class. Compiled into both builds, like the files that include it.

#include "MemberCalls.h"

#include <OrvixMath/OrvixMath.h>

namespace Orvix::fuzz {

using OrvixFuzz::Input;
using OrvixFuzz::Sink;

inline Vector2 ReadVector2(Input& in)
{
    const float x = in.Float();
    return Vector2(x, in.Float());
}
inline Vector3 ReadVector3(Input& in)
{
    const float x = in.Float();
    const float y = in.Float();
    return Vector3(x, y, in.Float());
}
inline Vector4 ReadVector4(Input& in)
{
    const float x = in.Float();
    const float y = in.Float();
    const float z = in.Float();
    return Vector4(x, y, z, in.Float());
}
inline Quaternion ReadQuaternion(Input& in)
{
    const Vector4 v = ReadVector4(in);
    return Quaternion(v.X, v.Y, v.Z, v.W);
}
inline Plane ReadPlane(Input& in)
{
    const Vector4 v = ReadVector4(in);
    return Plane(v.X, v.Y, v.Z, v.W);
}
// Either sixteen free elements or a built transform (the matrices users mostly have).
inline Matrix ReadMatrix(Input& in)
{
    const std::uint8_t kind = in.Byte();
    if (kind < 160) {
        Matrix m;
        float* e = &m.M11;
        for (int i = 0; i < 16; ++i) {
            e[i] = in.Float();
        }
        return m;
    }
    const Vector3 s = ReadVector3(in);
    const Quaternion q = ReadQuaternion(in);
    const Vector3 t = ReadVector3(in);
    return Matrix(SQTTransform(s, q, t));
}
inline RotationOrder ReadOrder(Input& in)
{
    return static_cast<RotationOrder>(in.OrderValue());
}

// Every compound assignment of a vector class, with a vector and with a float, each
// result recorded.
template <class T>
void CompoundCalls(const T& a, const T& b, float s, Sink& sink)
{
    T r[8] = {a, a, a, a, a, a, a, a};
    r[0] += b;
    r[1] -= b;
    r[2] *= b;
    r[3] /= b;
    r[4] += s;
    r[5] -= s;
    r[6] *= s;
    r[7] /= s;
    for (const T& v : r) {
        sink.AddRecord(v);
    }
}

// The binary operators give the bits of the compound assignments, a scalar on either
// side the same, and negation flips the sign bits.
template <class T>
void OperatorCalls(const T& a, const T& b, float s, Sink& sink)
{
    T r[4] = {a, a, a, a};
    r[0] += b;
    r[1] -= b;
    r[2] *= s;
    r[3] /= s;
    ORVIX_FUZZ_SAME(a + b, r[0]);
    ORVIX_FUZZ_SAME(a - b, r[1]);
    ORVIX_FUZZ_SAME(a * s, r[2]);
    ORVIX_FUZZ_SAME(s * a, r[2]);
    ORVIX_FUZZ_SAME(a / s, r[3]);
    T p = a;
    p += s;
    ORVIX_FUZZ_SAME(a + s, p);
    T m = a;
    m -= s;
    ORVIX_FUZZ_SAME(a - s, m);
    T flipped = a;
    float* f = flipped.data();
    for (std::size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &f[i], sizeof bits);
        bits ^= 0x80000000u;
        std::memcpy(&f[i], &bits, sizeof bits);
        ORVIX_FUZZ_SAME(a[i], a.data()[i]);
    }
    ORVIX_FUZZ_SAME(-a, flipped);
    ORVIX_FUZZ_SAME(T(a.data()), a);
    sink.AddRecord(a * b);
}

// Component-wise products and quotients of the vector classes, against *= and /=.
template <class T>
void VectorProductCalls(const T& a, const T& b)
{
    T r[2] = {a, a};
    r[0] *= b;
    r[1] /= b;
    ORVIX_FUZZ_SAME(a * b, r[0]);
    ORVIX_FUZZ_SAME(a / b, r[1]);
}

// The calls of one class (or of Math and Randomizer), the variant chosen by which.
void Vector2Calls(Input& in, Sink& sink, unsigned which);
void Vector3Calls(Input& in, Sink& sink, unsigned which);
void Vector4Calls(Input& in, Sink& sink, unsigned which);
void QuaternionCalls(Input& in, Sink& sink, unsigned which);
void MatrixCalls(Input& in, Sink& sink, unsigned which);
void PlaneCalls(Input& in, Sink& sink, unsigned which);
// Bounding volumes, ray tests, the further projections and matrix members (VolumeCalls.cpp).
void VolumeCalls(Input& in, Sink& sink, unsigned which);
void MathCalls(Input& in, Sink& sink, unsigned which);
void RandomizerCalls(Input& in, Sink& sink, Randomizer& random, unsigned which);
// The entry of the member table (tests/members/MemberTable.h) that index picks (TableCalls.cpp).
void TableCalls(Input& in, Sink& sink, unsigned index);

} // namespace Orvix::fuzz
