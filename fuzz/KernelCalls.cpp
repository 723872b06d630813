// The calls of kernel_tables_fuzzer.cpp (see KernelCases.h). Built once as is and once
// with -DOrvix=OrvixScalar -DORVIX_MATH_NO_SIMD, like MemberCalls.cpp. ArrayCalls and
// SingleCalls record the same layout: each array form's outputs element by element, the
// in-place runs, the byte-stride runs (records as floats, the bytes between them as
// integers, so a write outside a record shows), LocalToWorld and the Math functions.
#include "KernelCases.h"

#include <OrvixMath/OrvixMath.h>

#include <cstring>

namespace Orvix::fuzz {

namespace {

using OrvixFuzz::KernelCase;
using OrvixFuzz::Sink;

// The case's floats as an array of T, placed offset elements into its storage, so the
// arrays start at every alignment the kernels distinguish.
template <class T>
class Placed {
public:
    Placed(const std::vector<float>& floats, std::size_t count, std::size_t offset)
        : storage_(offset + count + 1), offset_(offset)
    {
        if (count != 0) {
            std::memcpy(static_cast<void*>(data()), floats.data(), count * sizeof(T));
        }
    }
    T* data() { return storage_.data() + offset_; }
    T& operator[](std::size_t i) { return data()[i]; }

private:
    std::vector<T> storage_;
    std::size_t offset_;
};

template <class T>
void Record(Sink& sink, const T* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        sink.AddRecord(values[i]);
    }
}

Matrix ToMatrix(const float* f)
{
    Matrix m;
    std::memcpy(static_cast<void*>(&m), f, sizeof m);
    return m;
}

Quaternion ToQuaternion(const float* f)
{
    return Quaternion(f[0], f[1], f[2], f[3]);
}

std::size_t Magnitude(std::ptrdiff_t stride)
{
    return static_cast<std::size_t>(stride < 0 ? -stride : stride);
}

// count records of recordSize bytes, stride bytes apart: the buffer, and the byte index
// of record 0 (the highest address for a negative stride).
struct StridedBuffer {
    std::vector<unsigned char> bytes;
    std::size_t first = 0;
    std::ptrdiff_t stride = 0;

    StridedBuffer(std::size_t count, std::size_t recordSize, std::ptrdiff_t s) : stride(s)
    {
        const std::size_t span = count == 0 ? 0 : (count - 1) * Magnitude(s);
        bytes.assign(span + recordSize + 8, 0xa5);
        first = (s < 0 ? span : 0) + 3; // 3: records at no particular alignment
    }
    std::size_t At(std::size_t i) const
    {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(first) + static_cast<std::ptrdiff_t>(i) * stride);
    }
    unsigned char* Record0() { return bytes.data() + first; }
};

// The input records of the strided forms: the bytes of the case's points, repeated over
// the whole buffer (records may overlap for a stride below 12, or coincide for 0).
StridedBuffer StridedInput(const KernelCase& c)
{
    StridedBuffer in(c.count, sizeof(Vector3), c.inStride);
    const std::size_t n = c.count * sizeof(Vector3);
    if (n != 0) {
        const unsigned char* source = reinterpret_cast<const unsigned char*>(c.points.data());
        for (std::size_t k = 0; k < in.bytes.size(); ++k) {
            in.bytes[k] = source[k % n];
        }
    }
    return in;
}

Vector3 ReadPoint(const StridedBuffer& in, std::size_t i)
{
    Vector3 v;
    std::memcpy(&v, in.bytes.data() + in.At(i), sizeof v);
    return v;
}

// The records of an output buffer as floats, then every other byte as an integer.
template <class Out>
void RecordStrided(Sink& sink, const StridedBuffer& out, std::size_t count)
{
    std::vector<unsigned char> rest = out.bytes;
    for (std::size_t i = 0; i < count; ++i) {
        Out value;
        std::memcpy(static_cast<void*>(&value), out.bytes.data() + out.At(i), sizeof value);
        sink.AddRecord(value);
        std::memset(rest.data() + out.At(i), 0, sizeof value);
    }
    // Four bytes to a word (the buffer's tail padded with zeros).
    rest.resize((rest.size() + 3) / 4 * 4, 0);
    for (std::size_t k = 0; k < rest.size(); k += 4) {
        std::uint32_t word;
        std::memcpy(&word, rest.data() + k, sizeof word);
        sink.Add(static_cast<unsigned>(word));
    }
}

// The output stride for records of recordSize bytes: the case's, at least the record size.
std::ptrdiff_t OutStride(const KernelCase& c, std::size_t recordSize)
{
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(recordSize);
    const std::ptrdiff_t magnitude = static_cast<std::ptrdiff_t>(Magnitude(c.outStride)) + size;
    return c.outStride < 0 ? -magnitude : magnitude;
}

// For the strided run in place: the input stride, at least one Vector3 apart.
std::ptrdiff_t InPlaceStride(const KernelCase& c)
{
    const std::ptrdiff_t magnitude =
        static_cast<std::ptrdiff_t>(Magnitude(c.inStride)) + static_cast<std::ptrdiff_t>(sizeof(Vector3));
    return c.inStride < 0 ? -magnitude : magnitude;
}

// Parents as the case gives them, and the world matrices, all set to a marker first so
// that an element LocalToWorld must not write shows.
std::vector<Matrix> Markers(std::size_t count)
{
    return std::vector<Matrix>(
        count, Matrix(7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f));
}

// LocalToWorld by single calls: the documented loop.
template <class Local>
bool SingleLocalToWorld(Matrix* world, const Local* local, const std::int32_t* parent, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t p = parent[i];
        if (p == -1) {
            world[i] = Matrix(local[i]);
        } else if (p >= 0 && static_cast<std::size_t>(p) < i) {
            world[i] = Matrix::Multiply(Matrix(local[i]), world[p]);
        } else {
            return false;
        }
    }
    return true;
}

void MathCalls(const KernelCase& c, Sink& sink)
{
    for (std::size_t i = 0; i < c.angles.size(); ++i) {
        const float x = c.angles[i];
        sink.Add(Math::Sin(x));
        sink.Add(Math::Cos(x));
        sink.Add(Math::Tan(x));
        sink.Add(Math::Asin(x));
        sink.Add(Math::Acos(x));
        sink.Add(Math::Atan2(x, c.angles[(i + 1) % c.angles.size()]));
    }
}

} // namespace

void ArrayCalls(const KernelCase& c, Sink& sink)
{
    const std::size_t n = c.count;
    const std::size_t o = c.offset;
    const Matrix mat = ToMatrix(c.matrix);
    const Quaternion qua = ToQuaternion(c.rotation);
    const float* v = c.viewport;

    // Contiguous forms, into separate outputs.
    Placed<Vector3> points(c.points, n, o);
    Placed<Vector3> points2(c.points2, n, (o + 1) % 4);
    Placed<Vector4> vectors4(c.vectors4, n, o);
    Placed<Matrix> m1(c.matrices1, n, o);
    Placed<Matrix> m2(c.matrices2, n, (o + 3) % 4);
    Placed<Quaternion> q1(c.rotations1, n, o);
    Placed<Quaternion> q2(c.rotations2, n, (o + 2) % 4);
    Placed<SQTTransform> transforms(c.transforms, n, o);
    {
        std::vector<Vector3> out3(n + 1);
        std::vector<Vector4> out4(n + 1);
        std::vector<float> dots(n + 1);
        std::vector<Matrix> outM(n + 1);
        std::vector<Quaternion> outQ(n + 1);
        Vector3::TransformCoord(out3.data(), points.data(), n, mat);
        Record(sink, out3.data(), n);
        Vector3::Transform(out4.data(), points.data(), n, mat);
        Record(sink, out4.data(), n);
        Vector3::Transform(out3.data(), points.data(), n, qua);
        Record(sink, out3.data(), n);
        Vector3::Project(out3.data(), points.data(), n, mat, v[0], v[1], v[2], v[3], v[4], v[5]);
        Record(sink, out3.data(), n);
        Vector3::Dot(dots.data(), points.data(), points2.data(), n);
        Record(sink, dots.data(), n);
        Vector4::Transform(out4.data(), vectors4.data(), n, mat);
        Record(sink, out4.data(), n);
        Matrix::Multiply(outM.data(), m1.data(), m2.data(), n);
        Record(sink, outM.data(), n);
        Matrix::Multiply(outM.data(), m1.data(), n, mat);
        Record(sink, outM.data(), n);
        Matrix::FromTransforms(outM.data(), transforms.data(), n);
        Record(sink, outM.data(), n);
        Quaternion::Multiply(outQ.data(), q1.data(), q2.data(), n);
        Record(sink, outQ.data(), n);
        Quaternion::Multiply(outQ.data(), q1.data(), n, qua);
        Record(sink, outQ.data(), n);
        Quaternion::Slerp(outQ.data(), q1.data(), q2.data(), n, c.amount);
        Record(sink, outQ.data(), n);
    }
    // In place: the output is exactly the (first) input; the by-one operand is an element
    // of that array when there is one (it is copied first).
    {
        Placed<Vector3> p(c.points, n, o);
        Vector3::TransformCoord(p.data(), p.data(), n, mat);
        Record(sink, p.data(), n);
        Placed<Vector3> r(c.points, n, o);
        Vector3::Transform(r.data(), r.data(), n, qua);
        Record(sink, r.data(), n);
        Placed<Vector3> s(c.points, n, o);
        Vector3::Project(s.data(), s.data(), n, mat, v[0], v[1], v[2], v[3], v[4], v[5]);
        Record(sink, s.data(), n);
        Placed<Vector4> t(c.vectors4, n, o);
        Vector4::Transform(t.data(), t.data(), n, mat);
        Record(sink, t.data(), n);
        Placed<Matrix> a(c.matrices1, n, o);
        Matrix::Multiply(a.data(), a.data(), m2.data(), n);
        Record(sink, a.data(), n);
        Placed<Matrix> b(c.matrices1, n, o);
        Matrix::Multiply(b.data(), b.data(), n, n != 0 ? b[n - 1] : mat);
        Record(sink, b.data(), n);
        Placed<Quaternion> e(c.rotations1, n, o);
        Quaternion::Multiply(e.data(), e.data(), q2.data(), n);
        Record(sink, e.data(), n);
        Placed<Quaternion> f(c.rotations1, n, o);
        Quaternion::Multiply(f.data(), f.data(), n, n != 0 ? f[0] : qua);
        Record(sink, f.data(), n);
        Placed<Quaternion> g(c.rotations2, n, o);
        Quaternion::Slerp(g.data(), q1.data(), g.data(), n, c.amount);
        Record(sink, g.data(), n);
    }
    // Byte strides.
    {
        const StridedBuffer in = StridedInput(c);
        const void* in0 = in.bytes.data() + in.first;
        StridedBuffer out3(n, sizeof(Vector3), OutStride(c, sizeof(Vector3)));
        Vector3::TransformCoord(out3.Record0(), out3.stride, in0, in.stride, n, mat);
        RecordStrided<Vector3>(sink, out3, n);
        StridedBuffer out4(n, sizeof(Vector4), OutStride(c, sizeof(Vector4)));
        Vector3::Transform(out4.Record0(), out4.stride, in0, in.stride, n, mat);
        RecordStrided<Vector4>(sink, out4, n);
        StridedBuffer rotated(n, sizeof(Vector3), OutStride(c, sizeof(Vector3)));
        Vector3::Transform(rotated.Record0(), rotated.stride, in0, in.stride, n, qua);
        RecordStrided<Vector3>(sink, rotated, n);
        // In place inside the records, equal strides.
        KernelCase wide = c;
        wide.inStride = InPlaceStride(c);
        StridedBuffer records = StridedInput(wide);
        Vector3::TransformCoord(records.Record0(), records.stride, records.Record0(), records.stride, n, mat);
        RecordStrided<Vector3>(sink, records, n);
        StridedBuffer turned = StridedInput(wide);
        Vector3::Transform(turned.Record0(), turned.stride, turned.Record0(), turned.stride, n, qua);
        RecordStrided<Vector3>(sink, turned, n);
    }
    // Hierarchies, from matrices and from records, and in place (world == local).
    {
        std::vector<Matrix> world = Markers(n);
        sink.Add(Matrix::LocalToWorld(world.data(), m1.data(), c.parents.data(), n));
        Record(sink, world.data(), n);
        world = Markers(n);
        sink.Add(Matrix::LocalToWorld(world.data(), transforms.data(), c.parents.data(), n));
        Record(sink, world.data(), n);
        Placed<Matrix> same(c.matrices1, n, o);
        sink.Add(Matrix::LocalToWorld(same.data(), same.data(), c.parents.data(), n));
        Record(sink, same.data(), n);
    }
    MathCalls(c, sink);
}

void SingleCalls(const KernelCase& c, Sink& sink)
{
    const std::size_t n = c.count;
    const Matrix mat = ToMatrix(c.matrix);
    const Quaternion qua = ToQuaternion(c.rotation);
    const float* v = c.viewport;
    Placed<Vector3> points(c.points, n, 0);
    Placed<Vector3> points2(c.points2, n, 0);
    Placed<Vector4> vectors4(c.vectors4, n, 0);
    Placed<Matrix> m1(c.matrices1, n, 0);
    Placed<Matrix> m2(c.matrices2, n, 0);
    Placed<Quaternion> q1(c.rotations1, n, 0);
    Placed<Quaternion> q2(c.rotations2, n, 0);
    Placed<SQTTransform> transforms(c.transforms, n, 0);
    const auto each = [n](auto f) {
        for (std::size_t i = 0; i < n; ++i) {
            f(i);
        }
    };
    // Contiguous forms.
    each([&](std::size_t i) { sink.AddRecord(Vector3::TransformCoord(points[i], mat)); });
    each([&](std::size_t i) { sink.AddRecord(Vector3::Transform(points[i], mat)); });
    each([&](std::size_t i) { sink.AddRecord(Vector3::Transform(points[i], qua)); });
    each([&](std::size_t i) { sink.AddRecord(Vector3::Project(points[i], mat, v[0], v[1], v[2], v[3], v[4], v[5])); });
    each([&](std::size_t i) { sink.Add(Vector3::Dot(points[i], points2[i])); });
    each([&](std::size_t i) { sink.AddRecord(Vector4::Transform(vectors4[i], mat)); });
    each([&](std::size_t i) { sink.AddRecord(Matrix::Multiply(m1[i], m2[i])); });
    each([&](std::size_t i) { sink.AddRecord(Matrix::Multiply(m1[i], mat)); });
    each([&](std::size_t i) { sink.AddRecord(Matrix(transforms[i])); });
    each([&](std::size_t i) { sink.AddRecord(Quaternion::Multiply(q1[i], q2[i])); });
    each([&](std::size_t i) { sink.AddRecord(Quaternion::Multiply(q1[i], qua)); });
    each([&](std::size_t i) { sink.AddRecord(Quaternion::Slerp(q1[i], q2[i], c.amount)); });
    // In place: the same values; the by-one operands are the elements before any write.
    each([&](std::size_t i) { sink.AddRecord(Vector3::TransformCoord(points[i], mat)); });
    each([&](std::size_t i) { sink.AddRecord(Vector3::Transform(points[i], qua)); });
    each([&](std::size_t i) { sink.AddRecord(Vector3::Project(points[i], mat, v[0], v[1], v[2], v[3], v[4], v[5])); });
    each([&](std::size_t i) { sink.AddRecord(Vector4::Transform(vectors4[i], mat)); });
    each([&](std::size_t i) { sink.AddRecord(Matrix::Multiply(m1[i], m2[i])); });
    const Matrix lastMatrix = n != 0 ? m1[n - 1] : mat;
    each([&](std::size_t i) { sink.AddRecord(Matrix::Multiply(m1[i], lastMatrix)); });
    each([&](std::size_t i) { sink.AddRecord(Quaternion::Multiply(q1[i], q2[i])); });
    const Quaternion firstRotation = n != 0 ? q1[0] : qua;
    each([&](std::size_t i) { sink.AddRecord(Quaternion::Multiply(q1[i], firstRotation)); });
    each([&](std::size_t i) { sink.AddRecord(Quaternion::Slerp(q1[i], q2[i], c.amount)); });
    // Byte strides: the single calls on the records the forms read, written where the
    // forms write.
    {
        const StridedBuffer in = StridedInput(c);
        // clang-format off
        StridedBuffer out3(n, sizeof(Vector3), OutStride(c, sizeof(Vector3)));
        StridedBuffer out4(n, sizeof(Vector4), OutStride(c, sizeof(Vector4)));
        StridedBuffer rotated(n, sizeof(Vector3), OutStride(c, sizeof(Vector3)));
        // clang-format on
        KernelCase wide = c;
        wide.inStride = InPlaceStride(c);
        StridedBuffer records = StridedInput(wide);
        StridedBuffer turned = StridedInput(wide);
        for (std::size_t i = 0; i < n; ++i) {
            const Vector3 p = ReadPoint(in, i);
            const Vector3 coord = Vector3::TransformCoord(p, mat);
            const Vector4 point4 = Vector3::Transform(p, mat);
            const Vector3 turn = Vector3::Transform(p, qua);
            std::memcpy(out3.bytes.data() + out3.At(i), &coord, sizeof coord);
            std::memcpy(out4.bytes.data() + out4.At(i), &point4, sizeof point4);
            std::memcpy(rotated.bytes.data() + rotated.At(i), &turn, sizeof turn);
            const Vector3 r = ReadPoint(records, i);
            const Vector3 rc = Vector3::TransformCoord(r, mat);
            const Vector3 rt = Vector3::Transform(r, qua);
            std::memcpy(records.bytes.data() + records.At(i), &rc, sizeof rc);
            std::memcpy(turned.bytes.data() + turned.At(i), &rt, sizeof rt);
        }
        RecordStrided<Vector3>(sink, out3, n);
        RecordStrided<Vector4>(sink, out4, n);
        RecordStrided<Vector3>(sink, rotated, n);
        RecordStrided<Vector3>(sink, records, n);
        RecordStrided<Vector3>(sink, turned, n);
    }
    // Hierarchies.
    {
        std::vector<Matrix> world = Markers(n);
        sink.Add(SingleLocalToWorld(world.data(), m1.data(), c.parents.data(), n));
        Record(sink, world.data(), n);
        world = Markers(n);
        sink.Add(SingleLocalToWorld(world.data(), transforms.data(), c.parents.data(), n));
        Record(sink, world.data(), n);
        // In place: an element not reached keeps its local matrix.
        std::vector<Matrix> same(m1.data(), m1.data() + n);
        sink.Add(SingleLocalToWorld(same.data(), m1.data(), c.parents.data(), n));
        Record(sink, same.data(), n);
    }
    MathCalls(c, sink);
}

} // namespace Orvix::fuzz
