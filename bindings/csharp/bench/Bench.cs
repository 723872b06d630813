// What a call through P/Invoke costs against the same arithmetic written in C#, and the
// array form against a managed loop, on 10^6 points.
//   mcs -langversion:latest -unsafe -r:OrvixMath.dll -out:Bench.exe Bench.cs; mono Bench.exe
using System;
using System.Diagnostics;
using Orvix;

static class Bench
{
    static Vector3 Managed(Vector3 v, in Matrix m)
    {
        float w = 1.0f / (((v.X * m.M14 + v.Y * m.M24) + v.Z * m.M34) + m.M44);
        return new Vector3((((v.X * m.M11 + v.Y * m.M21) + v.Z * m.M31) + m.M41) * w,
                           (((v.X * m.M12 + v.Y * m.M22) + v.Z * m.M32) + m.M42) * w,
                           (((v.X * m.M13 + v.Y * m.M23) + v.Z * m.M33) + m.M43) * w);
    }

    static double Best(Action run)
    {
        double best = double.MaxValue;
        for (int r = 0; r < 15; ++r)
        {
            var watch = Stopwatch.StartNew();
            run();
            best = System.Math.Min(best, watch.Elapsed.TotalMilliseconds);
        }
        return best;
    }

    static void Main()
    {
        const int n = 1000000;
        var input = new Vector3[n];
        var output = new Vector3[n];
        for (int i = 0; i < n; ++i)
            input[i] = new Vector3((float)System.Math.Sin(i), (float)System.Math.Cos(i), i * 1e-6f);
        Matrix m = Matrix.RotationYawPitchRoll(0.3f, 0.2f, 0.1f);
        m.Translate(1.0f, 2.0f, 3.0f);
        double singles = Best(() => { for (int i = 0; i < n; ++i) output[i] = Vector3.TransformCoord(input[i], m); });
        double managed = Best(() => { for (int i = 0; i < n; ++i) output[i] = Managed(input[i], m); });
        double array = Best(() => Vector3.TransformCoord(output, input, m));
        Console.WriteLine($"10^6 points: P/Invoke single calls {singles:F2} ms ({singles:F0} ns a call), " +
                          $"managed loop {managed:F2} ms, array form {array:F2} ms");
    }
}
