// A three-component vector scaled to unit length.
// OrvixMath: Vector3::Normalize(v) (times 1 / sqrt). GLM: glm::normalize (times
// inversesqrt). Eigen: Vector3f::normalized() (divides by the norm, zero-guarded).

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

// Times scaling a vector to unit length in three libraries, over one set of points that GetData
// builds on first use and then shares. The same op lambdas go to the timed runs and to the
// accuracy check.
struct Data {
    InEach<Orvix::Vector3> v;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x4E524D31u);
        for (std::size_t i = 0; i < kCount; ++i) d.v.Add(in.Point(10.0f));
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Vector3::Normalize(d.v.orvix[i]); };
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::normalize(d.v.glm[i]); };
// Eigen hands back a zero vector unchanged, while glm::normalize multiplies it by an infinite
// factor and gives NaN, so the two agree only on inputs of nonzero length.
const auto EigenOp = [](const Data& d, std::size_t i) { return Eigen::Vector3f(d.v.eigen[i].normalized()); };

void VectorNormalize_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Vector3>(s, GetData(), OrvixOp);
}
void VectorNormalize_GLM(benchmark::State& s)
{
    RunEach<glm::vec3>(s, GetData(), GlmOp);
}
void VectorNormalize_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Vector3f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("VectorNormalize", 1e-6, [] { return ComparePeers(3, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(VectorNormalize);
