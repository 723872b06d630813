// Dot product of two three-component vectors.
// OrvixMath: Vector3::Dot, whose sum is defined in double precision and rounded once.
// GLM: glm::dot. Eigen: Vector3f::dot. Both peers sum in single precision.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    std::vector<Orvix::Vector3> a, b;
    std::vector<glm::vec3> glmA, glmB;
    std::vector<Eigen::Vector3f> eigenA, eigenB;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x444F5431u);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.a.push_back(in.Point(10.0f));
            d.b.push_back(in.Point(10.0f));
        }
        d.glmA = Map(d.a, [](const Orvix::Vector3& v) { return ToGlm(v); });
        d.glmB = Map(d.b, [](const Orvix::Vector3& v) { return ToGlm(v); });
        d.eigenA = Map(d.a, [](const Orvix::Vector3& v) { return ToEigen(v); });
        d.eigenB = Map(d.b, [](const Orvix::Vector3& v) { return ToEigen(v); });
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Vector3::Dot(d.a[i], d.b[i]); };
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::dot(d.glmA[i], d.glmB[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) { return d.eigenA[i].dot(d.eigenB[i]); };

void VectorDot_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Vector3>(s, GetData(), OrvixOp);
}
void VectorDot_GLM(benchmark::State& s)
{
    RunEach<glm::vec3>(s, GetData(), GlmOp);
}
void VectorDot_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Vector3f>(s, GetData(), EigenOp);
}

// Single-precision peer sums of values up to 300 differ from the double sum by a few
// units in the last place, relative to the terms rather than to the result.
const bool checked =
    RegisterCheck("VectorDot", 1e-4, [] { return ComparePeers(1, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(VectorDot);
