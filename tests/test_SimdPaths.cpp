// The vector paths against their formulas: every lane operation and every kernel on the
// build's lane type (SSE2, NEON) gives the bits of the same kernel on plain floats, the
// members give the bits of the kernels, and the members give the bits of their
// documented formulas (References.h) on any input. This suite is also cross-built for
// AArch64 and run under emulation.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>

#include "RandomInputs.h"
#include "References.h"
#include "MatrixElements.h"
#include "TestSupport.h"

#include "kernels/MatrixKernels.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

using Orvix::Matrix;
using Orvix::Vector3;
using Orvix::detail::F32x4;
using Orvix::detail::F32x4Scalar;
using OrvixTest::Elements;
using OrvixTest::FromBits;
using OrvixTest::FromElements;
using OrvixTest::Inf;
using OrvixTest::NaN;
using OrvixTest::ReferenceInverse;
using OrvixTest::ReferenceProduct;
using OrvixTest::ReferenceTransformCoord;
using OrvixTest::SameBits;
using OrvixTest::ToElements;
using OrvixTest::WideFloatMatrix;
using OrvixTest::WithElement;

namespace {

struct Four {
    float v[4];
};

template <class V>
Four Lanes(V a)
{
    Four f;
    Orvix::detail::Store(f.v, a);
    return f;
}

// Masks are compared as bit patterns, which may be NaNs.
std::uint32_t BitsOf(float x)
{
    return OrvixTest::Bits(x);
}

::testing::AssertionResult SameLanes(const Four& a, const Four& b)
{
    for (int i = 0; i < 4; ++i) {
        if (!SameBits(a.v[i], b.v[i])) {
            return ::testing::AssertionFailure()
                   << "lane " << i << ": " << OrvixTest::Describe(a.v[i]) << " against " << OrvixTest::Describe(b.v[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

// clang-format off
const float kSpecials[] = {0.0f, -0.0f, NaN, -NaN, Inf, -Inf, FromBits(1u), FromBits(0x807fffffu),
                           FLT_MIN, -FLT_MIN, FLT_MAX, -FLT_MAX, 1.0f, -1.0f, 0.5f, 3.0f,
                           1e-20f, -1e20f, 7.25f, -0.1f};
// clang-format on

// Lane inputs: every special value in every lane position, then random bit patterns.
std::vector<Four> LaneInputs()
{
    std::vector<Four> inputs;
    const int n = static_cast<int>(std::size(kSpecials));
    for (int i = 0; i < n; ++i) {
        inputs.push_back(Four{{kSpecials[i], kSpecials[(i + 3) % n], kSpecials[(i + 7) % n], kSpecials[(i + 11) % n]}});
    }
    std::mt19937 rng(91u);
    for (int i = 0; i < 200; ++i) {
        inputs.push_back(Four{
            {OrvixTest::AnyBits(rng), OrvixTest::WideFloat(rng), OrvixTest::AnyBits(rng), OrvixTest::WideFloat(rng)}});
    }
    return inputs;
}

// A matrix from one of the generators, with special values sprinkled in from case 1/4 on.
Matrix KernelInput(std::mt19937& rng, int iteration, int total)
{
    Matrix m;
    switch (iteration % 4) {
    case 0:
        m = OrvixTest::WideFloatMatrix(rng);
        break;
    case 1:
        m = OrvixTest::WideRangeMatrix(rng);
        break;
    case 2:
        m = OrvixTest::SmallIntegerMatrix(rng);
        break;
    default:
        m = OrvixTest::AnyBitsMatrix(rng);
        break;
    }
    if (iteration >= total / 4) {
        std::uniform_int_distribution<int> count(0, 4);
        std::uniform_int_distribution<int> index(0, 15);
        std::uniform_int_distribution<int> special(0, static_cast<int>(std::size(kSpecials)) - 1);
        for (int n = count(rng); n > 0; --n) {
            m = OrvixTest::WithElement(m, index(rng), kSpecials[special(rng)]);
        }
    }
    return m;
}

constexpr int kCases = 20000;

// clang-format off
const Matrix Sample(1.0f, 2.0f, 3.0f, 4.0f,
                    5.0f, 6.0f, 7.0f, 8.0f,
                    9.0f, 10.0f, 11.0f, 12.0f,
                    13.0f, 14.0f, 15.0f, 16.0f);
// clang-format on

// A random significand with an exponent from -60 to 60 and a random sign, or (one time in
// four) an arbitrary bit pattern: NaNs, infinities, denormals and zeros of both signs.
float AnyFloat(std::mt19937& rng)
{
    if (rng() % 4 == 0) {
        return OrvixTest::FromBits(static_cast<std::uint32_t>(rng()));
    }
    const float significand = std::uniform_real_distribution<float>(1.0f, 2.0f)(rng);
    const float v = std::ldexp(significand, std::uniform_int_distribution<int>(-60, 60)(rng));
    return rng() % 2 == 0 ? -v : v;
}

// A point in [-10, 10) and a general matrix with a projective column, as in rendering.
float Ordinary(std::mt19937& rng)
{
    return std::uniform_real_distribution<float>(-10.0f, 10.0f)(rng);
}

} // namespace

// --- Lane operations ---------------------------------------------------------------

TEST(SimdLanes, ArithmeticAndBitsMatchPlainFloats)
{
    using namespace Orvix::detail;
    const std::vector<Four> inputs = LaneInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Four& a = inputs[i];
        const Four& b = inputs[(i * 7 + 3) % inputs.size()];
        SCOPED_TRACE(testing::Message() << "input " << i);
        const F32x4 va = F32x4::Load(a.v), vb = F32x4::Load(b.v);
        const F32x4Scalar sa = F32x4Scalar::Load(a.v), sb = F32x4Scalar::Load(b.v);
        // clang-format off
        EXPECT_TRUE(SameLanes(Lanes(Add(va, vb)), Lanes(Add(sa, sb))));
        EXPECT_TRUE(SameLanes(Lanes(Sub(va, vb)), Lanes(Sub(sa, sb))));
        EXPECT_TRUE(SameLanes(Lanes(Mul(va, vb)), Lanes(Mul(sa, sb))));
        EXPECT_TRUE(SameLanes(Lanes(Div(va, vb)), Lanes(Div(sa, sb))));
        // clang-format on
        const Four x = Lanes(Xor(va, vb));
        const Four f = Lanes(FlipSigns<1, 0, 0, 1>(va));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(BitsOf(x.v[k]), BitsOf(a.v[k]) ^ BitsOf(b.v[k]));
            EXPECT_EQ(BitsOf(f.v[k]), BitsOf(a.v[k]) ^ ((k == 0 || k == 3) ? 0x80000000u : 0u));
        }
    }
}

TEST(SimdLanes, LaneMovesMatchPlainFloats)
{
    using namespace Orvix::detail;
    const Four a{{1.0f, -0.0f, NaN, FromBits(0x80000001u)}};
    const F32x4 v = F32x4::Load(a.v);
    const F32x4Scalar s = F32x4Scalar::Load(a.v);
    EXPECT_TRUE(SameLanes(Lanes(Broadcast<0>(v)), Lanes(Broadcast<0>(s))));
    EXPECT_TRUE(SameLanes(Lanes(Broadcast<1>(v)), Lanes(Broadcast<1>(s))));
    EXPECT_TRUE(SameLanes(Lanes(Broadcast<2>(v)), Lanes(Broadcast<2>(s))));
    EXPECT_TRUE(SameLanes(Lanes(Broadcast<3>(v)), Lanes(Broadcast<3>(s))));
    const Four shuffled = Lanes(Shuffle<3, 0, 2, 1>(v));
    EXPECT_TRUE(SameLanes(shuffled, Four{{a.v[3], a.v[0], a.v[2], a.v[1]}}));
    EXPECT_TRUE(SameLanes(shuffled, Lanes(Shuffle<3, 0, 2, 1>(s))));
    EXPECT_EQ(BitsOf(GetLane<0>(v)), BitsOf(a.v[0]));
    EXPECT_EQ(BitsOf(GetLane<1>(v)), BitsOf(a.v[1]));
    EXPECT_EQ(BitsOf(GetLane<3>(v)), BitsOf(a.v[3]));
    // clang-format off
    EXPECT_TRUE(SameLanes(Lanes(F32x4::Set(a.v[0], a.v[1], a.v[2], a.v[3])), a));
    EXPECT_TRUE(SameLanes(Lanes(F32x4::Splat(-0.0f)), Four{{-0.0f, -0.0f, -0.0f, -0.0f}}));
    EXPECT_TRUE(SameLanes(Lanes(F32x4::Zero()), Four{{0.0f, 0.0f, 0.0f, 0.0f}}));
    // clang-format on

    float rows[16];
    for (int i = 0; i < 16; ++i) {
        rows[i] = static_cast<float>(i + 1);
    }
    F32x4 r1 = F32x4::Load(rows), r2 = F32x4::Load(rows + 4), r3 = F32x4::Load(rows + 8), r4 = F32x4::Load(rows + 12);
    Transpose4(r1, r2, r3, r4);
    const F32x4* transposed[4] = {&r1, &r2, &r3, &r4};
    for (int i = 0; i < 4; ++i) {
        const Four column = Lanes(*transposed[i]);
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(column.v[j], rows[4 * j + i]) << "row " << i << " lane " << j;
        }
    }
}

// --- Kernels -------------------------------------------------------------------------

TEST(SimdKernels, ProductMatchesPlainFloats)
{
    std::mt19937 rng(20240611u);
    for (int i = 0; i < kCases; ++i) {
        const Matrix a = KernelInput(rng, i, kCases);
        const Matrix b = KernelInput(rng, i + 1, kCases);
        Matrix vector;
        Matrix scalar;
        Orvix::detail::MultiplyMatrix<F32x4>(&a.M11, &b.M11, &vector.M11);
        Orvix::detail::MultiplyMatrix<F32x4Scalar>(&a.M11, &b.M11, &scalar.M11);
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_BITS(vector, scalar);
        ASSERT_BITS(Matrix::Multiply(a, b), scalar);
    }
}

TEST(SimdKernels, InverseMatchesPlainFloats)
{
    std::mt19937 rng(77u);
    for (int i = 0; i < kCases; ++i) {
        const Matrix m = KernelInput(rng, i, kCases);
        Matrix vector = Matrix::Identity;
        Matrix scalar = Matrix::Identity;
        const bool vectorInverted = Orvix::detail::InverseMatrix<F32x4>(&m.M11, &vector.M11);
        const bool scalarInverted = Orvix::detail::InverseMatrix<F32x4Scalar>(&m.M11, &scalar.M11);
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_EQ(vectorInverted, scalarInverted);
        ASSERT_BITS(vector, scalar);
        // The member takes the kernel's result, or the double-precision formula where
        // single precision runs out of range.
        ASSERT_BITS(Matrix::Inverse(m), OrvixTest::NeedsWideInverse(m) ? OrvixTest::WideInverse(m) : scalar);
    }
    // A zero determinant leaves the output alone; the member gives the identity.
    const Matrix singular(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    Matrix out = singular;
    EXPECT_FALSE(Orvix::detail::InverseMatrix<F32x4>(&singular.M11, &out.M11));
    EXPECT_BITS(out, singular);
    EXPECT_BITS(Matrix::Inverse(singular), Matrix::Identity);
}

TEST(SimdKernels, PointTransformMatchesPlainFloats)
{
    using namespace Orvix::detail;
    std::mt19937 rng(5150u);
    for (int i = 0; i < kCases; ++i) {
        const Matrix m = KernelInput(rng, i, kCases);
        const float x = (i % 3 == 0) ? OrvixTest::AnyBits(rng) : OrvixTest::WideFloat(rng);
        const float y = OrvixTest::WideFloat(rng);
        const float z = (i % 5 == 0) ? kSpecials[static_cast<std::size_t>(i / 5) % std::size(kSpecials)]
                                     : OrvixTest::WideFloat(rng);
        const Four vector =
            Lanes(TransformPointLanes(F32x4::Splat(x), F32x4::Splat(y), F32x4::Splat(z), F32x4::Load(&m.M11),
                                      F32x4::Load(&m.M21), F32x4::Load(&m.M31), F32x4::Load(&m.M41)));
        const Four scalar = Lanes(TransformPointLanes(
            F32x4Scalar::Splat(x), F32x4Scalar::Splat(y), F32x4Scalar::Splat(z), F32x4Scalar::Load(&m.M11),
            F32x4Scalar::Load(&m.M21), F32x4Scalar::Load(&m.M31), F32x4Scalar::Load(&m.M41)));
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_TRUE(SameLanes(vector, scalar));
        ASSERT_BITS(Vector3::TransformCoord(Vector3(x, y, z), m), Vector3(scalar.v[0], scalar.v[1], scalar.v[2]));
    }
}

TEST(SimdKernels, BlockStoreMatchesPlainFloats)
{
    std::mt19937 rng(8u);
    for (int i = 0; i < 200; ++i) {
        float block[9];
        for (float& b : block) {
            b = OrvixTest::AnyBits(rng);
        }
        Matrix vector;
        Matrix scalar;
        Orvix::detail::StoreBlockWithBorder<F32x4>(block, &vector.M11);
        Orvix::detail::StoreBlockWithBorder<F32x4Scalar>(block, &scalar.M11);
        ASSERT_BITS(vector, scalar);
        ASSERT_BITS(scalar, Matrix(block[0], block[1], block[2], 0.0f, block[3], block[4], block[5], 0.0f, block[6],
                                   block[7], block[8], 0.0f, 0.0f, 0.0f, 0.0f, 1.0f));
    }
}

// --- Members against their documented formulas ---------------------------------------

TEST(SimdFormulas, ProductMatchesTheFormulaBitForBit)
{
    std::mt19937 rng(20240611u);
    const float specials[] = {0.0f,    -0.0f,   NaN,      Inf,  -Inf, FromBits(1u), FromBits(0x807fffffu),
                              FLT_MIN, FLT_MAX, -FLT_MAX, 1.0f, -1.0f};
    std::uniform_int_distribution<int> pickSpecial(0, static_cast<int>(std::size(specials)) - 1);
    std::uniform_int_distribution<int> pickCount(0, 6);
    std::uniform_int_distribution<int> pickIndex(0, 15);

    for (int iteration = 0; iteration < 2000; ++iteration) {
        Matrix a = WideFloatMatrix(rng);
        Matrix b = WideFloatMatrix(rng);
        // From the 500th on, sprinkle special values into both operands.
        if (iteration >= 500) {
            for (Matrix* m : {&a, &b}) {
                const int count = pickCount(rng);
                for (int n = 0; n < count; ++n) {
                    *m = WithElement(*m, pickIndex(rng), specials[pickSpecial(rng)]);
                }
            }
        }
        const Matrix expected = ReferenceProduct(a, b);
        SCOPED_TRACE(testing::Message() << "iteration " << iteration);
        ASSERT_BITS(Matrix::Multiply(a, b), expected);
        Matrix inPlace = a;
        inPlace *= b;
        ASSERT_BITS(inPlace, expected);
    }

    // Denormal operands and results, and products that underflow to signed zeros.
    const float d = FromBits(0x00000400u);
    const Matrix denormal(d, -d, 0.5f, -0.0f, 1e-20f, -1e-20f, 3.0f, d, FLT_MIN, -FLT_MIN, 0.25f, 2.0f, -0.0f, 0.0f, d,
                          -d);
    EXPECT_BITS(Matrix::Multiply(denormal, denormal), ReferenceProduct(denormal, denormal));
    EXPECT_BITS(Matrix::Multiply(denormal, Sample), ReferenceProduct(denormal, Sample));
}

// Each element of the inverse is the cofactor formula to the bit, whatever the
// magnitudes and special values.
TEST(SimdFormulas, InverseMatchesCofactorExpansionOnAnyInput)
{
    std::mt19937 rng(20240601u);
    int wide = 0;
    for (int i = 0; i < 20000; ++i) {
        Matrix m;
        switch (i % 4) {
        case 0:
            m = OrvixTest::WideRangeMatrix(rng);
            break;
        case 1:
            m = OrvixTest::AnyBitsMatrix(rng);
            break;
        case 2:
            m = OrvixTest::SmallIntegerMatrix(rng);
            break;
        default:
            m = OrvixTest::UniformMatrix(rng, 3.0f);
            break;
        }
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
        wide += OrvixTest::NeedsWideInverse(m) ? 1 : 0;
    }
    // The wide-range matrices take the double-precision formula now and then, so every
    // lane layer is compared with it too.
    EXPECT_GT(wide, 100);
}

TEST(SimdFormulas, TransformCoordMatchesTheFormula)
{
    std::mt19937 rng(4242u);
    for (int i = 0; i < 20000; ++i) {
        float (*draw)(std::mt19937&) = (i % 2 == 0) ? AnyFloat : Ordinary;
        Elements e;
        for (float& v : e.v) {
            v = draw(rng);
        }
        const Matrix m = FromElements(e);
        const Vector3 p(draw(rng), draw(rng), draw(rng));
        SCOPED_TRACE(testing::Message() << "case " << i);
        const Vector3 expected = ReferenceTransformCoord(p, m);
        ASSERT_BITS(Vector3::TransformCoord(p, m), expected);
        Vector3 inPlace = p;
        inPlace.TransformCoord(m);
        ASSERT_BITS(inPlace, expected);
    }
}

TEST(SimdFormulas, TransformCoordSpecialValues)
{
    const float specials[] = {
        -0.0f,
        0.0f,
        OrvixTest::NaN,
        OrvixTest::Inf,
        -OrvixTest::Inf,
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        1e-30f,
    };
    const Matrix base(1.5f, -0.25f, 2.0f, 0.125f, 0.5f, 3.0f, -1.0f, -0.5f, -2.0f, 0.75f, 1.25f, 0.25f, 4.0f, -3.0f,
                      2.5f, 1.0f);
    const Vector3 point(0.75f, -1.5f, 2.25f);
    for (const float special : specials) {
        // In each element of the matrix, then in each coordinate of the point.
        for (int i = 0; i < 19; ++i) {
            Elements e = ToElements(base);
            Vector3 p = point;
            if (i < 16) {
                e.v[i] = special;
            } else {
                (i == 16 ? p.X : i == 17 ? p.Y : p.Z) = special;
            }
            const Matrix m = FromElements(e);
            SCOPED_TRACE(testing::Message() << "position " << i << " = " << special);
            EXPECT_BITS(Vector3::TransformCoord(p, m), ReferenceTransformCoord(p, m));
        }
    }
    // h exactly +0 or -0: infinities (or NaN) of the signs the formula gives.
    const Matrix zeroW(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
    const Matrix negativeZeroW(1, 0, 0, -0.0f, 0, 1, 0, -0.0f, 0, 0, 1, -0.0f, 0, 0, 0, -0.0f);
    for (const Matrix& m : {zeroW, negativeZeroW}) {
        EXPECT_BITS(Vector3::TransformCoord(Vector3(1, -2, 0), m), ReferenceTransformCoord(Vector3(1, -2, 0), m));
    }
}

TEST(SimdFormulas, ProjectUsesTheSamePointTransform)
{
    // Project transforms the point first; the identity leaves finite non-zero
    // coordinates unchanged, so projecting TransformCoord(p, m) through the identity
    // must give the bits of projecting p through m.
    std::mt19937 rng(7u);
    for (int i = 0; i < 2000; ++i) {
        Elements e;
        for (float& v : e.v) {
            v = Ordinary(rng);
        }
        const Matrix m = FromElements(e);
        const Vector3 p(Ordinary(rng), Ordinary(rng), Ordinary(rng));
        const Vector3 viaTransform =
            Vector3::Project(Vector3::TransformCoord(p, m), Matrix::Identity, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 1.0f);
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_BITS(Vector3::Project(p, m, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 1.0f), viaTransform);
    }
}
