// The determinism scenario (tests/determinism/Scenario.cpp) written in C# through the
// binding: the same calls in the same order, the same hashing, so it must print the
// committed hashes of the sections it covers. The program's own arithmetic between calls
// is cast to float at each step, as C++ rounds it.
using System;
using System.Collections.Generic;
using Orvix;

static class Scenario
{
    internal static readonly string[] Sections =
        { "vectors", "quaternions", "matrix_builders", "inverse", "camera", "planes", "random",
          "selects", "functions", "ranges" };
    const int ScenarioSections = 7;

    enum S { Vectors, Quaternions, MatrixBuilders, Inverse, Camera, Planes, Random, Selects, Functions, Ranges }

    sealed unsafe class Hasher
    {
        const ulong OffsetBasis = 14695981039346656037UL;
        internal ulong Overall = OffsetBasis;
        internal readonly ulong[] Section = new ulong[Sections.Length];
        int current;

        internal Hasher()
        {
            for (int i = 0; i < Section.Length; ++i)
                Section[i] = OffsetBasis;
        }

        internal void Begin(S section) => current = (int)section;

        internal void Add(float value)
        {
            AddBits(float.IsNaN(value) ? 0x7FC00000u : *(uint*)&value);
        }

        internal void AddExact(float value) => AddBits(*(uint*)&value);
        internal void Add(bool value) => Add(value ? 1.0f : 0.0f);
        internal void Add(int value) => Add((float)value);
        internal void Add(Vector2 v) { Add(v.X); Add(v.Y); }
        internal void Add(Vector3 v) { Add(v.X); Add(v.Y); Add(v.Z); }
        internal void Add(Vector4 v) { Add(v.X); Add(v.Y); Add(v.Z); Add(v.W); }
        internal void Add(Quaternion q) { Add(q.X); Add(q.Y); Add(q.Z); Add(q.W); }
        internal void Add(Plane p) { Add(p.Normal); Add(p.D); }

        internal void Add(Matrix m)
        {
            float* p = &m.M11;
            for (int i = 0; i < 16; ++i)
                Add(p[i]);
        }

        void AddBits(uint bits)
        {
            if (current < ScenarioSections)
                Mix(ref Overall, bits);
            Mix(ref Section[current], bits);
        }

        static void Mix(ref ulong hash, uint bits)
        {
            for (int i = 0; i < 4; ++i)
            {
                hash ^= (bits >> (8 * i)) & 0xFFu;
                hash = unchecked(hash * 1099511628211UL);
            }
        }
    }

    static Vector3 RandomVector3(Randomizer r, float extent)
    {
        float x = r.GetFloatRange(-extent, extent);
        float y = r.GetFloatRange(-extent, extent);
        float z = r.GetFloatRange(-extent, extent);
        return new Vector3(x, y, z);
    }

    static Quaternion RandomRotation(Randomizer r)
    {
        Vector3 axis = RandomVector3(r, 1.0f);
        return Quaternion.RotationAxis(axis, r.GetFloatRange(-4.0f, 4.0f));
    }

    static unsafe Matrix WithElement(Matrix m, int element, float value)
    {
        (&m.M11)[element] = value;
        return m;
    }

    static float FromBits(uint bits) { unsafe { return *(float*)&bits; } }

    static void AddRangeEdges(Hasher h)
    {
        float denormMin = FromBits(1u);
        float[] magnitudes = { 2e19f, 1.9e19f, 1.8e19f, float.MaxValue, 1.0842e-19f, 1e-19f, 2e-23f,
                               1e-30f, 1e-40f, denormMin };
        foreach (float m in magnitudes)
        {
            h.Add(Vector2.Normalize(new Vector2(m, (float)(-0.75f * m))));
            h.Add(Vector3.Normalize(new Vector3((float)(0.5f * m), m, (float)(-0.25f * m))));
            h.Add(Vector4.Normalize(new Vector4(m, (float)(0.3f * m), -m, (float)(0.6f * m))));
            h.Add(Quaternion.Normalize(new Quaternion((float)(-0.2f * m), m, (float)(0.4f * m), (float)(0.1f * m))));
            h.Add(new Plane(new Vector3(0, 0, 0), new Vector3(m, 0, 0), new Vector3(0, (float)(0.5f * m), 0)));
        }

        float[] scales = { 7e12f, 6.99e12f, 6.97e12f, 1.44e-13f, 1.42e-13f, 1e-13f, 1e-15f, 1e-20f,
                           3e-21f, 1e-12f, float.MaxValue, denormMin };
        foreach (float s in scales)
        {
            Matrix m = Matrix.Scaling(s, (float)(0.5f * s), (float)(2.0f * s));
            m.RotateX(0.6f);
            m.RotateZ(-1.1f);
            m.Translate(1.0f, -2.0f, 3.0f);
            h.Add(Matrix.Inverse(m));
            h.Add(Vector3.Unproject(new Vector3(400.0f, 300.0f, 0.5f), m, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f));
            h.Add(Plane.Transform(new Plane(0.0f, 0.6f, 0.8f, -5.0f), m));
        }
        float a = 1.000244140625f;
        float b = 1.00048828125f;
        float[] rowScales = { 1.0f, FromBits(0x0c800000u), FromBits(0x0c000000u) }; // 2^-102, 2^-103
        foreach (float rowScale in rowScales)
        {
            var m = new Matrix((float)(a * rowScale), (float)(b * rowScale), 0, 0, 1, a, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
            h.Add(Matrix.Inverse(m));
        }

        RotationOrder[] orders = { RotationOrder.XYZ, RotationOrder.YZX, RotationOrder.ZXY };
        Matrix rotation = Matrix.RotationEulerAngles(new Vector3(0.3f, -0.5f, 0.7f), RotationOrder.XYZ);
        float[] nonFinite = { float.NaN, float.PositiveInfinity, float.NegativeInfinity };
        foreach (RotationOrder order in orders)
        {
            bool unique;
            for (int element = 0; element < 11; ++element)
            {
                if (element % 4 == 3)
                    continue;
                foreach (float value in nonFinite)
                {
                    Matrix m = WithElement(rotation, element, value);
                    h.Add(m.ToEulerAngles(order, out unique));
                    h.Add(unique);
                }
            }
            h.Add(new Quaternion(0.0f, 3e19f, 0.0f, 1.0f).ToEulerAngles(order, out unique));
            h.Add(unique);
            h.Add(new Quaternion(0.0f, 1e-30f, 0.0f, 0.0f).ToEulerAngles(order, out unique));
            h.Add(unique);
        }
        new Quaternion(0.0f, -1e-30f, 0.0f, 1.0f).ToAxisAngle(out Vector3 axis, out float angle);
        h.Add(axis);
        h.Add(angle);
        h.Add(Matrix.LookAtLH(new Vector3(0, 0, 0), new Vector3(1e-25f, 0.0f, 3e-25f), Vector3.UnitY));
        h.Add(Matrix.LookAtRH(new Vector3(0, 0, 0), new Vector3(3e19f, 0.0f, -1e19f), Vector3.UnitY));

        float sqrtFltMin = FromBits(0x20000000u); // 2^-63
        float[] planeScales = { 5e20f, 1.9e19f, 1.8e19f, float.MaxValue, sqrtFltMin, FromBits(0x1fffffffu),
                                1e-22f, 5e-24f, 1e-40f, denormMin };
        foreach (float s in planeScales)
        {
            h.Add(Plane.Normalize(new Plane((float)(0.6f * s), (float)(0.8f * s), 0.0f, s)));
            var p = new Plane((float)(-0.3f * s), (float)(0.2f * s), (float)(0.9f * s), -2.0f);
            p.Normalize();
            h.Add(p);
        }
        Matrix view = Matrix.LookAtLH(new Vector3(1.0f, 2.0f, -6.0f), new Vector3(0.0f, 0.5f, 0.0f), Vector3.UnitY);
        Matrix viewProj = Matrix.Multiply(view, Matrix.PerspectiveFovLH(0.9f, 1.5f, 0.5f, 80.0f));
        foreach (float s in new[] { 1e-30f, 1e-22f, 1e-19f, 1.0f, 1e20f, 1e30f })
        {
            Matrix scaled = viewProj;
            unsafe
            {
                float* e = &scaled.M11;
                for (int i = 0; i < 16; ++i)
                    e[i] = (float)(e[i] * s);
            }
            foreach (Plane p in Plane.FrustumPlanes(scaled))
                h.Add(p);
        }
        foreach (float s in new[] { 2e19f, 1.9e19f, 1.8e19f, 1e30f, float.MaxValue, 1e-19f, 1e-24f, 1e-40f })
        {
            Matrix m = Matrix.Multiply(Matrix.Scaling(s, (float)(0.5f * s), s), Matrix.RotationY(0.5f));
            Matrix.Decompose(m, out Vector3 scale, out Quaternion orientation, out Vector3 translation);
            h.Add(scale);
            h.Add(orientation);
            Matrix.DecomposeMatrices(m, out Matrix scaleFactor, out Matrix rotationFactor, out Matrix translationFactor);
            h.Add(rotationFactor);
        }
        var forward = new Vector3(0.3f, -0.2f, 0.9f);
        foreach (float s in new[] { 1e-38f, 1e-30f, 1e-19f, 1.0f, 1e19f, 1e30f, 2.4e38f, 3e38f, denormMin })
        {
            var up = new Vector3((float)(0.1f * s), (float)(0.9f * s), (float)(-0.2f * s));
            h.Add(Quaternion.LookRotationLH(forward, up));
            h.Add(Quaternion.LookRotationRH(forward, up));
            h.Add(Matrix.LookAtLH(new Vector3(1.0f, 0.0f, 0.0f), new Vector3(1.3f, -0.2f, 0.9f), up));
            h.Add(Matrix.LookAtRH(new Vector3(1.0f, 0.0f, 0.0f), new Vector3(0.7f, 0.2f, -0.9f), up));
            h.Add(new Plane(new Vector3(0, 0, 0), new Vector3(s, 0, 0), new Vector3(0, (float)(0.5f * s), (float)(0.25f * s))));
        }
    }

    internal static (ulong overall, ulong[] sections) Run()
    {
        var h = new Hasher();
        var r = new Randomizer(2026);
        RotationOrder[] orders = { RotationOrder.XYZ, RotationOrder.YZX, RotationOrder.ZXY };

        for (int i = 0; i < 2000; ++i)
        {
            Vector3 a = RandomVector3(r, 10.0f);
            Vector3 b = RandomVector3(r, 10.0f);
            Vector3 c = RandomVector3(r, 10.0f);
            float t = r.GetFloatRange(-0.5f, 1.5f);

            h.Begin(S.Vectors);
            h.Add(Orvix.Math.Hermite(a.X, a.Y, b.X, b.Y, t));
            h.Add(Orvix.Math.CatmullRom(a.X, a.Y, a.Z, b.X, t));
            h.Add(Orvix.Math.QuadAccel(a.X, b.X, c.X, t));
            h.Add(Vector3.Dot(a, b));
            h.Add(Vector3.Cross(a, b));
            h.Add(Vector3.Normalize(a));
            h.Add(Vector3.Reflect(a, b));
            h.Add(Vector3.Slide(a, c));
            h.Add(Vector3.CatmullRom(a, b, c, a, t));
            h.Add(Vector3.Hermite(a, b, c, a, t));
            h.Add(a.GetLength());
            Vector2 a2 = a.GetXY();
            h.Add(Vector2.Normalize(a2));
            h.Add(Vector2.Dot(a2, b.GetXY()));
            var a4 = new Vector4(a, t);
            var b4 = new Vector4(b, 1.0f);
            h.Add(Vector4.Dot(a4, b4));
            h.Add(Vector4.Normalize(a4));
            h.Add(Vector4.Lerp(a4, b4, t));

            h.Begin(S.Quaternions);
            Quaternion q1 = RandomRotation(r);
            Quaternion q2 = RandomRotation(r);
            Quaternion q12 = Quaternion.Multiply(q1, q2);
            h.Add(q12);
            h.Add(Quaternion.Slerp(q1, q2, t));
            h.Add(Quaternion.Slerp(q1, q1, t));
            h.Add(Quaternion.Inverse(q1));
            h.Add(Quaternion.RotationYawPitchRoll(a.X, a.Y, a.Z));
            RotationOrder order = orders[i % 3];
            var angles = new Vector3((float)(a.X * 0.3f), (float)(b.Y * 0.15f), (float)(c.Z * 0.3f));
            h.Add(Quaternion.RotationEulerAngles(angles, order));
            h.Add(q12.ToEulerAngles(order, out bool unique));
            h.Add(unique);
            q1.ToAxisAngle(out Vector3 axis, out float angle);
            h.Add(axis);
            h.Add(angle);
            h.Add(Vector3.Transform(a, q1));

            h.Begin(S.MatrixBuilders);
            Matrix rq = Matrix.RotationQuaternion(q1);
            h.Add(Quaternion.RotationMatrix(rq));
            Matrix euler = Matrix.RotationEulerAngles(angles, order);
            h.Add(euler);
            h.Add(euler.ToEulerAngles(order, out unique));
            h.Add(unique);
            Matrix world = Matrix.Scaling((float)((float)(b.X * 0.1f) + 1.5f), 2.0f, 0.5f);
            world.RotateAxis(c, t);
            world.RotateX(a.X);
            world.Translate(a);
            h.Add(world);
            h.Begin(S.Inverse);
            Matrix inverse = Matrix.Inverse(world);
            h.Add(inverse);
            h.Add(Matrix.Multiply(world, inverse));
            h.Begin(S.MatrixBuilders);
            Matrix.Decompose(world, out Vector3 scale, out Quaternion rotation, out Vector3 translation);
            h.Add(scale);
            h.Add(rotation);
            h.Add(translation);
            h.Add(Matrix.RotationYawPitchRoll(a.X, b.X, c.X));
            h.Add(Matrix.RotationAxis(b, t));
            h.Add(new Matrix(new SQTTransform(new Vector3(1.0f, 2.0f, 3.0f), q2, b)));
            h.Add(Matrix.AffineTransformation(Vector3.One, c, q2, b));

            h.Begin(S.Camera);
            Matrix view = (i % 2 == 0) ? Matrix.LookAtLH(a, b, Vector3.UnitY) : Matrix.LookAtRH(a, b, Vector3.UnitY);
            float fov = (float)(0.5f + r.GetFloat(1.5f));
            Matrix projection = (i % 2 == 0) ? Matrix.PerspectiveFovLH(fov, 1.25f, 0.1f, 100.0f)
                                             : Matrix.PerspectiveFovRH(fov, 1.25f, 0.1f, 100.0f);
            h.Add(Matrix.OrthoLH(a.X, b.X, 0.5f, 50.0f));
            Matrix wvp = Matrix.Multiply(Matrix.Multiply(world, view), projection);
            h.Add(wvp);
            Vector3 screen = Vector3.Project(c, wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
            h.Add(screen);
            h.Add(Vector3.Unproject(screen, wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f));
            h.Add(Vector4.Transform(a4, wvp));
            h.Add(Vector3.TransformCoord(a, world));
            h.Add(Vector2.TransformCoord(a2, world));

            h.Begin(S.Planes);
            var plane = new Plane(a, b, c);
            h.Add(plane);
            h.Add(Plane.Intersects(plane, Vector3.Zero, b, out Vector3 hit));
            h.Add(hit);
            h.Add(Plane.Transform(plane, world));
            h.Add(Matrix.Reflection(plane));
            h.Add(Plane.CheckInsideSphere(plane, Vector3.Zero, t));

            h.Begin(S.Random);
            h.Add(r.GetIntRange(-1000, 1000));
            h.Add(r.GetIntWidth(i, 50));
        }

        h.Begin(S.Inverse);
        float[] specials = { 0.0f, -0.0f, 1e-40f, -1e-40f, 1e30f, -1e30f, float.PositiveInfinity,
                             float.NegativeInfinity, float.NaN, 3.5f };
        var baseMatrix = new Matrix(2.0f, 0.5f, -1.0f, 0.0f, 0.25f, 3.0f, 0.0f, 0.0f, -0.5f, 1.0f, 4.0f,
                                    0.0f, 7.0f, -8.0f, 9.0f, 1.0f);
        int n = 16 * specials.Length;
        var ms = new Matrix[n];
        for (int element = 0; element < 16; ++element)
            for (int k = 0; k < specials.Length; ++k)
                ms[element * specials.Length + k] = WithElement(baseMatrix, element, specials[k]);
        var bases = new Matrix[n];
        for (int k = 0; k < n; ++k)
            bases[k] = baseMatrix;
        var timesBase = new Matrix[n];
        var baseTimes = new Matrix[n];
        Matrix.Multiply(timesBase, ms, baseMatrix);
        Matrix.Multiply(baseTimes, bases, ms);
        var point = new[] { new Vector3(1.0f, -2.0f, 0.5f) };
        var transformed = new Vector3[1];
        for (int k = 0; k < n; ++k)
        {
            h.Add(timesBase[k]);
            h.Add(baseTimes[k]);
            h.Add(Matrix.Inverse(ms[k]));
            Vector3.TransformCoord(transformed, point, ms[k]);
            h.Add(transformed[0]);
        }

        h.Begin(S.Selects);
        float inf = float.PositiveInfinity;
        float quietNaN = FromBits(0x7FC12345u);
        float negativeNaN = FromBits(0xFFC00321u);
        float[] edges = { 0.0f, -0.0f, 1e-45f, -1e-45f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, inf, -inf,
                          quietNaN, negativeNaN };
        foreach (float value in edges)
        {
            h.AddExact(Orvix.Math.Clamp01(value));
            foreach (float bound in edges)
            {
                h.AddExact(Orvix.Math.Clamp(value, bound, 1.0f));
                h.AddExact(Orvix.Math.Clamp(value, -1.0f, bound));
                h.AddExact(Orvix.Math.Clamp(value, -0.0f, bound));
                h.Add(Vector2.Min(new Vector2(value, bound), new Vector2(bound, value)));
                h.Add(Vector2.Max(new Vector2(value, bound), new Vector2(bound, value)));
                var u = new Vector3(value, bound, -value);
                var w = new Vector3(bound, value, 0.0f);
                Vector3 lo3 = Vector3.Min(u, w);
                Vector3 hi3 = Vector3.Max(u, w);
                h.AddExact(lo3.X);
                h.AddExact(lo3.Y);
                h.AddExact(hi3.X);
                h.AddExact(hi3.Y);
                var v4 = new Vector4(value, bound, -0.0f, value);
                Vector4 lo4 = Vector4.Min(v4, new Vector4(bound, value, 0.0f, -0.0f));
                Vector4 hi4 = Vector4.Max(v4, new Vector4(bound, value, 0.0f, -0.0f));
                h.AddExact(lo4.X);
                h.AddExact(lo4.Y);
                h.AddExact(lo4.Z);
                h.AddExact(hi4.X);
                h.AddExact(hi4.Y);
                h.AddExact(hi4.Z);
                v4.Clamp(bound, 1.0f);
                h.AddExact(v4.X);
                h.AddExact(v4.Z);
            }
        }

        h.Begin(S.Functions);
        for (uint i = 0; i < 20000u; ++i)
        {
            uint bits = unchecked(i * 0x9E3779B1u);
            uint bits2 = unchecked(i * 0x85EBCA77u) ^ 0x5BD1E995u;
            float x = FromBits(bits);
            float y = FromBits(bits2);
            h.Add(Orvix.Math.Sin(x));
            h.Add(Orvix.Math.Cos(x));
            h.Add(Orvix.Math.Tan(x));
            h.Add(Orvix.Math.Asin(x));
            h.Add(Orvix.Math.Acos(x));
            h.Add(Orvix.Math.Atan2(y, x));
            float a = r.GetFloatRange(-8.0f, 8.0f);
            float b = r.GetFloatRange(-1.0f, 1.0f);
            h.Add(Orvix.Math.Sin(a));
            h.Add(Orvix.Math.Cos(a));
            h.Add(Orvix.Math.Tan(a));
            h.Add(Orvix.Math.Asin(b));
            h.Add(Orvix.Math.Acos(b));
            h.Add(Orvix.Math.Atan2(a, b));
        }
        float[] specials2 = { 0.0f, -0.0f, 1e-45f, -1e-45f, 1.0f, -1.0f, 3.4028235e38f, inf, -inf, quietNaN };
        foreach (float x in specials2)
        {
            h.Add(Orvix.Math.Sin(x));
            h.Add(Orvix.Math.Cos(x));
            h.Add(Orvix.Math.Tan(x));
            h.Add(Orvix.Math.Asin(x));
            h.Add(Orvix.Math.Acos(x));
            foreach (float y in specials2)
                h.Add(Orvix.Math.Atan2(y, x));
        }

        h.Begin(S.Ranges);
        AddRangeEdges(h);
        r.Dispose();
        return (h.Overall, h.Section);
    }
}
