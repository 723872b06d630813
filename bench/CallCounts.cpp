// orvix-bench-counts: the single-call loops of SingleCalls.cpp once each, every loop in its
// own function Count_<row>_<library>, for valgrind's callgrind: the inclusive instructions
// of such a function over kRounds * kCount are the instructions per call including the
// loop, which do not depend on the machine's load. No timing, no peers built with
// -march=native (callgrind does not run AVX-512 code).
//
//     bench/instructions.py --bench build/bench/bench/orvix-bench-counts 'Count_'
//
// (ORVIX_MATH_ISA=sse2 or avx2 selects the library's path; instructions.py divides by the
// number of calls of each function, so divide its figure by kRounds * kCount.)

#include "BenchSupport.h"

#include <OrvixMath/Plane.h>

#include <cstdio>

namespace {

using namespace OrvixBench;

constexpr int kRounds = 16;

struct Data {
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
};

Data MakeData()
{
    Data d;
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
    }
    d.glmM = Map(d.m, [](const Orvix::Matrix& m) { return ToGlm(m); });
    d.eigenM = Map(d.m, [](const Orvix::Matrix& m) { return ToEigen(m); });
    d.glmQ = Map(d.q, [](const Orvix::Quaternion& q) { return ToGlm(q); });
    d.eigenQ = Map(d.q, [](const Orvix::Quaternion& q) { return ToEigen(q); });
    d.glmV = Map(d.v, [](const Orvix::Vector3& v) { return ToGlm(v); });
    d.eigenV = Map(d.v, [](const Orvix::Vector3& v) { return ToEigen(v); });
    // clang-format off
    d.glmA = Map(d.a, [](const Orvix::Vector4& v) { return glm::vec4(v.X, v.Y, v.Z, v.W); });
    d.glmB = Map(d.b, [](const Orvix::Vector4& v) { return glm::vec4(v.X, v.Y, v.Z, v.W); });
    d.eigenA = Map(d.a, [](const Orvix::Vector4& v) { return Eigen::Vector4f(v.X, v.Y, v.Z, v.W); });
    d.eigenB = Map(d.b, [](const Orvix::Vector4& v) { return Eigen::Vector4f(v.X, v.Y, v.Z, v.W); });
    // clang-format on
    return d;
}

// The loop of RunSingle: out[i] = op(i), a barrier after each call.
template <typename Out, typename Op>
void Loop(std::vector<Out>& out, Op op)
{
    for (int r = 0; r < kRounds; ++r) {
        for (std::size_t i = 0; i < kCount; ++i) {
            out[i] = op(i);
            benchmark::ClobberMemory();
        }
    }
}

#define ORVIX_COUNT(name, Out, expression)                                                                             \
  __attribute__((noinline)) void Count_##name(const Data& d)                                                           \
  {                                                                                                                    \
    std::vector<Out> out(kCount);                                                                                      \
    Loop(out, [&](std::size_t i) { return expression; });                                                              \
    benchmark::DoNotOptimize(out.data());                                                                              \
  }

ORVIX_COUNT(SingleInverse_OrvixMath, Orvix::Matrix, Orvix::Matrix::Inverse(d.m[i]))
ORVIX_COUNT(SingleInverse_GLM, glm::mat4, glm::inverse(d.glmM[i]))
ORVIX_COUNT(SingleInverse_Eigen, Eigen::Matrix4f, Eigen::Matrix4f(d.eigenM[i].inverse()))
ORVIX_COUNT(SingleRotate_OrvixMath, Orvix::Vector3, Orvix::Vector3::Transform(d.v[i], d.q[i]))
ORVIX_COUNT(SingleRotate_GLM, glm::vec3, glm::vec3(d.glmQ[i] * d.glmV[i]))
ORVIX_COUNT(SingleRotate_Eigen, Eigen::Vector3f, Eigen::Vector3f(d.eigenQ[i] * d.eigenV[i]))
ORVIX_COUNT(SingleVector4Ops_OrvixMath, Orvix::Vector4, d.a[i] * d.s[i] + d.b[i])
ORVIX_COUNT(SingleVector4Ops_GLM, glm::vec4, d.glmA[i] * d.s[i] + d.glmB[i])
ORVIX_COUNT(SingleVector4Ops_Eigen, Eigen::Vector4f, Eigen::Vector4f(d.eigenA[i] * d.s[i] + d.eigenB[i]))
ORVIX_COUNT(SingleQuaternionProduct_OrvixMath, Orvix::Quaternion, d.q[i] * d.q[kCount - 1 - i])
ORVIX_COUNT(SingleQuaternionProduct_GLM, glm::quat, d.glmQ[kCount - 1 - i] * d.glmQ[i])
ORVIX_COUNT(SingleQuaternionProduct_Eigen, Eigen::Quaternionf,
            Eigen::Quaternionf(d.eigenQ[kCount - 1 - i] * d.eigenQ[i]))

} // namespace

int main()
{
    const Data d = MakeData();
    Count_SingleInverse_OrvixMath(d);
    Count_SingleInverse_GLM(d);
    Count_SingleInverse_Eigen(d);
    Count_SingleRotate_OrvixMath(d);
    Count_SingleRotate_GLM(d);
    Count_SingleRotate_Eigen(d);
    Count_SingleVector4Ops_OrvixMath(d);
    Count_SingleVector4Ops_GLM(d);
    Count_SingleVector4Ops_Eigen(d);
    Count_SingleQuaternionProduct_OrvixMath(d);
    Count_SingleQuaternionProduct_GLM(d);
    Count_SingleQuaternionProduct_Eigen(d);
    std::printf("%d rounds of %zu calls per function\n", kRounds, kCount);
    return 0;
}
