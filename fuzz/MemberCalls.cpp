// The member calls of members_fuzzer.cpp (see MemberCalls.h). Built once as is and once
// with -DOrvix=OrvixScalar -DORVIX_MATH_NO_SIMD, together with a copy of the library's
// sources built the same way.
#include "MemberCalls.h"

#include <OrvixMath/OrvixMath.h>

namespace Orvix::fuzz {

namespace {

using OrvixFuzz::Input;
using OrvixFuzz::Sink;

Vector2 ReadVector2(Input& in)
{
    const float x = in.Float();
    return Vector2(x, in.Float());
}
Vector3 ReadVector3(Input& in)
{
    const float x = in.Float();
    const float y = in.Float();
    return Vector3(x, y, in.Float());
}
Vector4 ReadVector4(Input& in)
{
    const float x = in.Float();
    const float y = in.Float();
    const float z = in.Float();
    return Vector4(x, y, z, in.Float());
}
Quaternion ReadQuaternion(Input& in)
{
    const Vector4 v = ReadVector4(in);
    return Quaternion(v.X, v.Y, v.Z, v.W);
}
Plane ReadPlane(Input& in)
{
    const Vector4 v = ReadVector4(in);
    return Plane(v.X, v.Y, v.Z, v.W);
}
// Either sixteen free elements or a built transform (the matrices users mostly have).
Matrix ReadMatrix(Input& in)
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
RotationOrder ReadOrder(Input& in)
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

void Vector2Calls(Input& in, Sink& sink, unsigned which)
{
    const Vector2 a = ReadVector2(in);
    const Vector2 b = ReadVector2(in);
    const float s = in.Float();
    switch (which % 8) {
    case 0: {
        Vector2 n = a;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Vector2::Normalize(a));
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
    switch (which % 10) {
    case 0: {
        Vector3 n = a;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Vector3::Normalize(a));
        ORVIX_FUZZ_SAME(n, Vector3::Normalize(a.X, a.Y, a.Z));
        sink.AddRecord(n);
        sink.Add(a.GetLength());
        sink.Add(a.GetLengthSquared());
        sink.Add(Vector3::Dot(a, b));
        sink.Add(a.IsNaNOrInf());
        sink.Add(a == b);
        sink.Add(a != b);
        ORVIX_FUZZ_SAME(a.GetXY(), Vector2(a.X, a.Y));
        ORVIX_FUZZ_SAME(Vector3(a.GetXY(), a.Z), a);
        Vector3 set;
        set.Set(a.X, a.Y, a.Z);
        ORVIX_FUZZ_SAME(set, a);
        break;
    }
    case 1: {
        CompoundCalls(a, b, s, sink);
        Vector3 self = a;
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
        Vector3 n = a;
        n.TransformNormal(m);
        ORVIX_FUZZ_SAME(n, Vector3::TransformNormal(a, m));
        sink.AddRecord(n);
        break;
    }
    default: {
        const Matrix m = ReadMatrix(in);
        const Vector4 vp = ReadVector4(in);
        const float minZ = in.Float();
        const float maxZ = in.Float();
        const Vector3 p = Vector3::Project(a, m, vp.X, vp.Y, vp.Z, vp.W, minZ, maxZ);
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
        sink.AddRecord(Vector4::Transform(a, ReadMatrix(in)));
        break;
    }
}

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
        self.Multiply(self);
        ORVIX_FUZZ_SAME(self, Quaternion::Multiply(a, a));
        Quaternion self2 = a;
        self2 *= self2;
        ORVIX_FUZZ_SAME(self2, Quaternion::Multiply(a, a));
        sink.AddRecord(product);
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
        ORVIX_FUZZ_SAME(a * b, product);
        break;
    }
    case 2: {
        const Vector3 axis = ReadVector3(in);
        const Quaternion r = Quaternion::RotationAxis(axis, s);
        ORVIX_FUZZ_SAME(r, Quaternion(axis, s));
        Quaternion turned = a;
        turned.RotateAxis(axis, s);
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

void MatrixCalls(Input& in, Sink& sink, unsigned which)
{
    const Matrix a = ReadMatrix(in);
    switch (which % 12) {
    case 0: {
        const Matrix b = ReadMatrix(in);
        const Matrix product = Matrix::Multiply(a, b);
        Matrix m = a;
        m *= b;
        ORVIX_FUZZ_SAME(m, product);
        ORVIX_FUZZ_SAME(a * b, product);
        Matrix self = a;
        self *= self;
        ORVIX_FUZZ_SAME(self, Matrix::Multiply(a, a));
        sink.AddRecord(product);
        sink.Add(a == b);
        sink.Add(a != b);
        sink.Add(a.IsIdentity());
        sink.Add(a.IsNaNOrInf());
        break;
    }
    case 1: {
        Matrix t = a;
        t.Transpose();
        ORVIX_FUZZ_SAME(t, Matrix::Transpose(a));
        Matrix i = a;
        i.Inverse();
        ORVIX_FUZZ_SAME(i, Matrix::Inverse(a));
        sink.AddRecord(t);
        sink.AddRecord(i);
        sink.AddRecord(a.GetRotationMatrix());
        for (int r = 0; r < 4; ++r) {
            Matrix copy = a;
            copy.SetRow(r, a.GetRow(r));
            ORVIX_FUZZ_SAME(copy, a);
        }
        const Matrix byRows(a.GetRow(0), a.GetRow(1), a.GetRow(2), a.GetRow(3));
        ORVIX_FUZZ_SAME(byRows, a);
        Matrix set;
        set.Set(a.M11, a.M12, a.M13, a.M14, a.M21, a.M22, a.M23, a.M24, a.M31, a.M32, a.M33,
                a.M34, a.M41, a.M42, a.M43, a.M44);
        ORVIX_FUZZ_SAME(set, a);
        ORVIX_FUZZ_SAME(a.GetRight(), Vector3(a.M11, a.M12, a.M13));
        ORVIX_FUZZ_SAME(Matrix(a.data()), a);
        for (std::size_t r = 0; r < 4; ++r) {
            ORVIX_FUZZ_SAME(a[r], a.GetRow(static_cast<int>(r)));
        }
        sink.Add(Matrix::Determinant(a));
        ORVIX_FUZZ_SAME(a.GetPosition(), Vector3(a.M41, a.M42, a.M43));
        break;
    }
    case 2: {
        const Vector3 v = ReadVector3(in);
        ORVIX_FUZZ_SAME(Matrix::Translation(v), Matrix::Translation(v.X, v.Y, v.Z));
        ORVIX_FUZZ_SAME(Matrix::Scaling(v), Matrix::Scaling(v.X, v.Y, v.Z));
        ORVIX_FUZZ_SAME(Matrix::Scaling(v.X), Matrix::Scaling(v.X, v.X, v.X));
        Matrix t1 = a;
        t1.Translate(v);
        Matrix t2 = a;
        t2.Translate(v.X, v.Y, v.Z);
        ORVIX_FUZZ_SAME(t1, t2);
        Matrix t3 = a;
        t3.Translate(t3.GetPosition()); // a view of the matrix itself
        Matrix t4 = a;
        t4.Translate(Vector3(a.M41, a.M42, a.M43));
        ORVIX_FUZZ_SAME(t3, t4);
        Matrix s1 = a;
        s1.Scale(v);
        Matrix s2 = a;
        s2.Scale(v.X, v.Y, v.Z);
        ORVIX_FUZZ_SAME(s1, s2);
        Matrix s3 = a;
        s3.Scale(v.X);
        Matrix s4 = a;
        s4.Scale(v.X, v.X, v.X);
        ORVIX_FUZZ_SAME(s3, s4);
        Matrix s5 = a;
        s5.Scale(s5.GetUp());
        Matrix s6 = a;
        s6.Scale(Vector3(a.M21, a.M22, a.M23));
        ORVIX_FUZZ_SAME(s5, s6);
        sink.AddRecord(Matrix::Translation(v));
        sink.AddRecord(Matrix::Scaling(v));
        sink.AddRecord(t1);
        sink.AddRecord(s1);
        break;
    }
    case 3: {
        const float angle = in.Float();
        Matrix x = a;
        x.RotateX(angle);
        Matrix y = a;
        y.RotateY(angle);
        Matrix z = a;
        z.RotateZ(angle);
        sink.AddRecord(Matrix::RotationX(angle));
        sink.AddRecord(Matrix::RotationY(angle));
        sink.AddRecord(Matrix::RotationZ(angle));
        sink.AddRecord(x);
        sink.AddRecord(y);
        sink.AddRecord(z);
        break;
    }
    case 4: {
        const Vector3 axis = ReadVector3(in);
        const float angle = in.Float();
        Matrix r = a;
        r.RotateAxis(axis, angle);
        Matrix view = a;
        view.RotateAxis(view.GetFront(), angle);
        Matrix copy = a;
        copy.RotateAxis(Vector3(a.M31, a.M32, a.M33), angle);
        ORVIX_FUZZ_SAME(view, copy);
        sink.AddRecord(Matrix::RotationAxis(axis, angle));
        sink.AddRecord(r);
        break;
    }
    case 5: {
        const Quaternion q = ReadQuaternion(in);
        Matrix r = a;
        r.RotateQuaternion(q);
        sink.AddRecord(Matrix::RotationQuaternion(q));
        sink.AddRecord(r);
        const Vector3 ypr = ReadVector3(in);
        sink.AddRecord(Matrix::RotationYawPitchRoll(ypr.X, ypr.Y, ypr.Z));
        break;
    }
    case 6: {
        const Vector3 angles = ReadVector3(in);
        const RotationOrder order = ReadOrder(in);
        const Matrix built = Matrix::RotationEulerAngles(angles, order);
        ORVIX_FUZZ_SAME(built, Matrix::RotationEulerAngles(angles.X, angles.Y, angles.Z, order));
        Matrix fromIdentity = Matrix::Identity;
        fromIdentity.RotateEulerAngles(angles, order);
        ORVIX_FUZZ_SAME(fromIdentity, built);
        Matrix r1 = a;
        r1.RotateEulerAngles(angles, order);
        Matrix r2 = a;
        r2.RotateEulerAngles(angles.X, angles.Y, angles.Z, order);
        ORVIX_FUZZ_SAME(r1, r2);
        Matrix view = a;
        view.RotateEulerAngles(view.GetRight(), order);
        Matrix copy = a;
        copy.RotateEulerAngles(Vector3(a.M11, a.M12, a.M13), order);
        ORVIX_FUZZ_SAME(view, copy);
        sink.AddRecord(built);
        sink.AddRecord(r1);
        break;
    }
    case 7: {
        const RotationOrder order = ReadOrder(in);
        bool unique = true;
        const Vector3 e = a.ToEulerAngles(order, &unique);
        ORVIX_FUZZ_SAME(e, a.ToEulerAngles(order));
        sink.AddRecord(e);
        sink.Add(unique);
        break;
    }
    case 8: {
        Matrix s;
        Matrix r;
        Matrix t;
        a.DecomposeMatrices(&s, &r, &t);
        Matrix onlyRotation;
        a.DecomposeMatrices(nullptr, &onlyRotation, nullptr);
        ORVIX_FUZZ_SAME(onlyRotation, r);
        Matrix self = a; // every output is the matrix itself
        self.DecomposeMatrices(&self, nullptr, nullptr);
        ORVIX_FUZZ_SAME(self, s);
        Matrix self2 = a;
        self2.DecomposeMatrices(nullptr, &self2, nullptr);
        ORVIX_FUZZ_SAME(self2, r);
        Vector3 scale;
        Quaternion rotation;
        Vector3 translation;
        a.Decompose(&scale, &rotation, &translation);
        ORVIX_FUZZ_SAME(rotation, Quaternion::RotationMatrix(r));
        sink.AddRecord(s);
        sink.AddRecord(r);
        sink.AddRecord(t);
        sink.AddRecord(scale);
        sink.AddRecord(rotation);
        sink.AddRecord(translation);
        break;
    }
    case 9: {
        const Vector3 eye = ReadVector3(in);
        const Vector3 target = ReadVector3(in);
        const Vector3 up = ReadVector3(in);
        sink.AddRecord(Matrix::LookAtLH(eye, target, up));
        sink.AddRecord(Matrix::LookAtRH(eye, target, up));
        break;
    }
    case 10: {
        const Vector4 p = ReadVector4(in);
        sink.AddRecord(Matrix::PerspectiveFovLH(p.X, p.Y, p.Z, p.W));
        sink.AddRecord(Matrix::PerspectiveFovRH(p.X, p.Y, p.Z, p.W));
        sink.AddRecord(Matrix::OrthoLH(p.X, p.Y, p.Z, p.W));
        sink.AddRecord(Matrix::OrthoRH(p.X, p.Y, p.Z, p.W));
        break;
    }
    default: {
        sink.AddRecord(Matrix::Reflection(ReadPlane(in)));
        const Vector3 s = ReadVector3(in);
        const Vector3 c = ReadVector3(in);
        const Quaternion q = ReadQuaternion(in);
        const Vector3 t = ReadVector3(in);
        sink.AddRecord(Matrix::AffineTransformation(s, c, q, t));
        const SQTTransform sqt(s, q, t);
        sink.AddRecord(Matrix(sqt));
        const SQTTransform other(ReadVector3(in), ReadQuaternion(in), ReadVector3(in));
        sink.AddRecord(SQTTransform::TransformPoint(sqt, c));
        sink.AddRecord(SQTTransform::Compose(sqt, other));
        sink.AddRecord(SQTTransform::Inverse(sqt));
        sink.AddRecord(SQTTransform::Blend(sqt, other, in.Float()));
        break;
    }
    }
}

void PlaneCalls(Input& in, Sink& sink, unsigned which)
{
    const Plane p = ReadPlane(in);
    switch (which % 4) {
    case 0: {
        const Vector3 a = ReadVector3(in);
        const Vector3 b = ReadVector3(in);
        const Vector3 c = ReadVector3(in);
        sink.AddRecord(Plane(a, b, c));
        sink.AddRecord(Plane(a, b));
        sink.Add(Plane::DotCoord(p, a));
        sink.Add(Plane::DotNormal(p, a));
        sink.Add(Plane::Dot(p, Vector4(a, in.Float())));
        sink.Add(p.CheckInside(a));
        sink.Add(p.CheckInside(a, in.Float()));
        break;
    }
    case 1: {
        const Vector3 start = ReadVector3(in);
        const Vector3 end = ReadVector3(in);
        Vector3 hit(7.0f, 7.0f, 7.0f);
        const bool crosses = p.Intersects(start, end, &hit);
        sink.Add(crosses);
        sink.AddRecord(hit);
        ORVIX_FUZZ_REQUIRE(p.Intersects(start, end, nullptr) == crosses);
        Vector3 s = start; // the output is the start point itself
        const bool again = p.Intersects(s, end, &s);
        ORVIX_FUZZ_REQUIRE(again == crosses);
        ORVIX_FUZZ_SAME(s, crosses ? hit : start);
        Vector3 e = end;
        p.Intersects(start, e, &e);
        ORVIX_FUZZ_SAME(e, crosses ? hit : end);
        // The ray and segment forms: their parameter gives the bits of Intersects' point.
        const Vector3 direction = end - start;
        float t = 7.0f;
        const bool onRay = p.IntersectsRay(start, direction, &t);
        ORVIX_FUZZ_REQUIRE(p.IntersectsRay(start, direction, nullptr) == onRay);
        if (onRay) {
            ORVIX_FUZZ_REQUIRE(crosses && !(t < 0.0f));
            ORVIX_FUZZ_SAME(start + direction * t, hit);
        }
        float u = 7.0f;
        const bool onSegment = p.IntersectsSegment(start, end, &u);
        if (onSegment) {
            ORVIX_FUZZ_REQUIRE(crosses && u >= 0.0f && u <= 1.0f);
            ORVIX_FUZZ_SAME(start + (end - start) * u, hit);
        }
        sink.Add(onRay);
        sink.Add(t);
        sink.Add(onSegment);
        sink.Add(u);
        break;
    }
    case 2: {
        Plane n = p;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Plane::Normalize(p));
        sink.AddRecord(n);
        ORVIX_FUZZ_SAME(-p, Plane(-p.Normal.X, -p.Normal.Y, -p.Normal.Z, -p.D));
        break;
    }
    default: {
        const Matrix m = ReadMatrix(in);
        Plane t = p;
        t.Transform(m);
        ORVIX_FUZZ_SAME(t, Plane::Transform(p, m));
        sink.AddRecord(t);
        for (const Plane& side : Plane::FrustumPlanes(m)) {
            sink.AddRecord(side);
        }
        break;
    }
    }
}

void MathCalls(Input& in, Sink& sink, unsigned which)
{
    const float a = in.Float();
    const float b = in.Float();
    const float c = in.Float();
    const float d = in.Float();
    const float e = in.Float();
    switch (which % 3) {
    case 0:
        sink.Add(Math::ToRadians(a));
        sink.Add(Math::ToDegrees(a));
        sink.Add(Math::Clamp(a, b, c));
        sink.Add(Math::Clamp01(a));
        sink.Add(Math::EqualsFloat(a, b));
        sink.Add(Math::IsNaN(a));
        sink.Add(Math::IsInf(a));
        sink.Add(Math::IsNaNOrInf(a));
        sink.Add(Math::IsNaN(static_cast<double>(a)));
        sink.Add(Math::IsInf(static_cast<double>(a)));
        sink.Add(Math::IsNaNOrInf(static_cast<double>(a)));
        break;
    case 1:
        sink.Add(Math::Lerp(a, b, c));
        sink.Add(Math::QuadAccel(a, b, c, d));
        sink.Add(Math::Hermite(a, b, c, d, e));
        sink.Add(Math::CatmullRom(a, b, c, d, e));
        break;
    default:
        sink.Add(Math::NextPow2(in.Word()));
        break;
    }
}

void RandomizerCalls(Input& in, Sink& sink, Randomizer& random, unsigned which)
{
    switch (which % 4) {
    case 0: {
        const int seed = in.Int();
        random.SetSeed(seed);
        Randomizer fresh(seed);
        for (int i = 0; i < 4; ++i) {
            ORVIX_FUZZ_REQUIRE(random.GetInt() == fresh.GetInt());
        }
        break;
    }
    case 1: {
        const int x = in.Int();
        const int y = in.Int();
        Randomizer copy = random;
        const int first = random.GetIntRange(x, y);
        ORVIX_FUZZ_REQUIRE(copy.GetIntRange(x, y) == first); // a copy continues the sequence
        sink.Add(first);
        sink.Add(random.GetInt());
        sink.Add(random.GetInt(x));
        sink.Add(random.GetIntWidth(x, y));
        break;
    }
    default: {
        const float x = in.Float();
        const float y = in.Float();
        sink.Add(random.GetFloat());
        sink.Add(random.GetFloat(x));
        sink.Add(random.GetFloatRange(x, y));
        sink.Add(random.GetFloatWidth(x, y));
        break;
    }
    }
}

BoundingBox ReadBox(Input& in)
{
    const Vector3 min = ReadVector3(in);
    return BoundingBox(min, ReadVector3(in));
}
BoundingSphere ReadSphere(Input& in)
{
    const Vector3 center = ReadVector3(in);
    return BoundingSphere(center, in.Float());
}
bool SameFloat(float a, float b)
{
    std::uint32_t wa;
    std::uint32_t wb;
    std::memcpy(&wa, &a, sizeof wa);
    std::memcpy(&wb, &b, sizeof wb);
    return OrvixFuzz::SameFloatBits(wa, wb);
}

// The bounding volumes, the ray tests, the further projections, the affine inverse,
// element-wise arithmetic and the arc-tangent Euler readback.
void VolumeCalls(Input& in, Sink& sink, unsigned which)
{
    switch (which % 4) {
    case 0: {
        Vector3 points[5];
        for (Vector3& p : points) {
            p = ReadVector3(in);
        }
        const std::size_t count = in.Byte() % 6u;
        const BoundingBox box = BoundingBox::FromPoints(points, count);
        const BoundingSphere sphere = BoundingSphere::FromPoints(points, count);
        sink.AddRecord(box);
        sink.AddRecord(sphere);
        for (std::size_t i = 0; i < count; ++i) {
            // Every point without NaN is inside both.
            const Vector3& p = points[i];
            if (!Math::IsNaN(p.X) && !Math::IsNaN(p.Y) && !Math::IsNaN(p.Z)) {
                ORVIX_FUZZ_REQUIRE(box.Contains(p));
            }
        }
        const BoundingBox other = ReadBox(in);
        const BoundingSphere round = ReadSphere(in);
        sink.AddRecord(BoundingBox::Merge(box, other));
        sink.AddRecord(BoundingSphere::Merge(sphere, round));
        sink.AddRecord(BoundingBox::FromSphere(round));
        sink.AddRecord(BoundingSphere::FromBox(other));
        sink.Add(box.Intersects(other));
        sink.Add(box.Contains(other));
        ORVIX_FUZZ_REQUIRE(box.Intersects(round) == round.Intersects(box));
        sink.Add(box.Intersects(round));
        sink.Add(sphere.Intersects(round));
        sink.Add(sphere.Contains(round));
        break;
    }
    case 1: {
        const BoundingBox box = ReadBox(in);
        const BoundingSphere sphere = ReadSphere(in);
        const Matrix m = ReadMatrix(in);
        BoundingBox movedBox = box;
        movedBox.Transform(m);
        ORVIX_FUZZ_SAME(movedBox, BoundingBox::Transform(box, m));
        BoundingSphere movedSphere = sphere;
        movedSphere.Transform(m);
        ORVIX_FUZZ_SAME(movedSphere, BoundingSphere::Transform(sphere, m));
        sink.AddRecord(movedBox);
        sink.AddRecord(movedSphere);
        const std::array<Plane, 6> planes = Plane::FrustumPlanes(m);
        const std::size_t count = in.Byte() % 7u;
        const Containment boxSide = box.Classify(planes.data(), count);
        const Containment sphereSide = sphere.Classify(planes.data(), count);
        Containment arrays[2];
        BoundingBox::Classify(&arrays[0], &box, 1, planes.data(), count);
        BoundingSphere::Classify(&arrays[1], &sphere, 1, planes.data(), count);
        ORVIX_FUZZ_REQUIRE(arrays[0] == boxSide && arrays[1] == sphereSide);
        BoundingBox boxes[2] = {box, movedBox};
        BoundingBox::Transform(boxes, boxes, 2, m);
        ORVIX_FUZZ_SAME(boxes[0], movedBox);
        sink.Add(static_cast<int>(boxSide));
        sink.Add(static_cast<int>(sphereSide));
        break;
    }
    case 2: {
        const Vector3 origin = ReadVector3(in);
        const Vector3 direction = ReadVector3(in);
        const BoundingBox box = ReadBox(in);
        const BoundingSphere sphere = ReadSphere(in);
        const Vector3 v0 = ReadVector3(in);
        const Vector3 v1 = ReadVector3(in);
        const Triangle triangle(v0, v1, ReadVector3(in));
        float t[4] = {7.0f, 7.0f, 7.0f, 7.0f};
        const bool hits[4] = {box.IntersectsRay(origin, direction, &t[0]),
                              sphere.IntersectsRay(origin, direction, &t[1]),
                              triangle.IntersectsRay(origin, direction, false, &t[2]),
                              triangle.IntersectsRay(origin, direction, true, &t[3])};
        ORVIX_FUZZ_REQUIRE(box.IntersectsRay(origin, direction, nullptr) == hits[0]);
        ORVIX_FUZZ_REQUIRE(sphere.IntersectsRay(origin, direction, nullptr) == hits[1]);
        ORVIX_FUZZ_REQUIRE(!hits[3] || (hits[2] && SameFloat(t[2], t[3])));
        for (int i = 0; i < 4; ++i) {
            // A hit's distance is never negative or NaN; a miss writes nothing.
            ORVIX_FUZZ_REQUIRE(hits[i] ? t[i] >= 0.0f : SameFloat(t[i], 7.0f));
            sink.Add(hits[i]);
            sink.Add(t[i]);
        }
        break;
    }
    default: {
        const Matrix a = ReadMatrix(in);
        const Matrix b = ReadMatrix(in);
        const float s = in.Float();
        Matrix c = a;
        c += b;
        ORVIX_FUZZ_SAME(c, a + b);
        c = a;
        c -= b;
        ORVIX_FUZZ_SAME(c, a - b);
        c = a;
        c *= s;
        ORVIX_FUZZ_SAME(c, a * s);
        ORVIX_FUZZ_SAME(s * a, a * s);
        c = a;
        c += c;
        ORVIX_FUZZ_SAME(c, a + a);
        Matrix inverse = a;
        inverse.InverseAffine();
        ORVIX_FUZZ_SAME(inverse, Matrix::InverseAffine(a));
        ORVIX_FUZZ_SAME(Matrix::InverseTranspose(a), Matrix::Transpose(Matrix::Inverse(a)));
        sink.AddRecord(inverse);
        sink.AddRecord(a + b);
        sink.AddRecord(a * s);
        bool unique = false;
        const RotationOrder order = ReadOrder(in);
        sink.AddRecord(a.ToEulerAnglesAccurate(order, &unique));
        sink.Add(unique);
        const float n = in.Float();
        const float f = in.Float();
        const float fov = in.Float();
        const float aspect = in.Float();
        ORVIX_FUZZ_SAME(Matrix::PerspectiveFovReversedLH(fov, aspect, n, f),
                        Matrix::PerspectiveFovLH(fov, aspect, f, n));
        ORVIX_FUZZ_SAME(Matrix::PerspectiveFovReversedRH(fov, aspect, n, f),
                        Matrix::PerspectiveFovRH(fov, aspect, f, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteLH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteRH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteReversedLH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteReversedRH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveOffCenterLH(a.M11, a.M12, a.M13, a.M14, n, f));
        sink.AddRecord(Matrix::PerspectiveOffCenterRH(a.M11, a.M12, a.M13, a.M14, n, f));
        sink.AddRecord(Matrix::OrthoOffCenterLH(a.M21, a.M22, a.M23, a.M24, n, f));
        sink.AddRecord(Matrix::OrthoOffCenterRH(a.M21, a.M22, a.M23, a.M24, n, f));
        break;
    }
    }
}
} // namespace

void RunMembers(const std::uint8_t* data, std::size_t size, OrvixFuzz::Sink& sink)
{
    Input in(data, size);
    Randomizer random(1);
    for (int step = 0; step < 32 && !in.Empty(); ++step) {
        const unsigned selector = in.Byte();
        const unsigned which = selector >> 3;
        switch (selector & 7u) {
        case 0:
            Vector2Calls(in, sink, which);
            break;
        case 1:
            Vector3Calls(in, sink, which);
            break;
        case 2:
            Vector4Calls(in, sink, which);
            break;
        case 3:
            QuaternionCalls(in, sink, which);
            break;
        case 4:
        case 5:
            MatrixCalls(in, sink, which + (selector & 1u) * 32u);
            break;
        case 6:
            if ((which & 16u) != 0) {
                VolumeCalls(in, sink, which);
            } else {
                PlaneCalls(in, sink, which);
            }
            break;
        default:
            if ((which & 1u) != 0) {
                MathCalls(in, sink, which >> 1);
            } else {
                RandomizerCalls(in, sink, random, which >> 1);
            }
            break;
        }
    }
}

} // namespace Orvix::fuzz
