// A point carried through a general 4x4 matrix and divided by w (one matrix, many
// points, as when transforming a vertex array).
// OrvixMath: Vector3::TransformCoord(p, M). GLM: M^T * vec4(p, 1), then xyz times 1 / w.
// Eigen: the same with Matrix4f and Vector4f.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    Orvix::Matrix m;
    glm::mat4 glmM;
    Eigen::Matrix4f eigenM;
    std::vector<Orvix::Vector3> p;
    std::vector<glm::vec3> glmP;
    std::vector<Eigen::Vector3f> eigenP;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x54434F31u);
        d.m = in.Transform();
        d.glmM = ToGlm(d.m);
        d.eigenM = ToEigen(d.m);
        for (std::size_t i = 0; i < kCount; ++i) d.p.push_back(in.Point(10.0f));
        d.glmP = Map(d.p, [](const Orvix::Vector3& v) { return ToGlm(v); });
        d.eigenP = Map(d.p, [](const Orvix::Vector3& v) { return ToEigen(v); });
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Vector3::TransformCoord(d.p[i], d.m); };
const auto GlmOp = [](const Data& d, std::size_t i) {
    const glm::vec4 h = d.glmM * glm::vec4(d.glmP[i], 1.0f);
    return glm::vec3(h) * (1.0f / h.w);
};
const auto EigenOp = [](const Data& d, std::size_t i) {
    const Eigen::Vector4f h = d.eigenM * d.eigenP[i].homogeneous();
    return Eigen::Vector3f(h.head<3>() * (1.0f / h.w()));
};

void TransformCoord_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Vector3>(s, GetData(), OrvixOp);
}
void TransformCoord_GLM(benchmark::State& s)
{
    RunEach<glm::vec3>(s, GetData(), GlmOp);
}
void TransformCoord_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Vector3f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("TransformCoord", 1e-5, [] { return ComparePeers(3, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(TransformCoord);
