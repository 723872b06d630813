#pragma once

// Reproducible random inputs shared by the suites, one definition each: fixed seeds,
// std::mt19937. The generators that take the suite's own engine reproduce a failing case
// from its seed and iteration.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace OrvixTest {

// count unit quaternions, from random 4-vectors that are not too short to normalise.
inline std::vector<Orvix::Quaternion> RandomUnitQuaternions(unsigned seed, int count)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<Orvix::Quaternion> out;
    while (static_cast<int>(out.size()) < count) {
        Orvix::Quaternion q(u(gen), u(gen), u(gen), u(gen));
        if (q.GetLengthSquared() > 0.05f) {
            q.Normalize();
            out.push_back(q);
        }
    }
    return out;
}

// count angle triples (or vectors), each component uniform in [-range, range).
inline std::vector<Orvix::Vector3> RandomAngles(unsigned seed, int count, float range)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(-range, range);
    std::vector<Orvix::Vector3> out;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(u(gen), u(gen), u(gen));
    }
    return out;
}

// Uniform in [lo, hi).
inline float UniformFloat(std::mt19937& rng, float lo, float hi)
{
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// A suite's source of records: uniform floats, points in a cube and rotations by up to 3
// radians about a random axis, all from one engine (a suite adds its own records).
struct RandomRecords {
    std::mt19937 engine;
    explicit RandomRecords(unsigned seed) : engine(seed) {}
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
    Orvix::Vector3 Point(float extent)
    {
        return Orvix::Vector3(Range(-extent, extent), Range(-extent, extent), Range(-extent, extent));
    }
    // The axis is a random point moved by axisOffset, which keeps it away from zero.
    Orvix::Quaternion RotationAbout(const Orvix::Vector3& axisOffset)
    {
        return Orvix::Quaternion::RotationAxis(Point(1.0f) + axisOffset, Range(-3.0f, 3.0f));
    }
};

// A float of either sign with a magnitude between 2^-20 and 2^20.
inline float WideFloat(std::mt19937& rng)
{
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-20, 20);
    return std::ldexp(mantissa(rng), exponent(rng));
}

// Any bit pattern: NaNs, infinities, denormals and zeros among ordinary values.
inline float AnyBits(std::mt19937& rng)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(rng());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Elements uniform in [-range, range).
inline Orvix::Matrix UniformMatrix(std::mt19937& rng, float range)
{
    Elements e;
    for (float& v : e.v) {
        v = UniformFloat(rng, -range, range);
    }
    return FromElements(e);
}

// Elements of magnitudes between 2^-20 and 2^20.
inline Orvix::Matrix WideFloatMatrix(std::mt19937& rng)
{
    Elements e;
    for (float& v : e.v) {
        v = WideFloat(rng);
    }
    return FromElements(e);
}

// Elements of any magnitude: a random significand, an exponent from -60 to 60 and a
// random sign, with one row scaled apart from the others, so that minors and brackets
// cancel, overflow and lose bits in every lane.
inline Orvix::Matrix WideRangeMatrix(std::mt19937& rng)
{
    std::uniform_real_distribution<float> significand(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> rowScale(-20, 20);
    Elements e;
    const int row = std::uniform_int_distribution<int>(0, 3)(rng);
    const int scale = rowScale(rng);
    for (int i = 0; i < 16; ++i) {
        const int shift = (i / 4 == row) ? scale : 0;
        const float v = std::ldexp(significand(rng), exponent(rng) + shift);
        e.v[i] = coin(rng) != 0 ? -v : v;
    }
    return FromElements(e);
}

// Sixteen arbitrary bit patterns.
inline Orvix::Matrix AnyBitsMatrix(std::mt19937& rng)
{
    Elements e;
    for (float& v : e.v) {
        v = AnyBits(rng);
    }
    return FromElements(e);
}

// Small integers from -2 to 2: minors and brackets are often exact zeros, so the signs of
// zero that each grouping and negation produces show in the result.
inline Orvix::Matrix SmallIntegerMatrix(std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(-2, 2);
    Elements e;
    for (float& v : e.v) {
        v = static_cast<float>(value(rng));
    }
    return FromElements(e);
}

// Scaling x rotation x translation, with a well-conditioned scale.
inline Orvix::Matrix RandomTransform(std::mt19937& rng)
{
    std::uniform_real_distribution<float> angle(-3.0f, 3.0f);
    std::uniform_real_distribution<float> scale(0.5f, 3.0f);
    std::uniform_real_distribution<float> offset(-10.0f, 10.0f);
    Orvix::Matrix m = Orvix::Matrix::Scaling(scale(rng), scale(rng), scale(rng));
    m *= Orvix::Matrix::RotationEulerAngles(Orvix::Vector3(angle(rng), angle(rng), angle(rng)),
                                            Orvix::RotationOrder::XYZ);
    m *= Orvix::Matrix::Translation(offset(rng), offset(rng), offset(rng));
    return m;
}

// m with element index (0 = M11 ... 15 = M44) replaced.
inline Orvix::Matrix WithElement(const Orvix::Matrix& m, int index, float value)
{
    Elements e = ToElements(m);
    e.v[index] = value;
    return FromElements(e);
}

} // namespace OrvixTest
