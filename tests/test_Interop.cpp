/*
 * Checks how the math types meet plain float data: compile-time constants, construction from
 * pointers and std::array, field layout, indexed access and text output. The static_asserts are
 * settled during compilation, so a lost constexpr, an implicit constructor or a changed field
 * order stops the build before a test can run. The test bodies cover what needs a running program,
 * such as addresses, the bits of -0 and NaN, and stream formatting. Each test builds its own
 * objects, so they can run in any order.
 */
#include <OrvixMath/OrvixMath.h>
#include <OrvixMath/Stream.h>

#include "TestSupport.h"

#include <array>
#include <cstddef>
#include <iomanip>
#include <sstream>
#include <type_traits>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::NaN;

// The constants and the array constructors in constant expressions.
static_assert(Math::PI == 3.14159265358979f, "PI keeps its value");
// The rounded literal is slightly above pi / 2, whose nearest float is about 1.5707964. Deriving
// it from PI would fail here.
static_assert(Math::PIOver2 == 1.5708f, "PIOver2 keeps its value");
constexpr float kTwoPi = Math::PI * 2.0f;
static_assert(kTwoPi > 6.28f && kTwoPi < 6.29f, "PI is usable in a constant expression");
constexpr Vector3 kFromArray(std::array<float, 3>{1.0f, 2.0f, 3.0f});
static_assert(kFromArray.Z == 3.0f, "construction from std::array is constexpr");
// Sixteen different values, so a transposed read cannot pass: it would swap the 13 expected in M41
// with the 4 expected in M14.
constexpr float kRow[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr Matrix kFromPointer(kRow);
static_assert(kFromPointer.M41 == 13.0f && kFromPointer.M14 == 4.0f, "rows are read in order");

// A null pointer literal is rejected instead of read.
static_assert(!std::is_constructible<Vector3, std::nullptr_t>::value, "no construction from nullptr");
static_assert(!std::is_constructible<Matrix, std::nullptr_t>::value, "no construction from nullptr");
// is_convertible asks about implicit conversion only, so the explicit constructor can still be
// called by name while a bare float pointer does not silently become a vector.
static_assert(!std::is_convertible<const float*, Vector3>::value, "the pointer constructor is explicit");
static_assert(!std::is_convertible<std::array<float, 4>, Quaternion>::value, "the array constructor is explicit");

// The documented layout: tightly packed floats, Matrix row by row, W last in Quaternion.
static_assert(offsetof(Matrix, M12) == 1 * sizeof(float) && offsetof(Matrix, M21) == 4 * sizeof(float) &&
                  offsetof(Matrix, M44) == 15 * sizeof(float),
              "Matrix is stored row by row");
static_assert(offsetof(Quaternion, W) == 3 * sizeof(float), "W is the last field");
static_assert(offsetof(Vector4, W) == 3 * sizeof(float), "Vector4 is packed");

TEST(Interop, ConstantsKeepTheirBits)
{
    // Taking the address requires the constant to exist as an object. Before C++17, a static
    // constexpr class member without a separate definition could fail to link here.
    const float* pi = &Math::PI;
    const float* half = &Math::PIOver2;
    EXPECT_EQ(OrvixTest::Bits(*pi), 0x40490fdbu);
    EXPECT_EQ(OrvixTest::Bits(*half), 0x3fc90ff9u);
}

TEST(Interop, ConstructionFromPointersAndArrays)
{
    // One array serves every type, each reading just its own leading elements. It starts with -0
    // and NaN because an ordinary == would miss a lost sign and reject a matching NaN.
    const float values[16] = {-0.0f, NaN,   3.0f,  4.0f,  5.0f,  6.0f,  7.0f,  8.0f,
                              9.0f,  10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f};
    EXPECT_BITS(Vector2(values), Vector2(-0.0f, NaN));
    EXPECT_BITS(Vector3(values), Vector3(-0.0f, NaN, 3.0f));
    EXPECT_BITS(Vector4(values), Vector4(-0.0f, NaN, 3.0f, 4.0f));
    EXPECT_BITS(Quaternion(values), Quaternion(-0.0f, NaN, 3.0f, 4.0f));
    EXPECT_BITS(Matrix(values), Matrix(-0.0f, NaN, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f,
                                       14.0f, 15.0f, 16.0f));
    EXPECT_BITS(Vector2(std::array<float, 2>{5.0f, -0.0f}), Vector2(5.0f, -0.0f));
    EXPECT_BITS(Vector4(std::array<float, 4>{1.0f, 2.0f, 3.0f, -0.0f}), Vector4(1.0f, 2.0f, 3.0f, -0.0f));
    // W last, as the four-float constructor takes it.
    EXPECT_BITS(Quaternion(std::array<float, 4>{0.0f, 0.0f, 0.0f, 1.0f}), Quaternion::Identity);
    std::array<float, 16> rows{};
    for (std::size_t i = 0; i < 16; ++i) {
        rows[i] = values[i];
    }
    EXPECT_BITS(Matrix(rows), Matrix(values));
}

TEST(Interop, IndexingAndDataAreTheFields)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    // Comparing addresses shows that data() and the index operators reach the fields themselves
    // and not copies, which is what lets the writes below take effect.
    EXPECT_EQ(v.data(), &v.X);
    EXPECT_EQ(&v[1], &v.Y);
    EXPECT_EQ(&v[2], &v.Z);
    v[1] = -0.0f;
    EXPECT_BITS(v, Vector3(1.0f, -0.0f, 3.0f));

    Vector2 v2(1.0f, 2.0f);
    EXPECT_EQ(&v2[1], &v2.Y);
    Vector4 v4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(&v4[3], &v4.W);
    // Starts as the identity, (0, 0, 0, 1), which the comparison after the write to q[0] relies
    // on.
    Quaternion q;
    EXPECT_EQ(&q[3], &q.W);
    q[0] = 0.5f;
    EXPECT_BITS(q, Quaternion(0.5f, 0.0f, 0.0f, 1.0f));

    Matrix m;
    EXPECT_EQ(m.data(), &m.M11);
    // Indices count from 0 but field names from 1, so m[3][0] is M41.
    EXPECT_EQ(&m[3][0], &m.M41);
    EXPECT_EQ(&m[1][2], &m.M23);
    m[3][1] = 7.0f; // written through the row view
    EXPECT_BITS(m, Matrix::Translation(0.0f, 7.0f, 0.0f));
    const Matrix& cm = m;
    EXPECT_BITS(cm[3], Vector4(0.0f, 7.0f, 0.0f, 1.0f));
    EXPECT_EQ(&cm[2], &cm.GetRow(2));
}

TEST(Interop, StreamOutputUsesTheStreamsSettings)
{
    std::ostringstream text;
    text << Vector2(1.0f, -2.5f) << ' ' << Vector3(0.0f, -0.0f, 3.0f) << ' ' << Vector4(1.0f, 2.0f, 3.0f, 4.0f) << ' '
         << Quaternion::Identity;
    EXPECT_EQ(text.str(), "(1, -2.5) (0, -0, 3) (1, 2, 3, 4) (0, 0, 0, 1)");

    std::ostringstream matrix;
    matrix << Matrix::Translation(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(matrix.str(), "((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (1, 2, 3, 1))");

    std::ostringstream others;
    others << Plane(0.0f, 1.0f, 0.0f, -2.0f) << ' ' << SQTTransform::Identity;
    EXPECT_EQ(others.str(), "(0, 1, 0, -2) ((1, 1, 1), (0, 0, 0, 1), (0, 0, 0))");

    // Nine significant digits give every float back exactly.
    std::ostringstream precise;
    // The default six digits would print 0.333333 for the second value, which reads back as a
    // different float.
    precise << std::setprecision(9) << Vector2(0.1f, 1.0f / 3.0f);
    EXPECT_EQ(precise.str(), "(0.100000001, 0.333333343)");
}
