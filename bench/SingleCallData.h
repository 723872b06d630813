#pragma once

// Inputs of the single-call benchmarks (SingleCalls.cpp) and of their instruction counts
// (CallCounts.cpp): the same values in each library's types, generated once from a fixed
// seed. Matrices are general transforms, quaternions unit ones, the Vector4 pairs and
// scale factors feed a * s + b, and the planes have normals of length about 4.

#include "BenchSupport.h"

#include <OrvixMath/Plane.h>

namespace OrvixBench {

struct SingleCallData {
    std::vector<Orvix::Matrix> m;
    std::vector<glm::mat4> glmM;
    std::vector<Eigen::Matrix4f> eigenM;
    std::vector<Orvix::Quaternion> q;
    std::vector<glm::quat> glmQ;
    std::vector<Eigen::Quaternionf> eigenQ;
    std::vector<Orvix::Vector3> v;
    std::vector<glm::vec3> glmV;
    std::vector<Eigen::Vector3f> eigenV;
    std::vector<Orvix::Vector4> a, b;
    std::vector<glm::vec4> glmA, glmB;
    std::vector<Eigen::Vector4f> eigenA, eigenB;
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
        d.m.push_back(in.Transform());
        d.q.push_back(in.UnitQuaternion());
        d.v.push_back(in.Point(10.0f));
        const Orvix::Vector3 a = in.Point(2.0f);
        const Orvix::Vector3 b = in.Point(2.0f);
        d.a.push_back(Orvix::Vector4(a.X, a.Y, a.Z, in.Uniform(-2.0f, 2.0f)));
        d.b.push_back(Orvix::Vector4(b.X, b.Y, b.Z, in.Uniform(-2.0f, 2.0f)));
        d.s.push_back(in.Uniform(0.5f, 0.9f));
        const Orvix::Vector3 n = in.Point(3.0f);
        d.p.push_back(Orvix::Plane(n.X, n.Y, n.Z + 4.0f, in.Uniform(-5.0f, 5.0f)));
    }
    d.glmM = Map(d.m, [](const Orvix::Matrix& m) { return ToGlm(m); });
    d.eigenM = Map(d.m, [](const Orvix::Matrix& m) { return ToEigen(m); });
    d.glmQ = Map(d.q, [](const Orvix::Quaternion& q) { return ToGlm(q); });
    d.eigenQ = Map(d.q, [](const Orvix::Quaternion& q) { return ToEigen(q); });
    d.glmV = Map(d.v, [](const Orvix::Vector3& v) { return ToGlm(v); });
    d.eigenV = Map(d.v, [](const Orvix::Vector3& v) { return ToEigen(v); });
    d.glmA = Map(d.a, [](const Orvix::Vector4& v) { return ToGlm(v); });
    d.glmB = Map(d.b, [](const Orvix::Vector4& v) { return ToGlm(v); });
    d.eigenA = Map(d.a, [](const Orvix::Vector4& v) { return ToEigen(v); });
    d.eigenB = Map(d.b, [](const Orvix::Vector4& v) { return ToEigen(v); });
    const auto planeVector = [](const Orvix::Plane& p) {
        return Orvix::Vector4(p.Normal.X, p.Normal.Y, p.Normal.Z, p.D);
    };
    d.glmP = Map(d.p, [&](const Orvix::Plane& p) { return ToGlm(planeVector(p)); });
    d.eigenP = Map(d.p, [&](const Orvix::Plane& p) { return ToEigen(planeVector(p)); });
    return d;
}

} // namespace OrvixBench
