// The matrix and quaternion products have packed bodies (and, for the matrix, bodies
// chosen by the CPU at load time); each element must still be its formula to the bit,
// signs of zero included. CTest runs this suite once per instruction-set path.
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>

#include "MatrixElements.h"
#include "RecordValues.h"
#include "TestSupport.h"

using Orvix::Matrix;
using Orvix::Quaternion;
using OrvixTest::P;
using OrvixTest::Values;

namespace {

Quaternion Formula(const Quaternion& a, const Quaternion& b)
{
    // clang-format off
    const float x = ((P(a.W, b.X) + P(a.X, b.W)) + P(a.Z, b.Y)) - P(a.Y, b.Z);
    const float y = ((P(a.W, b.Y) + P(a.Y, b.W)) + P(a.X, b.Z)) - P(a.Z, b.X);
    const float z = ((P(a.W, b.Z) + P(a.Z, b.W)) + P(a.Y, b.X)) - P(a.X, b.Y);
    const float w = P(a.W, b.W) - ((P(a.X, b.X) + P(a.Y, b.Y)) + P(a.Z, b.Z));
    return Quaternion(x, y, z, w);
    // clang-format on
}

Matrix Formula(const Matrix& a, const Matrix& b)
{
    const OrvixTest::Elements x = OrvixTest::ToElements(a);
    const OrvixTest::Elements y = OrvixTest::ToElements(b);
    OrvixTest::Elements r;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            r.v[4 * (i - 1) + (j - 1)] =
                ((P(x(i, 1), y(1, j)) + P(x(i, 2), y(2, j))) + P(x(i, 3), y(3, j))) + P(x(i, 4), y(4, j));
        }
    }
    return OrvixTest::FromElements(r);
}

} // namespace

TEST(ProductFormulas, QuaternionProductIsItsFormula)
{
    Values values(21);
    for (int i = 0; i < 20000; ++i) {
        const Quaternion a = values.Make<Quaternion>();
        const Quaternion b = values.Make<Quaternion>();
        const Quaternion expected = Formula(a, b);
        ASSERT_BITS(Quaternion::Multiply(a, b), expected) << "pair " << i;
        Quaternion self = a;
        self.Multiply(b);
        ASSERT_BITS(self, expected);
        self = a;
        self *= self;
        ASSERT_BITS(self, Formula(a, a));
    }
    // All zeros: w is +0 - (+0) = +0, which a difference taken the other way round and
    // negated would make -0.
    // clang-format off
    const Quaternion zero(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_BITS(Quaternion::Multiply(zero, zero), Formula(zero, zero));
    const Quaternion negativeZero(-0.0f, -0.0f, -0.0f, -0.0f);
    EXPECT_BITS(Quaternion::Multiply(zero, negativeZero), Formula(zero, negativeZero));
    // clang-format on
}

TEST(ProductFormulas, MatrixProductIsItsFormula)
{
    Values values(22);
    for (int i = 0; i < 5000; ++i) {
        const Matrix a = values.Make<Matrix>();
        const Matrix b = values.Make<Matrix>();
        const Matrix expected = Formula(a, b);
        ASSERT_BITS(Matrix::Multiply(a, b), expected) << "pair " << i;
        Matrix self = a;
        self *= self;
        ASSERT_BITS(self, Formula(a, a));
    }
}
