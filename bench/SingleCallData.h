#pragma once

// Inputs of the single-call benchmarks (SingleCalls.cpp) and of their instruction counts
// (CallCounts.cpp): the same values in each library's types, generated once from a fixed
// seed. Matrices are general transforms, quaternions unit ones, the Vector4 pairs and
// scale factors feed a * s + b, and the planes have normals of length about 4.

#include "BenchSupport.h"

#include <OrvixMath/Plane.h>

namespace OrvixBench {

struct SingleCallData {
    InEach<Orvix::Matrix> m;
    InEach<Orvix::Quaternion> q;
    InEach<Orvix::Vector3> v;
    InEach<Orvix::Vector4> a, b;
    std::vector<float> s;
    std::vector<Orvix::Plane> p;
    std::vector<glm::vec4> glmP; // (a, b, c, d)
    std::vector<Eigen::Vector4f> eigenP;
};

inline SingleCallData MakeSingleCallData()
{
    SingleCallData d;
    Inputs in(0x53494E47u);
    for (std::size_t i = 0; i < kCount; ++i) {
        d.m.Add(in.Transform());
        d.q.Add(in.UnitQuaternion());
        d.v.Add(in.Point(10.0f));
        const Orvix::Vector3 a = in.Point(2.0f);
        const Orvix::Vector3 b = in.Point(2.0f);
        d.a.Add(Orvix::Vector4(a.X, a.Y, a.Z, in.Uniform(-2.0f, 2.0f)));
        d.b.Add(Orvix::Vector4(b.X, b.Y, b.Z, in.Uniform(-2.0f, 2.0f)));
        d.s.push_back(in.Uniform(0.5f, 0.9f));
        const Orvix::Vector3 n = in.Point(3.0f);
        d.p.push_back(Orvix::Plane(n.X, n.Y, n.Z + 4.0f, in.Uniform(-5.0f, 5.0f)));
    }
    const auto planeVector = [](const Orvix::Plane& p) {
        return Orvix::Vector4(p.Normal.X, p.Normal.Y, p.Normal.Z, p.D);
    };
    d.glmP = Map(d.p, [&](const Orvix::Plane& p) { return ToGlm(planeVector(p)); });
    d.eigenP = Map(d.p, [&](const Orvix::Plane& p) { return ToEigen(planeVector(p)); });
    return d;
}

} // namespace OrvixBench
