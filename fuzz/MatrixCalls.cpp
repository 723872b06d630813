// The members of Matrix (see MemberCalls.h).
#include "MemberCallsShared.h"

namespace Orvix::fuzz {

// Exercises Matrix on one matrix read first; which modulo 12 chooses the group of members, and the
// group reads its further operands. Where a result can be had in two ways, by static and in-place
// form, by vector and scalar overload, or with an argument inside the matrix and with a separate
// copy of it, the two are required to have the same bits. Results also go to sink for comparison
// with the other build. In-place calls work on copies, so a keeps its value for the next check.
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
        // Both operands are the object being written. If *= stored an element before it had
        // finished reading the operands, later elements would be built from new values and differ
        // from Multiply(a, a).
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
        // a may be singular, since ReadMatrix can return sixteen free elements; the two forms of
        // the inverse have to agree there as well.
        Matrix i = a;
        i.Inverse();
        ORVIX_FUZZ_SAME(i, Matrix::Inverse(a));
        sink.AddRecord(t);
        sink.AddRecord(i);
        sink.AddRecord(a.GetRotationMatrix());
        // Writing a row's own value back must change nothing, which ties SetRow and GetRow to the
        // same row number and checks that the other rows stay as they were.
        for (int r = 0; r < 4; ++r) {
            Matrix copy = a;
            copy.SetRow(r, a.GetRow(r));
            ORVIX_FUZZ_SAME(copy, a);
        }
        const Matrix byRows(a.GetRow(0), a.GetRow(1), a.GetRow(2), a.GetRow(3));
        ORVIX_FUZZ_SAME(byRows, a);
        Matrix set;
        set.Set(a.M11, a.M12, a.M13, a.M14, a.M21, a.M22, a.M23, a.M24, a.M31, a.M32, a.M33, a.M34, a.M41, a.M42, a.M43,
                a.M44);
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
        // clang-format off
        ORVIX_FUZZ_SAME(Matrix::Translation(v), Matrix::Translation(v.X, v.Y, v.Z));
        ORVIX_FUZZ_SAME(Matrix::Scaling(v), Matrix::Scaling(v.X, v.Y, v.Z));
        ORVIX_FUZZ_SAME(Matrix::Scaling(v.X), Matrix::Scaling(v.X, v.X, v.X));
        // clang-format on
        Matrix t1 = a;
        t1.Translate(v);
        Matrix t2 = a;
        t2.Translate(v.X, v.Y, v.Z);
        ORVIX_FUZZ_SAME(t1, t2);
        Matrix t3 = a;
        // Translate may write M41 to M43 while its argument still refers to them. t4 gets the same
        // three numbers from a separate Vector3, so a result that depends on when the argument is
        // read shows up as a difference.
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
        // The same aliasing check with the second row: a factor read after its element has been
        // scaled would give other bits than the copy in s6.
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
        // The axis is the third row of the matrix being turned, so RotateAxis has to take what it
        // needs from the axis before it overwrites that row; copy shows the result with an
        // independent axis.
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
        // Turning the identity must reproduce the static builder exactly, so the in-place form may
        // not add rounding or change a zero's sign on the way.
        Matrix fromIdentity = Matrix::Identity;
        fromIdentity.RotateEulerAngles(angles, order);
        ORVIX_FUZZ_SAME(fromIdentity, built);
        Matrix r1 = a;
        r1.RotateEulerAngles(angles, order);
        Matrix r2 = a;
        r2.RotateEulerAngles(angles.X, angles.Y, angles.Z, order);
        ORVIX_FUZZ_SAME(r1, r2);
        Matrix view = a;
        // The angles are the first row of the matrix that the call rewrites.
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
        // Asking for the uniqueness flag must not alter the angles.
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
        // Null skips an output, and leaving out scale and translation may not change the rotation.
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
        // Decompose has to reach its quaternion from the same rotation matrix that
        // DecomposeMatrices returns, down to the last bit.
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
        // clang-format off
        sink.AddRecord(Matrix::PerspectiveFovLH(p.X, p.Y, p.Z, p.W));
        sink.AddRecord(Matrix::PerspectiveFovRH(p.X, p.Y, p.Z, p.W));
        sink.AddRecord(Matrix::OrthoLH(p.X, p.Y, p.Z, p.W));
        sink.AddRecord(Matrix::OrthoRH(p.X, p.Y, p.Z, p.W));
        // clang-format on
        break;
    }
    default: {
        sink.AddRecord(Matrix::Reflection(ReadPlane(in)));
        const Vector3 s = ReadVector3(in);
        const Vector3 c = ReadVector3(in);
        const Quaternion q = ReadQuaternion(in);
        const Vector3 t = ReadVector3(in);
        sink.AddRecord(Matrix::AffineTransformation(s, c, q, t));
        // sqt reuses the s, q and t given to AffineTransformation, and c serves both as that
        // call's second argument and as the point to transform below.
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

} // namespace Orvix::fuzz
