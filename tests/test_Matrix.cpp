/*
 * Pins down the core behaviour of Matrix: row-major storage, views of its rows, comparison,
 * product, transpose and printing. Several tests share Sample, whose elements are 1 to 16 in
 * storage order, so a misplaced element shows where it came from. Results are compared by bits
 * where the exact float matters, the sign of a zero included, and by value or with a NaN test
 * elsewhere. Element indices run from 0 to 15 along the rows, so index 6 is row 2, column 3 (M23).
 */
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector4.h>

#include "MatrixElements.h"
#include "RandomInputs.h"
#include "TestSupport.h"

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

using Orvix::Matrix;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;

using OrvixTest::Elements;
using OrvixTest::FromElements;
using OrvixTest::P;
using OrvixTest::ToElements;
using OrvixTest::WideFloatMatrix;
using OrvixTest::WithElement;

namespace {

// clang-format off
const Matrix Sample(1.0f, 2.0f, 3.0f, 4.0f,
                    5.0f, 6.0f, 7.0f, 8.0f,
                    9.0f, 10.0f, 11.0f, 12.0f,
                    13.0f, 14.0f, 15.0f, 16.0f);
// clang-format on

} // namespace

TEST(Matrix, StorageIsRowMajorAndDefaultIsIdentity)
{
    const Matrix def;
    EXPECT_BITS(def, Matrix::Identity);
    EXPECT_TRUE(def.IsIdentity());
    EXPECT_TRUE(Matrix::Identity.IsIdentity());

    // Element i has to be i + 1; with column-major storage index 1 would hold 5 instead of 2.
    const Elements e = ToElements(Sample);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(e.v[i], static_cast<float>(i + 1));
    }
    const Matrix fromRows(Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8), Vector4(9, 10, 11, 12), Vector4(13, 14, 15, 16));
    EXPECT_BITS(fromRows, Sample);

    // Set starts from the default identity, so an element it skipped would stay 0 or 1 and differ
    // from Sample, except M11, which is 1 in both.
    Matrix set;
    set.Set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_BITS(set, Sample);
}

TEST(Matrix, RowViewsAliasTheStorage)
{
    Matrix m = Sample;
    EXPECT_BITS(m.GetRow(3), Vector4(13, 14, 15, 16));
    // The two getters return references of different types, so their addresses are compared as
    // untyped pointers: the position is the start of the fourth row, not a copy of it.
    EXPECT_EQ(static_cast<const void*>(&m.GetRow(3)), static_cast<const void*>(&m.GetPosition()));

    // These references are bound before the writes below. A getter that returned a copy would
    // still show the old values afterwards, such as (1, 2, 3) for right.
    const Vector3& right = m.GetRight();
    const Vector3& up = m.GetUp();
    const Vector3& front = m.GetFront();
    const Vector3& position = m.GetPosition();
    const Vector4& row2 = m.GetRow(2);

    m.SetRow(0, Vector4(-1, -2, -3, -4));
    m.M21 = 20.0f;
    m.M33 = 33.0f;
    m.M43 = 43.0f;
    EXPECT_BITS(right, Vector3(-1, -2, -3));
    // M14 lies outside the three-component view of the first row, so it is checked on its own to
    // show that SetRow writes four elements.
    EXPECT_BITS(m.M14, -4.0f);
    EXPECT_BITS(up, Vector3(20, 6, 7));
    EXPECT_BITS(front, Vector3(9, 10, 33));
    EXPECT_BITS(row2, Vector4(9, 10, 33, 12));
    EXPECT_BITS(position, Vector3(13, 14, 43));
}

TEST(Matrix, IsIdentityComparesBitsWhileEqualityIsIeee)
{
    // Operator == follows IEEE rules, where -0 equals 0 and NaN equals nothing, while IsIdentity
    // wants the exact bits. The two flags therefore differ only in the -0 cases.
    struct Case {
        int index;
        float value;
        bool equal;    // operator== against Identity
        bool identity; // IsIdentity
    };
    // clang-format off
    const Case cases[] = {
        {1, -0.0f, true, false},   // off-diagonal -0
        {14, -0.0f, true, false},  // -0 in the translation row
        {0, NaN, false, false},
        {7, NaN, false, false},
        {5, OrvixTest::NextUp(1.0f), false, false},
        {15, OrvixTest::NextDown(1.0f), false, false},
        {3, FromBits(1u), false, false}, // smallest denormal
        {10, 1.0f, true, true},          // unchanged
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.index << " = " << c.value);
        const Matrix m = WithElement(Matrix::Identity, c.index, c.value);
        EXPECT_EQ(m == Matrix::Identity, c.equal);
        EXPECT_EQ(m != Matrix::Identity, !c.equal);
        EXPECT_EQ(m.IsIdentity(), c.identity);
    }
}

TEST(Matrix, NaNAndInfinity)
{
    // Each of the sixteen positions is tried in turn, so a comparison or a scan that leaves out
    // one element or lane fails here.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        const Matrix withNaN = WithElement(Sample, i, NaN);
        // Both operands are the same object, so equality must not take a shortcut when the
        // addresses match: a matrix holding NaN is unequal even to itself.
        EXPECT_FALSE(withNaN == withNaN);
        EXPECT_TRUE(withNaN != withNaN);
        EXPECT_TRUE(withNaN.IsNaNOrInf());

        // Even indices get +Inf and odd ones -Inf, so both signs are covered.
        const Matrix withInf = WithElement(Sample, i, (i % 2 == 0) ? Inf : -Inf);
        EXPECT_TRUE(withInf == withInf);
        EXPECT_FALSE(withInf != withInf);
        EXPECT_TRUE(withInf.IsNaNOrInf());
    }
    EXPECT_FALSE(Sample.IsNaNOrInf());
    // The largest finite float and the smallest denormal sit at the ends of the finite range and
    // must not be taken for infinity or NaN.
    EXPECT_FALSE(WithElement(WithElement(Sample, 0, FLT_MAX), 1, FromBits(1u)).IsNaNOrInf());
}

TEST(Matrix, ProductAppliesTheLeftOperandFirst)
{
    // Vectors are rows and the translation is in the fourth row, so in A * B the effect of A comes
    // first. Here the fourth row (1, 2, 3, 1) times the scaling gives (2, 4, 6, 1).
    const Matrix translation(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1);
    const Matrix scaling(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
    // Translation then scaling: the translation is scaled.
    EXPECT_BITS(Matrix::Multiply(translation, scaling).GetRow(3), Vector4(2, 4, 6, 1));
    // Scaling then translation: it is not.
    const Matrix st = Matrix::Multiply(scaling, translation);
    EXPECT_BITS(st.GetRow(3), Vector4(1, 2, 3, 1));
    EXPECT_BITS(st.GetRow(0), Vector4(2, 0, 0, 0));

    // A general, non-symmetric pair: R_ij = sum over k of A_ik * B_kj.
    const Matrix b(0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1); // cyclic permutation
    // With the permutation on the right the columns move: row (1, 2, 3, 4) becomes (3, 1, 2, 4).
    // On the left it moves whole rows, so swapped operands or a transposed formula cannot pass
    // both checks.
    EXPECT_BITS(Matrix::Multiply(Sample, b), Matrix(3, 1, 2, 4, 7, 5, 6, 8, 11, 9, 10, 12, 15, 13, 14, 16));
    EXPECT_BITS(Matrix::Multiply(b, Sample), Matrix(5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 13, 14, 15, 16));
}

TEST(Matrix, ProductSumsLeftToRight)
{
    // Row (1, 1, 1, 1) times a first column whose entries are the four products. Each
    // case rounds differently under some other order of the same four additions.
    const float tiny = std::ldexp(1.0f, -24); // half an ulp of 1
    struct Case {
        float b1, b2, b3, b4, expected;
    };
    const Case cases[] = {
        // ((1 + t) + t) + 0: each tie rounds back to 1; 1 + (t + t) would not.
        {1.0f, tiny, tiny, 0.0f, 1.0f},
        // ((t + t) + 0) + 1 = 1 + 2^-23; summing from the fourth product down gives 1.
        {tiny, tiny, 0.0f, 1.0f, OrvixTest::NextUp(1.0f)},
        // ((1 + 0) + t) + t = 1; pairwise (1 + 0) + (t + t) gives 1 + 2^-23.
        {1.0f, 0.0f, tiny, tiny, 1.0f},
    };
    // Ones in the first row make each product equal to its entry of b without rounding, so M11
    // depends on the order of the additions alone.
    const Matrix a(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Case& c : cases) {
        const Matrix b(c.b1, 0, 0, 0, c.b2, 0, 0, 0, c.b3, 0, 0, 0, c.b4, 0, 0, 0);
        EXPECT_BITS(Matrix::Multiply(a, b).M11, c.expected);
    }
}

// Each element of the product needs a whole row and column of the old values, so m *= m must not
// store a result over an element it has yet to read.
TEST(Matrix, CompoundProductAllowsItselfAsOperand)
{
    std::mt19937 rng(7u);
    for (int i = 0; i < 50; ++i) {
        Matrix m = WideFloatMatrix(rng);
        // The copy keeps the operand, since m is overwritten by the next step.
        const Matrix copy = m;
        m *= m;
        ASSERT_BITS(m, Matrix::Multiply(copy, copy));
    }
    Matrix m = Sample;
    // The compound form returns its left operand by reference, which the address check confirms.
    Matrix& result = (m *= Matrix::Identity);
    EXPECT_EQ(&result, &m);
    EXPECT_BITS(m, Sample);
}

TEST(Matrix, ProductWithIdentity)
{
    const Matrix m(1.5f, -2.0f, 0.0f, 4.0f, 5.0f, 6.0f, -7.0f, 8.0f, 9.0f, 1e-3f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f,
                   -16.0f);
    EXPECT_TRUE(Matrix::Multiply(m, Matrix::Identity) == m);
    EXPECT_TRUE(Matrix::Multiply(Matrix::Identity, m) == m);

    // 0 * inf is NaN: an infinite element spoils its row (on the left) or column (on the
    // right) but no other element.
    const Matrix withInf = WithElement(m, 6, Inf); // M23
    const Elements left = ToElements(Matrix::Multiply(withInf, Matrix::Identity));
    const Elements right = ToElements(Matrix::Multiply(Matrix::Identity, withInf));
    const Elements original = ToElements(withInf);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        // The infinite element itself meets only the 1 of the identity, and its other three terms
        // are finite zeros, so it stays infinite in both products.
        if (i == 6) {
            EXPECT_BITS(left.v[i], Inf);
            EXPECT_BITS(right.v[i], Inf);
            continue;
        }
        // In withInf * Identity the other elements of row 2 (indices 4, 5 and 7) each contain the
        // term Inf * 0.
        if (i / 4 == 1) {
            EXPECT_TRUE(std::isnan(left.v[i]));
        } else {
            EXPECT_EQ(left.v[i], original.v[i]);
        }
        // In Identity * withInf the same happens down column 3, at indices 2, 10 and 14.
        if (i % 4 == 2) {
            EXPECT_TRUE(std::isnan(right.v[i]));
        } else {
            EXPECT_EQ(right.v[i], original.v[i]);
        }
    }
}

TEST(Matrix, Transpose)
{
    const Matrix t = Matrix::Transpose(Sample);
    EXPECT_BITS(t, Matrix(1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16));

    std::mt19937 rng(3u);
    // -0 and NaN are put in the mirrored places M12 and M21, so the pair has to trade places with
    // the zero's sign kept.
    const Matrix r = WithElement(WithElement(WideFloatMatrix(rng), 1, -0.0f), 4, NaN);
    EXPECT_BITS(Matrix::Transpose(Matrix::Transpose(r)), r);
    // In place, each pair must be exchanged; copying one way only would lose half of the
    // off-diagonal elements.
    Matrix inPlace = r;
    inPlace.Transpose();
    EXPECT_BITS(inPlace, Matrix::Transpose(r));
    EXPECT_BITS(inPlace.M22, r.M22);
}

TEST(Matrix, PrintDefaultFormatAndCallerFormat)
{
    // A null format selects the default layout: four rows, with a comma after each value but the
    // last.
    const std::string text = OrvixTest::CapturePrint([](std::FILE* f) { Matrix::Identity.Print(nullptr, f); });
    EXPECT_EQ(text, "1.000000, 0.000000, 0.000000, 0.000000,\n"
                    "0.000000, 1.000000, 0.000000, 0.000000,\n"
                    "0.000000, 0.000000, 1.000000, 0.000000,\n"
                    "0.000000, 0.000000, 0.000000, 1.000000\n");

    // Storage order, widened to double.
    const std::string first = OrvixTest::CapturePrint([](std::FILE* f) { Sample.Print("%g %g|%.1f\n", f); });
    // A format may use fewer than sixteen values; the three conversions here take the first three
    // elements.
    EXPECT_EQ(first, "1 2|3.0\n");
    const std::string all =
        OrvixTest::CapturePrint([](std::FILE* f) { Sample.Print("%g%g%g%g %g%g%g%g %g%g%g%g %g%g%g%g", f); });
    EXPECT_EQ(all, "1234 5678 9101112 13141516");

    // Formats that would read past the sixteen values or are not floating-point: nothing.
    EXPECT_EQ(OrvixTest::CapturePrint([](std::FILE* f) { Sample.Print("%f%f%f%f%f%f%f%f%f%f%f%f%f%f%f%f%f", f); }), "");
    // %s would treat a number as a pointer and %n would write through one, so both are refused
    // before any output.
    EXPECT_EQ(OrvixTest::CapturePrint([](std::FILE* f) { Sample.Print("%s", f); }), "");
    EXPECT_EQ(OrvixTest::CapturePrint([](std::FILE* f) { Sample.Print("%n", f); }), "");
}

TEST(Matrix, PrintNullStreamWritesToStdout)
{
    testing::internal::CaptureStdout();
    Matrix::Identity.Print();
    // The text may still be in the C stream's buffer, so it is flushed before the capture is read
    // back.
    std::fflush(stdout);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, "1.000000, 0.000000, 0.000000, 0.000000,\n"
                    "0.000000, 1.000000, 0.000000, 0.000000,\n"
                    "0.000000, 0.000000, 1.000000, 0.000000,\n"
                    "0.000000, 0.000000, 0.000000, 1.000000\n");
}
