// The members of Vector2, Vector3 and Vector4 (see MemberCalls.h).
#include "MemberCallsShared.h"

namespace Orvix::fuzz {

// These functions turn fuzzer input into vectors, call the vector members on them and record the
// results in a sink. Each one first reads two vectors and a float, then lets the remainder of
// which pick one group of calls, and some groups read further operands. ORVIX_FUZZ_SAME compares
// two routes to one result inside a build, such as an in-place form and its static form. What goes
// into the sink is compared by position between two builds, so the order and number of records
// must depend on the input alone.
void Vector2Calls(Input& in, Sink& sink, unsigned which)
{
    const Vector2 a = ReadVector2(in);
    const Vector2 b = ReadVector2(in);
    const float s = in.Float();
    // Remainders 4 to 7 have no case of their own and fall to default, so the matrix group takes
    // half of the selector's remainders: which = 13 gives 5 and lands there.
    switch (which % 8) {
    case 0: {
        Vector2 n = a;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Vector2::Normalize(a));
        // One record stands for both forms, since the line above has already required them to be
        // equal.
        sink.AddRecord(n);
        sink.Add(a.GetLength());
        sink.Add(a.GetLengthSquared());
        sink.Add(Vector2::Dot(a, b));
        sink.Add(a.IsNaNOrInf());
        sink.Add(a == b);
        sink.Add(a != b);
        break;
    }
    case 1: {
        CompoundCalls(a, b, s, sink);
        Vector2 self = a;
        self += self; // the argument is the object itself
        Vector2 copy = a;
        copy += a;
        // The copy is added to a separate operand, so it shows the result without aliasing. If +=
        // read a component of its argument after overwriting it, only self would differ; with X =
        // 3 both must hold 6.
        ORVIX_FUZZ_SAME(self, copy);
        break;
    }
    case 2:
        OperatorCalls(a, b, s, sink);
        VectorProductCalls(a, b);
        sink.Add(Vector2::Distance(a, b));
        sink.Add(Vector2::DistanceSquared(a, b));
        sink.AddRecord(Vector2::Min(a, b));
        sink.AddRecord(Vector2::Max(a, b));
        sink.AddRecord(Vector2::Lerp(a, b, s));
        break;
    case 3: {
        // The two extra control vectors are read only in this group, after the shared operands, so
        // the other groups spend no input on them.
        const Vector2 c = ReadVector2(in);
        const Vector2 d = ReadVector2(in);
        sink.AddRecord(Vector2::Hermite(a, b, c, d, s));
        sink.AddRecord(Vector2::CatmullRom(a, b, c, d, s));
        break;
    }
    default: {
        const Matrix m = ReadMatrix(in);
        Vector2 t = a;
        t.TransformCoord(m);
        ORVIX_FUZZ_SAME(t, Vector2::TransformCoord(a, m));
        sink.AddRecord(t);
        sink.AddRecord(Vector2::Transform(a, m));
        break;
    }
    }
}

void Vector3Calls(Input& in, Sink& sink, unsigned which)
{
    const Vector3 a = ReadVector3(in);
    const Vector3 b = ReadVector3(in);
    const float s = in.Float();
    // Remainders 6 to 9 share the default group, which gives the projections four of the ten
    // remainders.
    switch (which % 10) {
    case 0: {
        Vector3 n = a;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Vector3::Normalize(a));
        // The overload taking three floats must agree with the one taking a vector, down to the
        // same result for the same components.
        ORVIX_FUZZ_SAME(n, Vector3::Normalize(a.X, a.Y, a.Z));
        sink.AddRecord(n);
        sink.Add(a.GetLength());
        sink.Add(a.GetLengthSquared());
        sink.Add(Vector3::Dot(a, b));
        sink.Add(a.IsNaNOrInf());
        sink.Add(a == b);
        sink.Add(a != b);
        ORVIX_FUZZ_SAME(a.GetXY(), Vector2(a.X, a.Y));
        // Taking the vector apart and joining it again must give back a, so neither GetXY nor the
        // joining constructor may alter or swap a component.
        ORVIX_FUZZ_SAME(Vector3(a.GetXY(), a.Z), a);
        Vector3 set;
        set.Set(a.X, a.Y, a.Z);
        ORVIX_FUZZ_SAME(set, a);
        break;
    }
    case 1: {
        CompoundCalls(a, b, s, sink);
        Vector3 self = a;
        // The argument is the object itself, as with += in Vector2Calls; the copy below multiplies
        // by an untouched a to give the expected value.
        self *= self;
        Vector3 copy = a;
        copy *= a;
        ORVIX_FUZZ_SAME(self, copy);
        break;
    }
    case 2:
        OperatorCalls(a, b, s, sink);
        VectorProductCalls(a, b);
        sink.Add(Vector3::Distance(a, b));
        sink.Add(Vector3::DistanceSquared(a, b));
        sink.AddRecord(Vector3::Cross(a, b));
        sink.AddRecord(Vector3::Min(a, b));
        sink.AddRecord(Vector3::Max(a, b));
        sink.AddRecord(Vector3::Lerp(a, b, s));
        sink.AddRecord(Vector3::Reflect(a, b));
        sink.AddRecord(Vector3::Slide(a, b));
        break;
    case 3: {
        const Vector3 c = ReadVector3(in);
        const Vector3 d = ReadVector3(in);
        sink.AddRecord(Vector3::Hermite(a, b, c, d, s));
        sink.AddRecord(Vector3::CatmullRom(a, b, c, d, s));
        Vector3 clamped = a;
        // The bounds come straight from the input and are not sorted, so b may exceed c on some
        // axis. The result is only recorded here, which leaves the comparison of that case to the
        // two builds.
        clamped.Clamp(b, c);
        sink.AddRecord(clamped);
        break;
    }
    case 4: {
        const Quaternion q = ReadQuaternion(in);
        sink.AddRecord(Vector3::Transform(a, q));
        break;
    }
    case 5: {
        const Matrix m = ReadMatrix(in);
        Vector3 t = a;
        t.TransformCoord(m);
        ORVIX_FUZZ_SAME(t, Vector3::TransformCoord(a, m));
        sink.AddRecord(t);
        sink.AddRecord(Vector3::Transform(a, m));
        // A fresh copy of a is needed because t has already been transformed.
        Vector3 n = a;
        n.TransformNormal(m);
        ORVIX_FUZZ_SAME(n, Vector3::TransformNormal(a, m));
        sink.AddRecord(n);
        break;
    }
    default: {
        const Matrix m = ReadMatrix(in);
        // The four components serve as the four viewport arguments in the order X, Y, Z, W; they
        // are not a position.
        const Vector4 vp = ReadVector4(in);
        const float minZ = in.Float();
        const float maxZ = in.Float();
        const Vector3 p = Vector3::Project(a, m, vp.X, vp.Y, vp.Z, vp.W, minZ, maxZ);
        // Unproject starts from a again and not from p, so this is no round trip and u is not
        // expected to equal a.
        const Vector3 u = Vector3::Unproject(a, m, vp.X, vp.Y, vp.Z, vp.W, minZ, maxZ);
        sink.AddRecord(p);
        sink.AddRecord(u);
        break;
    }
    }
}

void Vector4Calls(Input& in, Sink& sink, unsigned which)
{
    const Vector4 a = ReadVector4(in);
    const Vector4 b = ReadVector4(in);
    const float s = in.Float();
    // Remainders 4 and 5 both reach the default group.
    switch (which % 6) {
    case 0:
        sink.AddRecord(Vector4::Normalize(a));
        sink.Add(a.GetLength());
        sink.Add(a.GetLengthSquared());
        sink.Add(Vector4::Dot(a, b));
        sink.Add(a.IsNaNOrInf());
        sink.Add(a == b);
        ORVIX_FUZZ_SAME(a.GetXYZ(), Vector3(a.X, a.Y, a.Z));
        ORVIX_FUZZ_SAME(a.GetXY(), Vector2(a.X, a.Y));
        // Both ways of splitting the vector, three components plus one and two plus two floats,
        // must rebuild a exactly.
        ORVIX_FUZZ_SAME(Vector4(a.GetXYZ(), a.W), a);
        ORVIX_FUZZ_SAME(Vector4(a.GetXY(), a.Z, a.W), a);
        break;
    case 1: {
        CompoundCalls(a, b, s, sink);
        OperatorCalls(a, b, s, sink);
        VectorProductCalls(a, b);
        break;
    }
    case 2: {
        const float t = in.Float();
        Vector4 c1 = a;
        c1.Clamp(s, t);
        Vector4 c2 = a;
        // Clamping to two floats must equal clamping to vectors that repeat those floats in each
        // component. Since s and t are not ordered, the two forms must also agree when the lower
        // bound is above the upper one.
        c2.Clamp(Vector4(s, s, s, s), Vector4(t, t, t, t));
        ORVIX_FUZZ_SAME(c1, c2);
        sink.AddRecord(c1);
        sink.AddRecord(Vector4::Min(a, b));
        sink.AddRecord(Vector4::Max(a, b));
        sink.AddRecord(Vector4::Lerp(a, b, s));
        break;
    }
    case 3: {
        const Vector4 c = ReadVector4(in);
        const Vector4 d = ReadVector4(in);
        sink.AddRecord(Vector4::Hermite(a, b, c, d, s));
        sink.AddRecord(Vector4::CatmullRom(a, b, c, d, s));
        break;
    }
    default:
        // The matrix can be read inside the call because it is the only read there; with two reads
        // among the arguments their order would be unspecified.
        sink.AddRecord(Vector4::Transform(a, ReadMatrix(in)));
        break;
    }
}

} // namespace Orvix::fuzz
