// The array forms give every element the bits of the single call, for every count (each
// tail length of the wide paths), start alignment, in place and through byte strides.
// CTest runs this suite once per instruction-set path the machine has (ORVIX_MATH_ISA).
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "RecordValues.h"
#include "TestSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <vector>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using Orvix::Vector4;

using OrvixTest::Values;

namespace {

// Every tail length of 4-, 8- and 16-element blocks, and a few long arrays.
std::vector<std::size_t> Counts()
{
    // Gives 48 counts: 0 to 40, then seven longer ones. 4099 is 4096 + 3, so it ends with a tail
    // of 3 for blocks of 4, 8 and 16 alike; 127 and 129 sit either side of a multiple of 16.
    return OrvixTest::ArrayCounts(40, {63, 64, 65, 127, 129, 1000, 4099});
}

// Start offsets in floats from a 64-byte boundary: aligned, and misaligned for every width.
constexpr std::size_t Offsets[] = {0, 1, 2, 3, 5, 8};

// Records of type T placed at a given float offset from a 64-byte boundary.
template <class T>
class Placed {
public:
    // Allocates 32 floats more than the records need. Rounding up to the boundary costs at most 15
    // floats and the largest value in Offsets is 8, so at most 23 are used; a larger offset must
    // fit in the same slack.
    Placed(std::size_t count, std::size_t offsetFloats)
        : storage_(new float[count * OrvixTest::FloatCount<T>() + 32]), count_(count)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(storage_.get());
        // Rounds up to a multiple of 64: an address of 0x1010 becomes 0x104f, and clearing the low
        // six bits gives 0x1040. An address already on the boundary stays where it is.
        const std::uintptr_t aligned = (address + 63u) & ~std::uintptr_t{63u};
        data_ = reinterpret_cast<T*>(aligned + offsetFloats * sizeof(float));
        for (std::size_t i = 0; i < count; ++i) {
            // Placement new starts each record's lifetime in the float storage. No destructor is
            // run for them: FloatCount accepts only trivially copyable types, so releasing
            // storage_ is enough.
            new (data_ + i) T();
        }
    }
    T* data() { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    std::size_t size() const { return count_; }

private:
    std::unique_ptr<float[]> storage_;
    std::size_t count_;
    T* data_;
};

template <class T>
void Fill(Placed<T>& p, Values& values)
{
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = values.template Make<T>();
    }
}

// Quaternion pairs for Slerp: random ones, nearly equal ones (the linear branch), opposite
// ones (the flip) and specials.
void FillSlerpPairs(Placed<Quaternion>& a, Placed<Quaternion>& b, Values& values)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = values.Make<Quaternion>();
        // About a quarter of the pairs are equal, a quarter are negated and half are independent.
        // The inputs are not normalised, so the dot product of an equal finite pair is its squared
        // length, which need not be 1.
        switch (values.Bits() % 4) {
        case 0:
            b[i] = a[i];
            break;
        case 1:
            b[i] = Quaternion(-a[i].X, -a[i].Y, -a[i].Z, -a[i].W);
            break;
        default:
            b[i] = values.Make<Quaternion>();
            break;
        }
    }
}

template <class T>
::testing::AssertionResult SameArrays(const T* actual, const std::vector<T>& expected, std::size_t offset)
{
    // Stops at the first element that differs and puts its index and component values into the
    // message. offset is used for that message alone, which is why the byte-stride tests can pass
    // a stride there. With an empty expected vector, actual is not read and may be null.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ::testing::AssertionResult r =
            OrvixTest::AssertSameBits("array form", "single call", actual[i], expected[i]);
        if (!r) {
            return ::testing::AssertionFailure()
                   << "count " << expected.size() << ", offset " << offset << ", element " << i << ": " << r.message();
        }
    }
    return ::testing::AssertionSuccess();
}

// Runs check(count, offset) for every count and start offset.
void ForEachShape(const std::function<void(std::size_t, std::size_t)>& check)
{
    for (std::size_t count : Counts()) {
        for (std::size_t offset : Offsets) {
            check(count, offset);
            // HasFailure covers the whole current test, so the walk ends at the first bad shape
            // instead of reporting up to 288. After an earlier failure in the same test, a further
            // call runs just its first shape, count 0 at offset 0.
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

// One-input element-wise operation In -> Out: separate output, and in place when the
// types agree.
template <class In, class Out, class Single, class Array>
void CheckUnary(std::uint32_t seed, Single single, Array array)
{
    // A fresh generator per call means that calls with the same seed and input type see the same
    // inputs, as when one test repeats the check for several matrices.
    Values values(seed);
    ForEachShape([&](std::size_t count, std::size_t offset) {
        Placed<In> in(count, offset);
        Fill(in, values);
        std::vector<Out> expected(count);
        for (std::size_t i = 0; i < count; ++i) {
            expected[i] = single(in[i]);
        }
        // The output starts at another alignment than the input: offset 0 gives 3, and offset 5
        // gives 0, a misaligned input with an aligned output.
        Placed<Out> out(count, (offset + 3) % 8);
        array(out.data(), in.data(), count);
        EXPECT_TRUE(SameArrays(out.data(), expected, offset));
        // Has to be if constexpr: with different types the call would not compile, as in.data() is
        // not an Out pointer. It comes last since it overwrites the input.
        if constexpr (std::is_same<In, Out>::value) {
            array(in.data(), in.data(), count);
            EXPECT_TRUE(SameArrays(in.data(), expected, offset)) << " (in place)";
        }
    });
}

// Two-input element-wise operation (T, T) -> Out: separate output, and in place on either
// input when Out is T.
template <class T, class Out, class Single, class Array>
void CheckBinary(std::uint32_t seed, Single single, Array array)
{
    Values values(seed);
    ForEachShape([&](std::size_t count, std::size_t offset) {
        Placed<T> a(count, offset);
        Placed<T> b(count, (offset + 5) % 8);
        Fill(a, values);
        Fill(b, values);
        std::vector<Out> expected(count);
        for (std::size_t i = 0; i < count; ++i) {
            expected[i] = single(a[i], b[i]);
        }
        Placed<Out> out(count, (offset + 2) % 8);
        array(out.data(), a.data(), b.data(), count);
        EXPECT_TRUE(SameArrays(out.data(), expected, offset));
        if constexpr (std::is_same<T, Out>::value) {
            // Each in-place call overwrites one input, so each works on its own copy; a and b stay
            // intact as the other operand. An Out of float, as for Vector3::Dot, skips this part.
            Placed<T> a2(count, offset);
            Placed<T> b2(count, offset);
            for (std::size_t i = 0; i < count; ++i) {
                a2[i] = a[i];
                b2[i] = b[i];
            }
            array(a2.data(), a2.data(), b.data(), count);
            EXPECT_TRUE(SameArrays(a2.data(), expected, offset)) << " (in place, first)";
            array(b2.data(), a.data(), b2.data(), count);
            EXPECT_TRUE(SameArrays(b2.data(), expected, offset)) << " (in place, second)";
        }
    });
}

} // namespace

TEST(ArrayForms, PointTransformsMatchSingleCalls)
{
    Values values(11);
    const Matrix mat = values.Make<Matrix>();
    // Read row by row, the last column is 0, 0, 0, 1, so the divisor of TransformCoord is 1 for a
    // finite point.
    const Matrix affine(0.5f, -1.25f, 2.0f, 0.0f, 1.0f, 0.75f, -0.5f, 0.0f, -2.0f, 0.25f, 1.5f, 0.0f, 3.0f, -4.0f, 5.0f,
                        1.0f);
    // Here the last column is 0, 0, 1, 0, so for a finite point the divisor is its own z: a z of 2
    // halves the result, and a z of zero gives an infinite reciprocal.
    const Matrix projective(1.2f, 0.0f, 0.0f, 0.0f, 0.0f, 1.6f, 0.0f, 0.0f, 0.0f, 0.0f, 1.001f, 1.0f, 0.0f, 0.0f,
                            -0.1001f, 0.0f);
    for (const Matrix& m : {mat, affine, projective}) {
        // The lambdas name one overload each, since an overloaded function name alone cannot be
        // deduced as a template argument. Seeds 1 to 4 restart for each matrix, so all three
        // transform the same inputs.
        CheckUnary<Vector3, Vector3>(
            1, [&](const Vector3& v) { return Vector3::TransformCoord(v, m); },
            [&](Vector3* o, const Vector3* i, std::size_t n) { Vector3::TransformCoord(o, i, n, m); });
        CheckUnary<Vector3, Vector4>(
            2, [&](const Vector3& v) { return Vector3::Transform(v, m); },
            [&](Vector4* o, const Vector3* i, std::size_t n) { Vector3::Transform(o, i, n, m); });
        CheckUnary<Vector4, Vector4>(
            3, [&](const Vector4& v) { return Vector4::Transform(v, m); },
            [&](Vector4* o, const Vector4* i, std::size_t n) { Vector4::Transform(o, i, n, m); });
        CheckUnary<Vector3, Vector3>(
            4, [&](const Vector3& v) { return Vector3::Project(v, m, 10.0f, 20.0f, 640.0f, 480.0f, 0.0f, 1.0f); },
            [&](Vector3* o, const Vector3* i, std::size_t n) {
                Vector3::Project(o, i, n, m, 10.0f, 20.0f, 640.0f, 480.0f, 0.0f, 1.0f);
            });
    }
}

TEST(ArrayForms, QuaternionRotationMatchesSingleCall)
{
    Values values(12);
    const Quaternion unit = Quaternion::Normalize(Quaternion(0.3f, -0.5f, 0.1f, 0.8f));
    // A unit quaternion, a random one that is in general not of unit length and may hold NaN, and
    // the default one: the array form must follow the single call's arithmetic even where the
    // result is not a rotation.
    for (const Quaternion& q : {unit, values.Make<Quaternion>(), Quaternion()}) {
        CheckUnary<Vector3, Vector3>(
            5, [&](const Vector3& v) { return Vector3::Transform(v, q); },
            [&](Vector3* o, const Vector3* i, std::size_t n) { Vector3::Transform(o, i, n, q); });
    }
}

TEST(ArrayForms, ProductsAndDotsMatchSingleCalls)
{
    CheckBinary<Matrix, Matrix>(
        6, [](const Matrix& a, const Matrix& b) { return Matrix::Multiply(a, b); },
        [](Matrix* o, const Matrix* a, const Matrix* b, std::size_t n) { Matrix::Multiply(o, a, b, n); });
    CheckBinary<Quaternion, Quaternion>(
        7, [](const Quaternion& a, const Quaternion& b) { return Quaternion::Multiply(a, b); },
        [](Quaternion* o, const Quaternion* a, const Quaternion* b, std::size_t n) {
            Quaternion::Multiply(o, a, b, n);
        });
    CheckBinary<Vector3, float>(
        8, [](const Vector3& a, const Vector3& b) { return Vector3::Dot(a, b); },
        [](float* o, const Vector3* a, const Vector3* b, std::size_t n) { Vector3::Dot(o, a, b, n); });
}

TEST(ArrayForms, ProductsByOneOperandMatchSingleCalls)
{
    Values values(13);
    const Matrix m = values.Make<Matrix>();
    CheckUnary<Matrix, Matrix>(
        9, [&](const Matrix& a) { return Matrix::Multiply(a, m); },
        [&](Matrix* o, const Matrix* a, std::size_t n) { Matrix::Multiply(o, a, n, m); });
    const Quaternion q = values.Make<Quaternion>();
    CheckUnary<Quaternion, Quaternion>(
        10, [&](const Quaternion& a) { return Quaternion::Multiply(a, q); },
        [&](Quaternion* o, const Quaternion* a, std::size_t n) { Quaternion::Multiply(o, a, n, q); });
}

// The single operand may be an element of the array written in place: it is read first.
TEST(ArrayForms, OperandInsideTheArrayIsReadBeforeWriting)
{
    Values values(14);
    // 37 leaves a tail in blocks of 4, 8 and 16: 1, 5 and 5 elements.
    std::vector<Matrix> mats(37);
    std::vector<Quaternion> quas(37);
    std::vector<Vector3> points(37);
    for (std::size_t i = 0; i < 37; ++i) {
        mats[i] = values.Make<Matrix>();
        quas[i] = values.Make<Quaternion>();
        points[i] = values.Make<Vector3>();
    }
    // Copies taken before the in-place call. The operand sits at index 3, so its own product is
    // written early; an implementation that read it again would multiply the later elements by
    // that product, and they would differ from the expected ones.
    const Matrix m = mats[3];
    const Quaternion q = quas[3];
    std::vector<Matrix> expectedMats(37);
    std::vector<Quaternion> expectedQuas(37);
    for (std::size_t i = 0; i < 37; ++i) {
        expectedMats[i] = Matrix::Multiply(mats[i], m);
        expectedQuas[i] = Quaternion::Multiply(quas[i], q);
    }
    Matrix::Multiply(mats.data(), mats.data(), mats.size(), mats[3]);
    Quaternion::Multiply(quas.data(), quas.data(), quas.size(), quas[3]);
    EXPECT_TRUE(SameArrays(mats.data(), expectedMats, 0));
    EXPECT_TRUE(SameArrays(quas.data(), expectedQuas, 0));

    // A matrix that lives inside the point array's storage.
    std::vector<Vector3> storage(40);
    for (Vector3& v : storage) {
        v = values.Make<Vector3>();
    }
    // The matrix takes 16 floats of the buffer, that is, the first five points and one component
    // of the sixth. inside is a copy of it, so that the expected points do not depend on the call
    // that overwrites it.
    Matrix inside;
    std::memcpy(static_cast<void*>(&inside), storage.data(), sizeof inside);
    std::vector<Vector3> expectedPoints(storage.size());
    for (std::size_t i = 0; i < storage.size(); ++i) {
        expectedPoints[i] = Vector3::TransformCoord(storage[i], inside);
    }
    // Passes the matrix as a view of the buffer being written: storing the first output already
    // replaces its leading elements.
    Vector3::TransformCoord(storage.data(), storage.data(), storage.size(),
                            *reinterpret_cast<const Matrix*>(storage.data()));
    EXPECT_TRUE(SameArrays(storage.data(), expectedPoints, 0));
}

TEST(ArrayForms, SlerpMatchesSingleCall)
{
    Values values(15);
    // Both ends, two inner amounts, one outside 0 to 1, and NaN. values is not reseeded, so each
    // amount meets new pairs.
    for (float amount : {0.0f, 0.25f, 0.5f, 1.0f, -0.5f, OrvixTest::NaN}) {
        ForEachShape([&](std::size_t count, std::size_t offset) {
            if (count > 200) {
                return; // each element is two arc evaluations: the tails are what matter
            }
            Placed<Quaternion> a(count, offset);
            Placed<Quaternion> b(count, (offset + 1) % 8);
            FillSlerpPairs(a, b, values);
            std::vector<Quaternion> expected(count);
            for (std::size_t i = 0; i < count; ++i) {
                expected[i] = Quaternion::Slerp(a[i], b[i], amount);
            }
            Placed<Quaternion> out(count, (offset + 2) % 8);
            Quaternion::Slerp(out.data(), a.data(), b.data(), count, amount);
            EXPECT_TRUE(SameArrays(out.data(), expected, offset));
            Quaternion::Slerp(b.data(), a.data(), b.data(), count, amount);
            EXPECT_TRUE(SameArrays(b.data(), expected, offset)) << " (in place)";
        });
    }
}

TEST(ArrayForms, TransformsToMatricesMatchSingleCall)
{
    Values values(16);
    ForEachShape([&](std::size_t count, std::size_t offset) {
        Placed<SQTTransform> in(count, offset);
        for (std::size_t i = 0; i < count; ++i) {
            Quaternion q = values.Make<Quaternion>();
            if (i % 3 != 0) {
                q = Quaternion::Normalize(q);
            }
            // The two Make calls may be evaluated in either order, so which draw becomes the first
            // vector can vary between compilers. The expected matrix is built from the stored
            // record, so the comparison holds either way.
            in[i] = SQTTransform(values.Make<Vector3>(), q, values.Make<Vector3>());
        }
        std::vector<Matrix> expected(count);
        for (std::size_t i = 0; i < count; ++i) {
            expected[i] = Matrix(in[i]);
        }
        Placed<Matrix> out(count, (offset + 1) % 8);
        Matrix::FromTransforms(out.data(), in.data(), count);
        EXPECT_TRUE(SameArrays(out.data(), expected, offset));
    });
}

// Positions inside vertex records, with strides that leave them unaligned.
TEST(ArrayForms, ByteStrideFormsReadAndWriteOnlyTheirFields)
{
    Values values(17);
    const Matrix m = values.Make<Matrix>();
    const Quaternion q = Quaternion::Normalize(values.Make<Quaternion>());
    for (std::size_t count : {0u, 1u, 7u, 63u, 64u, 65u, 200u}) {
        // 12 is packed, since a Vector3 is 12 bytes; 13 moves each record by one more byte, so the
        // starts at 3, 16, 29 and 42 run through every alignment of a float.
        for (std::size_t stride : {12u, 13u, 24u, 36u, 100u}) {
            std::vector<unsigned char> in(count * stride + 16);
            // Random bytes in the gaps: a form that took a gap byte for part of a position would
            // give a different result, and the in-place check below compares them afterwards.
            for (unsigned char& byte : in) {
                byte = static_cast<unsigned char>(values.Bits());
            }
            std::vector<Vector3> points(count);
            for (std::size_t i = 0; i < count; ++i) {
                points[i] = values.Make<Vector3>();
                std::memcpy(&in[3 + i * stride], &points[i], sizeof(Vector3));
            }
            std::vector<Vector3> expectedCoord(count);
            std::vector<Vector4> expected4(count);
            std::vector<Vector3> expectedRotated(count);
            for (std::size_t i = 0; i < count; ++i) {
                expectedCoord[i] = Vector3::TransformCoord(points[i], m);
                expected4[i] = Vector3::Transform(points[i], m);
                expectedRotated[i] = Vector3::Transform(points[i], q);
            }
            // Four bytes more than the input, so even a packed stride of 12 gives 16, room for a
            // Vector4 without overlapping the next record.
            const std::size_t outStride = stride + 4;
            // The strides as the forms take them: signed byte counts.
            const auto is = static_cast<std::ptrdiff_t>(stride);
            const auto os = static_cast<std::ptrdiff_t>(outStride);
            std::vector<unsigned char> out(count * outStride + 32, 0xa5);
            auto read3 = [&](const std::vector<unsigned char>& bytes, std::size_t step) {
                std::vector<Vector3> r(count);
                for (std::size_t i = 0; i < count; ++i) {
                    std::memcpy(&r[i], &bytes[1 + i * step], sizeof(Vector3));
                }
                return r;
            };

            Vector3::TransformCoord(&out[1], os, &in[3], is, count, m);
            EXPECT_TRUE(SameArrays(read3(out, outStride).data(), expectedCoord, stride));
            Vector3::Transform(&out[1], os, &in[3], is, count, q);
            EXPECT_TRUE(SameArrays(read3(out, outStride).data(), expectedRotated, stride));
            // Runs after the two Vector3 forms, so that bytes 12 to 15 of each record now hold the
            // fourth component, which the next check then watches.
            Vector3::Transform(&out[1], os, &in[3], is, count, m);
            std::vector<Vector4> got4(count);
            for (std::size_t i = 0; i < count; ++i) {
                std::memcpy(&got4[i], &out[1 + i * outStride], sizeof(Vector4));
            }
            EXPECT_TRUE(SameArrays(got4.data(), expected4, stride));
            // Bytes between the records are untouched: only sizeof(Vector3) bytes per record
            // of a Vector3 output are written.
            std::vector<unsigned char> before = out;
            Vector3::TransformCoord(&out[1], os, &in[3], is, count, m);
            // A store of four floats where three belong would overwrite the fourth component left
            // by the Vector4 pass. Writing the bound as i + 1 < count keeps the loop empty for a
            // count of 0, where count - 1 would wrap around.
            for (std::size_t i = 0; i + 1 < count; ++i) {
                for (std::size_t k = sizeof(Vector3); k < outStride && k < sizeof(Vector4); ++k) {
                    ASSERT_EQ(out[1 + i * outStride + k], before[1 + i * outStride + k]);
                }
            }
            // In place inside the records, equal strides.
            std::vector<unsigned char> records = in;
            Vector3::TransformCoord(&records[3], is, &records[3], is, count, m);
            std::vector<Vector3> got(count);
            for (std::size_t i = 0; i < count; ++i) {
                std::memcpy(&got[i], &records[3 + i * stride], sizeof(Vector3));
            }
            EXPECT_TRUE(SameArrays(got.data(), expectedCoord, stride)) << " (in place)";
            // The gap bytes must still match the untouched in; a packed stride of 12 has none, so
            // the inner loop is empty.
            for (std::size_t i = 0; i + 1 < count; ++i) {
                for (std::size_t k = sizeof(Vector3); k < stride; ++k) {
                    ASSERT_EQ(records[3 + i * stride + k], in[3 + i * stride + k]);
                }
            }
        }
    }
}

// Negative strides walk down from the given record (a reversed vertex order), and a zero
// input stride reads one record every time; every address stays inside the buffers.
TEST(ArrayForms, SignedByteStrides)
{
    Values values(23);
    const Matrix m = values.Make<Matrix>();
    const Quaternion q = Quaternion::Normalize(values.Make<Quaternion>());
    // No count of 0 here: count - 1 is used to find the last record, and it would wrap.
    for (std::size_t count : {1u, 5u, 64u, 65u, 130u}) {
        constexpr std::size_t stride = 20;
        std::vector<unsigned char> in(count * stride);
        std::vector<Vector3> points(count);
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = values.Make<Vector3>();
            std::memcpy(&in[i * stride], &points[i], sizeof(Vector3));
        }
        // Output records of 16 bytes, filled from the last one down.
        std::vector<unsigned char> out(count * 16, 0xa5);
        // For a count of 5 this is byte 64; with a stride of -16, element 0 goes there and element
        // 4 ends at byte 0.
        unsigned char* outLast = &out[(count - 1) * 16];
        const unsigned char* inLast = &in[(count - 1) * stride];
        // Element i is looked up at record count - 1 - i, undoing the backward walk. A failed
        // ASSERT leaves the lambda alone, so the later forms are still run.
        auto check = [&](auto expectedAt, const char* what) {
            for (std::size_t i = 0; i < count; ++i) {
                Vector3 got;
                std::memcpy(&got, &out[(count - 1 - i) * 16], sizeof got);
                ASSERT_BITS(got, expectedAt(i)) << what << ", element " << i;
            }
        };
        // Input forwards, output backwards.
        Vector3::TransformCoord(outLast, -16, in.data(), static_cast<std::ptrdiff_t>(stride), count, m);
        check([&](std::size_t i) { return Vector3::TransformCoord(points[i], m); }, "TransformCoord");
        // Both backwards: element i is points[count - 1 - i].
        Vector3::Transform(outLast, -16, inLast, -static_cast<std::ptrdiff_t>(stride), count, q);
        check([&](std::size_t i) { return Vector3::Transform(points[count - 1 - i], q); }, "rotation");
        Vector3::Transform(outLast, -16, inLast, -static_cast<std::ptrdiff_t>(stride), count, m);
        for (std::size_t i = 0; i < count; ++i) {
            Vector4 got;
            std::memcpy(&got, &out[(count - 1 - i) * 16], sizeof got);
            ASSERT_BITS(got, Vector3::Transform(points[count - 1 - i], m)) << "element " << i;
        }
        // A zero input stride: the same record transformed count times.
        Vector3::TransformCoord(outLast, -16, in.data(), 0, count, m);
        check([&](std::size_t) { return Vector3::TransformCoord(points[0], m); }, "zero stride");
    }
}

// A small skeleton: world = local * world of the parent, roots copied.
TEST(ArrayForms, LocalToWorldComposesParentsFirst)
{
    Values values(18);
    // Two roots, 0 and 4, with shared parents and a chain of four: 8, 2, 1, 0. Each parent index
    // is lower than its child's, which the loop below and LocalToWorld both rely on.
    const std::int32_t parent[] = {-1, 0, 1, 1, -1, 4, 0, 6, 2};
    constexpr std::size_t n = sizeof parent / sizeof parent[0];
    std::vector<SQTTransform> records(n);
    std::vector<Matrix> local(n);
    for (std::size_t i = 0; i < n; ++i) {
        records[i] = SQTTransform(values.Make<Vector3>(), Quaternion::Normalize(values.Make<Quaternion>()),
                                  values.Make<Vector3>());
        local[i] = Matrix(records[i]);
    }
    std::vector<Matrix> expected(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Float products do not associate exactly, so the grouping matters for the bits: element 8
        // is local[8] * (local[2] * (local[1] * local[0])).
        expected[i] =
            parent[i] < 0 ? local[i] : Matrix::Multiply(local[i], expected[static_cast<std::size_t>(parent[i])]);
    }
    std::vector<Matrix> world(n);
    EXPECT_TRUE(Matrix::LocalToWorld(world.data(), local.data(), parent, n));
    EXPECT_TRUE(SameArrays(world.data(), expected, 0));
    std::vector<Matrix> fromRecords(n);
    EXPECT_TRUE(Matrix::LocalToWorld(fromRecords.data(), records.data(), parent, n));
    EXPECT_TRUE(SameArrays(fromRecords.data(), expected, 0));
    std::vector<Matrix> inPlace = local;
    // In place, an element's parent slot already holds a world matrix when it is read, since
    // parents come first; the element's own slot still holds its local one.
    EXPECT_TRUE(Matrix::LocalToWorld(inPlace.data(), inPlace.data(), parent, n));
    EXPECT_TRUE(SameArrays(inPlace.data(), expected, 0));
    EXPECT_TRUE(Matrix::LocalToWorld(world.data(), local.data(), parent, 0));
}

// A parent index that is not -1 and not an earlier element would read a matrix not yet
// computed (or outside the arrays): the pass stops there and reports it.
TEST(ArrayForms, LocalToWorldStopsAtAParentNotBeforeItsChild)
{
    const Matrix sentinel(9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f,
                          9.0f);
    const Matrix local[4] = {Matrix::Translation(1.0f, 2.0f, 3.0f), Matrix::Scaling(2.0f), Matrix::RotationZ(0.5f),
                             Matrix::Translation(-1.0f, 0.0f, 0.0f)};
    // The invalid index is at element 2 each time: its own index, a later one, one outside the
    // array, and a negative one other than -1. Element 3 has a valid parent and yet must stay
    // unwritten, which tells stopping from skipping.
    const std::int32_t bad[][4] = {{-1, 0, 2, 0}, {-1, 0, 3, 0}, {-1, 0, 7, 0}, {-1, 0, -2, 0}};
    for (const auto& parent : bad) {
        Matrix world[4] = {sentinel, sentinel, sentinel, sentinel};
        EXPECT_FALSE(Matrix::LocalToWorld(world, local, parent, 4));
        EXPECT_BITS(world[0], local[0]);
        EXPECT_BITS(world[1], Matrix::Multiply(local[1], local[0]));
        EXPECT_BITS(world[2], sentinel);
        EXPECT_BITS(world[3], sentinel);
    }
    const std::int32_t selfParent[] = {0};
    Matrix world = sentinel;
    EXPECT_FALSE(Matrix::LocalToWorld(&world, local, selfParent, 1));
    EXPECT_BITS(world, sentinel);
}

// A count of 0 reads and writes nothing, so null pointers are fine.
TEST(ArrayForms, ZeroCountTouchesNothing)
{
    const Matrix m;
    const Quaternion q;
    // Most of these calls have no expectation; they pass by returning. The casts choose the
    // overload, as a bare nullptr converts to any pointer type.
    Vector3::TransformCoord(static_cast<Vector3*>(nullptr), nullptr, 0, m);
    Vector3::TransformCoord(nullptr, 12, nullptr, 12, 0, m);
    Vector3::Transform(static_cast<Vector4*>(nullptr), nullptr, 0, m);
    Vector3::Transform(static_cast<Vector3*>(nullptr), nullptr, 0, q);
    Vector3::Project(nullptr, nullptr, 0, m, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f);
    // clang-format off
    Vector3::Dot(nullptr, nullptr, nullptr, 0);
    Vector4::Transform(nullptr, nullptr, 0, m);
    Matrix::Multiply(nullptr, nullptr, static_cast<const Matrix*>(nullptr), 0);
    Matrix::Multiply(nullptr, nullptr, 0, m);
    // clang-format on
    Matrix::FromTransforms(nullptr, nullptr, 0);
    Quaternion::Multiply(nullptr, nullptr, static_cast<const Quaternion*>(nullptr), 0);
    Quaternion::Multiply(nullptr, nullptr, 0, q);
    Quaternion::Slerp(nullptr, nullptr, nullptr, 0, 0.5f);
    // An empty hierarchy has no invalid parent, so the result is true. The cast picks matrices
    // over SQTTransform records.
    EXPECT_TRUE(Matrix::LocalToWorld(nullptr, static_cast<const Matrix*>(nullptr), nullptr, 0));
}
