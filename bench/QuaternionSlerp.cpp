// Spherical interpolation between two unit quaternions along the shorter arc.
// OrvixMath: Quaternion::Slerp (arc cosine and sines in double precision, by definition).
// GLM: glm::slerp (shorter arc, single precision). Eigen: Quaternionf::slerp.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    InEach<Orvix::Quaternion> a, b;
    std::vector<float> t;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x534C5231u);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.a.Add(in.UnitQuaternion());
            d.b.Add(in.UnitQuaternion());
            d.t.push_back(in.Uniform(0.0f, 1.0f));
        }
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) {
    return Orvix::Quaternion::Slerp(d.a.orvix[i], d.b.orvix[i], d.t[i]);
};
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::slerp(d.a.glm[i], d.b.glm[i], d.t[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) {
    return Eigen::Quaternionf(d.a.eigen[i].slerp(d.t[i], d.b.eigen[i]));
};

void QuaternionSlerp_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Quaternion>(s, GetData(), OrvixOp);
}
void QuaternionSlerp_GLM(benchmark::State& s)
{
    RunEach<glm::quat>(s, GetData(), GlmOp);
}
void QuaternionSlerp_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Quaternionf>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("QuaternionSlerp", 1e-4, [] { return ComparePeers(4, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(QuaternionSlerp);
