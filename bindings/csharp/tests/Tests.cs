// The C# binding's tests: the scenario's hashes against the committed ones, the array forms
// against the single calls bit for bit, and the structs' layout against the C header's.
//
//   mono OrvixMathTests.exe EXPECTED_HASHES_FILE LAYOUT_FILE
//
// LAYOUT_FILE holds "Struct size" and "Struct.Field offset" lines printed by a C program
// compiled against orvix_math.h. Prints "N passed, M failed" and exits non-zero on failure.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.InteropServices;
using Orvix;

static class Tests
{
    static int passed;
    static int failed;

    static void Check(bool ok, string what)
    {
        if (ok)
        {
            ++passed;
        }
        else
        {
            ++failed;
            Console.WriteLine("FAILED: " + what);
        }
    }

    static void ScenarioHashes(string expectedFile)
    {
        var expected = new Dictionary<string, string>();
        foreach (string line in File.ReadAllLines(expectedFile))
        {
            string[] parts = line.Split(' ');
            if (parts.Length == 2 && !line.StartsWith("#"))
                expected[parts[0]] = parts[1];
        }
        var (overall, sections) = Scenario.Run();
        Check(expected["overall"] == overall.ToString("x16"), $"overall {overall:x16}, expected {expected["overall"]}");
        for (int i = 0; i < sections.Length; ++i)
        {
            string name = Scenario.Sections[i];
            string got = sections[i].ToString("x16");
            Check(expected.TryGetValue(name, out string want) && want == got,
                  $"section {name}: {got}, expected {(want ?? "(missing)")}");
        }
        Console.WriteLine($"scenario: overall {overall:x16}");
    }

    // Bit for bit, any NaN matching any NaN: the array forms promise the single calls' bits
    // for every result but which NaN a NaN result is.
    static unsafe bool Same(float* a, float* b, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            bool nans = float.IsNaN(a[i]) && float.IsNaN(b[i]);
            if (!nans && *(int*)(a + i) != *(int*)(b + i))
                return false;
        }
        return true;
    }

    static unsafe bool Same(Matrix a, Matrix b) => Same(&a.M11, &b.M11, 16);
    static unsafe bool Same(Quaternion a, Quaternion b) => Same(&a.X, &b.X, 4);
    static unsafe bool Same(Vector3 a, Vector3 b) => Same(&a.X, &b.X, 3);
    static unsafe bool Same(Vector4 a, Vector4 b) => Same(&a.X, &b.X, 4);

    static float[] Samples()
    {
        var values = new List<float> { 0.0f, -0.0f, 1.0f, -2.5f, 1e-40f, -1e-40f, 3e38f, -3e38f,
                                       float.PositiveInfinity, float.NegativeInfinity, float.NaN };
        var r = new Randomizer(7);
        for (int i = 0; i < 53; ++i)
            values.Add(r.GetFloatRange(-10.0f, 10.0f));
        r.Dispose();
        return values.ToArray();
    }

    static Vector3[] Points(float[] s)
    {
        var points = new Vector3[s.Length];
        for (int i = 0; i < s.Length; ++i)
            points[i] = new Vector3(s[i], s[(i + 5) % s.Length], s[(i + 11) % s.Length]);
        return points;
    }

    static void ArrayForms()
    {
        float[] s = Samples();
        Vector3[] points = Points(s);
        Matrix m = Matrix.RotationYawPitchRoll(0.3f, -0.7f, 1.1f);
        m.Translate(1.0f, 2.0f, -3.0f);
        Quaternion q = Quaternion.RotationAxis(new Vector3(1.0f, 2.0f, 3.0f), 0.8f);

        // Every count up to the sample's size: each tail length of the vector paths.
        for (int count = 0; count <= points.Length; count += (count < 20 ? 1 : 13))
        {
            var input = new ReadOnlySpan<Vector3>(points, 0, count);
            var coords = new Vector3[count];
            var rotated = new Vector3[count];
            var fours = new Vector4[count];
            var dots = new float[count];
            Vector3.TransformCoord(coords, input, m);
            Vector3.Transform(rotated, input, q);
            Vector3.Transform(fours, input, m);
            Vector3.Dot(dots, input, input);
            bool same = true;
            for (int i = 0; i < count; ++i)
            {
                same &= Same(coords[i], Vector3.TransformCoord(points[i], m));
                same &= Same(rotated[i], Vector3.Transform(points[i], q));
                same &= Same(fours[i], Vector3.Transform(points[i], m));
                same &= BitConverter.ToInt32(BitConverter.GetBytes(dots[i]), 0)
                        == BitConverter.ToInt32(BitConverter.GetBytes(Vector3.Dot(points[i], points[i])), 0)
                        || (float.IsNaN(dots[i]) && float.IsNaN(Vector3.Dot(points[i], points[i])));
            }
            Check(same, $"Vector3 array forms equal the single calls, count {count}");
        }

        // In place, and the matrix and quaternion products.
        var inPlace = (Vector3[])points.Clone();
        Vector3.TransformCoord(inPlace, inPlace, m);
        bool equal = true;
        for (int i = 0; i < points.Length; ++i)
            equal &= Same(inPlace[i], Vector3.TransformCoord(points[i], m));
        Check(equal, "TransformCoord in place");

        var mats = new Matrix[19];
        var quats = new Quaternion[19];
        for (int i = 0; i < mats.Length; ++i)
        {
            mats[i] = Matrix.RotationAxis(points[i], s[(i + 3) % s.Length]);
            mats[i].Translate(points[(i + 7) % points.Length]);
            quats[i] = Quaternion.RotationAxis(points[i], s[(i + 2) % s.Length]);
        }
        var products = new Matrix[mats.Length];
        var pairs = new Matrix[mats.Length];
        var qproducts = new Quaternion[quats.Length];
        var slerps = new Quaternion[quats.Length];
        Matrix.Multiply(products, mats, m);
        Matrix.Multiply(pairs, mats, products);
        Quaternion.Multiply(qproducts, quats, quats);
        Quaternion.Slerp(slerps, quats, qproducts, 0.3f);
        equal = true;
        for (int i = 0; i < mats.Length; ++i)
        {
            equal &= Same(products[i], Matrix.Multiply(mats[i], m));
            equal &= Same(pairs[i], Matrix.Multiply(mats[i], products[i]));
            equal &= Same(qproducts[i], Quaternion.Multiply(quats[i], quats[i]));
            equal &= Same(slerps[i], Quaternion.Slerp(quats[i], qproducts[i], 0.3f));
        }
        Check(equal, "matrix and quaternion array forms equal the single calls");

        try
        {
            Vector3.TransformCoord(new Vector3[2], points, m);
            Check(false, "a too short output is refused");
        }
        catch (ArgumentException)
        {
            Check(true, "a too short output is refused");
        }
    }

    static void Operators()
    {
        var a = new Vector3(1.5f, -2.0f, 0.25f);
        var b = new Vector3(0.1f, 3.0f, -7.0f);
        Check((a + b).Equals(new Vector3(1.5f + 0.1f, -2.0f + 3.0f, 0.25f + -7.0f)), "Vector3 +");
        Check((2.0f * a).Equals(a * 2.0f), "float * Vector3");
        Check(new Vector3(float.NaN, 0, 0).Equals(new Vector3(float.NaN, 0, 0)), "Equals on the bits: NaN");
        Check(!new Vector3(0.0f, 0, 0).Equals(new Vector3(-0.0f, 0, 0)), "Equals on the bits: signed zero");
        Check(new Vector3(0.0f, 0, 0) == new Vector3(-0.0f, 0, 0), "== is IEEE equality");
        Check(new Vector3(1, 2, 3).GetHashCode() == new Vector3(1, 2, 3).GetHashCode(), "GetHashCode");
        Check(new Vector3(1, 2.5f, -3).ToString() == "(1, 2.5, -3)", "ToString " + new Vector3(1, 2.5f, -3));
        Quaternion q = Quaternion.RotationAxis(Vector3.UnitY, 0.5f);
        Check((q * q).Equals(Quaternion.Multiply(q, q)), "Quaternion *");
        Matrix m = Matrix.RotationX(0.5f);
        Check((m * m).Equals(Matrix.Multiply(m, m)), "Matrix *");
        Check(Matrix.Identity.IsIdentity(), "Identity");
        Check(Plane.FrustumPlanes(Matrix.PerspectiveFovLH(1.0f, 1.5f, 0.1f, 100.0f)).Length == 6, "FrustumPlanes");
        Check(Orvix.Math.Version.Length > 0, "Version");
    }

    static void Layout(string layoutFile)
    {
        var types = new Dictionary<string, Type>
        {
            ["OrvixVector2"] = typeof(Vector2), ["OrvixVector3"] = typeof(Vector3),
            ["OrvixVector4"] = typeof(Vector4), ["OrvixQuaternion"] = typeof(Quaternion),
            ["OrvixMatrix"] = typeof(Matrix), ["OrvixPlane"] = typeof(Plane),
            ["OrvixSQTTransform"] = typeof(SQTTransform), ["OrvixBoundingBox"] = typeof(BoundingBox),
            ["OrvixBoundingSphere"] = typeof(BoundingSphere), ["OrvixTriangle"] = typeof(Triangle),
        };
        int lines = 0;
        foreach (string line in File.ReadAllLines(layoutFile))
        {
            string[] parts = line.Split(' ');
            if (parts.Length != 2)
                continue;
            ++lines;
            int value = int.Parse(parts[1]);
            string[] name = parts[0].Split('.');
            Type t = types[name[0]];
            if (name.Length == 1)
                Check(Marshal.SizeOf(t) == value, $"sizeof {name[0]}: {Marshal.SizeOf(t)}, C {value}");
            else
                Check((int)Marshal.OffsetOf(t, name[1]) == value,
                      $"offset of {parts[0]}: {Marshal.OffsetOf(t, name[1])}, C {value}");
        }
        Check(lines >= types.Count, "layout file read");
    }

    static int Main(string[] args)
    {
        if (args.Length != 2)
        {
            Console.WriteLine("usage: OrvixMathTests.exe EXPECTED_HASHES_FILE LAYOUT_FILE");
            return 2;
        }
        ScenarioHashes(args[0]);
        ArrayForms();
        Operators();
        Layout(args[1]);
        Console.WriteLine($"{passed} passed, {failed} failed");
        return failed == 0 ? 0 : 1;
    }
}
