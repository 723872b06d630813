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

#include "SingleCallData.h"

#include <cstdio>

namespace {

using namespace OrvixBench;

constexpr int kRounds = 16;

using Data = SingleCallData;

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

ORVIX_COUNT(SingleInverse_OrvixMath, Orvix::Matrix, Orvix::Matrix::Inverse(d.m.orvix[i]))
ORVIX_COUNT(SingleInverse_GLM, glm::mat4, glm::inverse(d.m.glm[i]))
ORVIX_COUNT(SingleInverse_Eigen, Eigen::Matrix4f, Eigen::Matrix4f(d.m.eigen[i].inverse()))
ORVIX_COUNT(SingleRotate_OrvixMath, Orvix::Vector3, Orvix::Vector3::Transform(d.v.orvix[i], d.q.orvix[i]))
ORVIX_COUNT(SingleRotate_GLM, glm::vec3, glm::vec3(d.q.glm[i] * d.v.glm[i]))
ORVIX_COUNT(SingleRotate_Eigen, Eigen::Vector3f, Eigen::Vector3f(d.q.eigen[i] * d.v.eigen[i]))
ORVIX_COUNT(SingleVector4Ops_OrvixMath, Orvix::Vector4, d.a.orvix[i] * d.s[i] + d.b.orvix[i])
ORVIX_COUNT(SingleVector4Ops_GLM, glm::vec4, d.a.glm[i] * d.s[i] + d.b.glm[i])
ORVIX_COUNT(SingleVector4Ops_Eigen, Eigen::Vector4f, Eigen::Vector4f(d.a.eigen[i] * d.s[i] + d.b.eigen[i]))
ORVIX_COUNT(SingleQuaternionProduct_OrvixMath, Orvix::Quaternion, d.q.orvix[i] * d.q.orvix[kCount - 1 - i])
ORVIX_COUNT(SingleQuaternionProduct_GLM, glm::quat, d.q.glm[kCount - 1 - i] * d.q.glm[i])
ORVIX_COUNT(SingleQuaternionProduct_Eigen, Eigen::Quaternionf,
            Eigen::Quaternionf(d.q.eigen[kCount - 1 - i] * d.q.eigen[i]))

} // namespace

int main()
{
    const Data d = MakeSingleCallData();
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
