// The members of Quaternion (see MemberCalls.h).
#include "MemberCallsShared.h"

namespace Orvix::fuzz {

// Reads two quaternions and a float for every variant, then which modulo 8 picks the group;
// remainders 6 and 7 share the default, so conversion to axis and angle and to Euler angles comes
// up for two values out of eight. In-place members run on copies of a and are held to the static
// forms bit for bit where both are called, and results go to sink for comparison with the other
// build.
void QuaternionCalls(Input& in, Sink& sink, unsigned which)
{
    const Quaternion a = ReadQuaternion(in);
    const Quaternion b = ReadQuaternion(in);
    const float s = in.Float();
    switch (which % 8) {
    case 0: {
        Quaternion n = a;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Quaternion::Normalize(a));
        sink.AddRecord(n);
        sink.Add(a.GetLength());
        sink.Add(a.GetLengthSquared());
        sink.Add(Quaternion::Dot(a, b));
        sink.Add(a.IsNaNOrInf());
        sink.Add(a.IsIdentity());
        sink.Add(a == b);
        sink.AddRecord(Quaternion::Conjugate(a));
        sink.AddRecord(Quaternion::Inverse(a));
        break;
    }
    case 1: {
        const Quaternion product = Quaternion::Multiply(a, b);
        Quaternion m1 = a;
        m1.Multiply(b);
        Quaternion m2 = a;
        m2 *= b;
        ORVIX_FUZZ_SAME(m1, product);
        ORVIX_FUZZ_SAME(m2, product);
        Quaternion self = a;
        // The argument is the object being overwritten: its components must all be read before the
        // first is stored, or the later ones would mix old and new values.
        self.Multiply(self);
        ORVIX_FUZZ_SAME(self, Quaternion::Multiply(a, a));
        Quaternion self2 = a;
        self2 *= self2;
        ORVIX_FUZZ_SAME(self2, Quaternion::Multiply(a, a));
        sink.AddRecord(product);
        // Multiplying by b was covered above, where it is the quaternion product, so this array
        // holds the sum, the difference and the scalar forms.
        Quaternion r[6] = {a, a, a, a, a, a};
        r[0] += b;
        r[1] -= b;
        r[2] += s;
        r[3] -= s;
        r[4] *= s;
        r[5] /= s;
        for (const Quaternion& q : r) {
            sink.AddRecord(q);
        }
        OperatorCalls(a, b, s, sink);
        // OperatorCalls recorded a * b without checking it; here it is tied to Multiply.
        ORVIX_FUZZ_SAME(a * b, product);
        break;
    }
    case 2: {
        const Vector3 axis = ReadVector3(in);
        const Quaternion r = Quaternion::RotationAxis(axis, s);
        ORVIX_FUZZ_SAME(r, Quaternion(axis, s));
        Quaternion turned = a;
        turned.RotateAxis(axis, s);
        // The new rotation goes on the right of the product, and the order matters because
        // quaternion multiplication does not commute.
        ORVIX_FUZZ_SAME(turned, Quaternion::Multiply(a, r));
        sink.AddRecord(r);
        sink.AddRecord(turned);
        break;
    }
    case 3: {
        Quaternion x = a;
        x.RotateX(s);
        Quaternion y = a;
        y.RotateY(s);
        Quaternion z = a;
        z.RotateZ(s);
        sink.AddRecord(x);
        sink.AddRecord(y);
        sink.AddRecord(z);
        break;
    }
    case 4: {
        const Vector3 angles = ReadVector3(in);
        sink.AddRecord(Quaternion::RotationYawPitchRoll(angles.X, angles.Y, angles.Z));
        sink.AddRecord(Quaternion::RotationEulerAngles(angles, ReadOrder(in)));
        sink.AddRecord(Quaternion::RotationMatrix(ReadMatrix(in)));
        const Vector3 from = ReadVector3(in);
        const Vector3 to = ReadVector3(in);
        sink.AddRecord(Quaternion::FromTo(from, to));
        sink.AddRecord(Quaternion::LookRotationLH(from, to));
        sink.AddRecord(Quaternion::LookRotationRH(from, to));
        break;
    }
    case 5:
        sink.AddRecord(Quaternion::Slerp(a, b, s));
        break;
    default: {
        // Both outputs start from the same values as in the single-output calls below, so even an
        // output left unwritten compares equal.
        Vector3 axis(7.0f, 7.0f, 7.0f);
        float angle = 7.0f;
        a.ToAxisAngle(&axis, &angle);
        Vector3 axisOnly(7.0f, 7.0f, 7.0f);
        a.ToAxisAngle(&axisOnly, nullptr);
        float angleOnly = 7.0f;
        a.ToAxisAngle(nullptr, &angleOnly);
        a.ToAxisAngle(nullptr, nullptr);
        ORVIX_FUZZ_SAME(axis, axisOnly);
        ORVIX_FUZZ_SAME(angle, angleOnly);
        sink.AddRecord(axis);
        sink.Add(angle);
        const RotationOrder order = ReadOrder(in);
        bool unique = true;
        const Vector3 e = a.ToEulerAngles(order, &unique);
        ORVIX_FUZZ_SAME(e, a.ToEulerAngles(order));
        sink.AddRecord(e);
        sink.Add(unique);
        break;
    }
    }
}

} // namespace Orvix::fuzz
