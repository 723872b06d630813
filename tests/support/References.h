#pragma once

// The documented formulas of the matrix product, the inverse (in float and, outside
// single precision's range, in double, with the rule that chooses between them) and the
// point transform, written out element by element from the element indices. P rounds
// each product on its own, so the suites' compiler flags cannot fuse a product into a
// sum. The members, on whatever lanes they run, must give these bits.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"

#include <cfloat>
#include <cmath>

namespace OrvixTest {

// The documented product written out element by element; P rounds each product on its
// own, so this file's compiler flags cannot fuse a product into the sum.
inline Orvix::Matrix ReferenceProduct(const Orvix::Matrix& a, const Orvix::Matrix& b)
{
    const Elements x = ToElements(a);
    const Elements y = ToElements(b);
    Elements r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.v[4 * i + j] =
                ((P(x.v[4 * i + 0], y.v[0 + j]) + P(x.v[4 * i + 1], y.v[4 + j])) + P(x.v[4 * i + 2], y.v[8 + j])) +
                P(x.v[4 * i + 3], y.v[12 + j]);
        }
    }
    return FromElements(r);
}

// A product rounded on its own, so a reference formula cannot be contracted into a
// fused multiply-add whatever the test's compiler flags.
template <class T>
T Product(T a, T b)
{
    volatile T product = a * b;
    return product;
}

// The adjugate in storage order (adj[0] = C11, adj[1] = A12, ...) and the determinant
// along the first row, every step in precision T on the elements widened to T.
template <class T>
struct Cofactors {
    T adj[16];
    T det;
};

template <class T>
Cofactors<T> CofactorsOf(const Orvix::Matrix& mat)
{
    const Elements m = ToElements(mat);
    auto M = [&m](int r, int c) { return static_cast<T>(m(r, c)); };
    auto P = [](T a, T b) { return Product<T>(a, b); };
    auto d = [&](int a, int b, int j, int k) { return P(M(a, j), M(b, k)) - P(M(a, k), M(b, j)); };

    // clang-format off
    const T c11 = (P(M(2, 2), d(3, 4, 3, 4)) - P(M(2, 3), d(3, 4, 2, 4))) + P(M(2, 4), d(3, 4, 2, 3));
    const T c12 = -((P(M(2, 1), d(3, 4, 3, 4)) - P(M(2, 3), d(3, 4, 1, 4))) + P(M(2, 4), d(3, 4, 1, 3)));
    const T c13 = (P(M(2, 1), d(3, 4, 2, 4)) - P(M(2, 2), d(3, 4, 1, 4))) + P(M(2, 4), d(3, 4, 1, 2));
    const T c14 = -((P(M(2, 1), d(3, 4, 2, 3)) - P(M(2, 2), d(3, 4, 1, 3))) + P(M(2, 3), d(3, 4, 1, 2)));
    // clang-format on
    return Cofactors<T>{
        {
            c11,
            // clang-format off
            -((P(M(1, 2), d(3, 4, 3, 4)) - P(M(1, 3), d(3, 4, 2, 4))) + P(M(1, 4), d(3, 4, 2, 3))),
            P(M(1, 4), d(2, 4, 2, 3)) + (P(M(1, 2), d(2, 4, 3, 4)) - P(M(1, 3), d(2, 4, 2, 4))),
            -(P(M(1, 4), d(2, 3, 2, 3)) + (P(M(1, 2), d(2, 3, 3, 4)) - P(M(1, 3), d(2, 3, 2, 4)))),
            // clang-format on

            c12,
            // clang-format off
            (P(M(1, 1), d(3, 4, 3, 4)) - P(M(1, 3), d(3, 4, 1, 4))) + P(M(1, 4), d(3, 4, 1, 3)),
            -(P(M(1, 4), d(2, 4, 1, 3)) + (P(M(1, 1), d(2, 4, 3, 4)) - P(M(1, 3), d(2, 4, 1, 4)))),
            P(M(1, 4), d(2, 3, 1, 3)) + (P(M(1, 1), d(2, 3, 3, 4)) - P(M(1, 3), d(2, 3, 1, 4))),
            // clang-format on

            c13,
            // clang-format off
            -((P(M(1, 1), d(3, 4, 2, 4)) - P(M(1, 2), d(3, 4, 1, 4))) + P(M(1, 4), d(3, 4, 1, 2))),
            P(M(1, 4), d(2, 4, 1, 2)) + (P(M(1, 1), d(2, 4, 2, 4)) - P(M(1, 2), d(2, 4, 1, 4))),
            -(P(M(1, 4), d(2, 3, 1, 2)) + (P(M(1, 1), d(2, 3, 2, 4)) - P(M(1, 2), d(2, 3, 1, 4)))),
            // clang-format on

            c14,
            // clang-format off
            (P(M(1, 1), d(3, 4, 2, 3)) - P(M(1, 2), d(3, 4, 1, 3))) + P(M(1, 3), d(3, 4, 1, 2)),
            -(P(M(1, 3), d(2, 4, 1, 2)) + (P(M(1, 1), d(2, 4, 2, 3)) - P(M(1, 2), d(2, 4, 1, 3)))),
            P(M(1, 3), d(2, 3, 1, 2)) + (P(M(1, 1), d(2, 3, 2, 3)) - P(M(1, 2), d(2, 3, 1, 3))),
            // clang-format on
        },
        (P(M(1, 4), c14) + P(M(1, 3), c13)) + (P(M(1, 2), c12) + P(M(1, 1), c11)),
    };
}

// The single-precision formula alone: Identity for a zero determinant, otherwise each
// adjugate element times 1 / det.
inline Orvix::Matrix SingleInverse(const Orvix::Matrix& mat)
{
    const Cofactors<float> f = CofactorsOf<float>(mat);
    if (f.det == 0.0f) {
        return Orvix::Matrix::Identity;
    }
    const float inv = 1.0f / f.det;
    Elements r;
    for (int i = 0; i < 16; ++i) {
        r.v[i] = Product(f.adj[i], inv);
    }
    return FromElements(r);
}

// The double-precision formula: Identity for a zero determinant, otherwise each
// adjugate element times the double 1 / det, rounded to float once.
inline Orvix::Matrix WideInverse(const Orvix::Matrix& mat)
{
    const Cofactors<double> w = CofactorsOf<double>(mat);
    if (w.det == 0.0) {
        return Orvix::Matrix::Identity;
    }
    const double inv = 1.0 / w.det;
    Elements r;
    for (int i = 0; i < 16; ++i) {
        r.v[i] = static_cast<float>(Product(w.adj[i], inv));
    }
    return FromElements(r);
}

inline bool AllFinite(const Orvix::Matrix& mat)
{
    const Elements e = ToElements(mat);
    for (float v : e.v) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Which formula Matrix::Inverse uses: the double one for finite elements whose float
// evaluation leaves the exponent range (det or 1 / det or an element not finite, or a
// zero det that is an underflow of a double det below FLT_MIN); the float one otherwise.
inline bool NeedsWideInverse(const Orvix::Matrix& mat)
{
    if (!AllFinite(mat)) {
        return false;
    }
    const Cofactors<float> f = CofactorsOf<float>(mat);
    if (f.det == 0.0f) {
        const double det = CofactorsOf<double>(mat).det;
        return det != 0.0 && std::fabs(det) < static_cast<double>(FLT_MIN);
    }
    const float inv = 1.0f / f.det;
    bool outOfRange = !std::isfinite(f.det) || !std::isfinite(inv);
    for (float a : f.adj) {
        outOfRange = outOfRange || !std::isfinite(Product(a, inv));
    }
    return outOfRange;
}

inline Orvix::Matrix ReferenceInverse(const Orvix::Matrix& mat)
{
    return NeedsWideInverse(mat) ? WideInverse(mat) : SingleInverse(mat);
}

// Vector3::TransformCoord: h = ((x*M14 + y*M24) + z*M34) + M44, r = 1 / h,
// x' = (((x*M11 + y*M21) + z*M31) + M41) * r, and likewise y' and z'.
inline Orvix::Vector3 ReferenceTransformCoord(const Orvix::Vector3& v, const Orvix::Matrix& mat)
{
    const Elements m = ToElements(mat);
    auto sum = [&](int column) {
        return ((P(v.X, m(1, column)) + P(v.Y, m(2, column))) + P(v.Z, m(3, column))) + m(4, column);
    };
    const float r = 1.0f / sum(4);
    return Orvix::Vector3(P(sum(1), r), P(sum(2), r), P(sum(3), r));
}

} // namespace OrvixTest
