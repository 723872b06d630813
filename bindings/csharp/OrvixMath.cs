// The C# binding of OrvixMath: value types with the C interface's layout, and the members
// that bindings/generate.py does not write (construction, equality on the bits, text, the
// random generator's lifetime). Every computation calls the native library through the C
// interface, so the results are the C++ members' bits on every platform.
using System;
using System.Globalization;
using System.Runtime.InteropServices;

namespace Orvix
{
    /// <summary>The axes of three Euler rotations, in the order they are applied.</summary>
    public enum RotationOrder
    {
        /// <summary>About X, then Y, then Z.</summary>
        XYZ = 0,
        /// <summary>About Y, then Z, then X.</summary>
        YZX = 1,
        /// <summary>About Z, then X, then Y.</summary>
        ZXY = 2,
    }

    /// <summary>Where a bounding volume lies against a set of planes.</summary>
    public enum Containment
    {
        /// <summary>Wholly on the outer side of at least one plane.</summary>
        Outside = 0,
        /// <summary>Across at least one plane, outside none.</summary>
        Intersecting = 1,
        /// <summary>On the inner side of every plane.</summary>
        Inside = 2,
    }

    /// <summary>Bit patterns of floats, for equality and hashing on the bits.</summary>
    internal static unsafe class Bits
    {
        internal static int Of(float value) => *(int*)&value;

        internal static bool Same(float* a, float* b, int count)
        {
            for (int i = 0; i < count; ++i)
                if (*(int*)(a + i) != *(int*)(b + i))
                    return false;
            return true;
        }

        internal static int Hash(float* values, int count)
        {
            unchecked
            {
                int hash = (int)2166136261;
                for (int i = 0; i < count; ++i)
                    hash = (hash ^ *(int*)(values + i)) * 16777619;
                return hash;
            }
        }

        internal static string Text(float value) => value.ToString("R", CultureInfo.InvariantCulture);
    }

    /// <summary>Two packed floats.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Vector2 : IEquatable<Vector2>
    {
        /// <summary>First component.</summary>
        public float X;
        /// <summary>Second component.</summary>
        public float Y;

        /// <summary>The given components.</summary>
        public Vector2(float x, float y) { X = x; Y = y; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(Vector2 other) { var a = this; return Bits.Same(&a.X, &other.X, 2); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Vector2 v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.X, 2); }
        /// <inheritdoc/>
        public override string ToString() => $"({Bits.Text(X)}, {Bits.Text(Y)})";
        /// <summary>value * vec, the same bits as vec * value.</summary>
        public static Vector2 operator *(float value, Vector2 vec) => vec * value;
    }

    /// <summary>Three packed floats: points, directions, scales, Euler angles.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Vector3 : IEquatable<Vector3>
    {
        /// <summary>First component.</summary>
        public float X;
        /// <summary>Second component.</summary>
        public float Y;
        /// <summary>Third component.</summary>
        public float Z;

        /// <summary>The given components.</summary>
        public Vector3(float x, float y, float z) { X = x; Y = y; Z = z; }
        /// <summary>xy with z.</summary>
        public Vector3(Vector2 xy, float z) { X = xy.X; Y = xy.Y; Z = z; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(Vector3 other) { var a = this; return Bits.Same(&a.X, &other.X, 3); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Vector3 v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.X, 3); }
        /// <inheritdoc/>
        public override string ToString() => $"({Bits.Text(X)}, {Bits.Text(Y)}, {Bits.Text(Z)})";
        /// <summary>value * vec, the same bits as vec * value.</summary>
        public static Vector3 operator *(float value, Vector3 vec) => vec * value;
    }

    /// <summary>Four packed floats.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Vector4 : IEquatable<Vector4>
    {
        /// <summary>First component.</summary>
        public float X;
        /// <summary>Second component.</summary>
        public float Y;
        /// <summary>Third component.</summary>
        public float Z;
        /// <summary>Fourth component.</summary>
        public float W;

        /// <summary>The given components.</summary>
        public Vector4(float x, float y, float z, float w) { X = x; Y = y; Z = z; W = w; }
        /// <summary>xyz with w.</summary>
        public Vector4(Vector3 xyz, float w) { X = xyz.X; Y = xyz.Y; Z = xyz.Z; W = w; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(Vector4 other) { var a = this; return Bits.Same(&a.X, &other.X, 4); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Vector4 v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.X, 4); }
        /// <inheritdoc/>
        public override string ToString() =>
            $"({Bits.Text(X)}, {Bits.Text(Y)}, {Bits.Text(Z)}, {Bits.Text(W)})";
        /// <summary>value * vec, the same bits as vec * value.</summary>
        public static Vector4 operator *(float value, Vector4 vec) => vec * value;
    }

    /// <summary>A rotation: vector part X, Y, Z, then the scalar part W.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Quaternion : IEquatable<Quaternion>
    {
        /// <summary>Vector part, X.</summary>
        public float X;
        /// <summary>Vector part, Y.</summary>
        public float Y;
        /// <summary>Vector part, Z.</summary>
        public float Z;
        /// <summary>Scalar part.</summary>
        public float W;

        /// <summary>The given components, W last.</summary>
        public Quaternion(float x, float y, float z, float w) { X = x; Y = y; Z = z; W = w; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(Quaternion other) { var a = this; return Bits.Same(&a.X, &other.X, 4); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Quaternion v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.X, 4); }
        /// <inheritdoc/>
        public override string ToString() =>
            $"({Bits.Text(X)}, {Bits.Text(Y)}, {Bits.Text(Z)}, {Bits.Text(W)})";
    }

    /// <summary>Sixteen floats row by row, acting on row vectors (p' = p * M).</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Matrix : IEquatable<Matrix>
    {
        /// <summary>Row 1, column 1.</summary>
        public float M11;
        /// <summary>Row 1, column 2.</summary>
        public float M12;
        /// <summary>Row 1, column 3.</summary>
        public float M13;
        /// <summary>Row 1, column 4.</summary>
        public float M14;
        /// <summary>Row 2, column 1.</summary>
        public float M21;
        /// <summary>Row 2, column 2.</summary>
        public float M22;
        /// <summary>Row 2, column 3.</summary>
        public float M23;
        /// <summary>Row 2, column 4.</summary>
        public float M24;
        /// <summary>Row 3, column 1.</summary>
        public float M31;
        /// <summary>Row 3, column 2.</summary>
        public float M32;
        /// <summary>Row 3, column 3.</summary>
        public float M33;
        /// <summary>Row 3, column 4.</summary>
        public float M34;
        /// <summary>Row 4, column 1 (translation X).</summary>
        public float M41;
        /// <summary>Row 4, column 2 (translation Y).</summary>
        public float M42;
        /// <summary>Row 4, column 3 (translation Z).</summary>
        public float M43;
        /// <summary>Row 4, column 4.</summary>
        public float M44;

        /// <summary>The sixteen elements, row by row.</summary>
        public Matrix(float m11, float m12, float m13, float m14, float m21, float m22, float m23,
                      float m24, float m31, float m32, float m33, float m34, float m41, float m42,
                      float m43, float m44)
        {
            M11 = m11; M12 = m12; M13 = m13; M14 = m14;
            M21 = m21; M22 = m22; M23 = m23; M24 = m24;
            M31 = m31; M32 = m32; M33 = m33; M34 = m34;
            M41 = m41; M42 = m42; M43 = m43; M44 = m44;
        }

        /// <summary>Matrix(SQTTransform): scale, then rotate, then translate.</summary>
        public Matrix(SQTTransform transform) { this = FromTransform(transform); }

        /// <summary>Element (row, column), both from 0.</summary>
        public float this[int row, int column]
        {
            get
            {
                if ((uint)row > 3 || (uint)column > 3)
                    throw new ArgumentOutOfRangeException(row > 3 || row < 0 ? nameof(row) : nameof(column));
                var m = this;
                return (&m.M11)[row * 4 + column];
            }
        }

        /// <summary>The same bits in every element (NaN payloads included).</summary>
        public bool Equals(Matrix other) { var a = this; return Bits.Same(&a.M11, &other.M11, 16); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Matrix v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.M11, 16); }
        /// <inheritdoc/>
        public override string ToString()
        {
            var m = this;
            float* p = &m.M11;
            var rows = new string[4];
            for (int r = 0; r < 4; ++r)
                rows[r] = $"({Bits.Text(p[4 * r])}, {Bits.Text(p[4 * r + 1])}, {Bits.Text(p[4 * r + 2])}, {Bits.Text(p[4 * r + 3])})";
            return "(" + string.Join(", ", rows) + ")";
        }
    }

    /// <summary>The plane Normal . p + D = 0.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Plane : IEquatable<Plane>
    {
        /// <summary>(a, b, c).</summary>
        public Vector3 Normal;
        /// <summary>The constant term.</summary>
        public float D;

        /// <summary>(a, b, c, d).</summary>
        public Plane(float a, float b, float c, float d) { Normal = new Vector3(a, b, c); D = d; }
        /// <summary>The given normal and constant term.</summary>
        public Plane(Vector3 normal, float d) { Normal = normal; D = d; }
        /// <summary>Plane(point1, point2, point3): through three points.</summary>
        public Plane(Vector3 point1, Vector3 point2, Vector3 point3) { this = FromPoints(point1, point2, point3); }
        /// <summary>Plane(point, normal): through a point with the given normal.</summary>
        public Plane(Vector3 point, Vector3 normal) { this = FromPointNormal(point, normal); }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(Plane other) { var a = this; return Bits.Same(&a.Normal.X, &other.Normal.X, 4); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Plane v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.Normal.X, 4); }
        /// <inheritdoc/>
        public override string ToString() =>
            $"({Bits.Text(Normal.X)}, {Bits.Text(Normal.Y)}, {Bits.Text(Normal.Z)}, {Bits.Text(D)})";
    }

    /// <summary>Scale, then rotation, then translation (ten packed floats).</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct SQTTransform : IEquatable<SQTTransform>
    {
        /// <summary>Scale factors, applied first.</summary>
        public Vector3 Scale;
        /// <summary>Rotation, applied second, used as stored.</summary>
        public Quaternion Rotation;
        /// <summary>Offset, added last.</summary>
        public Vector3 Translation;

        /// <summary>The given parts.</summary>
        public SQTTransform(Vector3 scale, Quaternion rotation, Vector3 translation)
        {
            Scale = scale; Rotation = rotation; Translation = translation;
        }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(SQTTransform other) { var a = this; return Bits.Same(&a.Scale.X, &other.Scale.X, 10); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is SQTTransform v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.Scale.X, 10); }
        /// <inheritdoc/>
        public override string ToString() => $"({Scale}, {Rotation}, {Translation})";
    }

    /// <summary>An axis-aligned box: the corners Min and Max.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct BoundingBox : IEquatable<BoundingBox>
    {
        /// <summary>The lowest corner.</summary>
        public Vector3 Min;
        /// <summary>The highest corner.</summary>
        public Vector3 Max;

        /// <summary>The given corners.</summary>
        public BoundingBox(Vector3 min, Vector3 max) { Min = min; Max = max; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(BoundingBox other) { var a = this; return Bits.Same(&a.Min.X, &other.Min.X, 6); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is BoundingBox v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.Min.X, 6); }
        /// <inheritdoc/>
        public override string ToString() => $"({Min}, {Max})";
    }

    /// <summary>A sphere: centre and radius (negative for an empty sphere).</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct BoundingSphere : IEquatable<BoundingSphere>
    {
        /// <summary>The centre.</summary>
        public Vector3 Center;
        /// <summary>The radius.</summary>
        public float Radius;

        /// <summary>The given centre and radius.</summary>
        public BoundingSphere(Vector3 center, float radius) { Center = center; Radius = radius; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(BoundingSphere other) { var a = this; return Bits.Same(&a.Center.X, &other.Center.X, 4); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is BoundingSphere v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.Center.X, 4); }
        /// <inheritdoc/>
        public override string ToString() => $"({Center}, {Bits.Text(Radius)})";
    }

    /// <summary>A triangle: three corners.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe partial struct Triangle : IEquatable<Triangle>
    {
        /// <summary>The first corner.</summary>
        public Vector3 V0;
        /// <summary>The second corner.</summary>
        public Vector3 V1;
        /// <summary>The third corner.</summary>
        public Vector3 V2;

        /// <summary>The given corners.</summary>
        public Triangle(Vector3 v0, Vector3 v1, Vector3 v2) { V0 = v0; V1 = v1; V2 = v2; }

        /// <summary>The same bits in every component (NaN payloads included).</summary>
        public bool Equals(Triangle other) { var a = this; return Bits.Same(&a.V0.X, &other.V0.X, 9); }
        /// <inheritdoc/>
        public override bool Equals(object obj) => obj is Triangle v && Equals(v);
        /// <inheritdoc/>
        public override int GetHashCode() { var a = this; return Bits.Hash(&a.V0.X, 9); }
        /// <inheritdoc/>
        public override string ToString() => $"({V0}, {V1}, {V2})";
    }

    /// <summary>The library's scalar functions.</summary>
    public static unsafe partial class Math
    {
        /// <summary>The native library's version, "major.minor.patch".</summary>
        public static string Version => Marshal.PtrToStringAnsi(Native.orvix_math_version());
    }

    /// <summary>A reproducible random generator: the same seed gives the same sequence on every
    /// platform. Holds a native object: dispose it (or let the finalizer release it).</summary>
    public sealed unsafe partial class Randomizer : IDisposable
    {
        private IntPtr handle;

        private Randomizer(IntPtr created)
        {
            if (created == IntPtr.Zero)
                throw new OutOfMemoryException("orvix_randomizer_create failed");
            handle = created;
        }

        /// <summary>A generator started from the given seed.</summary>
        public Randomizer(int seed) : this(Native.orvix_randomizer_create(seed)) { }

        /// <summary>A generator seeded from the clock.</summary>
        public static Randomizer FromTime() => new Randomizer(Native.orvix_randomizer_create_from_time());

        /// <summary>A copy that continues the same sequence on its own.</summary>
        public Randomizer Clone() => new Randomizer(Native.orvix_randomizer_clone(Handle));

        private IntPtr Handle
        {
            get
            {
                if (handle == IntPtr.Zero)
                    throw new ObjectDisposedException(nameof(Randomizer));
                return handle;
            }
        }

        /// <summary>Releases the native generator.</summary>
        public void Dispose()
        {
            if (handle != IntPtr.Zero)
            {
                Native.orvix_randomizer_destroy(handle);
                handle = IntPtr.Zero;
            }
            GC.SuppressFinalize(this);
        }

        /// <summary>Releases the native generator when Dispose was not called.</summary>
        ~Randomizer()
        {
            if (handle != IntPtr.Zero)
                Native.orvix_randomizer_destroy(handle);
        }
    }
}
