// Composition of two rotations, q1 then q2.
// OrvixMath: Quaternion::Multiply(q1, q2), the Hamilton product q2 * q1.
// GLM and Eigen: q2 * q1 with their quaternion types.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

// Pairs at matching indices: a[i] is the rotation applied first, b[i] the second, each held in all
// three libraries' types so that no timed call converts anything.
struct Data {
    InEach<Orvix::Quaternion> a, b;
};

const Data& GetData()
{
    // Built on the first call and then shared by the three benchmarks and the check. Both operands
    // come from one seeded source, so swapping the two draws changes the inputs.
    static const Data data = [] {
        Data d;
        Inputs in(0x514D5531u);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.a.Add(in.UnitQuaternion());
            d.b.Add(in.UnitQuaternion());
        }
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) {
    return Orvix::Quaternion::Multiply(d.a.orvix[i], d.b.orvix[i]);
};
// Operands are swapped against the Orvix call because this product applies its right-hand factor
// first.
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::quat(d.b.glm[i] * d.a.glm[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) { return Eigen::Quaternionf(d.b.eigen[i] * d.a.eigen[i]); };

void QuaternionMultiply_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Quaternion>(s, GetData(), OrvixOp);
}
void QuaternionMultiply_GLM(benchmark::State& s)
{
    RunEach<glm::quat>(s, GetData(), GlmOp);
}
void QuaternionMultiply_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Quaternionf>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("QuaternionMultiply", 1e-5, [] { return ComparePeers(4, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(QuaternionMultiply);
