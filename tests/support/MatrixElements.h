#pragma once

// Element-level access to matrices for the reference formulas of the matrix suites.

#include <OrvixMath/Matrix.h>

#include <cstring>

namespace OrvixTest {

// A product rounded to float on its own, so a reference formula cannot be contracted
// into a fused multiply-add whatever the test's compiler flags.
inline float P(float a, float b)
{
    volatile float product = a * b;
    return product;
}

// The sixteen elements in storage order (0 = M11 ... 15 = M44).
struct Elements {
    float v[16];
    // Element of row r, column c, both from 1.
    float operator()(int r, int c) const { return v[4 * (r - 1) + (c - 1)]; }
};

inline Elements ToElements(const Orvix::Matrix& m)
{
    Elements e;
    std::memcpy(e.v, &m, sizeof e.v);
    return e;
}

inline Orvix::Matrix FromElements(const Elements& e)
{
    Orvix::Matrix m;
    std::memcpy(static_cast<void*>(&m), e.v, sizeof e.v);
    return m;
}

} // namespace OrvixTest
