#pragma once

// Reproducible random inputs shared by the suites (fixed seeds, std::mt19937).

#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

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

} // namespace OrvixTest
