#pragma once

// Inputs of the array benchmarks as plain floats, the same for OrvixMath and for the
// peers' loops (bench/ArrayPeers.cpp, compiled once per set of flags), generated from a
// fixed seed for each array length.

#include "BenchSupport.h"

#include <map>

namespace OrvixBench {

/// Array lengths of the array benchmarks: in L1, in L2, beyond L2.
constexpr std::size_t kArrayLengths[] = {16, 1024, 65536};

struct ArrayData {
    std::size_t n = 0;
    std::vector<float> points;  // n Vector3
    std::vector<float> points4; // n Vector4 (w = 1 +- 0.5)
    std::vector<float> matsA;   // n matrices
    std::vector<float> matsB;
    std::vector<float> quatsA; // n unit quaternions (x, y, z, w)
    std::vector<float> quatsB;
    std::vector<float> sqt; // n scale, rotation, translation records (10 floats)
    float mat[16];
    float quat[4];
    float amount = 0.3f;
};

inline const ArrayData& GetArrayData(std::size_t n)
{
    static std::map<std::size_t, ArrayData> cache;
    auto found = cache.find(n);
    if (found != cache.end()) {
        return found->second;
    }
    ArrayData d;
    d.n = n;
    Inputs in(0xA11A7u + static_cast<std::uint32_t>(n));
    auto push = [](std::vector<float>& to, const void* p, std::size_t floats) {
        const float* f = static_cast<const float*>(p);
        to.insert(to.end(), f, f + floats);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Orvix::Vector3 p = in.Point(10.0f);
        push(d.points, &p, 3);
        const Orvix::Vector4 p4(p, in.Uniform(0.5f, 1.5f));
        push(d.points4, &p4, 4);
        const Orvix::Matrix a = in.Transform();
        const Orvix::Matrix b = in.Transform();
        push(d.matsA, &a, 16);
        push(d.matsB, &b, 16);
        const Orvix::Quaternion qa = in.UnitQuaternion();
        const Orvix::Quaternion qb = in.UnitQuaternion();
        push(d.quatsA, &qa, 4);
        push(d.quatsB, &qb, 4);
        const Orvix::Vector3 s(in.Uniform(0.5f, 2.0f), in.Uniform(0.5f, 2.0f), in.Uniform(0.5f, 2.0f));
        const Orvix::Quaternion r = in.UnitQuaternion();
        const Orvix::Vector3 t = in.Point(10.0f);
        push(d.sqt, &s, 3);
        push(d.sqt, &r, 4);
        push(d.sqt, &t, 3);
    }
    const Orvix::Matrix m = in.Transform();
    std::memcpy(d.mat, &m, sizeof d.mat);
    const Orvix::Quaternion q = in.UnitQuaternion();
    std::memcpy(d.quat, &q, sizeof d.quat);
    return cache.emplace(n, std::move(d)).first->second;
}

} // namespace OrvixBench
