#pragma once

// Inputs of the workload benchmarks (bench/Workloads.cpp for OrvixMath, WorkloadPeers.cpp
// for GLM and Eigen) as plain floats, generated from a fixed seed per workload and size:
//
//   skinning   vertices with four joints of a palette of 100 affine matrices each, the
//              weights summing to one
//   hierarchy  scale-rotation-translation records with parents before children: chains
//              of ten hanging from the root, as arms, legs and fingers do
//   culling    spheres (centre, radius) around the six planes of a perspective view
//   blending   pairs of orientations and one amount

#include "BenchSupport.h"

#include <OrvixMath/Plane.h>

#include <array>
#include <map>

namespace OrvixBench {

constexpr std::size_t kJoints = 100;

/// Sizes of the workloads (elements per pass).
constexpr std::size_t kSkinSizes[] = {1024, 50000};
constexpr std::size_t kHierarchySizes[] = {1000};
constexpr std::size_t kCullSizes[] = {1024, 100000};
constexpr std::size_t kBlendSizes[] = {1024, 10000};

struct WorkloadData {
    std::size_t n = 0;
    // skinning
    std::vector<float> positions;      // n Vector3
    std::vector<std::uint16_t> joints; // 4 n
    std::vector<float> weights;        // 4 n
    std::vector<float> palette;        // kJoints matrices, row-vector convention
    // hierarchy
    std::vector<float> sqt;           // n records of 10 floats
    std::vector<std::int32_t> parent; // n
    // culling
    std::vector<float> spheres; // n Vector4 (centre, radius)
    std::vector<float> planes;  // 6 planes (normal, d), inward
    // blending
    std::vector<float> quatsA, quatsB; // n unit quaternions (x, y, z, w)
    float amount = 0.3f;
};

inline const WorkloadData& GetWorkloadData(std::size_t n)
{
    static std::map<std::size_t, WorkloadData> cache;
    auto found = cache.find(n);
    if (found != cache.end()) {
        return found->second;
    }
    WorkloadData d;
    d.n = n;
    Inputs in(0x574B4C44u + static_cast<std::uint32_t>(n));
    auto push = [](std::vector<float>& to, const void* p, std::size_t floats) {
        const float* f = static_cast<const float*>(p);
        to.insert(to.end(), f, f + floats);
    };
    for (std::size_t k = 0; k < kJoints; ++k) {
        Orvix::Matrix m = in.Transform();
        m.M14 = 0.0f;
        m.M24 = 0.0f;
        m.M34 = 0.0f;
        push(d.palette, &m, 16);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Orvix::Vector3 p = in.Point(2.0f);
        push(d.positions, &p, 3);
        float w[4];
        float sum = 0.0f;
        for (float& x : w) {
            x = in.Uniform(0.05f, 1.0f);
            sum += x;
        }
        for (int k = 0; k < 4; ++k) {
            const auto j = static_cast<std::size_t>(in.Uniform(0.0f, static_cast<float>(kJoints)));
            d.joints.push_back(static_cast<std::uint16_t>(j < kJoints ? j : kJoints - 1));
            d.weights.push_back(w[k] / sum);
        }

        const Orvix::Vector3 s(in.Uniform(0.9f, 1.1f), in.Uniform(0.9f, 1.1f), in.Uniform(0.9f, 1.1f));
        const Orvix::Quaternion r = in.UnitQuaternion();
        const Orvix::Vector3 t = in.Point(1.0f);
        push(d.sqt, &s, 3);
        push(d.sqt, &r, 4);
        push(d.sqt, &t, 3);
        d.parent.push_back(i == 0 ? -1 : (i % 10 == 1 ? 0 : static_cast<std::int32_t>(i - 1)));

        const Orvix::Vector4 sphere(in.Uniform(-60.0f, 60.0f), in.Uniform(-35.0f, 35.0f), in.Uniform(-10.0f, 110.0f),
                                    in.Uniform(0.1f, 3.0f));
        push(d.spheres, &sphere, 4);

        const Orvix::Quaternion qa = in.UnitQuaternion();
        const Orvix::Quaternion qb = in.UnitQuaternion();
        push(d.quatsA, &qa, 4);
        push(d.quatsB, &qb, 4);
    }
    const Orvix::Matrix view = Orvix::Matrix::LookAtLH(
        Orvix::Vector3(0.0f, 2.0f, -5.0f), Orvix::Vector3(0.0f, 0.0f, 50.0f), Orvix::Vector3(0.0f, 1.0f, 0.0f));
    const Orvix::Matrix proj = Orvix::Matrix::PerspectiveFovLH(1.0f, 16.0f / 9.0f, 0.1f, 100.0f);
    const std::array<Orvix::Plane, 6> planes = Orvix::Plane::FrustumPlanes(Orvix::Matrix::Multiply(view, proj));
    for (const Orvix::Plane& p : planes) {
        push(d.planes, &p, 4);
    }
    return cache.emplace(n, std::move(d)).first->second;
}

} // namespace OrvixBench
