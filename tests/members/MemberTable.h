/*
 * Turns a stream of abstract values into calls on the math library and sends what comes back to a
 * sink. An entry's call pulls typed values through Read or ReadAll, which go through the Reader
 * specializations down to Float, Int and Pick, then invokes the member and hands the outcome to
 * Add or AddRecord; forms that disagree go to Differ. Shared shapes of call are templates the
 * table points at, and the remaining entries are lambdas. The table keeps no state of its own, so
 * a call's input is whatever it reads, in the order it reads it. Changing the number, type or
 * order of an entry's reads therefore changes what a given seed or byte string means for it.
 */
#pragma once

// The public members of the library, one table entry each: a name and a call that reads
// its arguments from an OrvixMembers::Arguments and writes every result to an
// OrvixMembers::Results (see MemberRegistry.h). The determinism scenario runs every entry
// over seeded inputs (its "members" section), the member fuzzer over its bytes (in the
// build as is and in a scalar-only build, compared bit for bit), so a member registered
// here is hashed on every platform and fuzzed against the scalar paths.
//
// An entry also checks the forms of its member that must agree bit for bit (in-place and
// static, an operator and its compound assignment, an argument that is the object itself)
// with ORVIX_MEMBER_SAME. Arguments are read into named values one statement (or one
// braced list) at a time: the order of a call's arguments is unspecified.
//
// Left out: the array forms (their suite, the kernel-table fuzzer and the scenario's
// array sections compare them with these single calls), Print (the print-format fuzzer
// and the print_text hash), the floating-point environment members, and the inline
// accessors that do no arithmetic (Set, data, operator[], GetRow, GetXY...), which the
// hand-written groups of the member fuzzer check. members.table_coverage
// (check_table.py) fails on a public member with no entry and no stated reason.
//
// The header names the library's namespace as Orvix, so the fuzzer's scalar-only build
// (-DOrvix=OrvixScalar) compiles its own copy of the table.

#include "MemberRegistry.h"

#include <OrvixMath/OrvixMath.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace Orvix::members {

using OrvixMembers::Arguments;
using OrvixMembers::Results;

// One row of the table: a caller can loop over the rows and run them without knowing any library
// type, because both the arguments and the results pass through the two abstract interfaces.
struct Entry {
    // Points at a string literal in the rows below, so it stays valid for the whole program and
    // nobody frees it. Overloads that have rows of their own are told apart by a suffix, as in
    // "Vector3::Transform (Matrix)" and "Vector3::Transform (Quaternion)".
    const char* name;
    // A plain function pointer, so a row can hold either the address of a template instance or a
    // lambda without captures. A lambda that captured something would not convert to this type and
    // the row would not compile.
    void (*call)(Arguments& in, Results& out);
};

// Reading each argument type from the abstract input.
template <class T>
struct Reader;
// Readers are specializations of a struct because C++ cannot overload functions on the return type
// alone. The primary template is only declared, so asking for a type that has no specialization
// fails at compile time.
template <>
struct Reader<float> {
    static float Read(Arguments& in) { return in.Float(); }
};
template <>
struct Reader<int> {
    static int Read(Arguments& in) { return in.Int(); }
};
template <>
struct Reader<Vector2> {
    static Vector2 Read(Arguments& in)
    {
        // The first component is read into a name and only the last read stays inside the
        // constructor call. With two reads in the argument list a compiler could run them in
        // either order and swap X and Y. The larger readers below follow the same rule.
        const float x = in.Float();
        return Vector2(x, in.Float());
    }
};
template <>
struct Reader<Vector3> {
    static Vector3 Read(Arguments& in)
    {
        // With the inputs 1, 2, 3 this gives Vector3(1, 2, 3): x and y are fixed by their own
        // statements, and z is the only read left in the call.
        const float x = in.Float();
        const float y = in.Float();
        return Vector3(x, y, in.Float());
    }
};
template <>
struct Reader<Vector4> {
    static Vector4 Read(Arguments& in)
    {
        const float x = in.Float();
        const float y = in.Float();
        const float z = in.Float();
        return Vector4(x, y, z, in.Float());
    }
};
// Four free floats, or (more often) a rotation about an axis as users build them.
template <>
struct Reader<Quaternion> {
    static Quaternion Read(Arguments& in)
    {
        // One of the four outcomes of Pick takes the free form, which need not have unit length.
        // Both branches then consume four floats, either X, Y, Z, W or an axis and an angle, so a
        // quaternion costs one Pick and four floats whichever way it goes.
        if (in.Pick(4) == 0) {
            const Vector4 v = Reader<Vector4>::Read(in);
            return Quaternion(v.X, v.Y, v.Z, v.W);
        }
        // The axis is not normalized or checked here, so a zero, infinite or NaN axis reaches
        // RotationAxis as it was read.
        const Vector3 axis = Reader<Vector3>::Read(in);
        return Quaternion::RotationAxis(axis, in.Float());
    }
};
template <>
struct Reader<Plane> {
    static Plane Read(Arguments& in)
    {
        // The four values are taken as they come, so the normal part of the plane need not have
        // unit length and may be zero. Entries that use a plane see such inputs too.
        const Vector4 v = Reader<Vector4>::Read(in);
        return Plane(v.X, v.Y, v.Z, v.W);
    }
};
template <>
struct Reader<SQTTransform> {
    static SQTTransform Read(Arguments& in)
    {
        // Scale, rotation and translation are read in that order: three floats, then a Pick and
        // four floats for the quaternion, then three floats, which makes ten floats and one Pick.
        const Vector3 s = Reader<Vector3>::Read(in);
        const Quaternion q = Reader<Quaternion>::Read(in);
        return SQTTransform(s, q, Reader<Vector3>::Read(in));
    }
};
// Sixteen free elements, or (more often) a built transform.
template <>
struct Reader<Matrix> {
    static Matrix Read(Arguments& in)
    {
        // The two branches consume different amounts: the free form takes one Pick and sixteen
        // floats, the built form two Picks and ten floats. Whatever an entry reads after a matrix
        // therefore starts at a place that depends on this choice.
        if (in.Pick(4) == 0) {
            float e[16];
            for (float& element : e) {
                element = in.Float();
            }
            return Matrix(e);
        }
        // A built transform can still be singular, since its scale is any three floats: a scale of
        // (0, 1, 1) flattens one axis and leaves a determinant of zero.
        return Matrix(Reader<SQTTransform>::Read(in));
    }
};
template <>
struct Reader<BoundingBox> {
    static BoundingBox Read(Arguments& in)
    {
        // The two corners are read independently and not sorted, so a box may be inverted, for
        // example 2 for the minimum X and -1 for the maximum X. The box entries are meant to be
        // run on such boxes as well as on ordinary ones.
        const Vector3 min = Reader<Vector3>::Read(in);
        return BoundingBox(min, Reader<Vector3>::Read(in));
    }
};
template <>
struct Reader<BoundingSphere> {
    static BoundingSphere Read(Arguments& in)
    {
        // The radius is any float, so it can be negative, infinite or NaN.
        const Vector3 center = Reader<Vector3>::Read(in);
        return BoundingSphere(center, in.Float());
    }
};
template <>
struct Reader<Triangle> {
    static Triangle Read(Arguments& in)
    {
        // Nothing keeps the three corners apart, so triangles with coinciding or collinear
        // corners, which have no area, are possible inputs.
        const Vector3 v0 = Reader<Vector3>::Read(in);
        const Vector3 v1 = Reader<Vector3>::Read(in);
        return Triangle(v0, v1, Reader<Vector3>::Read(in));
    }
};
template <>
struct Reader<RotationOrder> {
    // Pick(3) gives 0, 1 or 2, and the cast turns that straight into an enumerator. An order with
    // a value of 3 or more would not be reached until the count here is raised.
    static RotationOrder Read(Arguments& in) { return static_cast<RotationOrder>(in.Pick(3)); }
};

// Lets callers name only the type they want and leaves the choice of specialization to Reader.
// ReadAll expands to one of these calls for each type in its list.
template <class T>
T Read(Arguments& in)
{
    return Reader<T>::Read(in);
}
// Several arguments in the order listed (a braced list is evaluated left to right).
template <class... T>
std::tuple<T...> ReadAll(Arguments& in)
{
    // The braces matter: written as std::make_tuple(Read<T>(in)...) the reads would be function
    // arguments, and two compilers could take them in different orders and give different results
    // for the same seed. ReadAll<Vector3, float> takes three floats for the vector and then one
    // for the scalar.
    return std::tuple<T...>{Read<T>(in)...};
}

// The families every vector class (and Quaternion) shares.
template <class V>
void Length(Arguments& in, Results& out)
{
    const V a = Read<V>(in);
    out.Add(a.GetLength());
}
template <class V>
void LengthSquared(Arguments& in, Results& out)
{
    const V a = Read<V>(in);
    out.Add(a.GetLengthSquared());
}
// Works for a class whose static Dot takes two objects and returns something Add accepts.
// Plane::Dot takes a plane and a Vector4, so it has its own entry instead of using this template.
template <class V>
void Dot(Arguments& in, Results& out)
{
    const auto [a, b] = ReadAll<V, V>(in);
    out.Add(V::Dot(a, b));
}
template <class V>
void Equality(Arguments& in, Results& out)
{
    const auto [a, b] = ReadAll<V, V>(in);
    out.Add(a == b);
    out.Add(a != b);
    // Two separate reads may never give equal objects, so the object is also compared with itself.
    // That covers operands with identical bits, including objects that hold a NaN, where the float
    // rule that NaN is unequal to itself comes into play.
    out.Add(a == a);
}
template <class V>
void NaNOrInf(Arguments& in, Results& out)
{
    const V a = Read<V>(in);
    out.Add(a.IsNaNOrInf());
}
// The result goes out as raw floats, so details that == would hide stay visible. The minimum of -0
// and +0 compares equal whichever operand is returned, but the sign bit in the record differs. The
// same holds for Maximum.
template <class V>
void Minimum(Arguments& in, Results& out)
{
    const auto [a, b] = ReadAll<V, V>(in);
    out.AddRecord(V::Min(a, b));
}
template <class V>
void Maximum(Arguments& in, Results& out)
{
    const auto [a, b] = ReadAll<V, V>(in);
    out.AddRecord(V::Max(a, b));
}
template <class V>
void Lerp(Arguments& in, Results& out)
{
    // The parameter t is any float and is not limited to the range 0 to 1, so extrapolation,
    // infinities and NaN are part of what is recorded.
    const auto [a, b, t] = ReadAll<V, V, float>(in);
    out.AddRecord(V::Lerp(a, b, t));
}
template <class V>
void Hermite(Arguments& in, Results& out)
{
    // The order is first value, its tangent, second value, its tangent, then t, the same order as
    // the call below. The first four share the type V, so the compiler would not notice if two of
    // them were swapped.
    const auto [a, ta, b, tb, t] = ReadAll<V, V, V, V, float>(in);
    out.AddRecord(V::Hermite(a, ta, b, tb, t));
}
template <class V>
void CatmullRom(Arguments& in, Results& out)
{
    const auto [a, b, c, d, t] = ReadAll<V, V, V, V, float>(in);
    out.AddRecord(V::CatmullRom(a, b, c, d, t));
}
template <class V>
void Distance(Arguments& in, Results& out)
{
    const auto [a, b] = ReadAll<V, V>(in);
    out.Add(V::Distance(a, b));
}
template <class V>
void DistanceSquared(Arguments& in, Results& out)
{
    const auto [a, b] = ReadAll<V, V>(in);
    out.Add(V::DistanceSquared(a, b));
}

// a op= b, and a op b.
template <char Op, class T, class U>
void CompoundAssign(T& a, const U& b)
{
    // Op is a template argument, so the branch is chosen at compile time and the discarded
    // branches are not instantiated. A type only needs the operators that it is really used with.
    // Any character other than plus, minus and star ends up as division.
    if constexpr (Op == '+') {
        a += b;
    } else if constexpr (Op == '-') {
        a -= b;
    } else if constexpr (Op == '*') {
        a *= b;
    } else {
        a /= b;
    }
}
// Must map the characters to operators exactly as CompoundAssign does, because OperatorForm
// compares the results of the two for the same Op.
template <char Op, class T, class U>
T Binary(const T& a, const U& b)
{
    if constexpr (Op == '+') {
        return a + b;
    } else if constexpr (Op == '-') {
        return a - b;
    } else if constexpr (Op == '*') {
        return a * b;
    } else {
        return a / b;
    }
}
// The operator with an operand of type U: the compound assignment recorded, the binary
// operator giving its bits, and the compound assignment with the object itself as operand
// giving the bits of one with a copy.
template <char Op, class T, class U>
void OperatorForm(const T& a, const U& b, Results& out)
{
    T compound = a;
    CompoundAssign<Op>(compound, b);
    out.AddRecord(compound);
    // The compound result is the one recorded, and the binary one is only compared with it. If
    // they differ, the sink gets both bit patterns and the index of the first differing float.
    const T binary = Binary<Op>(a, b);
    ORVIX_MEMBER_SAME(out, binary, compound);
    // An object can be its own operand only when both sides have the same type, so the float form
    // skips this part.
    if constexpr (std::is_same<T, U>::value) {
        T self = a;
        // Both parameters of CompoundAssign now refer to one object, so an implementation that
        // overwrites a component and reads it again later as the operand gives a different answer
        // here.
        CompoundAssign<Op>(self, self);
        T copy = a;
        // T(a) is a separate temporary, so nothing written to copy can change the operand. This is
        // the reference the self-assignment has to match.
        CompoundAssign<Op>(copy, T(a));
        ORVIX_MEMBER_SAME(out, self, copy);
    }
}
// operator op with an object of the class (WithObject) and with a float, and their
// compound assignments.
template <class T, char Op, bool WithObject = true>
void Operator(Arguments& in, Results& out)
{
    // All three values are read even when WithObject is false and b goes unused, so the float is
    // found at the same position in the input in both cases.
    const auto [a, b, s] = ReadAll<T, T, float>(in);
    if constexpr (WithObject) {
        OperatorForm<Op>(a, b, out);
    }
    OperatorForm<Op>(a, s, out);
    if constexpr (Op == '*') {
        // Multiplication by a float is offered from both sides, and the scalar on the left has to
        // give the same bits as the scalar on the right.
        const T left = s * a;
        const T right = a * s;
        ORVIX_MEMBER_SAME(out, left, right);
    }
}
template <class T>
void Negation(Arguments& in, Results& out)
{
    const T a = Read<T>(in);
    // Negation is recorded as bits, which tells a true sign flip from a subtraction: for +0 a sign
    // flip gives -0, while 0 - 0 gives +0.
    out.AddRecord(-a);
}

// Bounding-volume helpers: up to four points, up to six planes (a frustum's among them).
struct Points {
    // The capacity of four matches the largest count that ReadPoints can draw. Only the first
    // count elements are filled from the input.
    Vector3 values[4];
    std::size_t count;
};
inline Points ReadPoints(Arguments& in)
{
    Points p{};
    // Pick(5) gives 0 to 4, so the empty set is a regular case and the functions that take these
    // points are called with a count of zero as well. Raising the 5 requires a larger array in
    // Points.
    p.count = in.Pick(5);
    for (std::size_t i = 0; i < p.count; ++i) {
        p.values[i] = Read<Vector3>(in);
    }
    return p;
}
// A plane list with its own length, as the Classify entries pass it on. It is a std::array so that
// the result of FrustumPlanes can be assigned to it in one step.
struct Planes {
    std::array<Plane, 6> values;
    std::size_t count;
};
inline Planes ReadPlanes(Arguments& in)
{
    Planes p{};
    if (in.Pick(2) == 0) {
        // The planes come from whatever matrix the reader produces, not only from projections. All
        // six slots are filled, so the count is fixed at 6 and no further Pick is needed.
        p.values = Plane::FrustumPlanes(Read<Matrix>(in));
        p.count = 6;
        return p;
    }
    // Pick(7) gives 0 to 6, which keeps the loop inside the six slots. A count of zero hands
    // Classify an empty list.
    p.count = in.Pick(7);
    for (std::size_t i = 0; i < p.count; ++i) {
        p.values[i] = Read<Plane>(in);
    }
    return p;
}

// clang-format off
// One entry per line where it fits: the table reads as a list of the members.
inline const Entry kEntries[] = {
    // Math
    {"Math::ToRadians", [](Arguments& in, Results& out) { out.Add(Math::ToRadians(in.Float())); }},
    {"Math::ToDegrees", [](Arguments& in, Results& out) { out.Add(Math::ToDegrees(in.Float())); }},
    {"Math::Clamp", [](Arguments& in, Results& out) {
        // The bounds are not ordered, so lo may be greater than hi, and the result then shows
        // which bound is applied last. For v = 5, lo = 3 and hi = 1, taking the maximum first
        // gives 1, while taking the minimum first gives 3.
        const auto [v, lo, hi] = ReadAll<float, float, float>(in);
        out.Add(Math::Clamp(v, lo, hi));
    }},
    {"Math::Clamp01", [](Arguments& in, Results& out) { out.Add(Math::Clamp01(in.Float())); }},
    {"Math::EqualsFloat", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<float, float>(in);
        out.Add(Math::EqualsFloat(a, b));
    }},
    {"Math::IsNaN", [](Arguments& in, Results& out) {
        const float x = in.Float();
        out.Add(Math::IsNaN(x));
        // The double overload is a separate function and gets its own result. Widening a float to
        // double is exact and keeps NaN and infinity, so it is asked about the same value. The
        // next two entries do the same.
        out.Add(Math::IsNaN(static_cast<double>(x)));
    }},
    {"Math::IsInf", [](Arguments& in, Results& out) {
        const float x = in.Float();
        out.Add(Math::IsInf(x));
        out.Add(Math::IsInf(static_cast<double>(x)));
    }},
    {"Math::IsNaNOrInf", [](Arguments& in, Results& out) {
        const float x = in.Float();
        out.Add(Math::IsNaNOrInf(x));
        out.Add(Math::IsNaNOrInf(static_cast<double>(x)));
    }},
    {"Math::Lerp", [](Arguments& in, Results& out) {
        const auto [a, b, t] = ReadAll<float, float, float>(in);
        out.Add(Math::Lerp(a, b, t));
    }},
    {"Math::QuadAccel", [](Arguments& in, Results& out) {
        const auto [s, v, a, t] = ReadAll<float, float, float, float>(in);
        out.Add(Math::QuadAccel(s, v, a, t));
    }},
    {"Math::Hermite", [](Arguments& in, Results& out) {
        const auto [a, ta, b, tb, t] = ReadAll<float, float, float, float, float>(in);
        out.Add(Math::Hermite(a, ta, b, tb, t));
    }},
    {"Math::CatmullRom", [](Arguments& in, Results& out) {
        const auto [a, b, c, d, t] = ReadAll<float, float, float, float, float>(in);
        out.Add(Math::CatmullRom(a, b, c, d, t));
    }},
    {"Math::Sin", [](Arguments& in, Results& out) { out.Add(Math::Sin(in.Float())); }},
    {"Math::Cos", [](Arguments& in, Results& out) { out.Add(Math::Cos(in.Float())); }},
    {"Math::Tan", [](Arguments& in, Results& out) { out.Add(Math::Tan(in.Float())); }},
    {"Math::Asin", [](Arguments& in, Results& out) { out.Add(Math::Asin(in.Float())); }},
    {"Math::Acos", [](Arguments& in, Results& out) { out.Add(Math::Acos(in.Float())); }},
    {"Math::Atan2", [](Arguments& in, Results& out) {
        const auto [y, x] = ReadAll<float, float>(in);
        out.Add(Math::Atan2(y, x));
    }},
    {"Math::Atan", [](Arguments& in, Results& out) { out.Add(Math::Atan(in.Float())); }},
    {"Math::Exp", [](Arguments& in, Results& out) { out.Add(Math::Exp(in.Float())); }},
    {"Math::Exp2", [](Arguments& in, Results& out) { out.Add(Math::Exp2(in.Float())); }},
    {"Math::Log", [](Arguments& in, Results& out) { out.Add(Math::Log(in.Float())); }},
    {"Math::Log2", [](Arguments& in, Results& out) { out.Add(Math::Log2(in.Float())); }},
    {"Math::Pow", [](Arguments& in, Results& out) {
        const auto [x, y] = ReadAll<float, float>(in);
        out.Add(Math::Pow(x, y));
    }},
    {"Math::Hypot", [](Arguments& in, Results& out) {
        const auto [x, y] = ReadAll<float, float>(in);
        out.Add(Math::Hypot(x, y));
    }},
    {"Math::NextPow2", [](Arguments& in, Results& out) {
        // The cast wraps a negative int to the upper half of the unsigned range, so -1 arrives as
        // 4294967295. Large inputs, with no higher power of two that fits in 32 bits, are
        // therefore reached as well.
        out.Add(Math::NextPow2(static_cast<unsigned int>(in.Int())));
    }},

    // Randomizer: a generator seeded from the arguments, then the draw.
    {"Randomizer::GetInt", [](Arguments& in, Results& out) {
        const auto [seed, max] = ReadAll<int, int>(in);
        Randomizer r(seed);
        // Both draws come from the same generator, and separate statements fix their order. The
        // second is made from the state the first one leaves, so swapping them would be a change
        // to the recorded output. GetFloat below is built the same way.
        out.Add(r.GetInt());
        out.Add(r.GetInt(max));
    }},
    {"Randomizer::GetIntRange", [](Arguments& in, Results& out) {
        // Neither order nor sign of the two limits is enforced, so an inverted range such as lo =
        // 5 and hi = -5 is a possible input.
        const auto [seed, lo, hi] = ReadAll<int, int, int>(in);
        Randomizer r(seed);
        out.Add(r.GetIntRange(lo, hi));
    }},
    {"Randomizer::GetIntWidth", [](Arguments& in, Results& out) {
        const auto [seed, center, width] = ReadAll<int, int, int>(in);
        Randomizer r(seed);
        out.Add(r.GetIntWidth(center, width));
    }},
    {"Randomizer::GetFloat", [](Arguments& in, Results& out) {
        const auto [seed, max] = ReadAll<int, float>(in);
        Randomizer r(seed);
        out.Add(r.GetFloat());
        out.Add(r.GetFloat(max));
    }},
    {"Randomizer::GetFloatRange", [](Arguments& in, Results& out) {
        const auto [seed, lo, hi] = ReadAll<int, float, float>(in);
        Randomizer r(seed);
        out.Add(r.GetFloatRange(lo, hi));
    }},
    {"Randomizer::GetFloatWidth", [](Arguments& in, Results& out) {
        const auto [seed, center, width] = ReadAll<int, float, float>(in);
        Randomizer r(seed);
        out.Add(r.GetFloatWidth(center, width));
    }},
    {"Randomizer::SetSeed", [](Arguments& in, Results& out) {
        const auto [first, seed] = ReadAll<int, int>(in);
        // The generator starts from a different seed first, so that SetSeed has an earlier state
        // to replace. Its next draw is then set against the first draw of a generator constructed
        // with the new seed.
        Randomizer r(first);
        r.SetSeed(seed);
        Randomizer fresh(seed);
        const int draw = r.GetInt();
        out.Add(draw);
        // The comparison is between ints and is recorded as a bool, so a mismatch appears as a 0
        // in the results and not as a call to Differ. ORVIX_MEMBER_SAME would not suit here: it
        // reads the bits as floats and would accept two different ints that both look like NaN.
        out.Add(draw == fresh.GetInt());
    }},

    // Vector2
    {"Vector2::GetLength", &Length<Vector2>},
    {"Vector2::GetLengthSquared", &LengthSquared<Vector2>},
    {"Vector2::Normalize", [](Arguments& in, Results& out) {
        const Vector2 a = Read<Vector2>(in);
        // The in-place form works on a copy so that a keeps the original value for the static
        // form. The other entries that compare an in-place member with its static twin are laid
        // out the same way.
        Vector2 n = a;
        n.Normalize();
        const Vector2 byStatic = Vector2::Normalize(a);
        // The variable names become the text of a mismatch report, here "n and byStatic". Both
        // arguments must have the same type, because RequireSame deduces a single T from the two.
        ORVIX_MEMBER_SAME(out, n, byStatic);
        out.AddRecord(n);
    }},
    {"Vector2::Dot", &Dot<Vector2>},
    {"Vector2::Min", &Minimum<Vector2>},
    {"Vector2::Max", &Maximum<Vector2>},
    {"Vector2::Lerp", &Lerp<Vector2>},
    {"Vector2::Hermite", &Hermite<Vector2>},
    {"Vector2::CatmullRom", &CatmullRom<Vector2>},
    {"Vector2::IsNaNOrInf", &NaNOrInf<Vector2>},
    {"Vector2::Transform", [](Arguments& in, Results& out) {
        const auto [a, m] = ReadAll<Vector2, Matrix>(in);
        out.AddRecord(Vector2::Transform(a, m));
    }},
    {"Vector2::TransformCoord", [](Arguments& in, Results& out) {
        const auto [a, m] = ReadAll<Vector2, Matrix>(in);
        Vector2 t = a;
        t.TransformCoord(m);
        const Vector2 byStatic = Vector2::TransformCoord(a, m);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"Vector2::Distance", &Distance<Vector2>},
    {"Vector2::DistanceSquared", &DistanceSquared<Vector2>},
    {"Vector2::operator==", &Equality<Vector2>},
    {"Vector2::operator+", &Operator<Vector2, '+'>},
    {"Vector2::operator-", &Operator<Vector2, '-'>},
    {"Vector2::operator*", &Operator<Vector2, '*'>},
    {"Vector2::operator/", &Operator<Vector2, '/'>},
    {"Vector2::operator- (negation)", &Negation<Vector2>},

    // Vector3
    {"Vector3::GetLength", &Length<Vector3>},
    {"Vector3::GetLengthSquared", &LengthSquared<Vector3>},
    {"Vector3::Normalize", [](Arguments& in, Results& out) {
        const Vector3 a = Read<Vector3>(in);
        Vector3 n = a;
        n.Normalize();
        const Vector3 byStatic = Vector3::Normalize(a);
        // The overload that takes three floats is a third way into the same calculation and has to
        // agree bit for bit with the in-place form, as the static one does.
        const Vector3 byFloats = Vector3::Normalize(a.X, a.Y, a.Z);
        ORVIX_MEMBER_SAME(out, n, byStatic);
        ORVIX_MEMBER_SAME(out, n, byFloats);
        out.AddRecord(n);
    }},
    {"Vector3::Dot", &Dot<Vector3>},
    {"Vector3::Cross", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Vector3::Cross(a, b));
    }},
    {"Vector3::Min", &Minimum<Vector3>},
    {"Vector3::Max", &Maximum<Vector3>},
    {"Vector3::Clamp", [](Arguments& in, Results& out) {
        const auto [a, lo, hi] = ReadAll<Vector3, Vector3, Vector3>(in);
        Vector3 c = a;
        c.Clamp(lo, hi);
        out.AddRecord(c);
    }},
    {"Vector3::Lerp", &Lerp<Vector3>},
    {"Vector3::Hermite", &Hermite<Vector3>},
    {"Vector3::CatmullRom", &CatmullRom<Vector3>},
    {"Vector3::Reflect", [](Arguments& in, Results& out) {
        const auto [a, n] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Vector3::Reflect(a, n));
    }},
    {"Vector3::Slide", [](Arguments& in, Results& out) {
        const auto [a, n] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Vector3::Slide(a, n));
    }},
    {"Vector3::IsNaNOrInf", &NaNOrInf<Vector3>},
    {"Vector3::Transform (Matrix)", [](Arguments& in, Results& out) {
        const auto [a, m] = ReadAll<Vector3, Matrix>(in);
        out.AddRecord(Vector3::Transform(a, m));
    }},
    {"Vector3::Transform (Quaternion)", [](Arguments& in, Results& out) {
        const auto [a, q] = ReadAll<Vector3, Quaternion>(in);
        out.AddRecord(Vector3::Transform(a, q));
    }},
    {"Vector3::TransformCoord", [](Arguments& in, Results& out) {
        const auto [a, m] = ReadAll<Vector3, Matrix>(in);
        Vector3 t = a;
        t.TransformCoord(m);
        const Vector3 byStatic = Vector3::TransformCoord(a, m);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"Vector3::TransformNormal", [](Arguments& in, Results& out) {
        const auto [a, m] = ReadAll<Vector3, Matrix>(in);
        Vector3 t = a;
        t.TransformNormal(m);
        const Vector3 byStatic = Vector3::TransformNormal(a, m);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"Vector3::Project", [](Arguments& in, Results& out) {
        // The six scalars are read as a Vector4 and a Vector2 only to keep the list short; they
        // are unpacked in the call. They are arbitrary floats, so a viewport of zero or negative
        // size and equal depth limits can occur.
        const auto [a, m, viewport, depth] = ReadAll<Vector3, Matrix, Vector4, Vector2>(in);
        out.AddRecord(Vector3::Project(a, m, viewport.X, viewport.Y, viewport.Z, viewport.W, depth.X, depth.Y));
    }},
    {"Vector3::Unproject", [](Arguments& in, Results& out) {
        const auto [a, m, viewport, depth] = ReadAll<Vector3, Matrix, Vector4, Vector2>(in);
        out.AddRecord(Vector3::Unproject(a, m, viewport.X, viewport.Y, viewport.Z, viewport.W, depth.X, depth.Y));
    }},
    {"Vector3::Distance", &Distance<Vector3>},
    {"Vector3::DistanceSquared", &DistanceSquared<Vector3>},
    {"Vector3::operator==", &Equality<Vector3>},
    {"Vector3::operator+", &Operator<Vector3, '+'>},
    {"Vector3::operator-", &Operator<Vector3, '-'>},
    {"Vector3::operator*", &Operator<Vector3, '*'>},
    {"Vector3::operator/", &Operator<Vector3, '/'>},
    {"Vector3::operator- (negation)", &Negation<Vector3>},

    // Vector4
    {"Vector4::GetLength", &Length<Vector4>},
    {"Vector4::GetLengthSquared", &LengthSquared<Vector4>},
    {"Vector4::Normalize", [](Arguments& in, Results& out) { out.AddRecord(Vector4::Normalize(Read<Vector4>(in))); }},
    {"Vector4::Dot", &Dot<Vector4>},
    {"Vector4::Min", &Minimum<Vector4>},
    {"Vector4::Max", &Maximum<Vector4>},
    {"Vector4::Clamp", [](Arguments& in, Results& out) {
        const auto [a, lo, hi] = ReadAll<Vector4, Vector4, Vector4>(in);
        Vector4 c = a;
        c.Clamp(lo, hi);
        out.AddRecord(c);
        // These two floats are read after the three vectors, so this entry takes fourteen floats
        // in all. X serves as the lower and Y as the upper bound, without any guarantee that X is
        // the smaller one.
        const Vector2 bounds = Read<Vector2>(in);
        Vector4 byFloats = a;
        byFloats.Clamp(bounds.X, bounds.Y);
        Vector4 byVectors = a;
        // Repeating a bound in all four components turns the scalar clamp into the vector clamp:
        // bounds of (-1, 1) become (-1, -1, -1, -1) and (1, 1, 1, 1). The two overloads must then
        // give the same bits.
        byVectors.Clamp(Vector4(bounds.X, bounds.X, bounds.X, bounds.X), Vector4(bounds.Y, bounds.Y, bounds.Y, bounds.Y));
        ORVIX_MEMBER_SAME(out, byFloats, byVectors);
        out.AddRecord(byFloats);
    }},
    {"Vector4::Lerp", &Lerp<Vector4>},
    {"Vector4::Hermite", &Hermite<Vector4>},
    {"Vector4::CatmullRom", &CatmullRom<Vector4>},
    {"Vector4::IsNaNOrInf", &NaNOrInf<Vector4>},
    {"Vector4::Transform", [](Arguments& in, Results& out) {
        const auto [a, m] = ReadAll<Vector4, Matrix>(in);
        out.AddRecord(Vector4::Transform(a, m));
    }},
    {"Vector4::operator==", &Equality<Vector4>},
    {"Vector4::operator+", &Operator<Vector4, '+'>},
    {"Vector4::operator-", &Operator<Vector4, '-'>},
    {"Vector4::operator*", &Operator<Vector4, '*'>},
    {"Vector4::operator/", &Operator<Vector4, '/'>},
    {"Vector4::operator- (negation)", &Negation<Vector4>},

    // Quaternion
    {"Quaternion::Quaternion (axis, angle)", [](Arguments& in, Results& out) {
        const auto [axis, angle] = ReadAll<Vector3, float>(in);
        // The constructor and RotationAxis are two spellings of one operation. The same values of
        // axis and angle go into both, so any difference comes from the code path and not from the
        // input.
        const Quaternion q(axis, angle);
        const Quaternion byStatic = Quaternion::RotationAxis(axis, angle);
        ORVIX_MEMBER_SAME(out, q, byStatic);
        out.AddRecord(q);
    }},
    {"Quaternion::IsIdentity", [](Arguments& in, Results& out) { out.Add(Read<Quaternion>(in).IsIdentity()); }},
    {"Quaternion::GetLength", &Length<Quaternion>},
    {"Quaternion::GetLengthSquared", &LengthSquared<Quaternion>},
    {"Quaternion::Normalize", [](Arguments& in, Results& out) {
        const Quaternion a = Read<Quaternion>(in);
        Quaternion n = a;
        n.Normalize();
        const Quaternion byStatic = Quaternion::Normalize(a);
        ORVIX_MEMBER_SAME(out, n, byStatic);
        out.AddRecord(n);
    }},
    {"Quaternion::Dot", &Dot<Quaternion>},
    {"Quaternion::Conjugate", [](Arguments& in, Results& out) { out.AddRecord(Quaternion::Conjugate(Read<Quaternion>(in))); }},
    {"Quaternion::Inverse", [](Arguments& in, Results& out) { out.AddRecord(Quaternion::Inverse(Read<Quaternion>(in))); }},
    {"Quaternion::Multiply", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<Quaternion, Quaternion>(in);
        const Quaternion product = Quaternion::Multiply(a, b);
        out.AddRecord(product);
        Quaternion byMember = a;
        byMember.Multiply(b);
        ORVIX_MEMBER_SAME(out, byMember, product);
        // Each component of a quaternion product depends on all four components of both factors,
        // so the member form must not overwrite its object before it has finished reading the
        // operand. Multiplying an object by itself exposes that, and the static product of a with
        // a is the reference.
        Quaternion self = a;
        self.Multiply(self);
        const Quaternion squared = Quaternion::Multiply(a, a);
        ORVIX_MEMBER_SAME(out, self, squared);
    }},
    {"Quaternion::IsNaNOrInf", &NaNOrInf<Quaternion>},
    {"Quaternion::RotationAxis", [](Arguments& in, Results& out) {
        const auto [axis, angle] = ReadAll<Vector3, float>(in);
        out.AddRecord(Quaternion::RotationAxis(axis, angle));
    }},
    {"Quaternion::RotateAxis", [](Arguments& in, Results& out) {
        const auto [a, axis, angle] = ReadAll<Quaternion, Vector3, float>(in);
        Quaternion q = a;
        q.RotateAxis(axis, angle);
        out.AddRecord(q);
    }},
    {"Quaternion::RotateX", [](Arguments& in, Results& out) {
        const auto [a, angle] = ReadAll<Quaternion, float>(in);
        Quaternion q = a;
        q.RotateX(angle);
        out.AddRecord(q);
    }},
    {"Quaternion::RotateY", [](Arguments& in, Results& out) {
        const auto [a, angle] = ReadAll<Quaternion, float>(in);
        Quaternion q = a;
        q.RotateY(angle);
        out.AddRecord(q);
    }},
    {"Quaternion::RotateZ", [](Arguments& in, Results& out) {
        const auto [a, angle] = ReadAll<Quaternion, float>(in);
        Quaternion q = a;
        q.RotateZ(angle);
        out.AddRecord(q);
    }},
    {"Quaternion::RotationYawPitchRoll", [](Arguments& in, Results& out) {
        const auto [yaw, pitch, roll] = ReadAll<float, float, float>(in);
        out.AddRecord(Quaternion::RotationYawPitchRoll(yaw, pitch, roll));
    }},
    {"Quaternion::RotationEulerAngles", [](Arguments& in, Results& out) {
        const auto [angles, order] = ReadAll<Vector3, RotationOrder>(in);
        out.AddRecord(Quaternion::RotationEulerAngles(angles, order));
    }},
    {"Quaternion::RotationMatrix", [](Arguments& in, Results& out) { out.AddRecord(Quaternion::RotationMatrix(Read<Matrix>(in))); }},
    {"Quaternion::Slerp", [](Arguments& in, Results& out) {
        const auto [a, b, t] = ReadAll<Quaternion, Quaternion, float>(in);
        out.AddRecord(Quaternion::Slerp(a, b, t));
        // Slerp between equal quaternions is added on purpose: the angle between the ends is then
        // zero, where the textbook weights divide by the sine of that angle. Two independent reads
        // would seldom reach this case.
        out.AddRecord(Quaternion::Slerp(a, a, t));
    }},
    {"Quaternion::ToAxisAngle", [](Arguments& in, Results& out) {
        const Quaternion a = Read<Quaternion>(in);
        Vector3 axis;
        // Starts from a fixed value so that what is recorded below is defined even if the call
        // were to leave the angle untouched.
        float angle = 0.0f;
        a.ToAxisAngle(&axis, &angle);
        out.AddRecord(axis);
        out.Add(angle);
    }},
    {"Quaternion::ToEulerAngles", [](Arguments& in, Results& out) {
        const auto [a, order] = ReadAll<Quaternion, RotationOrder>(in);
        bool unique = false;
        const Vector3 e = a.ToEulerAngles(order, &unique);
        out.AddRecord(e);
        out.Add(unique);
        // Leaving out the flag must not change the angles. Only the angles are compared, as this
        // call has no flag to report.
        const Vector3 withoutFlag = a.ToEulerAngles(order);
        ORVIX_MEMBER_SAME(out, e, withoutFlag);
    }},
    {"Quaternion::FromTo", [](Arguments& in, Results& out) {
        const auto [from, to] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Quaternion::FromTo(from, to));
    }},
    {"Quaternion::LookRotationLH", [](Arguments& in, Results& out) {
        const auto [forward, up] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Quaternion::LookRotationLH(forward, up));
    }},
    {"Quaternion::LookRotationRH", [](Arguments& in, Results& out) {
        const auto [forward, up] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Quaternion::LookRotationRH(forward, up));
    }},
    {"Quaternion::operator==", &Equality<Quaternion>},
    {"Quaternion::operator+", &Operator<Quaternion, '+'>},
    {"Quaternion::operator-", &Operator<Quaternion, '-'>},
    {"Quaternion::operator*", [](Arguments& in, Results& out) {
        const auto [a, b, s] = ReadAll<Quaternion, Quaternion, float>(in);
        // The object product is only compared here and not recorded; the entry for
        // Quaternion::Multiply records it. Written out by hand, this entry can also tie both
        // operators to the static Multiply, which the general Operator template does not do.
        Quaternion product = a;
        product *= b;
        const Quaternion byStatic = Quaternion::Multiply(a, b);
        const Quaternion byOperator = a * b;
        ORVIX_MEMBER_SAME(out, product, byStatic);
        ORVIX_MEMBER_SAME(out, byOperator, byStatic);
        Quaternion self = a;
        self *= self;
        const Quaternion squared = Quaternion::Multiply(a, a);
        ORVIX_MEMBER_SAME(out, self, squared);
        // From here on the operand is a float: this call records a scaled by s and checks the
        // binary operator against the compound one.
        OperatorForm<'*'>(a, s, out);
        const Quaternion left = s * a;
        const Quaternion right = a * s;
        ORVIX_MEMBER_SAME(out, left, right);
    }},
    {"Quaternion::operator/", &Operator<Quaternion, '/', false>},
    {"Quaternion::operator- (negation)", &Negation<Quaternion>},

    // Matrix
    {"Matrix::Matrix (SQTTransform)", [](Arguments& in, Results& out) { out.AddRecord(Matrix(Read<SQTTransform>(in))); }},
    {"Matrix::IsIdentity", [](Arguments& in, Results& out) {
        const Matrix m = Read<Matrix>(in);
        out.Add(m.IsIdentity());
        // A matrix built from arbitrary input is hardly ever an identity, so the test is also run
        // on a default-constructed one. This result does not depend on the input.
        out.Add(Matrix().IsIdentity());
    }},
    {"Matrix::IsNaNOrInf", &NaNOrInf<Matrix>},
    {"Matrix::Multiply", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<Matrix, Matrix>(in);
        const Matrix product = Matrix::Multiply(a, b);
        out.AddRecord(product);
        // The operator and the compound assignment between two matrices are covered here, next to
        // the static product they must match. That is why the entry for operator* further down
        // deals only with a float operand.
        const Matrix byOperator = a * b;
        ORVIX_MEMBER_SAME(out, byOperator, product);
        Matrix compound = a;
        compound *= b;
        ORVIX_MEMBER_SAME(out, compound, product);
        Matrix self = a;
        // An element of a matrix product needs a whole row and a whole column of the factors, so
        // writing results into the object while it is still being read as the operand would
        // corrupt later elements. The static product of a with itself shows what the result has to
        // be.
        self *= self;
        const Matrix squared = Matrix::Multiply(a, a);
        ORVIX_MEMBER_SAME(out, self, squared);
    }},
    {"Matrix::Transpose", [](Arguments& in, Results& out) {
        const Matrix a = Read<Matrix>(in);
        Matrix t = a;
        t.Transpose();
        const Matrix byStatic = Matrix::Transpose(a);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"Matrix::Translation", [](Arguments& in, Results& out) {
        const Vector3 v = Read<Vector3>(in);
        const Matrix m = Matrix::Translation(v);
        const Matrix byFloats = Matrix::Translation(v.X, v.Y, v.Z);
        ORVIX_MEMBER_SAME(out, m, byFloats);
        out.AddRecord(m);
    }},
    {"Matrix::Translate", [](Arguments& in, Results& out) {
        const auto [a, v] = ReadAll<Matrix, Vector3>(in);
        Matrix m = a;
        m.Translate(v);
        Matrix byFloats = a;
        byFloats.Translate(v.X, v.Y, v.Z);
        ORVIX_MEMBER_SAME(out, m, byFloats);
        out.AddRecord(m);
        Matrix own = a;
        // If GetPosition hands out a reference into the matrix, the argument lives inside the
        // object that is being changed. The second form below passes a separate Vector3 copy, and
        // the two must agree.
        own.Translate(own.GetPosition());
        Matrix copy = a;
        copy.Translate(Vector3(a.GetPosition()));
        ORVIX_MEMBER_SAME(out, own, copy);
    }},
    {"Matrix::Scaling", [](Arguments& in, Results& out) {
        const Vector3 v = Read<Vector3>(in);
        const Matrix m = Matrix::Scaling(v);
        const Matrix byFloats = Matrix::Scaling(v.X, v.Y, v.Z);
        const Matrix uniform = Matrix::Scaling(v.X);
        const Matrix uniformByFloats = Matrix::Scaling(v.X, v.X, v.X);
        ORVIX_MEMBER_SAME(out, m, byFloats);
        // The uniform overload is only checked against the three-float one and is not recorded. It
        // uses X alone, so with v = (2, 3, 4) both sides scale by 2 on every axis.
        ORVIX_MEMBER_SAME(out, uniform, uniformByFloats);
        out.AddRecord(m);
    }},
    {"Matrix::Scale", [](Arguments& in, Results& out) {
        const auto [a, v] = ReadAll<Matrix, Vector3>(in);
        Matrix m = a;
        m.Scale(v);
        Matrix byFloats = a;
        byFloats.Scale(v.X, v.Y, v.Z);
        ORVIX_MEMBER_SAME(out, m, byFloats);
        out.AddRecord(m);
        Matrix uniform = a;
        // Y is used here for the uniform factor, and unlike in the Scaling entry the result is
        // also recorded.
        uniform.Scale(v.Y);
        Matrix uniformByFloats = a;
        uniformByFloats.Scale(v.Y, v.Y, v.Y);
        ORVIX_MEMBER_SAME(out, uniform, uniformByFloats);
        out.AddRecord(uniform);
        Matrix own = a;
        // Same idea as translating by the matrix's own position, but with a vector that scaling
        // itself may modify. If a component of 2 were multiplied to 4 and then read again as the
        // factor, the remaining products would use 4 where the copy gives 2.
        own.Scale(own.GetUp());
        Matrix copy = a;
        copy.Scale(Vector3(a.GetUp()));
        ORVIX_MEMBER_SAME(out, own, copy);
    }},
    {"Matrix::RotationX", [](Arguments& in, Results& out) { out.AddRecord(Matrix::RotationX(in.Float())); }},
    {"Matrix::RotationY", [](Arguments& in, Results& out) { out.AddRecord(Matrix::RotationY(in.Float())); }},
    {"Matrix::RotationZ", [](Arguments& in, Results& out) { out.AddRecord(Matrix::RotationZ(in.Float())); }},
    {"Matrix::RotateX", [](Arguments& in, Results& out) {
        const auto [a, angle] = ReadAll<Matrix, float>(in);
        Matrix m = a;
        m.RotateX(angle);
        out.AddRecord(m);
    }},
    {"Matrix::RotateY", [](Arguments& in, Results& out) {
        const auto [a, angle] = ReadAll<Matrix, float>(in);
        Matrix m = a;
        m.RotateY(angle);
        out.AddRecord(m);
    }},
    {"Matrix::RotateZ", [](Arguments& in, Results& out) {
        const auto [a, angle] = ReadAll<Matrix, float>(in);
        Matrix m = a;
        m.RotateZ(angle);
        out.AddRecord(m);
    }},
    {"Matrix::RotationAxis", [](Arguments& in, Results& out) {
        const auto [axis, angle] = ReadAll<Vector3, float>(in);
        out.AddRecord(Matrix::RotationAxis(axis, angle));
    }},
    {"Matrix::RotateAxis", [](Arguments& in, Results& out) {
        const auto [a, axis, angle] = ReadAll<Matrix, Vector3, float>(in);
        Matrix m = a;
        m.RotateAxis(axis, angle);
        out.AddRecord(m);
    }},
    {"Matrix::RotationQuaternion", [](Arguments& in, Results& out) { out.AddRecord(Matrix::RotationQuaternion(Read<Quaternion>(in))); }},
    {"Matrix::RotateQuaternion", [](Arguments& in, Results& out) {
        const auto [a, q] = ReadAll<Matrix, Quaternion>(in);
        Matrix m = a;
        m.RotateQuaternion(q);
        out.AddRecord(m);
    }},
    {"Matrix::RotationYawPitchRoll", [](Arguments& in, Results& out) {
        const auto [yaw, pitch, roll] = ReadAll<float, float, float>(in);
        out.AddRecord(Matrix::RotationYawPitchRoll(yaw, pitch, roll));
    }},
    {"Matrix::RotationEulerAngles", [](Arguments& in, Results& out) {
        const auto [angles, order] = ReadAll<Vector3, RotationOrder>(in);
        const Matrix m = Matrix::RotationEulerAngles(angles, order);
        const Matrix byFloats = Matrix::RotationEulerAngles(angles.X, angles.Y, angles.Z, order);
        ORVIX_MEMBER_SAME(out, m, byFloats);
        out.AddRecord(m);
    }},
    {"Matrix::RotateEulerAngles", [](Arguments& in, Results& out) {
        const auto [a, angles, order] = ReadAll<Matrix, Vector3, RotationOrder>(in);
        Matrix m = a;
        m.RotateEulerAngles(angles, order);
        Matrix byFloats = a;
        byFloats.RotateEulerAngles(angles.X, angles.Y, angles.Z, order);
        ORVIX_MEMBER_SAME(out, m, byFloats);
        out.AddRecord(m);
    }},
    {"Matrix::ToEulerAngles", [](Arguments& in, Results& out) {
        const auto [a, order] = ReadAll<Matrix, RotationOrder>(in);
        bool unique = false;
        const Vector3 e = a.ToEulerAngles(order, &unique);
        out.AddRecord(e);
        out.Add(unique);
        const Vector3 withoutFlag = a.ToEulerAngles(order);
        ORVIX_MEMBER_SAME(out, e, withoutFlag);
    }},
    {"Matrix::ToEulerAnglesAccurate", [](Arguments& in, Results& out) {
        const auto [a, order] = ReadAll<Matrix, RotationOrder>(in);
        bool unique = false;
        // Only the form with the flag is called, and its angles are not compared with those of
        // ToEulerAngles, so the two members are free to differ in their last bits.
        out.AddRecord(a.ToEulerAnglesAccurate(order, &unique));
        out.Add(unique);
    }},
    {"Matrix::Inverse", [](Arguments& in, Results& out) {
        const Matrix a = Read<Matrix>(in);
        // The input can be singular, for instance when the scale has a zero in it. Both forms have
        // to treat that case alike, since whatever they produce is compared bit for bit.
        Matrix m = a;
        m.Inverse();
        const Matrix byStatic = Matrix::Inverse(a);
        ORVIX_MEMBER_SAME(out, m, byStatic);
        out.AddRecord(m);
    }},
    {"Matrix::InverseAffine", [](Arguments& in, Results& out) {
        // The matrix may come from sixteen free elements and so need not be affine. The in-place
        // and static forms must still agree on such input.
        const Matrix a = Read<Matrix>(in);
        Matrix m = a;
        m.InverseAffine();
        const Matrix byStatic = Matrix::InverseAffine(a);
        ORVIX_MEMBER_SAME(out, m, byStatic);
        out.AddRecord(m);
    }},
    {"Matrix::InverseTranspose", [](Arguments& in, Results& out) {
        const Matrix a = Read<Matrix>(in);
        const Matrix m = Matrix::InverseTranspose(a);
        // The combined member has to equal the two steps done one after the other, down to the
        // last bit. A shortcut that rounds differently, though mathematically the same, is
        // reported as a difference.
        const Matrix composed = Matrix::Transpose(Matrix::Inverse(a));
        ORVIX_MEMBER_SAME(out, m, composed);
        out.AddRecord(m);
    }},
    {"Matrix::Determinant", [](Arguments& in, Results& out) { out.Add(Matrix::Determinant(Read<Matrix>(in))); }},
    {"Matrix::DecomposeMatrices", [](Arguments& in, Results& out) {
        const Matrix a = Read<Matrix>(in);
        Matrix scale;
        Matrix rotation;
        Matrix translation;
        a.DecomposeMatrices(&scale, &rotation, &translation);
        out.AddRecord(scale);
        out.AddRecord(rotation);
        out.AddRecord(translation);
        Matrix rotationOnly;
        // Null is passed for the outputs that are not wanted. Leaving them out must not alter the
        // rotation, so an implementation may skip storing the scale but not the work the rotation
        // depends on.
        a.DecomposeMatrices(nullptr, &rotationOnly, nullptr);
        ORVIX_MEMBER_SAME(out, rotationOnly, rotation);
    }},
    {"Matrix::Decompose", [](Arguments& in, Results& out) {
        const Matrix a = Read<Matrix>(in);
        Vector3 scale;
        Quaternion rotation;
        Vector3 translation;
        a.Decompose(&scale, &rotation, &translation);
        out.AddRecord(scale);
        out.AddRecord(rotation);
        out.AddRecord(translation);
        Quaternion rotationOnly;
        // The same check as in DecomposeMatrices, here for the form that returns vectors and a
        // quaternion.
        a.Decompose(nullptr, &rotationOnly, nullptr);
        ORVIX_MEMBER_SAME(out, rotationOnly, rotation);
    }},
    {"Matrix::GetRotationMatrix", [](Arguments& in, Results& out) { out.AddRecord(Read<Matrix>(in).GetRotationMatrix()); }},
    {"Matrix::LookAtLH", [](Arguments& in, Results& out) {
        const auto [eye, target, up] = ReadAll<Vector3, Vector3, Vector3>(in);
        out.AddRecord(Matrix::LookAtLH(eye, target, up));
    }},
    {"Matrix::LookAtRH", [](Arguments& in, Results& out) {
        const auto [eye, target, up] = ReadAll<Vector3, Vector3, Vector3>(in);
        out.AddRecord(Matrix::LookAtRH(eye, target, up));
    }},
    {"Matrix::PerspectiveFovLH", [](Arguments& in, Results& out) {
        // The parameters are unfiltered: the aspect ratio can be zero and the two distances can be
        // equal, which makes the usual projection formulas divide by zero. Infinities and NaN in
        // the resulting matrix are recorded like any other value.
        const auto [fov, aspect, nearZ, farZ] = ReadAll<float, float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovLH(fov, aspect, nearZ, farZ));
    }},
    {"Matrix::PerspectiveFovRH", [](Arguments& in, Results& out) {
        const auto [fov, aspect, nearZ, farZ] = ReadAll<float, float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovRH(fov, aspect, nearZ, farZ));
    }},
    {"Matrix::OrthoLH", [](Arguments& in, Results& out) {
        const auto [width, height, nearZ, farZ] = ReadAll<float, float, float, float>(in);
        out.AddRecord(Matrix::OrthoLH(width, height, nearZ, farZ));
    }},
    {"Matrix::OrthoRH", [](Arguments& in, Results& out) {
        const auto [width, height, nearZ, farZ] = ReadAll<float, float, float, float>(in);
        out.AddRecord(Matrix::OrthoRH(width, height, nearZ, farZ));
    }},
    {"Matrix::PerspectiveFovReversedLH", [](Arguments& in, Results& out) {
        const auto [fov, aspect, nearZ, farZ] = ReadAll<float, float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovReversedLH(fov, aspect, nearZ, farZ));
    }},
    {"Matrix::PerspectiveFovReversedRH", [](Arguments& in, Results& out) {
        const auto [fov, aspect, nearZ, farZ] = ReadAll<float, float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovReversedRH(fov, aspect, nearZ, farZ));
    }},
    {"Matrix::PerspectiveFovInfiniteLH", [](Arguments& in, Results& out) {
        // There is no far distance in the infinite projections, so the four entries of this group
        // read three floats where the finite ones read four.
        const auto [fov, aspect, nearZ] = ReadAll<float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovInfiniteLH(fov, aspect, nearZ));
    }},
    {"Matrix::PerspectiveFovInfiniteRH", [](Arguments& in, Results& out) {
        const auto [fov, aspect, nearZ] = ReadAll<float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovInfiniteRH(fov, aspect, nearZ));
    }},
    {"Matrix::PerspectiveFovInfiniteReversedLH", [](Arguments& in, Results& out) {
        const auto [fov, aspect, nearZ] = ReadAll<float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovInfiniteReversedLH(fov, aspect, nearZ));
    }},
    {"Matrix::PerspectiveFovInfiniteReversedRH", [](Arguments& in, Results& out) {
        const auto [fov, aspect, nearZ] = ReadAll<float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveFovInfiniteReversedRH(fov, aspect, nearZ));
    }},
    {"Matrix::PerspectiveOffCenterLH", [](Arguments& in, Results& out) {
        // The order is left, right, bottom, top, near, far. Here t is the top edge and not an
        // interpolation parameter as in the curve entries, and as all six are floats a swap would
        // compile without complaint.
        const auto [l, r, b, t, nearZ, farZ] = ReadAll<float, float, float, float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveOffCenterLH(l, r, b, t, nearZ, farZ));
    }},
    {"Matrix::PerspectiveOffCenterRH", [](Arguments& in, Results& out) {
        const auto [l, r, b, t, nearZ, farZ] = ReadAll<float, float, float, float, float, float>(in);
        out.AddRecord(Matrix::PerspectiveOffCenterRH(l, r, b, t, nearZ, farZ));
    }},
    {"Matrix::OrthoOffCenterLH", [](Arguments& in, Results& out) {
        const auto [l, r, b, t, nearZ, farZ] = ReadAll<float, float, float, float, float, float>(in);
        out.AddRecord(Matrix::OrthoOffCenterLH(l, r, b, t, nearZ, farZ));
    }},
    {"Matrix::OrthoOffCenterRH", [](Arguments& in, Results& out) {
        const auto [l, r, b, t, nearZ, farZ] = ReadAll<float, float, float, float, float, float>(in);
        out.AddRecord(Matrix::OrthoOffCenterRH(l, r, b, t, nearZ, farZ));
    }},
    {"Matrix::Reflection", [](Arguments& in, Results& out) { out.AddRecord(Matrix::Reflection(Read<Plane>(in))); }},
    {"Matrix::AffineTransformation", [](Arguments& in, Results& out) {
        // Three of the four arguments have the type Vector3, so their order in the read list has
        // to be kept in step with the call by hand.
        const auto [scaling, center, rotation, translation] = ReadAll<Vector3, Vector3, Quaternion, Vector3>(in);
        out.AddRecord(Matrix::AffineTransformation(scaling, center, rotation, translation));
    }},
    {"Matrix::operator==", &Equality<Matrix>},
    {"Matrix::operator+", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<Matrix, Matrix>(in);
        // OperatorForm is called directly because this entry has a matrix operand only. The
        // general Operator template would also instantiate the form with a float.
        OperatorForm<'+'>(a, b, out);
    }},
    {"Matrix::operator-", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<Matrix, Matrix>(in);
        OperatorForm<'-'>(a, b, out);
    }},
    {"Matrix::operator* (float)", [](Arguments& in, Results& out) {
        const auto [a, s] = ReadAll<Matrix, float>(in);
        OperatorForm<'*'>(a, s, out);
        const Matrix left = s * a;
        const Matrix right = a * s;
        ORVIX_MEMBER_SAME(out, left, right);
    }},

    // Plane
    {"Plane::Plane (three points)", [](Arguments& in, Results& out) {
        const auto [a, b, c] = ReadAll<Vector3, Vector3, Vector3>(in);
        out.AddRecord(Plane(a, b, c));
    }},
    {"Plane::Plane (point, normal)", [](Arguments& in, Results& out) {
        const auto [point, normal] = ReadAll<Vector3, Vector3>(in);
        out.AddRecord(Plane(point, normal));
    }},
    {"Plane::Dot", [](Arguments& in, Results& out) {
        const auto [p, v] = ReadAll<Plane, Vector4>(in);
        out.Add(Plane::Dot(p, v));
    }},
    {"Plane::DotCoord", [](Arguments& in, Results& out) {
        const auto [p, v] = ReadAll<Plane, Vector3>(in);
        out.Add(Plane::DotCoord(p, v));
    }},
    {"Plane::DotNormal", [](Arguments& in, Results& out) {
        const auto [p, v] = ReadAll<Plane, Vector3>(in);
        out.Add(Plane::DotNormal(p, v));
    }},
    {"Plane::CheckInside", [](Arguments& in, Results& out) {
        const auto [p, v, radius] = ReadAll<Plane, Vector3, float>(in);
        // Both overloads are called on the same plane and point, first without and then with a
        // radius. The radius can be negative, and the two answers are recorded separately without
        // being compared.
        out.Add(p.CheckInside(v));
        out.Add(p.CheckInside(v, radius));
    }},
    {"Plane::Intersects", [](Arguments& in, Results& out) {
        const auto [p, start, end] = ReadAll<Plane, Vector3, Vector3>(in);
        Vector3 hit;
        out.Add(p.Intersects(start, end, &hit));
        out.AddRecord(hit);
        // The hit point is an optional output, so the test is run again with a null pointer. Its
        // answer is recorded as a further word and not checked against the first one here.
        out.Add(p.Intersects(start, end, nullptr));
    }},
    {"Plane::IntersectsRay", [](Arguments& in, Results& out) {
        const auto [p, origin, direction] = ReadAll<Plane, Vector3, Vector3>(in);
        // The 7 is a recognizable starting value. If the call leaves t alone when there is no hit,
        // the record holds 7 and not leftover memory, so the output stays the same from run to
        // run. The other ray and segment entries start their outputs in the same way.
        float t = 7.0f;
        out.Add(p.IntersectsRay(origin, direction, &t));
        out.Add(t);
        out.Add(p.IntersectsRay(origin, direction, nullptr));
    }},
    {"Plane::IntersectsSegment", [](Arguments& in, Results& out) {
        const auto [p, start, end] = ReadAll<Plane, Vector3, Vector3>(in);
        float u = 7.0f;
        out.Add(p.IntersectsSegment(start, end, &u));
        out.Add(u);
        out.Add(p.IntersectsSegment(start, end, nullptr));
    }},
    {"Plane::Normalize", [](Arguments& in, Results& out) {
        const Plane p = Read<Plane>(in);
        Plane n = p;
        n.Normalize();
        const Plane byStatic = Plane::Normalize(p);
        ORVIX_MEMBER_SAME(out, n, byStatic);
        out.AddRecord(n);
    }},
    {"Plane::Transform", [](Arguments& in, Results& out) {
        const auto [p, m] = ReadAll<Plane, Matrix>(in);
        Plane t = p;
        t.Transform(m);
        const Plane byStatic = Plane::Transform(p, m);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"Plane::FrustumPlanes", [](Arguments& in, Results& out) { out.AddRecord(Plane::FrustumPlanes(Read<Matrix>(in))); }},
    {"Plane::operator- (negation)", &Negation<Plane>},

    // SQTTransform
    {"SQTTransform::TransformPoint", [](Arguments& in, Results& out) {
        const auto [t, p] = ReadAll<SQTTransform, Vector3>(in);
        out.AddRecord(SQTTransform::TransformPoint(t, p));
    }},
    {"SQTTransform::Compose", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<SQTTransform, SQTTransform>(in);
        // Composition of transforms depends on the order of the operands, so a and b must be
        // passed on in the order they were read.
        out.AddRecord(SQTTransform::Compose(a, b));
    }},
    {"SQTTransform::Inverse", [](Arguments& in, Results& out) { out.AddRecord(SQTTransform::Inverse(Read<SQTTransform>(in))); }},
    {"SQTTransform::Blend", [](Arguments& in, Results& out) {
        const auto [a, b, t] = ReadAll<SQTTransform, SQTTransform, float>(in);
        out.AddRecord(SQTTransform::Blend(a, b, t));
    }},

    // BoundingBox
    {"BoundingBox::FromPoints", [](Arguments& in, Results& out) {
        const Points p = ReadPoints(in);
        // The count can be zero, so what the library returns for an empty set of points is part of
        // the recorded results. The pointer is valid even then, as it refers to the array inside
        // p.
        out.AddRecord(BoundingBox::FromPoints(p.values, p.count));
    }},
    {"BoundingBox::FromSphere", [](Arguments& in, Results& out) { out.AddRecord(BoundingBox::FromSphere(Read<BoundingSphere>(in))); }},
    {"BoundingBox::Merge", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<BoundingBox, BoundingBox>(in);
        out.AddRecord(BoundingBox::Merge(a, b));
    }},
    {"BoundingBox::GetCenter", [](Arguments& in, Results& out) { out.AddRecord(Read<BoundingBox>(in).GetCenter()); }},
    {"BoundingBox::GetExtents", [](Arguments& in, Results& out) { out.AddRecord(Read<BoundingBox>(in).GetExtents()); }},
    {"BoundingBox::IsEmpty", [](Arguments& in, Results& out) { out.Add(Read<BoundingBox>(in).IsEmpty()); }},
    {"BoundingBox::Contains", [](Arguments& in, Results& out) {
        const auto [box, point, other] = ReadAll<BoundingBox, Vector3, BoundingBox>(in);
        // The two overloads take a point and another box. Each answer goes out as a word of its
        // own, so a change in one cannot be hidden by the other.
        out.Add(box.Contains(point));
        out.Add(box.Contains(other));
    }},
    {"BoundingBox::Intersects", [](Arguments& in, Results& out) {
        const auto [box, other, sphere] = ReadAll<BoundingBox, BoundingBox, BoundingSphere>(in);
        out.Add(box.Intersects(other));
        out.Add(box.Intersects(sphere));
    }},
    {"BoundingBox::Transform", [](Arguments& in, Results& out) {
        const auto [box, m] = ReadAll<BoundingBox, Matrix>(in);
        BoundingBox t = box;
        t.Transform(m);
        const BoundingBox byStatic = BoundingBox::Transform(box, m);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"BoundingBox::Classify", [](Arguments& in, Results& out) {
        const BoundingBox box = Read<BoundingBox>(in);
        // The planes are read in a statement of their own, after the box, because ReadPlanes
        // chooses its own number of reads and has no Reader specialization that ReadAll could use.
        const Planes planes = ReadPlanes(in);
        // The enumeration value is cast to int to select the int overload of Add. The record
        // therefore depends on the numeric values of the enumerators, and renumbering them changes
        // the output.
        out.Add(static_cast<int>(box.Classify(planes.values.data(), planes.count)));
    }},
    {"BoundingBox::IntersectsRay", [](Arguments& in, Results& out) {
        const auto [box, origin, direction] = ReadAll<BoundingBox, Vector3, Vector3>(in);
        float t = 7.0f;
        out.Add(box.IntersectsRay(origin, direction, &t));
        out.Add(t);
        out.Add(box.IntersectsRay(origin, direction, nullptr));
    }},

    // BoundingSphere
    {"BoundingSphere::FromPoints", [](Arguments& in, Results& out) {
        const Points p = ReadPoints(in);
        out.AddRecord(BoundingSphere::FromPoints(p.values, p.count));
    }},
    {"BoundingSphere::FromBox", [](Arguments& in, Results& out) { out.AddRecord(BoundingSphere::FromBox(Read<BoundingBox>(in))); }},
    {"BoundingSphere::Merge", [](Arguments& in, Results& out) {
        const auto [a, b] = ReadAll<BoundingSphere, BoundingSphere>(in);
        out.AddRecord(BoundingSphere::Merge(a, b));
    }},
    {"BoundingSphere::Contains", [](Arguments& in, Results& out) {
        const auto [sphere, point, other] = ReadAll<BoundingSphere, Vector3, BoundingSphere>(in);
        out.Add(sphere.Contains(point));
        out.Add(sphere.Contains(other));
    }},
    {"BoundingSphere::Intersects", [](Arguments& in, Results& out) {
        const auto [sphere, other, box] = ReadAll<BoundingSphere, BoundingSphere, BoundingBox>(in);
        // This is the sphere's side of a test that BoundingBox::Intersects also offers. The two
        // directions are recorded in separate entries, and neither is checked against the other.
        out.Add(sphere.Intersects(other));
        out.Add(sphere.Intersects(box));
    }},
    {"BoundingSphere::Transform", [](Arguments& in, Results& out) {
        const auto [sphere, m] = ReadAll<BoundingSphere, Matrix>(in);
        BoundingSphere t = sphere;
        t.Transform(m);
        const BoundingSphere byStatic = BoundingSphere::Transform(sphere, m);
        ORVIX_MEMBER_SAME(out, t, byStatic);
        out.AddRecord(t);
    }},
    {"BoundingSphere::Classify", [](Arguments& in, Results& out) {
        const BoundingSphere sphere = Read<BoundingSphere>(in);
        const Planes planes = ReadPlanes(in);
        // As for the box, the plane list may be empty, and the class goes out as its integer
        // value.
        out.Add(static_cast<int>(sphere.Classify(planes.values.data(), planes.count)));
    }},
    {"BoundingSphere::IntersectsRay", [](Arguments& in, Results& out) {
        const auto [sphere, origin, direction] = ReadAll<BoundingSphere, Vector3, Vector3>(in);
        float t = 7.0f;
        out.Add(sphere.IntersectsRay(origin, direction, &t));
        out.Add(t);
        out.Add(sphere.IntersectsRay(origin, direction, nullptr));
    }},

    // Triangle
    {"Triangle::IntersectsRay", [](Arguments& in, Results& out) {
        const auto [triangle, origin, direction] = ReadAll<Triangle, Vector3, Vector3>(in);
        // Runs the same ray twice, first accepting both faces and then only the front one, so a
        // triangle hit from behind can give different answers in the two passes.
        for (const bool frontOnly : {false, true}) {
            // Declared inside the loop so that each pass starts from 7 again. Declared outside, a
            // distance of 2 found in the first pass could still be there after a miss in the
            // second and be recorded as if it belonged to it.
            float t = 7.0f;
            out.Add(triangle.IntersectsRay(origin, direction, frontOnly, &t));
            out.Add(t);
            out.Add(triangle.IntersectsRay(origin, direction, frontOnly, nullptr));
        }
    }},
};
// clang-format on

constexpr std::size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

} // namespace Orvix::members
