#include <OrvixMath/OrvixMath.h>

#include "TestSupport.h"

#include <cmath>
#include <cstring>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using OrvixTest::Inf;
using OrvixTest::NaN;

namespace {

// A unit quaternion with all four components non-zero.
Quaternion GeneralRotation()
{
    return Quaternion::Normalize(Quaternion(0.3f, -0.5f, 0.2f, 0.78f));
}

} // namespace

TEST(SQTTransform, DefaultsAndIdentity)
{
    const SQTTransform t;
    float f[10];
    std::memcpy(f, &t, sizeof f);
    const float expected[10] = {1, 1, 1, 0, 0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_BITS(f[i], expected[i]);
    }
    EXPECT_BITS(SQTTransform::Identity, t);

    // The three arguments are stored unchanged in field order.
    const SQTTransform s(Vector3(2, -0.0f, NaN), Quaternion(0.1f, 0.2f, 0.3f, 0.4f), Vector3(5, 6, -7));
    std::memcpy(f, &s, sizeof f);
    const float given[10] = {2, -0.0f, NaN, 0.1f, 0.2f, 0.3f, 0.4f, 5, 6, -7};
    for (int i = 0; i < 10; ++i) {
        EXPECT_BITS(f[i], given[i]);
    }
}

TEST(SQTTransform, MatrixOfIdentityIsIdentityBitForBit)
{
    EXPECT_BITS(Matrix(SQTTransform::Identity), Matrix::Identity);
    EXPECT_BITS(Matrix(SQTTransform()), Matrix::Identity);
    EXPECT_TRUE(Matrix(SQTTransform::Identity).IsIdentity());
}

TEST(SQTTransform, MatrixFollowsTheBuildersElementRules)
{
    // Negative scale: the -0 that Scale leaves below the diagonal is turned back into
    // +0 by the rotation step's sums, so the result is exactly Scaling(-2, 1, 1).
    EXPECT_BITS(Matrix(SQTTransform(Vector3(-2, 1, 1), Quaternion::Identity, Vector3::Zero)),
                Matrix::Scaling(-2, 1, 1));
    // The quaternion is used as stored: (2, 0, 0, 0) is no rotation.
    EXPECT_BITS(Matrix(SQTTransform(Vector3::One, Quaternion(2, 0, 0, 0), Vector3::Zero)), Matrix::Scaling(1, -7, -7));
    // An infinite scale turns the zeros it multiplies into NaN, and rotating spreads them.
    EXPECT_BITS(Matrix(SQTTransform(Vector3(Inf, 1, 1), Quaternion::Identity, Vector3::Zero)),
                // clang-format off
                Matrix(Inf, NaN, NaN, 0.0f,
                       NaN, NaN, NaN, 0.0f,
                       NaN, NaN, NaN, 0.0f,
                       NaN, NaN, NaN, 1.0f));
    // clang-format on
}

TEST(SQTTransform, MatrixIsScaleRotationTranslation)
{
    const Quaternion q = GeneralRotation();
    const Matrix m(SQTTransform(Vector3(2, 3, 4), q, Vector3(1, 2, 3)));
    const Matrix product = Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 3, 4), Matrix::RotationQuaternion(q)),
                                            Matrix::Translation(1, 2, 3));
    EXPECT_NEAR_ALL(m, product, 1e-6f);

    // Row i is the i-th scale factor times row i of the rotation block, to the bit; the
    // fourth column and row are exact.
    const Matrix r = Matrix::RotationQuaternion(q);
    EXPECT_BITS(m, Matrix(2.0f * r.M11, 2.0f * r.M12, 2.0f * r.M13, 0.0f,
                          // clang-format off
                          3.0f * r.M21, 3.0f * r.M22, 3.0f * r.M23, 0.0f,
                          4.0f * r.M31, 4.0f * r.M32, 4.0f * r.M33, 0.0f,
                          1.0f, 2.0f, 3.0f, 1.0f));
    // clang-format on

    // A point goes through scale, then rotation, then translation.
    const Vector3 p(0.5f, -1.0f, 2.0f);
    const Vector3 rotated = Vector3::Transform(Vector3(1.0f, -3.0f, 8.0f), q);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(p, m), Vector3(rotated.X + 1.0f, rotated.Y + 2.0f, rotated.Z + 3.0f),
                    1e-5f);
}

TEST(AffineTransformation, RotatesAboutTheCentre)
{
    const float h = std::sqrt(2.0f) / 2.0f;
    const Quaternion quarterZ(0.0f, 0.0f, h, h);
    const Matrix m = Matrix::AffineTransformation(Vector3::One, Vector3(1, 0, 0), quarterZ, Vector3::Zero);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(2, 0, 0), m), Vector3(1, 1, 0), 1e-6f);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(1, 0, 0), m), Vector3(1, 0, 0), 1e-6f);
}

TEST(AffineTransformation, WithoutRotationTheCentreCancels)
{
    EXPECT_BITS(
        Matrix::AffineTransformation(Vector3(2, 2, 2), Vector3(1, 1, 1), Quaternion::Identity, Vector3(5, 0, 0)),
        Matrix(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 5, 0, 0, 1));
    // The centre is added back before the translation: (-1 + 1) + 1e-8 keeps the 1e-8,
    // which -1 + (1 + 1e-8) would lose.
    const Matrix m =
        Matrix::AffineTransformation(Vector3::One, Vector3(1, 0, 0), Quaternion::Identity, Vector3(1e-8f, 0, 0));
    EXPECT_BITS(m.M41, 1e-8f);
}

TEST(AffineTransformation, GeneralCase)
{
    const Vector3 s(1.5f, 0.5f, 2.0f);
    const Vector3 c(-1.0f, 2.0f, 0.5f);
    const Vector3 t(3.0f, -4.0f, 1.0f);
    const Quaternion q = GeneralRotation();
    const Matrix m = Matrix::AffineTransformation(s, c, q, t);

    // Scaling(s) * Translation(-c) * RotationQuaternion(q) * Translation(c) * Translation(t).
    Matrix product = Matrix::Multiply(Matrix::Scaling(s), Matrix::Translation(-c.X, -c.Y, -c.Z));
    product = Matrix::Multiply(product, Matrix::RotationQuaternion(q));
    product = Matrix::Multiply(product, Matrix::Translation(c));
    product = Matrix::Multiply(product, Matrix::Translation(t));
    EXPECT_NEAR_ALL(m, product, 1e-5f);

    // With the centre at the origin it has the values of the SQTTransform's matrix.
    EXPECT_NEAR_ALL(Matrix::AffineTransformation(s, Vector3::Zero, q, t), Matrix(SQTTransform(s, q, t)), 0.0f);
}
