// A vertex skinned by two weighted joint matrices, written as one expression:
// OrvixMath: TransformCoord(p, M0) * w0 + TransformCoord(p, M1) * w1, with the binary
// operators (each a library call, like TransformCoord). GLM and Eigen: the same with
// their matrices (transposed storage, column vectors) and their inline operators.

#include "BenchSupport.h"

#include <OrvixMath/Vector3.h>

namespace {

using namespace OrvixBench;

// Blends one point through two matrices in three libraries and gives all three the same inputs.
// GetData builds the points in OrvixMath's types and converts them, so index i means the same
// point everywhere. The three op lambdas serve both the timed runs and the accuracy check, so a
// change to one of them changes both.
struct Data {
    Orvix::Matrix m0, m1;
    glm::mat4 glmM0, glmM1;
    Eigen::Matrix4f eigenM0, eigenM1;
    std::vector<Orvix::Vector3> p;
    std::vector<glm::vec3> glmP;
    std::vector<Eigen::Vector3f> eigenP;
    std::vector<float> w;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x534B4E31u);
        d.m0 = in.Transform();
        d.m1 = in.Transform();
        d.glmM0 = ToGlm(d.m0);
        d.glmM1 = ToGlm(d.m1);
        d.eigenM0 = ToEigen(d.m0);
        d.eigenM1 = ToEigen(d.m1);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.p.push_back(in.Point(10.0f));
            d.w.push_back(in.Uniform(0.0f, 1.0f));
        }
        d.glmP = Map(d.p, [](const Orvix::Vector3& v) { return ToGlm(v); });
        d.eigenP = Map(d.p, [](const Orvix::Vector3& v) { return ToEigen(v); });
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) {
    const float w = d.w[i];
    // One stored weight is enough because the other is its complement: w = 0.25 takes a quarter of
    // m0's point and three quarters of m1's.
    return Orvix::Vector3::TransformCoord(d.p[i], d.m0) * w + Orvix::Vector3::TransformCoord(d.p[i], d.m1) * (1.0f - w);
};
const auto GlmOp = [](const Data& d, std::size_t i) {
    const float w = d.w[i];
    const glm::vec4 h0 = d.glmM0 * glm::vec4(d.glmP[i], 1.0f);
    const glm::vec4 h1 = d.glmM1 * glm::vec4(d.glmP[i], 1.0f);
    // Each point is divided by its own w before weighting. Adding h0 and h1 first and dividing
    // once would give another point whenever the two w values differ.
    return glm::vec3(h0) * (1.0f / h0.w) * w + glm::vec3(h1) * (1.0f / h1.w) * (1.0f - w);
};
const auto EigenOp = [](const Data& d, std::size_t i) {
    const float w = d.w[i];
    const Eigen::Vector4f h0 = d.eigenM0 * d.eigenP[i].homogeneous();
    const Eigen::Vector4f h1 = d.eigenM1 * d.eigenP[i].homogeneous();
    // Building a Vector3f evaluates the sum here. With the deduced return type, the bare Eigen
    // expression would refer to h0 and h1 after they are gone.
    return Eigen::Vector3f(h0.head<3>() * (1.0f / h0.w()) * w + h1.head<3>() * (1.0f / h1.w()) * (1.0f - w));
};

void SkinningInfluence_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Vector3>(s, GetData(), OrvixOp);
}
void SkinningInfluence_GLM(benchmark::State& s)
{
    RunEach<glm::vec3>(s, GetData(), GlmOp);
}
void SkinningInfluence_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Vector3f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("SkinningInfluence", 1e-5, [] { return ComparePeers(3, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(SkinningInfluence);
