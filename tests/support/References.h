#pragma once

// The documented formulas of the matrix product, the inverse and the point transform,
// written out element by element from the element indices. P rounds each product on its
// own, so the suites' compiler flags cannot fuse a product into a sum. The members, on
// whatever lanes they run, must give these bits.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"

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
            r.v[4 * i + j] = ((P(x.v[4 * i + 0], y.v[0 + j]) + P(x.v[4 * i + 1], y.v[4 + j])) +
                              P(x.v[4 * i + 2], y.v[8 + j])) +
                             P(x.v[4 * i + 3], y.v[12 + j]);
        }
    }
    return FromElements(r);
}

// The documented cofactor expansion, written from the element indices.
inline Orvix::Matrix ReferenceInverse(const Orvix::Matrix& mat)
{
    const Elements m = ToElements(mat);
    auto d = [&m](int a, int b, int j, int k) { return P(m(a, j), m(b, k)) - P(m(a, k), m(b, j)); };
    auto M = [&m](int r, int c) { return m(r, c); };

    const float c11 = (P(M(2, 2), d(3, 4, 3, 4)) - P(M(2, 3), d(3, 4, 2, 4))) + P(M(2, 4), d(3, 4, 2, 3));
    const float c12 = -((P(M(2, 1), d(3, 4, 3, 4)) - P(M(2, 3), d(3, 4, 1, 4))) + P(M(2, 4), d(3, 4, 1, 3)));
    const float c13 = (P(M(2, 1), d(3, 4, 2, 4)) - P(M(2, 2), d(3, 4, 1, 4))) + P(M(2, 4), d(3, 4, 1, 2));
    const float c14 = -((P(M(2, 1), d(3, 4, 2, 3)) - P(M(2, 2), d(3, 4, 1, 3))) + P(M(2, 3), d(3, 4, 1, 2)));
    const float det = (P(M(1, 4), c14) + P(M(1, 3), c13)) + (P(M(1, 2), c12) + P(M(1, 1), c11));
    if (det == 0.0f) {
        return Orvix::Matrix::Identity;
    }
    const float inv = 1.0f / det;
    Elements r;
    const float adj[16] = {
        c11,
        -((P(M(1, 2), d(3, 4, 3, 4)) - P(M(1, 3), d(3, 4, 2, 4))) + P(M(1, 4), d(3, 4, 2, 3))),
        P(M(1, 4), d(2, 4, 2, 3)) + (P(M(1, 2), d(2, 4, 3, 4)) - P(M(1, 3), d(2, 4, 2, 4))),
        -(P(M(1, 4), d(2, 3, 2, 3)) + (P(M(1, 2), d(2, 3, 3, 4)) - P(M(1, 3), d(2, 3, 2, 4)))),

        c12,
        (P(M(1, 1), d(3, 4, 3, 4)) - P(M(1, 3), d(3, 4, 1, 4))) + P(M(1, 4), d(3, 4, 1, 3)),
        -(P(M(1, 4), d(2, 4, 1, 3)) + (P(M(1, 1), d(2, 4, 3, 4)) - P(M(1, 3), d(2, 4, 1, 4)))),
        P(M(1, 4), d(2, 3, 1, 3)) + (P(M(1, 1), d(2, 3, 3, 4)) - P(M(1, 3), d(2, 3, 1, 4))),

        c13,
        -((P(M(1, 1), d(3, 4, 2, 4)) - P(M(1, 2), d(3, 4, 1, 4))) + P(M(1, 4), d(3, 4, 1, 2))),
        P(M(1, 4), d(2, 4, 1, 2)) + (P(M(1, 1), d(2, 4, 2, 4)) - P(M(1, 2), d(2, 4, 1, 4))),
        -(P(M(1, 4), d(2, 3, 1, 2)) + (P(M(1, 1), d(2, 3, 2, 4)) - P(M(1, 2), d(2, 3, 1, 4)))),

        c14,
        (P(M(1, 1), d(3, 4, 2, 3)) - P(M(1, 2), d(3, 4, 1, 3))) + P(M(1, 3), d(3, 4, 1, 2)),
        -(P(M(1, 3), d(2, 4, 1, 2)) + (P(M(1, 1), d(2, 4, 2, 3)) - P(M(1, 2), d(2, 4, 1, 3)))),
        P(M(1, 3), d(2, 3, 1, 2)) + (P(M(1, 1), d(2, 3, 2, 3)) - P(M(1, 2), d(2, 3, 1, 3))),
    };
    for (int i = 0; i < 16; ++i) {
        r.v[i] = P(adj[i], inv);
    }
    return FromElements(r);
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
