// What Vector2, Vector3 and Vector4 share, tested once over the three types: compound
// operators (with themselves as operand too), IEEE equality, IsNaNOrInf and Print. Every
// table lists four components; a type uses the first ones it has, and every case that
// concerns one component is run at every component position.

#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "TestSupport.h"

#include <cfloat>
#include <cstring>
#include <string>

using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;

namespace {

using Four = float[4];

// The type's components from the first entries of c.
template <class V>
V Make(const Four& c)
{
    V v;
    std::memcpy(static_cast<void*>(&v), c, sizeof(V));
    return v;
}

template <class V>
constexpr int Components()
{
    return static_cast<int>(sizeof(V) / sizeof(float));
}

// c with entry index replaced.
template <class V>
V With(const Four& c, int index, float value)
{
    Four copy = {c[0], c[1], c[2], c[3]};
    copy[index] = value;
    return Make<V>(copy);
}

template <class V>
class VectorCommon : public ::testing::Test {};

using VectorTypes = ::testing::Types<Vector2, Vector3, Vector4>;

// Test names show the type: VectorCommon/Vector3.Print.
struct VectorName {
    template <class V>
    static std::string GetName(int)
    {
        return "Vector" + std::to_string(Components<V>());
    }
};
TYPED_TEST_SUITE(VectorCommon, VectorTypes, VectorName);

} // namespace

TYPED_TEST(VectorCommon, EqualityIsIeee)
{
    using V = TypeParam;
    const Four ones = {1.0f, 2.0f, 3.0f, 4.0f};
    for (int i = 0; i < Components<V>(); ++i) {
        SCOPED_TRACE(testing::Message() << "component " << i);
        const V withNaN = With<V>(ones, i, NaN);
        EXPECT_FALSE(withNaN == withNaN);
        EXPECT_TRUE(withNaN != withNaN);
        const V other = With<V>(ones, i, 5.0f);
        EXPECT_FALSE(Make<V>(ones) == other);
        EXPECT_TRUE(Make<V>(ones) != other);
        EXPECT_TRUE(With<V>(ones, i, Inf) == With<V>(ones, i, Inf));
    }
    const Four zeros = {0.0f, -0.0f, 0.0f, -0.0f};
    const Four negatedZeros = {-0.0f, 0.0f, -0.0f, 0.0f};
    EXPECT_TRUE(Make<V>(zeros) == Make<V>(negatedZeros));
    EXPECT_FALSE(Make<V>(zeros) != Make<V>(negatedZeros));
}

TYPED_TEST(VectorCommon, CompoundOperatorsActPerComponentAndReturnThis)
{
    using V = TypeParam;
    V v = Make<V>({1.0f, 2.0f, 3.0f, 4.0f});
    // clang-format off
    EXPECT_EQ(&(v += Make<V>({1.0f, -3.0f, 1.0f, 1.0f})), &v);
    EXPECT_BITS(v, Make<V>({2.0f, -1.0f, 4.0f, 5.0f}));
    EXPECT_EQ(&(v -= Make<V>({2.0f, 1.0f, 5.0f, 5.0f})), &v);
    EXPECT_BITS(v, Make<V>({0.0f, -2.0f, -1.0f, 0.0f}));
    EXPECT_EQ(&(v *= Make<V>({-1.0f, 3.0f, 0.0f, 2.0f})), &v);
    EXPECT_BITS(v, Make<V>({-0.0f, -6.0f, -0.0f, 0.0f}));
    EXPECT_EQ(&(v /= Make<V>({1.0f, 4.0f, 1.0f, 1.0f})), &v);
    EXPECT_BITS(v, Make<V>({-0.0f, -1.5f, -0.0f, 0.0f}));
    // clang-format on
    EXPECT_EQ(&(v += 1.5f), &v);
    EXPECT_BITS(v, Make<V>({1.5f, 0.0f, 1.5f, 1.5f}));
    EXPECT_EQ(&(v -= 0.5f), &v);
    EXPECT_BITS(v, Make<V>({1.0f, -0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(&(v *= -2.0f), &v);
    EXPECT_BITS(v, Make<V>({-2.0f, 1.0f, -2.0f, -2.0f}));
    EXPECT_EQ(&(v /= 4.0f), &v);
    EXPECT_BITS(v, Make<V>({-0.5f, 0.25f, -0.5f, -0.5f}));
}

TYPED_TEST(VectorCommon, DivisionForms)
{
    using V = TypeParam;
    // By a float: times 1 / 0.73; x / 0.73 would give 0xc0870381, 0x405a4d26, 0xbfa69349,
    // 0xbfd0a854.
    V s = Make<V>({-3.08f, 2.49f, -0.95f, -1.19f});
    s /= 0.73f;
    EXPECT_BITS(s, Make<V>({FromBits(0xc0870382), FromBits(0x405a4d27), FromBits(0xbfa6934a), FromBits(0xbfd0a855)}));
    // By a vector: one division each; x * (1 / d) would give 0x3ff99074, 0x3fcf0897,
    // 0x3eb7672a, 0xbee49705.
    // clang-format off
    V d = Make<V>({3.49f, 2.41f, 1.44f, 2.21f});
    d /= Make<V>({1.79f, 1.49f, 4.02f, -4.95f});
    EXPECT_BITS(d, Make<V>({FromBits(0x3ff99073), FromBits(0x3fcf0898), FromBits(0x3eb7672b),
                            // clang-format on
                            FromBits(0xbee49704)}));
}

TYPED_TEST(VectorCommon, DivisionByZeroFollowsIeee)
{
    using V = TypeParam;
    V z = Make<V>({2.0f, 0.0f, -1.0f, 4.0f});
    z /= 0.0f;
    EXPECT_BITS(z, Make<V>({Inf, NaN, -Inf, Inf}));
    V n = Make<V>({1.0f, -2.0f, 3.0f, 0.0f});
    n /= -0.0f;
    EXPECT_BITS(n, Make<V>({-Inf, Inf, -Inf, NaN}));
    // clang-format off
    V c = Make<V>({1.0f, 0.0f, -1.0f, 2.0f});
    c /= Make<V>({0.0f, 0.0f, -0.0f, -0.0f});
    EXPECT_BITS(c, Make<V>({Inf, NaN, Inf, -Inf}));
    // clang-format on
}

TYPED_TEST(VectorCommon, CompoundOperatorsWithItself)
{
    using V = TypeParam;
    V v = Make<V>({1.5f, 0.0f, -2.0f, 3.0f});
    v += v;
    EXPECT_BITS(v, Make<V>({3.0f, 0.0f, -4.0f, 6.0f}));
    v *= v;
    EXPECT_BITS(v, Make<V>({9.0f, 0.0f, 16.0f, 36.0f}));
    const V& vAlias = v; // the same object, named apart to keep compilers quiet
    v /= vAlias;
    EXPECT_BITS(v, Make<V>({1.0f, NaN, 1.0f, 1.0f}));

    V d = Make<V>({-1.0f, 2.0f, 3.0f, -7.0f});
    const V& dAlias = d; // the same object, named apart to keep compilers quiet
    d -= dAlias;         // x - x is +0 even for negative x
    EXPECT_BITS(d, Make<V>({0.0f, 0.0f, 0.0f, 0.0f}));

    // The scalar is taken by value: changing X first must not change the operand.
    V s = Make<V>({2.0f, 4.0f, 8.0f, 16.0f});
    s /= s.X;
    EXPECT_BITS(s, Make<V>({1.0f, 2.0f, 4.0f, 8.0f}));
    V m = Make<V>({2.0f, 4.0f, 8.0f, 16.0f});
    m *= m.X;
    EXPECT_BITS(m, Make<V>({4.0f, 8.0f, 16.0f, 32.0f}));
    V a = Make<V>({2.0f, 4.0f, 8.0f, 16.0f});
    a -= a.X;
    EXPECT_BITS(a, Make<V>({0.0f, 2.0f, 6.0f, 14.0f}));
}

TYPED_TEST(VectorCommon, IsNaNOrInf)
{
    using V = TypeParam;
    // clang-format off
    EXPECT_FALSE(Make<V>({FLT_MAX, -FLT_MAX, 1e-45f, -0.0f}).IsNaNOrInf());
    EXPECT_FALSE(Make<V>({0.0f, 0.0f, 0.0f, 0.0f}).IsNaNOrInf());
    const Four base = {1.0f, -2.0f, 3.0f, -4.0f};
    // clang-format on
    for (int i = 0; i < Components<V>(); ++i) {
        SCOPED_TRACE(testing::Message() << "component " << i);
        EXPECT_TRUE(With<V>(base, i, NaN).IsNaNOrInf());
        EXPECT_TRUE(With<V>(base, i, Inf).IsNaNOrInf());
        EXPECT_TRUE(With<V>(base, i, -Inf).IsNaNOrInf());
    }
}

TYPED_TEST(VectorCommon, Print)
{
    using V = TypeParam;
    const int n = Components<V>();
    // clang-format off
    const V v = Make<V>({1.5f, -2.0f, 3.0f, 4.0f});
    const char* const shown[] = {"1.500000", "-2.000000", "3.000000", "4.000000"};
    const char* const short1[] = {"1.5", "-2.0", "3.0", "4.0"};
    // clang-format on
    std::string defaultText;
    std::string format;
    std::string formatted;
    for (int i = 0; i < n; ++i) {
        defaultText += std::string(i == 0 ? "" : ", ") + shown[i];
        format += std::string(i == 0 ? "" : "|") + "%.1f";
        formatted += std::string(i == 0 ? "" : "|") + short1[i];
    }
    defaultText += "\n";
    EXPECT_EQ(OrvixTest::CapturePrint([&](std::FILE* f) { v.Print(nullptr, f); }), defaultText);
    EXPECT_EQ(OrvixTest::CapturePrint([&](std::FILE* f) { v.Print(format.c_str(), f); }), formatted);
    // Fewer conversions print the first components only.
    EXPECT_EQ(OrvixTest::CapturePrint([&](std::FILE* f) { v.Print("%g", f); }), "1.5");
    // More conversions than components, or a conversion that is not floating-point, is
    // refused and writes nothing.
    const std::string tooMany = format + " %f";
    EXPECT_EQ(OrvixTest::CapturePrint([&](std::FILE* f) { v.Print(tooMany.c_str(), f); }), "");
    EXPECT_EQ(OrvixTest::CapturePrint([&](std::FILE* f) { v.Print("%s", f); }), "");

    // A null stream is stdout, as is the default argument.
    testing::internal::CaptureStdout();
    v.Print(nullptr, nullptr);
    v.Print();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), defaultText + defaultText);
}
