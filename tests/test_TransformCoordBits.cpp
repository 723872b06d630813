// Vector3::TransformCoord (and Project, which shares its point transform) has a vector
// path on x86; each component must still be the scalar formula to the bit:
//   h = ((x*M14 + y*M24) + z*M34) + M44, r = 1 / h,
//   x' = (((x*M11 + y*M21) + z*M31) + M41) * r, and likewise y' and z'.
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"
#include "TestSupport.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using Orvix::Matrix;
using Orvix::Vector3;
using OrvixTest::Elements;
using OrvixTest::FromElements;
using OrvixTest::P;
using OrvixTest::ToElements;

namespace {

Vector3 ReferenceTransformCoord(const Vector3& v, const Matrix& mat)
{
    const Elements m = ToElements(mat);
    auto sum = [&](int column) {
        return ((P(v.X, m(1, column)) + P(v.Y, m(2, column))) + P(v.Z, m(3, column))) + m(4, column);
    };
    const float r = 1.0f / sum(4);
    return Vector3(P(sum(1), r), P(sum(2), r), P(sum(3), r));
}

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

TEST(TransformCoordBits, MatchesTheScalarFormula)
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

TEST(TransformCoordBits, SpecialValues)
{
    const float specials[] = {
        -0.0f, 0.0f, OrvixTest::NaN, OrvixTest::Inf, -OrvixTest::Inf,
        std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(), 1e-30f,
    };
    const Matrix base(1.5f, -0.25f, 2.0f, 0.125f, 0.5f, 3.0f, -1.0f, -0.5f,
                      -2.0f, 0.75f, 1.25f, 0.25f, 4.0f, -3.0f, 2.5f, 1.0f);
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

TEST(TransformCoordBits, ProjectUsesTheSamePointTransform)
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
        const Vector3 viaTransform = Vector3::Project(Vector3::TransformCoord(p, m), Matrix::Identity,
                                                      0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 1.0f);
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_BITS(Vector3::Project(p, m, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 1.0f), viaTransform);
    }
}
